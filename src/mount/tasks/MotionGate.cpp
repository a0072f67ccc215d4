/*
 * Keeps a per-axis count of stops under one mutex, so that a motion's Ask, holding the counts seen
 * when it was asked, can later be checked against them. Any count that has moved, or a closed
 * gate, means a stop overtook the motion. stopAsked does that check and its own count in one
 * locked step, so two stops racing cannot both pass. AskedAt keeps a per-thread chain of moments,
 * and askNow reads the innermost one, refusing a moment that names another gate's id.
 */
#include "mount/tasks/MotionGate.h"

#include <atomic>

namespace Telk {

namespace {

// Ids start at 1 and only grow, so no gate ever gets 0, the id of the moment of no mount. Relaxed
// order is enough because only uniqueness matters.
std::uint64_t nextGateId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The innermost live AskedAt on this thread. Each one keeps the one it hid and puts it back when
// destroyed, so nested scopes unwind in order.
thread_local const MotionGate::AskedAt* tAsked = nullptr;

}  // namespace

MotionGate::MotionGate() : id_(nextGateId()) {}

MotionGate::Mark MotionGate::markLocked() const
{
    Mark m;
    m.axis[0] = stops_[0];
    m.axis[1] = stops_[1];
    return m;
}

void MotionGate::countLocked(Axes axes)
{
    if (axes.axis1)
        ++stops_[0];
    if (axes.axis2)
        ++stops_[1];
}

MotionGate::Mark MotionGate::mark() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return markLocked();
}

MotionGate::Mark MotionGate::stop(Axes axes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    countLocked(axes);
    return markLocked();
}

void MotionGate::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    countLocked(Axes::both());
    closed_ = true;
}

bool MotionGate::closed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

Nullable<MotionGate::Mark> MotionGate::stopAsked(const Mark& asked, Axes axes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (overtookLocked(asked, axes))
        return {};
    countLocked(axes);
    return markLocked();
}

bool MotionGate::overtookLocked(const Mark& mark, Axes axes) const
{
    // A closed gate refuses any ask that moves an axis. An ask with neither axis set is never
    // overtaken.
    if (closed_ && (axes.axis1 || axes.axis2))
        return true;
    return (axes.axis1 && stops_[0] != mark.axis[0]) || (axes.axis2 && stops_[1] != mark.axis[1]);
}

bool MotionGate::overtook(const Ask& ask) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return overtookLocked(ask.mark, ask.axes);
}

Nullable<MotionGate::Ask> MotionGate::askNow(Axes axes) const
{
    if (const AskedAt* asked = tAsked) {
        if (asked->moment_.gateId != id_)
            return {};
        return Ask{asked->moment_.mark, axes};
    }
    return Ask{mark(), axes};
}

MotionGate::AskedAt::AskedAt(const Moment& moment) : moment_(moment), outer_(tAsked)
{
    tAsked = this;
}

MotionGate::AskedAt::~AskedAt() { tAsked = outer_; }

}  // namespace Telk
