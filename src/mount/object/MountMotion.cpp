// Go-To, manual slews, abort and tracking of the mount object.
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <string>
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

// Every refusal of a Go-To is written to the log, naming it.
void logOvertakenGoTo(const MountTarget& target)
{
    MzLog("Mount: Go-To '%s' not started: a stop came after it was asked", target.name.c_str());
}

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
    return tracking_.enabled();
}

void Mount::setTrackingEnabled(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tracking_.setEnabled(on);
    }
    applyTrackingSettings();
}

Nullable<TrackingRate> Mount::trackingRate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tracking_.param().rate;
}

void Mount::setTrackingRate(TrackingRate rate)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        tracking_.setParam(TrackingParam{rate, {}});
    }
    applyTrackingSettings();
}

bool Mount::pointAndTrackAvailable() { return mountMode_ == MountMode_::AZ; }

Nullable<MountTarget> Mount::pointAndTrackTarget()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tracking_.param().target;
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
        tracking_.setParam(TrackingParam{{}, target});
    }
    applyTrackingSettings();
}

std::shared_ptr<IMountTask> Mount::makeTrackingTask(const TrackingParam& param)
{
    try {
        return taskFactory_->makeTrackingTask(mountMode_, param);
    } catch (const std::exception& e) {
        MzLog("Mount: no tracking task: %s", e.what());
        return nullptr;
    }
}

void Mount::startAxisStopTask(AXISID axis)
{
    if (controllerIsLost())
        return;
    taskManager_->start(taskFactory_->makeAxisStopTask(axis), nullptr, nullptr);
}

Mount::TrackingSeen Mount::trackingNow()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return {tracking_, parkedLocked()};
}

std::function<bool(int)> Mount::trackingUnchanged(const TrackingSeen& seen, int trackingChoice)
{
    return [this, seen, trackingChoice](int chosen) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (tracking_.changes() != seen.settings.changes() || parkedLocked() != seen.parked)
            return false;
        if (chosen == trackingChoice)
            tracking_.setRunning(seen.settings.param());
        return true;
    };
}

void Mount::applyIdleRule(AXISID axis, const IMountTask* after)
{
    // Decided where it is checked, under the lock every start takes: the
    // end of a motion hands on only the axes it still holds (and tracking
    // over both axes only where the other one is its own or idle), and a
    // stop ends whatever holds its axis but never takes the other one from
    // a motion.
    IMountTaskManager::HandOn handOn;
    handOn.holder = after;
    if (!after)
        handOn.stopped = resourceOfAxis(axis);
    handOn.idleTags = {MountTaskTag::AxisStop, MountTaskTag::Tracking};
    startIdleTask(axis, std::move(handOn));
}

std::uint32_t Mount::startIdleTask(AXISID axis, IMountTaskManager::HandOn handOn, bool* stopFirst)
{
    const bool wantsStopFirst = stopFirst != nullptr;
    if (stopFirst)
        *stopFirst = false;
    // Tracking turns an equatorial mount's first axis and both axes of an
    // altazimuth mount. It is never started on a parked mount: it would
    // move the mount out of its park.
    const bool tracks = mountMode_ == MountMode_::AZ || axis == AXIS1;
    // Decided from the tracking settings and the park read here and started
    // only while neither changed since (checked where the task starts): a
    // change made meanwhile (tracking switched off as a hand slew ends, the
    // park recorded as a stop comes) is seen by the next round, and one
    // made after the start finds the task it started and decides again
    // itself.
    for (;;) {
        if (controllerIsLost())
            return 0;
        const TrackingSeen seen = trackingNow();
        const bool track = tracks && seen.settings.enabled() && !seen.parked;
        if (track && wantsStopFirst) {
            // The stop ends the motion under way at once; tracking is taken
            // up afterwards in the link's usual order, behind a status read
            // that would tell a restarted controller.
            const std::shared_ptr<IMountTask> stop = taskFactory_->makeAxisStopTask(axis);
            IMountTaskManager::HandOn stopHandOn = handOn;
            stopHandOn.confirm = trackingUnchanged(seen, -1);
            stopHandOn.onDone = [weak = weakSelf(), axis, ending = stop.get()](CmdRet ret) {
                if (!ret.ok())
                    return;
                withMount(weak, [&](Mount& m) { m.applyIdleRule(axis, ending); });
            };
            const int started = taskManager_->startIdle({stop}, stopHandOn);
            if (started == IMountTaskManager::kChanged)
                continue;
            if (started < 0)
                return 0;
            *stopFirst = true;
            return stop->tag();
        }
        std::vector<std::shared_ptr<IMountTask>> choices;
        if (track)
            choices.push_back(makeTrackingTask(seen.settings.param()));
        // Where tracking may not start, the axis stands.
        choices.push_back(taskFactory_->makeAxisStopTask(axis));
        // An axis that never tracks stands whatever the settings say.
        if (tracks)
            handOn.confirm = trackingUnchanged(seen, track ? 0 : -1);
        const int started = taskManager_->startIdle(choices, handOn);
        if (started == IMountTaskManager::kChanged)
            continue;
        return started >= 0 ? choices[static_cast<size_t>(started)]->tag() : 0;
    }
}

