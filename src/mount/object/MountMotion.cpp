// Go-To, manual slews, abort and tracking of the mount object.
#include <QCoreApplication>
#include <cmath>
#include <thread>
#include <vector>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "mount/object/MountSelf.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

namespace {


bool isSkyTarget(CoordType t) { return t == RDJ2000 || t == RDJNow; }

int signOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

// ------------------------------------------------------------- tracking

bool Mount::realTracking()
{
    return lastTask(MountResource::Axis1) == MountTaskTag::Tracking
           || lastTask(MountResource::Axis2) == MountTaskTag::Tracking;
}

bool Mount::trackingEnabled()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trackingEnabled_;
}

void Mount::setTrackingEnabled(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trackingEnabled_ = on;
    }
    applyTrackingSettings();
}

Nullable<TrackingRate> Mount::trackingRate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trackingParam_.rate;
}

void Mount::setTrackingRate(TrackingRate rate)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trackingParam_ = TrackingParam{rate, {}};
    }
    applyTrackingSettings();
}

bool Mount::pointAndTrackAvailable() { return mountMode_ == MountMode_::AZ; }

Nullable<MountTarget> Mount::pointAndTrackTarget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trackingParam_.target;
}

void Mount::setPointAndTrackTarget(const MountTarget& target)
{
    if (!pointAndTrackAvailable())
        return;
    // Tracking a target moves the mount onto it, so it passes the checks of
    // a Go-To.
    static const TargetRefusalTexts texts{
        QT_TRANSLATE_NOOP("mount", "Tracking refused: the target position is not a number"),
        QT_TRANSLATE_NOOP("mount", "Tracking refused: the target is too close to the Sun"),
        QT_TRANSLATE_NOOP("mount", "Tracking refused: the target is outside the altitude limits")};
    if (refusedTarget("Point and track", target, texts))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trackingParam_ = TrackingParam{{}, target};
    }
    applyTrackingSettings();
}

void Mount::startTrackingTask(Nullable<std::uint32_t> after)
{
    // A lost controller is sent nothing more.
    if (controllerIsLost())
        return;
    TrackingParam param;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        runningTrackingParam_ = trackingParam_;
        param = trackingParam_;
    }
    std::shared_ptr<IMountTask> task;
    try {
        task = taskFactory_->makeTrackingTask(mountMode_, param);
    } catch (const std::exception& e) {
        MzLog("Mount: no tracking task: %s", e.what());
        return;
    }
    startIdleTask(task, after);
}

void Mount::startAxisStopTask(AXISID axis, Nullable<std::uint32_t> after)
{
    if (controllerIsLost())
        return;
    startIdleTask(taskFactory_->makeAxisStopTask(axis), after);
}

void Mount::startIdleTask(std::shared_ptr<IMountTask> task, Nullable<std::uint32_t> after)
{
    if (!after) {
        taskManager_->start(std::move(task), nullptr, nullptr);
        return;
    }
    // Handed on only from an axis the ending motion still holds, and never
    // over one that another motion took meanwhile (an altazimuth mount's
    // tracking takes both axes).
    Nullable<MountResource> held;
    for (const MountResource r : task->requiredResources()) {
        if (r != MountResource::Axis1 && r != MountResource::Axis2)
            continue;
        const std::uint32_t t = lastTask(r);
        if (t == after.value())
            held = r;
        else if (t != MountTaskTag::AxisStop && t != MountTaskTag::Tracking)
            return;
    }
    if (!held)
        return;
    taskManager_->startAfter(std::move(task), held.value(), after.value(), nullptr, nullptr);
}

void Mount::applyIdleRule(AXISID axis, Nullable<std::uint32_t> after)
{
    const bool enabled = trackingEnabled();
    if (mountMode_ == MountMode_::AZ) {
        const AXISID other = axis == AXIS1 ? AXIS2 : AXIS1;
        const std::uint32_t t = lastTask(resourceOfAxis(other));
        const bool otherIdle = t == MountTaskTag::Tracking || t == MountTaskTag::AxisStop;
        if (enabled && (otherIdle || (after && t == after.value())))
            startTrackingTask(after);
        else
            startAxisStopTask(axis, after);
        return;
    }
    if (axis == AXIS1 && enabled)
        startTrackingTask(after);
    else
        startAxisStopTask(axis, after);
}

void Mount::idleBothAxes()
{
    applyIdleRule(AXIS1);
    applyIdleRule(AXIS2);
}

void Mount::idleBothAxesAfter(std::uint32_t tag)
{
    applyIdleRule(AXIS1, tag);
    applyIdleRule(AXIS2, tag);
}

void Mount::applyTrackingSettings()
{
    startTrackingTasks();
    trackingListeners();
    emit trackingChanged_q();
}

