/*
 * Relays a link's time-out state to Qt: set() swaps the source under mutex_ and adds a listener
 * that reaches this object only through the shared Guard, so a call on a link thread after
 * destruction finds self null and emits nothing.
 */
#include "link/converse/ConverserTimeoutForwarder.h"

namespace Telk {

ConverserTimeoutForwarder::ConverserTimeoutForwarder(QObject* parent)
    : QObject(parent), guard_(std::make_shared<Guard>())
{
    guard_->self = this;
}

ConverserTimeoutForwarder::~ConverserTimeoutForwarder()
{
    {
        std::lock_guard<std::mutex> g(guard_->mutex);
        // Cleared first, so a listener already running on another thread emits nothing into this
        // dying object.
        guard_->self = nullptr;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    detachLocked();
}

bool ConverserTimeoutForwarder::timedout()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return source_ ? source_->timedout() : false;
}

void ConverserTimeoutForwarder::set(std::shared_ptr<IConverserTimeout> source)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        detachLocked();
        source_ = std::move(source);
        if (source_)
            handle_ = source_->timedoutListeners.append([guard = guard_](bool) {
                std::lock_guard<std::mutex> g(guard->mutex);
                if (guard->self)
                    emit guard->self->timedoutChanged_q();
            });
    }
    // Emitted outside mutex_, since a direct slot that reads timedout() would lock it again.
    emit timedoutChanged_q();
}

void ConverserTimeoutForwarder::detachLocked()
{
    if (source_)
        source_->timedoutListeners.remove(handle_);
    source_.reset();
    handle_ = 0;
}

}  // namespace Telk
