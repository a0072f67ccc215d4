#pragma once

#include <QObject>
#include <memory>
#include <mutex>

#include "core/threads/CallbackList.h"
#include "link/converse/IConverserTimeout.h"

namespace Telk {

// Shows the current link's time-out state to QML ("timedout"); created once
// and re-pointed at each new connection.
class ConverserTimeoutForwarder : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool timedout READ timedout NOTIFY timedoutChanged_q)
public:
    explicit ConverserTimeoutForwarder(QObject* parent = nullptr);
    ~ConverserTimeoutForwarder() override;

    bool timedout();
    // Takes the new source (may be empty) and notifies once. The listener
    // added to the previous source is removed, so a dropped link can neither
    // call into a destroyed forwarder nor keep notifying.
    void set(std::shared_ptr<IConverserTimeout> source);

signals:
    void timedoutChanged_q();

private:
    void detachLocked();

    // Shared with the listener, so that a listener already running on a
    // link thread when the forwarder goes away finds it gone.
    struct Guard {
        std::mutex mutex;
        ConverserTimeoutForwarder* self = nullptr;
    };
    std::shared_ptr<Guard> guard_;
    std::mutex mutex_;
    std::shared_ptr<IConverserTimeout> source_;
    CallbackList<void(bool)>::Handle handle_ = 0;
};

}  // namespace Telk