void Mount::startTrackingTasks()
{
    const std::uint32_t t0 = lastTask(MountResource::Axis1);
    const std::uint32_t t1 = lastTask(MountResource::Axis2);
    bool enabled;
    bool changed;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        enabled = trackingEnabled_;
        changed = runningTrackingParam_ != trackingParam_;
    }
    if (!enabled) {
        if (t0 == MountTaskTag::Tracking)
            startAxisStopTask(AXIS1);
        if (t1 == MountTaskTag::Tracking && mountMode_ == MountMode_::AZ)
            startAxisStopTask(AXIS2);
    } else {
        const auto standing = [](std::uint32_t t) { return t == MountTaskTag::AxisStop; };
        const bool eq = mountMode_ == MountMode_::EQ;
        const bool runs =
            eq ? t0 == MountTaskTag::Tracking : (t0 == MountTaskTag::Tracking && t1 == MountTaskTag::Tracking);
        const bool idle = eq ? standing(t0) : (standing(t0) && standing(t1));
        if ((runs && changed) || idle)
            startTrackingTask();
    }
}

// --------------------------------------------------------------- Go-To

bool Mount::slewingTo()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slewingTo_;
}

Nullable<MountTarget> Mount::slewToTarget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return slewToTarget_;
}

Nullable<double> Mount::slewToRemainingAngle()
{
    const Nullable<U_ASTRO_COORD> aim = slewToTargetMA_->get();
    if (!aim)
        return {};
    return angularSeparation(aim.value(), lastMountAxis());
}

Nullable<U_ASTRO_COORD> Mount::rdJNowOf(const AstroCoord& coord)
{
    if (coord.type == CoordType_MountAxis)
        return astroCalc_->calcCoord({alignment_->toHDObsv(pae_->getMAAligned(coord.coord)), HDObsv}, RDJNow).coord;
    if (coord.type == RDJNow)
        return coord.coord;
    return astroCalc_->calcCoord(coord, RDJNow).coord;
}

Nullable<SlewToProhibition_::E> Mount::slewToProhibition(const MountTarget& target)
{
    if (!isFinite(target.coord.coord))
        return SlewToProhibition_::AltitudeOutOfRange;
    if (target.coord.type != CoordType_MountAxis) {
        const double alt = astroCalc_->calcCoord(target.coord, AzAltObsv).coord.coord2;
        // Written so that an altitude that is not a number is refused too.
        if (!(alt >= altRange_->minAlt() && alt <= altRange_->maxAlt()))
            return SlewToProhibition_::AltitudeOutOfRange;
    }
    const Nullable<U_ASTRO_COORD> rd = rdJNowOf(target.coord);
    if (rd.hasValue() && sunGuard_->refusedNearSun(rd.value()).hasValue())
        return SlewToProhibition_::TooCloseToSun;
    return {};
}

bool Mount::slewToAsync(const MountTarget& target) { return startGoTo(target) != nullptr; }

std::shared_ptr<GoToHandle> Mount::startGoTo(const MountTarget& target)
{
    static const TargetRefusalTexts texts{
        QT_TRANSLATE_NOOP("mount", "Go-To refused: the target position is not a number"), SunGuard::refusalText(),
        nullptr};
    const Nullable<MotionGate::Ask> ask = askFor("Go-To", MotionGate::Axes::both());
    if (!ask || refusedTarget("Go-To", target, texts))
        return nullptr;
    return startSlewTo(target, ask.value());
}

MotionGate& Mount::motionGate() { return taskManager_->motionGate(); }

Nullable<MotionGate::Ask> Mount::askFor(const char* what, MotionGate::Axes axes)
{
    const Nullable<MotionGate::Ask> ask = motionGate().askNow(axes);
    if (!ask) {
        MzLog("Mount: %s asked of an earlier connection is not started", what);
        return {};
    }
    if (motionGate().overtook(ask.value())) {
        MzLog("Mount: %s not started: a stop came after it was asked", what);
        return {};
    }
    return ask;
}

bool Mount::refusedTarget(const char* context, const MountTarget& target, const TargetRefusalTexts& texts)
{
    const Nullable<SlewToProhibition_::E> no = slewToProhibition(target);
    if (!no.hasValue())
        return false;
    const char* text = texts.outsideLimits;
    const char* why = "outside the altitude limits";
    if (!isFinite(target.coord.coord)) {
        text = texts.notANumber;
        why = "the position is not a number";
    } else if (no.value() == SlewToProhibition_::TooCloseToSun) {
        text = texts.nearSun;
        why = "too close to the Sun";
    }
    if (text)
        tellRefused(context, text);
    else
        MzLog("%s '%s' refused: %s", context, target.name.c_str(), why);
    return true;
}

