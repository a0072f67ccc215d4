/*
 * Fakes the Wi-Fi side of the mount connection over a FakeWifiModule. connect() builds a planner
 * with WifiFactory for the module's present address and stores it under the mutex, drop() clears
 * it, and each emits wifiChanged_q so hasWifi is read again. link() gives the Wi-Fi configuration
 * three callbacks, holding the connection only weakly, that fetch the planner, record a let-go and
 * drop the link.
 */
#include "FakeWifiConnection.h"

#include "wifi/WifiFactory.h"

namespace Telk::WifiTest {

FakeWifiConnection::FakeWifiConnection(std::shared_ptr<FakeWifiModule> module) : module_(std::move(module)) {}

void FakeWifiConnection::connect()
{
    // The planner is made outside the lock; only the swap of planner_ is guarded, so planner() on
    // another thread sees the old one or the new one.
    auto planner = WifiFactory().make(module_, module_->linkAddress());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        planner_ = planner;
    }
    emit wifiChanged_q();
}

bool FakeWifiConnection::rejoin(bool viaStation)
{
    // When the module reports the link down, no planner is made and the one held stays.
    if (!module_->rejoin(viaStation ? FakeWifiModule::Via::Station : FakeWifiModule::Via::AccessPoint))
        return false;
    connect();
    return true;
}

void FakeWifiConnection::drop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        planner_.reset();
    }
    // Counted on every call, even when no planner was held.
    ++drops_;
    emit wifiChanged_q();
}

int FakeWifiConnection::receivedCount(const QString& commandStart) const
{
    return module_->receivedCount(commandStart.toStdString());
}

void FakeWifiConnection::reset(int mode, bool viaStation)
{
    FakeWifiModule::Setting s;
    s.mode = mode;
    // Bit 1 means the station is on, so modes 1 and 3 get the credentials of the home network
    // added below.
    if (mode & 1) {
        s.staSsid = "home";
        s.staPass = "home-pass-1";
    }
    module_->setSetting(s);
    module_->addNetwork("home", "home-pass-1");
    module_->addNetwork("club", "dark-sky-1");
    module_->clearReceived();
    // The station is tried only when asked, the access point after it; if neither link comes up
    // the planner is cleared without emitting wifiChanged_q.
    if ((viaStation && rejoin(true)) || rejoin(false))
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    planner_.reset();
}

bool FakeWifiConnection::hasWifi() const { return planner() != nullptr; }

std::shared_ptr<IWMProgrammerPlanner> FakeWifiConnection::planner() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return planner_;
}

WifiConfigLink FakeWifiConnection::link()
{
    // If this object is not owned by a shared_ptr, weak is empty and every callback acts as after
    // destruction: null planner, nothing recorded, no drop.
    std::weak_ptr<FakeWifiConnection> weak = weak_from_this();
    return WifiConfigLink{
        [weak]() -> std::shared_ptr<IWMProgrammerPlanner> {
            auto self = weak.lock();
            if (!self)
                return nullptr;
            ++self->plannerAsks_;
            return self->planner();
        },
        [weak]() {
            if (auto self = weak.lock()) {
                // The module's frame count at the let-go, read under the module's own lock before
                // taking mutex_.
                const size_t sent = self->module_->received().size();
                std::lock_guard<std::mutex> lock(self->mutex_);
                self->letGoes_.push_back(sent);
            }
        },
        [weak]() {
            if (auto self = weak.lock())
                self->drop();
        },
    };
}

}  // namespace Telk::WifiTest
