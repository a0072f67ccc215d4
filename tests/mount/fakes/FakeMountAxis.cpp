/*
 * Implements the fake axis model behind IMountAxis. Each command passes through command(): under
 * the lock it takes the next scripted result. On Ok it first brings the axis up to the clock's
 * current time with advance() and then lets a per-command lambda change it. Refused or not, the
 * call is recorded, and onCall listeners run afterwards outside the lock. Positions are integrated
 * lazily from speed and elapsed clock time, so every read or change of an axis goes through
 * advance first. The swept span that advance maintains is what readAxisIndex uses for its latch.
 */
#include "mount/fakes/FakeMountAxis.h"

#include <cfloat>

namespace Telk::MountTest {

FakeMountAxis::FakeMountAxis(std::shared_ptr<IClock> clock) : clock_(std::move(clock))
{
    // Starting sinceMs at the clock's time makes the first advance measure elapsed time from
    // construction, not from zero.
    for (Axis& a : axes_)
        a.sinceMs = clock_->unixMs();
}

void FakeMountAxis::queueResults(const std::string& op, AXISID axis, std::vector<CmdRetType_::E> results)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The key pairs the command name with the axis, and new results go behind any already queued,
    // so successive calls keep their order.
    auto& q = queued_[{op, static_cast<int>(axis)}];
    q.insert(q.end(), results.begin(), results.end());
}

void FakeMountAxis::place(AXISID axis, double position)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Advancing first stops the time before placement from later moving the new position; the
    // swept span restarts here, clearing any index latch.
    Axis& a = advance(axis);
    a.position = position;
    a.sweptLow = a.sweptHigh = position;
}

void FakeMountAxis::setIndexPosition(AXISID axis, double position)
{
    std::lock_guard<std::mutex> lock(mutex_);
    axes_[axis].indexPosition = position;
}

void FakeMountAxis::setLastDirectionPositive(AXISID axis, Nullable<bool> positive)
{
    std::lock_guard<std::mutex> lock(mutex_);
    axes_[axis].lastDirectionPositive = positive;
}

void FakeMountAxis::setLastReading(AXISID axis, AxisPositionTime reading)
{
    std::lock_guard<std::mutex> lock(mutex_);
    axes_[axis].lastReading = reading;
}

std::vector<FakeMountAxis::Call> FakeMountAxis::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<FakeMountAxis::Call> FakeMountAxis::calls(const std::string& op) const
{
    std::vector<Call> out;
    // Filters a copy taken by calls(), so the lock is not held while filtering.
    for (const Call& c : calls())
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<FakeMountAxis::Call> FakeMountAxis::calls(const std::string& op, AXISID axis) const
{
    std::vector<Call> out;
    for (const Call& c : calls(op))
        if (c.axis == axis)
            out.push_back(c);
    return out;
}

double FakeMountAxis::positionNow(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return advance(axis).position;
}

double FakeMountAxis::speedNow(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return advance(axis).speed;
}

FakeMountAxis::Axis& FakeMountAxis::advance(AXISID axis)
{
    Axis& a = axes_[axis];
    const long long now = clock_->unixMs();
    // For example, at 0.1 rps with 500 ms since the last advance, a position of 1.0 becomes 1.05.
    double pos = a.position + a.speed * static_cast<double>(now - a.sinceMs) / 1000.0;
    if (a.target.hasValue()) {
        const double t = a.target.value();
        // Arrival within rounding of the summed steps counts.
        if ((a.speed > 0 && pos >= t - 1e-12) || (a.speed < 0 && pos <= t + 1e-12) || a.speed == 0) {
            pos = t;
            a.speed = 0;
            a.target.reset();
        }
    }
    // Motion between two advances is linear, so widening the span by each new end point covers the
    // whole path travelled.
    a.sweptLow = std::min(a.sweptLow, pos);
    a.sweptHigh = std::max(a.sweptHigh, pos);
    a.position = pos;
    // The next advance integrates only from here.
    a.sinceMs = now;
    return a;
}

int FakeMountAxis::statusOf(const Axis& a) const
{
    // 0 standing, 1 turning at a set speed, 2 moving to a target; callers pass an axis already
    // advanced, so a reached target reads 0.
    if (a.speed == 0)
        return 0;
    return a.target.hasValue() ? 2 : 1;
}

CmdRetType_::E FakeMountAxis::nextResult(const std::string& op, AXISID axis)
{
    auto it = queued_.find({op, static_cast<int>(axis)});
    // A missing or drained queue means the command is accepted.
    if (it == queued_.end() || it->second.empty())
        return CmdRetType_::Ok;
    const CmdRetType_::E r = it->second.front();
    it->second.pop_front();
    return r;
}

void FakeMountAxis::record(const std::string& op, AXISID axis, double arg, CmdRetType_::E result)
{
    const Call c{op, axis, arg, clock_->unixMs(), result};
    // calls_ keeps every call for inspection, while unreported_ holds those not yet passed to
    // onCall.
    calls_.push_back(c);
    unreported_.push_back(c);
}

void FakeMountAxis::flushCalls()
{
    std::vector<Call> pending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the pending calls under the lock and calling out after it lets onCall use this
        // fake's locking methods without deadlocking on the non-recursive mutex.
        pending.swap(unreported_);
    }
    if (onCall)
        for (const Call& c : pending)
            onCall(c);
}