void Mount::stopHeldAxis(AXISID axis)
{
    if (!parked()) {
        applyIdleRule(axis);
        return;
    }
    if (lastTask(resourceOfAxis(axis)) != MountTaskTag::AxisStop)
        startAxisStopTask(axis);
}

void Mount::idleBothAxesAfter(const IMountTask& ending)
{
    applyIdleRule(AXIS1, &ending);
    applyIdleRule(AXIS2, &ending);
}

void Mount::applyTrackingSettings()
{
    startTrackingTasks();
    trackingListeners();
    emit trackingChanged_q();
}

void Mount::startTrackingTasks(bool keepPark)
{
    const bool eq = mountMode_ == MountMode_::EQ;
    // Read, decided and started again while a tracking change came between
    // the read and the start (two rate changes at once): whatever order the
    // changes end in, the axes follow the settings the mount reports, and
    // the parameters recorded as running are those of the task that runs.
    for (;;) {
        // A lost controller is sent nothing more.
        if (controllerIsLost())
            return;
        const std::uint32_t t0 = lastTask(MountResource::Axis1);
        const std::uint32_t t1 = lastTask(MountResource::Axis2);
        const TrackingSeen seen = trackingNow();
        // What the tags read above allow is decided again where it is
        // checked, under the lock every start takes: tracking is stopped,
        // restarted or started only on axes that tracking or a stop still
        // holds, so a motion that took an axis meanwhile (a pulse, a hand
        // slew) runs on, and its end hands the axis to what the settings
        // then ask.
        IMountTaskManager::HandOn handOn;
        if (!seen.settings.enabled()) {
            handOn.idleTags = {MountTaskTag::Tracking};
            handOn.confirm = trackingUnchanged(seen, -1);
            int started = -1;
            if (t0 == MountTaskTag::Tracking)
                started = taskManager_->startIdle({taskFactory_->makeAxisStopTask(AXIS1)}, handOn);
            if (started != IMountTaskManager::kChanged && t1 == MountTaskTag::Tracking && !eq)
                started = taskManager_->startIdle({taskFactory_->makeAxisStopTask(AXIS2)}, handOn);
            if (started != IMountTaskManager::kChanged)
                return;
            continue;
        }
        if (keepPark && seen.parked)
            return;
        // An equatorial mount tracks on its first axis, an altazimuth mount
        // on both. Tracking (re)starts where each of them is held by
        // tracking or a stop, also where one tracks and the other stands (a
        // switch-off that stopped one axis when a switch-on came), unless
        // tracking already runs with the parameters asked.
        const auto idle = [](std::uint32_t tag) {
            return tag == MountTaskTag::Tracking || tag == MountTaskTag::AxisStop;
        };
        if (!idle(t0) || (!eq && !idle(t1)))
            return;
        const bool runs = t0 == MountTaskTag::Tracking && (eq || t1 == MountTaskTag::Tracking);
        if (runs && seen.settings.running() == seen.settings.param())
            return;
        handOn.idleTags = {MountTaskTag::Tracking, MountTaskTag::AxisStop};
        // The parameters are recorded as running in one step with the start,
        // so that the same change asked again as it starts is seen as made
        // and restarts nothing.
        handOn.confirm = trackingUnchanged(seen, 0);
        if (taskManager_->startIdle({makeTrackingTask(seen.settings.param())}, handOn) != IMountTaskManager::kChanged)
            return;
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
        logOvertakenGoTo(target);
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
        clearDirectionsLocked();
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
    const std::shared_ptr<IMountTask> task = taskFactory_->makeSlewToTask(target.coord);
    // The callbacks live in the task manager beside the task: it lives
    // while they run.
    const std::shared_ptr<ICanceller> started = taskManager_->startMotion(
        task, ask, [weak, goTo] { withMount(weak, [&](Mount& m) { m.onSlewToStarted(goTo); }); },
        [weak, goTo, task = task.get()](CmdRet ret) {
            withMount(weak, [&](Mount& m) { m.onSlewToEnded(goTo, ret, *task); });
        });
    if (!started) {
        // A stop came between the check above and the start: nothing
        // started, nothing was dropped, and the Go-To before this one is
        // the latest again.
        logOvertakenGoTo(target);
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

void Mount::onSlewToEnded(const std::shared_ptr<GoToHandle>& goTo, CmdRet taskRet, const IMountTask& task)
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
                    tracking_.setParam(TrackingParam{target.trackingRate, {}});
                tracking_.setEnabled(sky);
            }
        }
        // Axes a stop took since the Go-To ended follow the tracking
        // settings, but an end never starts tracking on a parked mount (a
        // Go-To that ended there without moving it, the park's own): it
        // would move the mount out of its park. Tracking a stop started as
        // the park's Go-To arrived, before the park was recorded, is
        // stopped.
        if (ret.ok())
            startTrackingTasks(true);
        // Only the axes this Go-To still holds: an axis a hand slew took
        // from it meanwhile goes on at the asked speed, and one a stop took
        // is idle already.
        idleBothAxesAfter(task);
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
        clearDirectionsLocked();
    }
    if (lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints && command_ && command_->supportsCmdX())
        runner_->post([this] { command_->clearTrailPoints(); });
    stopHeldAxis(AXIS1);
    stopHeldAxis(AXIS2);
}

