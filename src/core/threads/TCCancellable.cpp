/*
 * One token slot per thread, shared by every TCCancellable; calls go to that slot's token when one
 * is set, else to this object's fallback.
 */
#include "core/threads/TCCancellable.h"

namespace Telk {

namespace {
thread_local std::shared_ptr<ICancellable> t_slot;
}

ICancellable& TCCancellable::current()
{
    return t_slot ? *t_slot : *fallback_;
}

bool TCCancellable::isCancelled() { return current().isCancelled(); }
bool TCCancellable::sleepAwaitCancel(unsigned long ms) { return current().sleepAwaitCancel(ms); }
// Null when unset; it never returns the fallback.
std::shared_ptr<ICancellable> TCCancellable::getICancellable() { return t_slot; }
void TCCancellable::setCancellable(std::shared_ptr<ICancellable> c) { t_slot = std::move(c); }

}  // namespace Telk