std::shared_ptr<GoToHandle> Mount::startSlewTo(const MountTarget& target, const MotionGate::Ask& ask)
{
    if (motionGate().overtook(ask)) {
        MzLog("Mount: Go-To '%s' not started: a stop came after it was asked", target.name.c_str());
        return nullptr;
    }
    std::vector<DroppedGoTo> dropped;
    const std::shared_ptr<GoToHandle> goTo = startSlewTo(target, ask, dropped);
    // The Go-Tos the new one dropped before they ran are told their end
    // now, with goToEndMutex_ let go.
    for (const DroppedGoTo& d : dropped)
        endGoTo(d.goTo, d.ret);
    return goTo;
}

std::shared_ptr<GoToHandle> Mount::startSlewTo(const MountTarget& target, const MotionGate::Ask& ask,
                                               std::vector<DroppedGoTo>& dropped)
{
    const std::weak_ptr<Self> weak = weakSelf();
    const std::lock_guard<std::recursive_mutex> ending(goToEndMutex_);
    // The Go-To takes both axes from whatever moved them: the hand slews
    // are over, and a trail the controller follows on its own is cleared,
    // as an abort ends them. Nobody need abort first.
    const bool endsTrail =
        lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints && command_ && command_->supportsCmdX();
    std::shared_ptr<GoToHandle> goTo;
    std::thread::id outerStarter;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        manualSlewDirection_ = {0, 0};
        goTo = std::make_shared<GoToHandle>(++slewToCount_, target);
        openGoTos_.emplace(goTo->number(), goTo);
        outerStarter = goToStarter_;
        goToStarter_ = std::this_thread::get_id();
    }
    // The Go-Tos that start drops end on this thread, inside it: their ends
    // are kept for the caller.
    struct Restore {
        Mount& m;
        std::thread::id outer;
        std::vector<DroppedGoTo>& dropped;
        ~Restore()
        {
            std::lock_guard<std::mutex> lock(m.mutex_);
            m.goToStarter_ = outer;
            if (outer == std::thread::id())
                dropped.swap(m.droppedGoTos_);
        }
    } restore{*this, outerStarter, dropped};
    const std::shared_ptr<ICanceller> started = taskManager_->startMotion(
        taskFactory_->makeSlewToTask(target.coord), ask,
        [weak, goTo] { withMount(weak, [&](Mount& m) { m.onSlewToStarted(goTo); }); },
        [weak, goTo](CmdRet ret) { withMount(weak, [&](Mount& m) { m.onSlewToEnded(goTo, ret); }); });
    if (!started) {
        // A stop came between the check above and the start: nothing
        // started, nothing was dropped, and the Go-To before this one is
        // the latest again.
        std::lock_guard<std::mutex> lock(mutex_);
        openGoTos_.erase(goTo->number());
        if (slewToCount_ == goTo->number())
            --slewToCount_;
        return nullptr;
    }
    if (endsTrail)
        runner_->post([this] { command_->clearTrailPoints(); });
    return goTo;
}

void Mount::endGoTo(const std::shared_ptr<GoToHandle>& goTo, CmdRet ret)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        openGoTos_.erase(goTo->number());
    }
    goTo->markEnded(ret);
    // Every listener hears, whatever another throws; nothing leaves here (a
    // task's thread, the destructor).
    slewToDoneListeners.callOnceGuarded("Mount: a Go-To's end", ret);
}

void Mount::onSlewToStarted(const std::shared_ptr<GoToHandle>& goTo)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        slewingTo_ = true;
        slewToTarget_ = goTo->target();
    }
    // Positions are polled during every Go-To.
    periodicReadRequestChanged();
    slewToTargetMA_->set({});
    slewToStateListeners();
    emit slewToStateChanged_q();
    goTo->markStarted();
}

void Mount::onSlewToEnded(const std::shared_ptr<GoToHandle>& goTo, CmdRet taskRet)
{
    const CmdRet ret = endResult(taskRet);
    const MountTarget& target = goTo->target();
    const std::uint64_t number = goTo->number();
    bool replaced = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        replaced = number != slewToCount_;
    }
    if (replaced) {
        // A later Go-To is waiting for the axes: stopping or tracking them
        // now would be a newer task than it and push it out.
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (goToStarter_ == std::this_thread::get_id()) {
                droppedGoTos_.push_back({goTo, ret});
                return;
            }
        }
        endGoTo(goTo, ret);
        return;
    }
    alignment_->setFlippingMode(FlippingMode_::Auto);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        slewingTo_ = false;
        slewToTarget_.reset();
    }
    periodicReadRequestChanged();
    slewToTargetMA_->set({});
    slewToStateListeners();
    emit slewToStateChanged_q();
    endGoTo(goTo, ret);
    {
        const std::lock_guard<std::recursive_mutex> ending(goToEndMutex_);
        {
            // A listener started the next Go-To (a procedure's next star, a
            // client's next target): tracking and idling the axes now would
            // take them from it. Its own end does both.
            std::lock_guard<std::mutex> lock(mutex_);
            if (number != slewToCount_)
                return;
            if (ret.ok()) {
                // A Go-To to a star goes on tracking it; one to a fixed
                // position (observed, or the axes themselves) stands there.
                const bool sky = isSkyTarget(target.coord.type);
                if (sky)
                    trackingParam_ = TrackingParam{target.trackingRate, {}};
                trackingEnabled_ = sky;
            }
        }
        if (ret.ok())
            startTrackingTasks();
        // Only the axes this Go-To still holds: an axis a hand slew took
        // from it meanwhile goes on at the asked speed, and one a stop took
        // is idle already.
        idleBothAxesAfter(MountTaskTag::SlewTo);
    }
    if (ret.ok()) {
        trackingListeners();
        emit trackingChanged_q();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastSlewDirectionPositive_ = {true, true};
        }
        slewDirectionListeners();
    }
}

