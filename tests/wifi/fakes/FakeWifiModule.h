#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "link/converse/IConverser.h"

namespace Telk::WifiTest {

// A Wi-Fi module behind the link's transport converser: it keeps a mode, an
// access point and a station setting, answers the AT commands the
// programmer sends as the module's firmware does, and knows how the
// application reaches it. A command that changes the network the
// application is on loses its reply, and every later frame goes unanswered
// until the test rejoins a network, as a user would.
class FakeWifiModule : public IConverser {
public:
    enum class Via { AccessPoint, Station };

    FakeWifiModule();

    CmdResp<CBytes> converse(const CBytes& frame) override;

    // The module's setting. mode: 1 station, 2 access point, 3 both.
    struct Setting {
        int mode = 2;
        std::string apSsid = "Mount-0042";
        std::string apPass;
        int apChannel = 6;
        int apSec = 0;
        std::string staSsid;
        std::string staPass;
        bool staDhcp = true;
        std::string staFixedIp;
    };
    Setting setting() const;
    void setSetting(const Setting& s);

    // Networks in range, by SSID, with their passwords: the station joins one
    // when its SSID and password match.
    void addNetwork(const std::string& ssid, const std::string& pass);
    // Firmware that knows only the command form without "_CUR"/"_DEF".
    void setLegacy(bool legacy);
    // Commands starting with this text get no reply (a module busy joining),
    // or get their replies again.
    void silence(const std::string& commandStart);
    void unsilence(const std::string& commandStart);
    // Frames wait before the module reads them until open() (one job held in
    // the middle of its work).
    void closeGate();
    void openGate();
    // True once a frame waits at the closed gate.
    bool waitingAtGate() const;

    // The user joins the module's access point or the station's network;
    // false when that network is not there.
    bool rejoin(Via via);
    bool linkUp() const;
    // The module's address as the application reaches it now.
    std::string linkAddress() const;
    // The station's present address ("0.0.0.0" while it has not joined).
    std::string stationIp() const;

    // Frames the module read (sent while the link was up), in order.
    std::vector<std::string> received() const;
    // How many received frames start with the text.
    int receivedCount(const std::string& commandStart) const;
    void clearReceived();

    static constexpr const char* kApIp = "192.168.4.1";
    static constexpr const char* kDhcpIp = "192.168.1.77";

private:
    std::string handle(const std::string& frame);
    std::string identity(Via via) const;
    std::string stationIpLocked() const;
    bool linkUpLocked() const;

    mutable std::mutex mutex_;
    std::condition_variable gateCv_;
    bool gateClosed_ = false;
    bool waitingAtGate_ = false;
    Setting s_;
    std::map<std::string, std::string> networks_;
    bool legacy_ = false;
    std::set<std::string> silent_;
    Via via_ = Via::AccessPoint;
    // What the application joined: the network's identity at rejoin().
    std::string joined_;
    std::vector<std::string> received_;
};

}  // namespace Telk::WifiTest