bool Mount::letGo(const LetGoBound& bound)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Opened before anything is counted or started: the stops on their way
    // now and every one started from here on are judged by how each ended.
    std::shared_ptr<IMountTaskManager::EndRecord> stops = taskManager_->recordEnds(MountTaskTag::AxisStop);
    {
        std::lock_guard<std::mutex> lock(letGoMutex_);
        if (!letGo_.since) {
            letGo_.since = start;
            letGo_.stops = stops;
        }
        // A later let-go waits for the same stops.
        stops = letGo_.stops;
    }
    // Counted first, and for good: every motion asked before it or after it
    // is refused, a key's repeat and a request still on its way too.
    motionGate().close();
    bool lost;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clearDirectionsLocked();
        // An altazimuth mount's tracking steers both axes all the time: left
        // to the controller at its last speeds it drifts off the sky and
        // goes on turning, so it ends with the rest.
        if (mountMode_ == MountMode_::AZ)
            tracking_.endForGood();
        lost = controllerLost_;
    }
    if (lost) {
        MzLog("Mount let go: the controller was lost, nothing is sent");
        return false;
    }
    std::future<void> trailCleared;
    if (lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints && command_ && command_->supportsCmdX()) {
        // A trail the controller follows on its own is cleared, as an abort
        // clears it.
        auto cleared = std::make_shared<std::promise<void>>();
        trailCleared = cleared->get_future();
        runner_->post([this, cleared] {
            command_->clearTrailPoints();
            cleared->set_value();
        });
    }
    // An axis that a motion only this application would end holds (by the
    // task that last took it, judged where the idle task starts) goes to
    // its idle task, as after a stop. A Go-To's leg, which the controller
    // ends by itself, equatorial tracking, which it keeps, and a stop are
    // left as they are. A motion still running that the idle task ends
    // (a pulse, a trail, an auto-home) then ends as it always does.
    IMountTaskManager::HandOn handOn;
    handOn.idleTags = {MountTaskTag::AxisSlew, MountTaskTag::PulseGuide, MountTaskTag::TrailPoints,
                       MountTaskTag::AutoHome, MountTaskTag::AutoAlign};
    if (mountMode_ == MountMode_::AZ)
        handOn.idleTags.insert(MountTaskTag::Tracking);
    // A stop already on its way (a key let go, a client's stop just
    // before), sent or still waiting for its axis behind a motion's last
    // exchange, is waited for as well: the link carries it with the
    // let-go's own, in turns.
    const int stopsUnderWay = taskManager_->countTasks(MountTaskTag::AxisStop);
    int ended = 0;
    LetGoBound::Ends ends;
    for (const AXISID axis : {AXIS1, AXIS2}) {
        // An axis that goes back to tracking is stopped first: its stop
        // goes out whatever waits on the link, as every stop does, and its
        // return to tracking is one more exchange after it.
        bool trackingFollows = false;
        const std::uint32_t tag = startIdleTask(axis, handOn, &trackingFollows);
        ended += tag != 0 ? 1 : 0;
        ends.stops += tag == MountTaskTag::AxisStop ? 1 : 0;
        ends.others += trackingFollows ? 1 : 0;
    }
    // The trail's clearing is one more exchange on the link.
    ends.others += trailCleared.valid() ? 1 : 0;
    {
        std::lock_guard<std::mutex> lock(letGoMutex_);
        // The stops under way are counted once, by the first let-go.
        letGo_.ends.stops += ends.stops + (letGo_.stopsUnderWayCounted ? 0 : stopsUnderWay);
        letGo_.ends.others += ends.others;
        letGo_.stopsUnderWayCounted = true;
    }
    // Every task but a Go-To and the position reads, those just started and
    // the ones their ends start, until they have reached the controller.
    const Clock::time_point longest = start + bound.longest;
    IMountTaskManager::Judged judged;
    judged.record = stops.get();
    const bool stopsEnded = taskManager_->waitUntilOnly({MountTaskTag::SlewTo, MountTaskTag::PositionRead},
                                                        [&] { return letGoDeadline(bound, longest); }, &judged);
    bool done = stopsEnded;
    if (trailCleared.valid())
        done = trailCleared.wait_until(letGoDeadline(bound, longest)) == std::future_status::ready && done;
    // Each axis is judged by its last stop, in the order the stops started:
    // a later stop of the axis (a key let go, a client's stop) drops the one
    // before while it waits for the axis, or cancels it while it runs, and
    // the controller taking the later one covers the axis. A stop is taken
    // only on its own reply: a last stop that a cancel ended (the controller
    // found lost cancels every task) was not, whatever else the wait saw
    // end, nor one that left with no end recorded, which never went out.
    // The let-go is then not taken, and says which.
    std::string notTaken;
    for (const MountResource axis : {MountResource::Axis1, MountResource::Axis2}) {
        const auto last = std::find_if(judged.ends.rbegin(), judged.ends.rend(),
                                       [axis](const IMountTaskManager::TaskEnd& e) { return e.resources.count(axis); });
        if (last == judged.ends.rend() || (last->result && last->result.value().ok()))
            continue;
        // Still under way when the wait gave up: not confirmed in time.
        if (!last->result && !stopsEnded)
            continue;
        notTaken += notTaken.empty() ? "" : ", ";
        notTaken += axis == MountResource::Axis1 ? "the first axis's" : "the second axis's";
        if (!last->result) {
            notTaken += " stop left with no end recorded";
            continue;
        }
        notTaken += " stop ended without its reply (";
        notTaken += CmdRetTypeSourceText(last->result.value().type);
        notTaken += ")";
    }
    if (!notTaken.empty()) {
        MzLog("Mount let go: %d axes ended, not taken: %s%s", ended, notTaken.c_str(),
              controllerIsLost() ? "; the controller was lost" : "");
        return false;
    }
    MzLog("Mount let go: %d axes ended, %s", ended, done ? "the controller took it" : "not confirmed in time");
    return done;
}

