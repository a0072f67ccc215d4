#include "net/RequestArrival.h"

#include "core/log/MzLog.h"
#include "mount/object/IMount.h"

namespace Telk {

namespace {
thread_local const RequestArrival* tCurrent = nullptr;
}  // namespace

RequestArrival::RequestArrival(const std::shared_ptr<IMount>& mount) : mount_(mount)
{
    if (mount)
        mark_ = mount->motionStops().mark();
}

bool RequestArrival::overtaken(IMount& mount, MotionStops::Axes axes) const
{
    const std::shared_ptr<IMount> asked = mount_.lock();
    if (asked.get() != &mount) {
        MzLog("Server: a motion asked of an earlier connection is not started");
        return true;
    }
    if (mount.motionStops().overtook(mark_, axes)) {
        MzLog("Server: a motion a later stop overtook is not started");
        return true;
    }
    return false;
}

bool RequestArrival::overtakenNow(IMount& mount, MotionStops::Axes axes)
{
    const RequestArrival* arrival = current();
    return arrival && arrival->overtaken(mount, axes);
}

bool RequestArrival::startMotion(IMount& mount, MotionStops::Axes axes, const std::function<bool()>& start) const
{
    if (overtaken(mount, axes) || !start())
        return false;
    if (!mount.motionStops().overtook(mark_, axes))
        return true;
    // The stop came while the motion started, and may have reached the
    // mount before it: stopped again, the stop is the last word.
    MzLog("Server: a stop came as a motion started: the axes are stopped again");
    if (axes.axis1 && axes.axis2)
        mount.abortSlewAsync();
    else
        mount.stopAxisAsync(axes.axis1 ? AXIS1 : AXIS2);
    return false;
}

RequestArrival::Scope::Scope(const RequestArrival& arrival) : outer_(tCurrent) { tCurrent = &arrival; }

RequestArrival::Scope::~Scope() { tCurrent = outer_; }

const RequestArrival* RequestArrival::current() { return tCurrent; }

bool RequestArrival::startNow(IMount& mount, MotionStops::Axes axes, const std::function<bool()>& start)
{
    if (const RequestArrival* arrival = current())
        return arrival->startMotion(mount, axes, start);
    return start();
}

}  // namespace Telk