template <typename Accept>
CmdRetType_::E FakeMountAxis::command(const char* op, AXISID axis, double arg, Accept accept)
{
    CmdRetType_::E r;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A refused command neither advances nor changes the model but is still recorded with its
        // result.
        r = nextResult(op, axis);
        if (r == CmdRetType_::Ok)
            accept(advance(axis));
        record(op, axis, arg, r);
    }
    flushCalls();
    return r;
}

CmdRet FakeMountAxis::initRead(bool) { return CmdRetType_::Ok; }

Nullable<double> FakeMountAxis::lastTrackingSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].trackingSpeed;
}

void FakeMountAxis::setLastTrackingSpeedRps(AXISID axis, double rps)
{
    command(kSetTrackingSpeed, axis, rps, [&](Axis& a) {
        // Only the remembered speeds change; the axis's motion speed is untouched.
        a.trackingSpeed = rps;
        a.lastSpeed = rps;
    });
}

Nullable<double> FakeMountAxis::lastSpeedRps(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastSpeed;
}

Nullable<bool> FakeMountAxis::lastDirectionPositive(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastDirectionPositive;
}

CmdResp<AxisPositionTime> FakeMountAxis::updateAxisPosition(AXISID axis)
{
    AxisPositionTime reading;
    const CmdRetType_::E r = command(kUpdatePosition, axis, 0.0, [&](Axis& a) {
        // The reading is taken at the position just advanced to now.
        a.lastReading = AxisPositionTime::readNow(a.position, *clock_);
        reading = a.lastReading;
    });
    return r == CmdRetType_::Ok ? CmdResp<AxisPositionTime>::ok(reading) : CmdResp<AxisPositionTime>(r);
}

CmdResp<U_ASTRO_COORD> FakeMountAxis::updateBothAxisPosition()
{
    U_ASTRO_COORD both;
    // Recorded and scripted only under AXIS1, so a refusal queued there refuses both axes; AXIS2
    // is advanced under the same lock.
    const CmdRetType_::E r = command(kUpdateBoth, AXIS1, 0.0, [&](Axis& first) {
        Axis& second = advance(AXIS2);
        first.lastReading = AxisPositionTime::readNow(first.position, *clock_);
        // The second reading shares the first one's time and carries its own position.
        second.lastReading = first.lastReading;
        second.lastReading.position = second.position;
        both = U_ASTRO_COORD{first.position, second.position};
    });
    return r == CmdRetType_::Ok ? CmdResp<U_ASTRO_COORD>::ok(both) : CmdResp<U_ASTRO_COORD>(r);
}

AxisPositionTime FakeMountAxis::lastAxisPosition(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastReading;
}

CmdRet FakeMountAxis::setAxisPosition(AXISID axis, double pos)
{
    beforeMotion();
    return command(kSetPosition, axis, pos, [&](Axis& a) {
        // An ongoing slew keeps its remaining distance: target 5 at position 2, set to 10, becomes
        // target 13.
        if (a.target.hasValue())
            a.target = a.target.value() + (pos - a.position);
        a.position = pos;
        a.sweptLow = a.sweptHigh = pos;
        a.lastReading = AxisPositionTime::readNow(pos, *clock_);
    });
}