std::chrono::steady_clock::time_point Mount::letGoDeadline(const LetGoBound& bound,
                                                           std::chrono::steady_clock::time_point longest)
{
    // The stops go out whatever waits on the link, in turns: the wait
    // covers every exchange the link carries for the let-go, from the first
    // stop's going out. Until then (a stop on its way may wait for its axis
    // behind a motion's last exchange) only the longest wait holds.
    std::lock_guard<std::mutex> lock(letGoMutex_);
    const std::chrono::milliseconds forEnds = bound.forEnds(letGo_.ends);
    if (letGo_.firstStopOut)
        return std::min(longest, letGo_.firstStopOut.value() + forEnds);
    if (letGo_.ends.stops == 0)
        return std::min(longest, letGo_.since.value() + forEnds);
    return longest;
}

void Mount::onStopGoesOut()
{
    {
        std::lock_guard<std::mutex> lock(letGoMutex_);
        if (!letGo_.since || letGo_.firstStopOut)
            return;
        letGo_.firstStopOut = std::chrono::steady_clock::now();
    }
    // The let-go's wait is reckoned from here.
    taskManager_->wakeWaiters();
}

void Mount::clearDirectionsLocked()
{
    for (const AXISID axis : {AXIS1, AXIS2}) {
        manualSlewDirection_[axis] = 0;
        ++directionRecords_[axis];
    }
}

