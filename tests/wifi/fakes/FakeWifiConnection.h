#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "FakeWifiModule.h"
#include "wifi/IWMProgrammerPlanner.h"
#include "wifi/WifiConfigLink.h"

namespace Telk::WifiTest {

// The part of the mount connection the Wi-Fi configuration uses, over a
// fake module: it holds the planner of the current link (made by the real
// factory over the module, as the connection makes it for a Wi-Fi link) and
// drops it when told the link was cut. QML sees `hasWifi` as on the mount
// connection.
class FakeWifiConnection : public QObject, public std::enable_shared_from_this<FakeWifiConnection> {
    Q_OBJECT
    Q_PROPERTY(bool hasWifi READ hasWifi NOTIFY wifiChanged_q)

public:
    explicit FakeWifiConnection(std::shared_ptr<FakeWifiModule> module);

    FakeWifiModule& module() { return *module_; }

    // A Wi-Fi link to the module over the network the user is on.
    void connect();
    // The user joins the module's access point or the station's network and
    // connects the mount again; false when that network is not there.
    Q_INVOKABLE bool rejoin(bool viaStation);
    // The link is lost (the mount connection drops its planner).
    Q_INVOKABLE void drop();
    Q_INVOKABLE int receivedCount(const QString& commandStart) const;
    // The module stops answering commands that start with the text, or
    // answers them again.
    Q_INVOKABLE void silence(const QString& commandStart) { module_->silence(commandStart.toStdString()); }
    Q_INVOKABLE void unsilence(const QString& commandStart) { module_->unsilence(commandStart.toStdString()); }
    // A fresh module in access-point mode (1: station only, 3: both), the
    // network "home" (password "home-pass-1") and "club" ("dark-sky-1")
    // in range, the station joined to "home" unless access point only;
    // connected through the station when asked and possible, else through
    // the access point.
    Q_INVOKABLE void reset(int mode, bool viaStation);

    bool hasWifi() const;
    std::shared_ptr<IWMProgrammerPlanner> planner() const;
    // The link the Wi-Fi configuration is given.
    WifiConfigLink link();

    int drops() const { return drops_; }
    // For each time the configuration let go of the mount before a write
    // moved the link: how many commands the module had received by then.
    std::vector<size_t> letGoes() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return letGoes_;
    }
    // How many times a job asked for the planner.
    int plannerAsks() const { return plannerAsks_; }

signals:
    void wifiChanged_q();

private:
    std::shared_ptr<FakeWifiModule> module_;
    mutable std::mutex mutex_;
    std::shared_ptr<IWMProgrammerPlanner> planner_;
    std::vector<size_t> letGoes_;
    std::atomic<int> drops_{0};
    mutable std::atomic<int> plannerAsks_{0};
};

}  // namespace Telk::WifiTest