// ---------------------------------------------------------- manual motion

void Mount::abortSlewAsync()
{
    // Counted first, whatever the mount is doing: every motion asked before
    // it is refused, also one that has not reached the mount yet.
    motionGate().stop(MotionGate::Axes::both());
    {
        std::lock_guard<std::mutex> lock(mutex_);
        manualSlewDirection_ = {0, 0};
    }
    if (lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints && command_ && command_->supportsCmdX())
        runner_->post([this] { command_->clearTrailPoints(); });
    idleBothAxes();
}

void Mount::stopAxisAsync(AXISID axis) { slewAxisAsync(axis, 0.0); }

bool Mount::slewAxisAsync(AXISID axis, double speedRadPerSec) { return slewAxisAsync_(axis, speedRadPerSec, false); }

bool Mount::moveAxis(AXISID axis, double speedRadPerSec) { return slewAxisAsync_(axis, speedRadPerSec, true); }

bool Mount::slewAxisAsync_(AXISID axis, double speed, bool absoluteSpeed)
{
    if (!std::isfinite(speed)) {
        tellRefused("Slew", QT_TRANSLATE_NOOP("mount", "Slew refused: the speed is not a number"));
        return false;
    }
    const int sign = signOf(speed);
    Nullable<MotionGate::Ask> ask;
    if (sign == 0) {
        // A stop counts first, whatever runs.
        motionGate().stop(MotionGate::Axes::only(axis));
    } else {
        ask = askFor("Hand slew", MotionGate::Axes::only(axis));
        if (!ask)
            return false;
    }
    if (lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints) {
        // The trail task keeps the axes; the nudge goes straight to them,
        // in order with the other commands of the mount's worker.
        {
            std::lock_guard<std::mutex> lock(mutex_);
            manualSlewDirection_[axis] = sign;
        }
        if (sign == 0)
            runner_->post([this, axis] { axis_->axisSlew(axis, 0.0); });
        else
            runner_->post([this, axis, speed, ask = ask.value()] { nudgeTrailAxis(axis, speed, ask); });
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        manualSlewDirection_[axis] = sign;
        if (sign != 0)
            lastSlewDirectionPositive_[axis] = speed > 0;
    }
    if (sign == 0) {
        applyIdleRule(axis);
        return true;
    }
    slewDirectionListeners();
    if (taskManager_->startMotion(taskFactory_->makeAxisSlewTask(axis, speed, absoluteSpeed), ask.value(), nullptr,
                                  nullptr))
        return true;
    // A stop came as it started: the stop's word stands.
    std::lock_guard<std::mutex> lock(mutex_);
    if (manualSlewDirection_[axis] == sign)
        manualSlewDirection_[axis] = 0;
    return false;
}

void Mount::nudgeTrailAxis(AXISID axis, double speed, const MotionGate::Ask& ask)
{
    if (motionGate().overtook(ask)) {
        MzLog("Mount: a hand slew on the trail not sent: a stop came after it was asked");
        return;
    }
    axis_->axisSlew(axis, speed);
    if (!motionGate().overtook(ask))
        return;
    // The stop came while the nudge was being sent and may have reached the
    // axis first. Only the nudge is undone: what the stop started (the
    // axis's idle task, a park's Go-To) stays in charge.
    MzLog("Mount: a stop came as a hand slew on the trail was sent: the axis is stopped again");
    const std::uint32_t t = lastTask(resourceOfAxis(axis));
    if (t == MountTaskTag::TrailPoints)
        axis_->axisSlew(axis, 0.0);
    else if (t == MountTaskTag::AxisStop || t == MountTaskTag::Tracking)
        applyIdleRule(axis);
}

int Mount::manualSlewDirection(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return manualSlewDirection_[axis];
}

bool Mount::lastSlewDirectionPositive(AXISID axis)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastSlewDirectionPositive_[axis];
}

}  // namespace Telk