Nullable<std::uint64_t> Mount::takeDirection(AXISID axis, int sign, const MotionGate::Ask& ask)
{
    // A stop counts at the gate and then clears the directions under this
    // lock: checked here, a stop either came first (the slew is refused)
    // or clears the direction after it was set.
    std::lock_guard<std::mutex> lock(mutex_);
    if (motionGate().overtook(ask))
        return {};
    manualSlewDirection_[axis] = sign;
    return ++directionRecords_[axis];
}

void Mount::dropDirection(AXISID axis, std::uint64_t direction)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (directionRecords_[axis] != direction)
        return;
    manualSlewDirection_[axis] = 0;
    ++directionRecords_[axis];
}

void Mount::stopAxisAsync(AXISID axis) { slewAxisAsync(axis, 0.0); }

bool Mount::slewAxisAsync(AXISID axis, double speedRadPerSec) { return slewAxisAsync_(axis, speedRadPerSec, false); }

bool Mount::moveAxis(AXISID axis, double speedRadPerSec) { return slewAxisAsync_(axis, speedRadPerSec, true); }

std::shared_ptr<Mount::TrailHold> Mount::trailHolding(AXISID axis)
{
    std::shared_ptr<TrailHold> trail;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trail = trailHold_;
    }
    const std::shared_ptr<const IMountTask> task = trail && trail->started ? trail->task.lock() : nullptr;
    if (!task || !taskManager_->lastTakenBy(resourceOfAxis(axis), *task))
        return nullptr;
    return trail;
}