AxisPositionRange FakeMountAxis::axisPositionMinMax(AXISID)
{
    AxisPositionRange r;
    // The model has no end stops, so the range is the full double range.
    r.min = -DBL_MAX;
    r.max = DBL_MAX;
    return r;
}

CmdResp<int> FakeMountAxis::updateAxisStatus(AXISID axis)
{
    int status = 0;
    const CmdRetType_::E r = command(kStatus, axis, 0.0, [&](Axis& a) {
        a.lastStatus = statusOf(a);
        status = a.lastStatus;
    });
    return r == CmdRetType_::Ok ? CmdResp<int>::ok(status) : CmdResp<int>(r);
}

int FakeMountAxis::lastAxisStatus(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return axes_[axis].lastStatus;
}

CmdRet FakeMountAxis::axisSlew(AXISID axis, double rps)
{
    beforeMotion();
    return command(kSlew, axis, rps, [&](Axis& a) {
        a.speed = rps;
        a.lastSpeed = rps;
        a.target.reset();
        // A zero speed leaves the last direction as it was.
        if (rps != 0)
            a.lastDirectionPositive = rps > 0;
    });
}

CmdRet FakeMountAxis::axisSlewTo(AXISID axis, double target)
{
    beforeMotion();
    return command(kSlewTo, axis, target, [&](Axis& a) {
        // A slew to a target has no commanded speed to remember.
        a.lastSpeed.reset();
        if (target == a.position) {
            a.speed = 0;
            a.target.reset();
            return;
        }
        // Only the direction comes from the target; the magnitude is always slewToRps.
        a.speed = target > a.position ? slewToRps : -slewToRps;
        a.target = target;
        a.lastDirectionPositive = target > a.position;
    });
}

CmdRet FakeMountAxis::axisStop(AXISID axis)
{
    stopGoesOut();
    return command(kStop, axis, 0.0, [](Axis& a) {
        a.speed = 0;
        a.lastSpeed = 0.0;
        a.target.reset();
    });
}

bool FakeMountAxis::supportsSlewToSlew() { return false; }

// Not offered (supportsSlewToSlew is false): recorded and refused.
CmdRet FakeMountAxis::axisSlewToSlew(AXISID axis, double target, double)
{
    // Appends the refusal behind any results already queued for this command and axis, and with
    // none queued this call takes it.
    queueResults(kSlewToSlew, axis, {CmdRetType_::Other});
    return command(kSlewToSlew, axis, target, [](Axis&) {});
}

bool FakeMountAxis::hasAxisIndex()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Either axis having an index position, or an installed override sensor, counts as having an
    // index.
    return axes_[AXIS1].indexPosition.hasValue() || axes_[AXIS2].indexPosition.hasValue() || indexSensor != nullptr;
}

CmdResp<AxisIndexReading> FakeMountAxis::readAxisIndex(AXISID axis)
{
    AxisIndexReading reading;
    const CmdRetType_::E r = command(kReadIndex, axis, 0.0, [&](Axis& a) {
        const Nullable<AxisIndexReading> scripted =
            indexSensor ? indexSensor(axis, a.position) : Nullable<AxisIndexReading>();
        if (scripted.hasValue()) {
            reading = scripted.value();
        } else if (a.indexPosition.isNull()) {
            reading.atLargest = false;
        } else {
            // Latched once the sensor was passed since the last reset.
            const double at = a.indexPosition.value();
            // sweptLow < sweptHigh requires actual motion since the reset: with the index at 3,
            // moving from 2 to 4 latches 3, while standing at 5 reads largest.
            if (a.sweptLow < a.sweptHigh && a.sweptLow <= at && at <= a.sweptHigh)
                reading.index = at;
            else
                reading.atLargest = a.position > at;
        }
    });
    return r == CmdRetType_::Ok ? CmdResp<AxisIndexReading>::ok(reading) : CmdResp<AxisIndexReading>(r);
}

CmdRet FakeMountAxis::resetAxisIndex(AXISID axis)
{
    // Collapsing the span onto the current position clears the latch until the sensor is passed
    // again.
    return command(kResetIndex, axis, 0.0, [](Axis& a) { a.sweptLow = a.sweptHigh = a.position; });
}

}  // namespace Telk::MountTest
