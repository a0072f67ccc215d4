#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "mount/connect/IMountConnection.h"

namespace Telk {

// The mount connection holder. Only the connect session writes it.
class WritableMountConnection : public IMountConnection {
    Q_OBJECT
public:
    explicit WritableMountConnection(QObject* parent = nullptr);
    ~WritableMountConnection() override;

    IMount* mount() override;
    IWMProgrammerPlanner* wifi() override;
    // Drops the mount and the planner, and hands the mount it dropped to
    // the connect session, which ends its session the same way as a
    // disconnect (letting go of that mount).
    void interruptionDisconnect() override;
    std::shared_ptr<IMount> mountShared() override;
    std::shared_ptr<IWMProgrammerPlanner> wifiShared() override;

    // The same mount again changes nothing. The mount given up is let go on
    // the main thread, never on a link, task or server thread, once nothing
    // the holder handed out holds it any longer.
    void setMount(const std::shared_ptr<IMount>& mount);
    // The same planner again changes nothing, not even the text.
    void setWifi(const std::shared_ptr<IWMProgrammerPlanner>& planner, const std::string& text);
    std::string wifiHost() override;

    // Called by interruptionDisconnect after the holder was emptied, with
    // the mount it held (null: none).
    CallbackList<void(const std::shared_ptr<IMount>&)> interruptionListeners;

private:
    // Adds the relays of the mount's callback lists; under mutex_.
    void relayFrom(IMount& m);
    // Removes them again; under mutex_.
    void stopRelaying(IMount& m);

    // Shared with the callback added to each mount, so that a mount that
    // outlives the holder finds it gone.
    struct Guard {
        std::mutex mutex;
        WritableMountConnection* self = nullptr;
    };
    std::shared_ptr<Guard> guard_;

    std::mutex mutex_;
    std::shared_ptr<IMount> mount_;
    CallbackList<void()>::Handle slewToStateHandle_ = 0;
    CallbackList<void()>::Handle trackingHandle_ = 0;
    CallbackList<void()>::Handle slewDirectionHandle_ = 0;
    std::shared_ptr<IWMProgrammerPlanner> wifi_;
    std::string wifiString_;
};

}  // namespace Telk