bool Mount::slewAxisAsync_(AXISID axis, double speed, bool absoluteSpeed)
{
    if (!std::isfinite(speed)) {
        tellRefused("Slew", QT_TRANSLATE_NOOP("mount", "Slew refused: the speed is not a number"));
        return false;
    }
    const int sign = signOf(speed);
    if (sign == 0) {
        // A stop counts first, whatever runs.
        motionGate().stop(MotionGate::Axes::only(axis));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            manualSlewDirection_[axis] = 0;
            ++directionRecords_[axis];
        }
        // The trail task keeps the axes: the stop goes straight to the
        // axis, in order with the hand slews sent on the trail. Not on a
        // parked mount: a zero speed is a motion command there, which would
        // end the park, and the trail would keep the axes; the stop ends
        // the trail instead.
        if (!parked()) {
            if (const std::shared_ptr<TrailHold> trail = trailHolding(axis)) {
                runner_->post([this, trail, axis] { sendOnTrail(*trail, axis, 0.0, {}, 0); });
                return true;
            }
        }
        stopHeldAxis(axis);
        return true;
    }
    const Nullable<MotionGate::Ask> ask = motionGate().askNow(MotionGate::Axes::only(axis));
    if (!ask) {
        MzLog("Mount: hand slew asked of an earlier connection is not started");
        return false;
    }
    // Read as running from the moment it is taken. Whether a stop came
    // since it was asked is decided there, under the lock a stop clears the
    // directions under.
    const Nullable<std::uint64_t> direction = takeDirection(axis, sign, ask.value());
    if (!direction) {
        MzLog("Mount: hand slew not started: a stop came after it was asked");
        return false;
    }
    const auto goOnTrail = [&](const std::shared_ptr<TrailHold>& trail) {
        runner_->post([this, trail, axis, speed, ask, d = direction.value()] {
            sendOnTrail(*trail, axis, speed, ask, d);
        });
        return true;
    };
    if (const std::shared_ptr<TrailHold> trail = trailHolding(axis))
        return goOnTrail(trail);
    // The slew runs on after its task has sent it, until a stop or another
    // motion takes the axis. One that never took it (a stop overtook it on
    // its thread) or whose command failed hands the axis on like the end of
    // any motion, and is not reported as running.
    const std::weak_ptr<Self> weak = weakSelf();
    const std::shared_ptr<IMountTask> task = taskFactory_->makeAxisSlewTask(axis, speed, absoluteSpeed);
    const auto onDone = [weak, axis, d = direction.value(), slew = task.get()](CmdRet ret) {
        if (ret.ok())
            return;
        withMount(weak, [&](Mount& m) {
            m.dropDirection(axis, d);
            m.applyIdleRule(axis, slew);
        });
    };
    if (!startSparingTrail(task, ask.value(), onDone)) {
        const bool stopped = motionGate().overtook(ask.value());
        // The trail that took the axis has started meanwhile: the slew goes
        // on it after all.
        if (!stopped) {
            if (const std::shared_ptr<TrailHold> trail = trailHolding(axis))
                return goOnTrail(trail);
        }
        // A stop came as it started (its word stands), or a trail waits for
        // the axes, which the slew would have dropped: nothing is sent, and
        // nobody is told of a direction the axis never took.
        MzLog("Mount: hand slew not started: %s",
              stopped ? "a stop came after it was asked" : "a trail waits for the axes");
        dropDirection(axis, direction.value());
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        lastSlewDirectionPositive_[axis] = speed > 0;
    }
    slewDirectionListeners();
    return true;
}

std::shared_ptr<ICanceller> Mount::startSparingTrail(const std::shared_ptr<IMountTask>& motion,
                                                     const MotionGate::Ask& ask,
                                                     const std::function<void(CmdRet)>& onDone)
{
    // The latest trail the task manager took, and no other started
    // meanwhile: the task manager spares it while it holds the axis, whether
    // it waits for the axes or has started.
    const std::lock_guard<std::mutex> trails(trailStartMutex_);
    std::shared_ptr<TrailHold> hold;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hold = trailHold_;
    }
    if (const std::shared_ptr<const IMountTask> trail = hold ? hold->task.lock() : nullptr)
        return taskManager_->startMotionSparing(motion, ask, *trail, nullptr, onDone);
    return taskManager_->startMotion(motion, ask, nullptr, onDone);
}

void Mount::sendOnTrail(TrailHold& trail, AXISID axis, double speed, const Nullable<MotionGate::Ask>& ask,
                        std::uint64_t direction)
{
    // Held while the command is sent: the trail's end waits for it, and
    // nothing that replaces the trail drives the axis before that end.
    std::lock_guard<std::mutex> holding(trail.mutex);
    const std::shared_ptr<const IMountTask> task = trail.task.lock();
    const bool holds =
        trail.started && !trail.ended && task && taskManager_->lastTakenBy(resourceOfAxis(axis), *task);
    const bool overtaken = ask && motionGate().overtook(ask.value());
    if (!holds || overtaken) {
        MzLog("Mount: a hand slew on the trail not sent: %s",
              overtaken ? "a stop came after it was asked" : "the trail no longer holds the axis");
        if (ask)
            dropDirection(axis, direction);
        return;
    }
    axis_->axisSlew(axis, speed);
    if (!ask || !motionGate().overtook(ask.value()))
        return;
    // The stop came while the nudge was being sent and may have reached the
    // axis first: the nudge is taken back while the trail still holds the
    // axis, before whatever the stop started (the axis's idle task, a
    // park's Go-To) can drive it.
    MzLog("Mount: a stop came as a hand slew on the trail was sent: the axis is stopped again");
    axis_->axisSlew(axis, 0.0);
    dropDirection(axis, direction);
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
