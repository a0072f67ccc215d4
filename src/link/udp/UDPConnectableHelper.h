#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/connect/ConnectAttemptWorker.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectionSettings.h"
#include "link/udp/IUDPBroadcaster.h"
#include "link/udp/IUDPTelkDeviceFactory.h"
#include "link/udp/UdpRemoteHost.h"

namespace Telk {

// Reaches mounts over Wi-Fi: either straight at the fixed address of the
// settings, or by broadcasting the version inquiry to every local network,
// probing the mount's own access point when it did not answer, and then
// connecting at once to a single mount or listing several for the user.
class UDPConnectableHelper : public IConnectableHelper {
    Q_OBJECT
public:
    struct FoundDevice {
        std::string ip;           // the mount
        std::string broadcastIp;  // broadcast address of the network it answered on
        std::string localIp;      // local interface the answer came in on (may be empty)

        bool operator==(const FoundDevice& o) const
        {
            return ip == o.ip && broadcastIp == o.broadcastIp && localIp == o.localIp;
        }
    };

    // Where a mount in access-point mode sits.
    static UdpRemoteHost defaultAccessPoint() { return {"192.168.4.1", "192.168.4.255"}; }

    // accessPoint is the address probed directly after a search; only tests
    // pass another.
    UDPConnectableHelper(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<IUDPBroadcaster> broadcaster,
                         std::shared_ptr<IUDPTelkDeviceFactory> factory,
                         UdpRemoteHost accessPoint = defaultAccessPoint(), QObject* parent = nullptr);
    ~UDPConnectableHelper() override;

    QVariant devicesList() override;
    // Ignored while a search or connection (including its handler) runs.
    void startConnect() override;
    // Ignored outside the list, before a search, or while an attempt runs.
    void selectDevice(int index) override;
    void setDeviceListFilter(DeviceListFilter filter) override;
    void setHandler(SetupHandler handler) override;
    void setEmulatorEnabled(bool enabled) override;

    // First entry per ip, ordered by ip compared as text.
    static std::vector<FoundDevice> uniqueSorted(std::vector<FoundDevice> devices);

private:
    void bg_startConnect();
    void bg_connectToRemote(const std::string& localIp, const UdpRemoteHost& remote);
    bool accessPointAnswers(const DeviceListFilter& filter);
    DeviceListFilter filter();

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<IUDPBroadcaster> broadcaster_;
    std::shared_ptr<IUDPTelkDeviceFactory> factory_;
    UdpRemoteHost accessPoint_;
    std::mutex mutex_;  // guards the four below
    DeviceListFilter filter_;
    SetupHandler handler_;
    std::vector<FoundDevice> found_;
    bool listValid_ = false;
    // Last: destroyed first, so a running attempt ends before the rest goes.
    ConnectAttemptWorker worker_;
};

}  // namespace Telk
