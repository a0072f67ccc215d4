// Park and hibernation, auto-home, PPEC, guiding, the polar-scope LED, the
// shutter, dual encoders, side of pier, trail points and auto-alignment.
#include <QCoreApplication>
#include <atomic>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

#include "core/log/MzLog.h"
#include "core/threads/QThreadPoster.h"
#include "core/time/JulianDate.h"
#include "mount/object/MountSelf.h"
#include "mount/tasks/MountTaskTag.h"

namespace Telk {

namespace {

constexpr double kSiderealRps = 7.292115845221407e-5;
constexpr double kDegToRad = 0.017453292519943295;

// A trail run's id: never 0, never another run's in the process.
unsigned nextTrailRunId()
{
    static std::atomic<unsigned> last{0};
    unsigned id = ++last;
    while (id == 0)
        id = ++last;
    return id;
}

}  // namespace

// ------------------------------------------------------------------ park

bool Mount::parked()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return parkedLocked();
}

bool Mount::parkedLocked() { return perMountData_->parkData().hasValue(); }

bool Mount::clearPark()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!parkedLocked())
        return false;
    perMountData_->setParkData({});
    return true;
}

void Mount::setParkPositionAsync()
{
    runner_->post([this] {
        const CmdResp<U_ASTRO_COORD> r = readMountAxis();
        if (!r.isOk())
            return;
        std::lock_guard<std::mutex> lock(mutex_);
        parkPosition_ = r.value();
    });
}

bool Mount::parkAsync()
{
    // Its stop was counted as it was asked (a server counts it as the
    // request arrives): only a stop that came since refuses it, and nothing
    // is counted again, so a motion asked after the park still starts.
    const Nullable<MotionGate::Ask> ask = askFor("Park", MotionGate::Axes::both());
    return ask && startPark({}, ask.value().mark);
}

void Mount::parkAsync(bool atHome)
{
    // A park takes the axes from every motion asked for before it: it
    // counts as a stop. A stop that came after it was asked wins over it
    // as over any motion.
    const MotionGate::Axes both = MotionGate::Axes::both();
    const Nullable<MotionGate::Ask> asked = motionGate().askNow(both);
    const Nullable<MotionGate::Mark> mark =
        asked ? motionGate().stopAsked(asked.value().mark, both) : Nullable<MotionGate::Mark>();
    if (!mark) {
        MzLog("Mount: park not started: a stop came after it was asked (or it was asked of an earlier connection)");
        return;
    }
    startPark(atHome, mark.value());
}

bool Mount::startPark(Nullable<bool> atHome, const MotionGate::Mark& mark)
{
    const MotionGate::Axes both = MotionGate::Axes::both();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clearDirectionsLocked();
    }
    if (parked()) {
        // Nothing to park, but the stop stops whatever holds the axes (a
        // motion started on the parked mount that has not moved yet).
        stopHeldAxis(AXIS1);
        stopHeldAxis(AXIS2);
        return true;
    }
    // Its Go-To waits its turn on the worker: a stop asked meanwhile (an
    // LED or PPEC write, or a pausing controller, keeps the worker busy)
    // refuses it there.
    const MotionGate::Ask ask{mark, both};
    runner_->post([this, atHome, ask] {
        MountTarget target;
        target.name = QCoreApplication::translate("mount", "Park target").toStdString();
        target.coord.type = CoordType_MountAxis;
        target.trackingRate = TrackingRate::Sidereal;
        if (!atHome.hasValue()) {
            Nullable<U_ASTRO_COORD> stored;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stored = parkPosition_;
            }
            target.coord.coord = stored.hasValue() ? stored.value() : alignment_->homeMountAxis();
        } else if (atHome.value()) {
            target.coord.coord = alignment_->homeMountAxis();
        } else {
            const CmdResp<U_ASTRO_COORD> here = readMountAxis();
            if (!here.isOk())
                return;
            target.coord.coord = here.value();
        }
        // Parking is a return to a position the user chose or to home, and
        // never waits for the Sun's permission: it is how an observer makes
        // the mount safe.
        if (!isFinite(target.coord.coord)) {
            tellRefused("Park", QT_TRANSLATE_NOOP("mount", "Park refused: the park position is not a number"));
            return;
        }
        // Only the end of this Go-To parks: one that replaces it (or that
        // it replaced) is not a park.
        const std::weak_ptr<Self> weak = weakSelf();
        const std::shared_ptr<GoToHandle> goTo = startSlewTo(target, ask);
        if (!goTo)
            return;
        goTo->onEnded([weak, target](CmdRet ret) {
            if (ret.ok())
                withMount(weak, [&](Mount& m) { m.recordPark(target.coord.coord); });
        });
    });
    return true;
}

void Mount::recordPark(const U_ASTRO_COORD& at)
{
    const CallbackList<void()>::Handle watch = armParkWatch();
    {
        // One change with the tracking switch-off, under the lock a
        // tracking decision reads both under: a stop's idle rule that read
        // the mount unparked with tracking on, and starts after this, decides
        // again and leaves the axes standing.
        std::lock_guard<std::mutex> lock(mutex_);
        if (parkWatchHandle_ != Nullable<CallbackList<void()>::Handle>(watch)) {
            MzLog("Mount: the park is not recorded: a motion came after its Go-To arrived");
            return;
        }
        perMountData_->setParkData(at);
        tracking_.setEnabled(false);
    }
    emit parkChanged();
}

CallbackList<void()>::Handle Mount::armParkWatch()
{
    const std::weak_ptr<Self> weak = weakSelf();
    const auto handle = axis_->beforeMotion.append([weak] { withMount(weak, [](Mount& m) { m.onParkWatch(); }); });
    Nullable<CallbackList<void()>::Handle> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        old = parkWatchHandle_;
        parkWatchHandle_ = handle;
    }
    if (old.hasValue())
        axis_->beforeMotion.remove(old.value());
    return handle;
}

void Mount::removeParkWatch()
{
    Nullable<CallbackList<void()>::Handle> handle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handle = parkWatchHandle_;
        parkWatchHandle_.reset();
    }
    if (handle.hasValue())
        axis_->beforeMotion.remove(handle.value());
}

void Mount::onParkWatch()
{
    Nullable<CallbackList<void()>::Handle> handle;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handle = parkWatchHandle_;
        parkWatchHandle_.reset();
    }
    // Only the first motion after the park counts; one that came before the
    // park was recorded leaves nothing to remove (and nothing is recorded).
    if (!handle.hasValue() || !axis_->beforeMotion.remove(handle.value()) || !clearPark())
        return;
    emit parkChanged();
    if (messages_)
        messages_->showShortMessage(
            QCoreApplication::translate("mount", "Hibernate data removed").toUtf8().constData());
}

CmdRet Mount::unpark()
{
    const Nullable<U_ASTRO_COORD> park = perMountData_->parkData();
    if (!park.hasValue())
        return CmdRetType_::Other;
    // Writing the positions is itself a motion command: the watch must not
    // take it for the first motion after the park.
    removeParkWatch();
    const CmdRet r = writeMountAxis(park.value());
    if (!r.ok()) {
        armParkWatch();
        return r;
    }
    clearPark();
    emit parkChanged();
    return CmdRetType_::Ok;
}

void Mount::unparkAsync()
{
    runner_->post([this] { unpark(); });
}

// ------------------------------------------------------------- auto-home

bool Mount::supportsAutoHome() { return axis_->hasAxisIndex(); }

bool Mount::duringAutoHome() { return lastTask(MountResource::Axis1) == MountTaskTag::AutoHome; }

void Mount::autoHomeAsync(double decOffsetRad)
{
    if (!std::isfinite(decOffsetRad)) {
        tellRefused("Auto-home", QT_TRANSLATE_NOOP("mount", "Auto-home refused: the offset is not a number"));
        return;
    }
    const Nullable<MotionGate::Ask> ask = askFor("Auto-home", MotionGate::Axes::both());
    if (!ask)
        return;
    const std::weak_ptr<Self> weak = weakSelf();
    const std::shared_ptr<IMountTask> task = taskFactory_->makeAutoHomeTask(decOffsetRad);
    taskManager_->startMotion(
        task, ask.value(), [weak] { withMount(weak, [](Mount& m) { emit m.duringAutoHomeChanged(); }); },
        [weak, task = task.get()](CmdRet) {
            withMount(weak, [task](Mount& m) {
                m.setTrackingEnabled(false);
                // Only what this auto-home still holds: a motion asked since
                // (another auto-home too) keeps the axes it took.
                m.idleBothAxesAfter(*task);
                emit m.duringAutoHomeChanged();
            });
        });
}

// ------------------------------------------------------------------ PPEC

namespace {

// The pages read these states in their bindings: a state the controller has
// not reported yet reads as off.
bool stateOrOff(const char* what, const std::function<bool()>& read)
{
    try {
        return read();
    } catch (const std::logic_error& e) {
        MzLog("Mount: %s not known yet (%s)", what, e.what());
        return false;
    }
}

}  // namespace

bool Mount::supportsPpec() { return command_ && command_->supportsPpec(); }
bool Mount::lastPpecTraining()
{
    return command_ && stateOrOff("PPEC training", [this] { return command_->lastPpecTraining(); });
}
bool Mount::lastPpecPlayback()
{
    return command_ && stateOrOff("PPEC playback", [this] { return command_->lastPpecPlayback(); });
}
double Mount::pePeriodSec() { return command_ ? command_->pePeriodSec() : 0.0; }

void Mount::updatePpecTrainingAsync()
{
    runner_->post([this] { command_->updatePpecTraining(); });
}

void Mount::setPpecTrainingAsync(bool on)
{
    runner_->post([this, on] { command_->setPpecTraining(on); });
}

void Mount::updatePpecPlaybackAsync()
{
    runner_->post([this] { command_->updatePpecPlayback(); });
}

void Mount::setPpecPlaybackAsync(bool on)
{
    runner_->post([this, on] { command_->setPpecPlayback(on); });
}

// --------------------------------------------------------------- guiding

double Mount::guidingSpeedRps(GuidingSpeed_::E speed)
{
    static constexpr double kFraction[] = {0.125, 0.25, 0.5, 0.75, 1.0};
    const int i = static_cast<int>(speed);
    return kSiderealRps * kFraction[i < 0 || i > 4 ? 0 : i];
}

GuidingSpeed_::E Mount::nearestGuidingSpeed(double radPerSec)
{
    // From the fastest down; only a strictly nearer entry replaces the
    // choice, so a tie keeps the faster speed.
    GuidingSpeed_::E best = GuidingSpeed_::Sidereal;
    double bestDistance = std::fabs(radPerSec - guidingSpeedRps(best));
    for (int i = GuidingSpeed_::X75; i >= GuidingSpeed_::X125; --i) {
        const auto s = static_cast<GuidingSpeed_::E>(i);
        const double d = std::fabs(radPerSec - guidingSpeedRps(s));
        if (d < bestDistance) {
            best = s;
            bestDistance = d;
        }
    }
    return best;
}

double Mount::getGuidingSpeed(AXISID axis)
{
    const int stored = axis == AXIS1 ? appCore_->autoguiderRate1() : appCore_->autoguiderRate2();
    return guidingSpeedRps(static_cast<GuidingSpeed_::E>(stored));
}

namespace {

void storeGuidingSpeed(AppCore& appCore, AXISID axis, GuidingSpeed_::E value)
{
    if (axis == AXIS1)
        appCore.setAutoguiderRate1(value);
    else
        appCore.setAutoguiderRate2(value);
}

}  // namespace

bool Mount::setGuidingSpeed(AXISID axis, double radPerSec)
{
    if (!std::isfinite(radPerSec)) {
        MzLog("Mount: a guiding speed that is not a number is refused");
        return false;
    }
    const GuidingSpeed_::E value = nearestGuidingSpeed(radPerSec);
    if (!command_->setGuidingSpeed(axis, value).ok())
        return false;
    storeGuidingSpeed(*appCore_, axis, value);
    return true;
}

void Mount::setGuidingSpeed(bool isAxis1, GuidingSpeed_::E value)
{
    const AXISID axis = isAxis1 ? AXIS1 : AXIS2;
    // Kept once the mount took it, so the page shows what the mount guides at.
    runner_->post([this, axis, value] {
        if (command_->setGuidingSpeed(axis, value).ok())
            storeGuidingSpeed(*appCore_, axis, value);
    });
}

bool Mount::pulseGuideAxisAsync(AXISID axis, bool positive, int durationMs)
{
    // A pulse of no length moves nothing: done.
    if (durationMs <= 0)
        return true;
    const Nullable<MotionGate::Ask> ask = askFor("Pulse guide", MotionGate::Axes::only(axis));
    if (!ask)
        return false;
    const double rate = positive ? getGuidingSpeed(axis) : -getGuidingSpeed(axis);
    const std::weak_ptr<Self> weak = weakSelf();
    const std::shared_ptr<IMountTask> task =
        taskFactory_->makePulseGuideTask(axis, rate, static_cast<unsigned>(durationMs));
    // Its end idles the axis only while this pulse holds it: a pulse asked
    // meanwhile (a guider correcting again) runs on. While a trail holds the
    // axis the pulse is refused, as a hand slew that cannot go on the trail:
    // taking the axis would end the trail (one still waiting for the axes,
    // behind a Go-To a pausing controller holds, would never run), and its
    // end would turn tracking off. A client cannot tell a trail that waits
    // from one that has begun; both keep the axes. Nor is the pulse held
    // for the trail's start: a correction measured now is stale once the
    // trail has moved the mount.
    return startSparingTrail(task, ask.value(),
                             [weak, axis, task = task.get()](CmdRet) {
                                 withMount(weak, [&](Mount& m) { m.applyIdleRule(axis, task); });
                             })
           != nullptr;
}

bool Mount::duringPulseGuide()
{
    return lastTask(MountResource::Axis1) == MountTaskTag::PulseGuide
           || lastTask(MountResource::Axis2) == MountTaskTag::PulseGuide;
}

// ----------------------------------------------------- LED, shutter, encoders

bool Mount::hasPolarScopeLED() { return device_->mountStaticAttr()[ATTR_POLAR_SCOPE_LED]; }

void Mount::setPolarLEDBrightness(double value)
{
    if (!std::isfinite(value))
        return;
    runner_->post([this, value] { command_->setPolarLEDBrightness(value); });
}

double Mount::speedFineAdjustmentPrecision() { return device_->speedFineAdjustmentPrecision(); }

void Mount::setShutterOpenAsync(bool open)
{
    runner_->post([this, open] { device_->setShutterOpen(open); });
}

bool Mount::hasDualEncoders() { return device_->mountStaticAttr()[ATTR_DUAL_ENCODER]; }

bool Mount::lastEnableDualEncoders()
{
    try {
        return command_->lastEnableDualEncoder(AXIS1) || command_->lastEnableDualEncoder(AXIS2);
    } catch (const std::logic_error&) {
        return false;  // not known yet
    }
}

void Mount::setEnableDualEncodersAsync(bool on)
{
    runner_->post([this, on] {
        if (command_->setEnableDualEncoder(AXIS1, on).ok())
            command_->setEnableDualEncoder(AXIS2, on);
    });
}

// ------------------------------------------------------------ flipping

FlippingMode_::E Mount::flippingMode() { return alignment_->flippingMode(); }

void Mount::setFlippingMode(FlippingMode_::E mode)
{
    // The page writes whatever number it holds: only a mode is taken.
    switch (mode) {
    case FlippingMode_::Auto:
    case FlippingMode_::No:
    case FlippingMode_::Yes:
        alignment_->setFlippingMode(mode);
        return;
    }
    MzLog("Mount: flipping mode %d refused", static_cast<int>(mode));
}

// ---------------------------------------------------------- side of pier

namespace {
SideOfPier sideFrom(bool north, bool flipped) { return (north != flipped) ? SideOfPier_1 : SideOfPier_0; }
}  // namespace

CmdResp<SideOfPier> Mount::sideOfPier()
{
    const bool north = location_->latitudeRad() >= 0;
    if (mountMode_ == MountMode_::AZ)
        return CmdResp<SideOfPier>::ok(sideFrom(north, false));
    const CmdResp<U_ASTRO_COORD> r = readMountAxis();
    if (!r.isOk())
        return r.ret;
    return CmdResp<SideOfPier>::ok(sideFrom(north, alignment_->isMountCoordWithFlipping(lastMountAxis())));
}

SideOfPier Mount::destinationSideOfPier(const U_ASTRO_COORD& rdJNow)
{
    const bool north = location_->latitudeRad() >= 0;
    if (mountMode_ == MountMode_::AZ)
        return sideFrom(north, false);
    const U_ASTRO_COORD hd = astroCalc_->calcCoord({rdJNow, RDJNow}, HDObsv).coord;
    return sideFrom(north, alignment_->doFlippingForHADec(hd, flippingMode()));
}

CmdRet Mount::setSideOfPier(SideOfPier side)
{
    if (mountMode_ == MountMode_::AZ)
        return CmdRetType_::Ok;
    if (side != SideOfPier_0 && side != SideOfPier_1)
        return CmdRetType_::Other;
    const bool north = location_->latitudeRad() >= 0;
    const bool wantFlip = north ? side == SideOfPier_0 : side == SideOfPier_1;
    const CmdResp<U_ASTRO_COORD> hd = readHDObsv();
    if (!hd.isOk())
        return hd.ret;
    if (wantFlip == alignment_->isMountCoordWithFlipping(lastMountAxis()))
        return CmdRetType_::Ok;
    alignment_->setFlippingMode(wantFlip ? FlippingMode_::Yes : FlippingMode_::No);
    MountTarget target;
    target.coord = AstroCoord{hd.value(), HDObsv};
    target.trackingRate = TrackingRate::Sidereal;
    if (!slewToAsync(target)) {
        alignment_->setFlippingMode(FlippingMode_::Auto);
        return CmdRetType_::Other;
    }
    return CmdRetType_::Ok;
}

// ---------------------------------------------------------- trail points

bool Mount::canTrackTrailPoints() { return device_->supportsCmdX(); }

bool Mount::trailPointsTracking() { return lastTask(MountResource::Axis1) == MountTaskTag::TrailPoints; }

void Mount::setTestRunCountDown_Microsec(Nullable<std::uint32_t> delay)
{
    std::lock_guard<std::mutex> lock(mutex_);
    testRunCountDown_Microsec_ = delay;
}

CmdResp<U_ASTRO_COORD> Mount::addTrailPointsOffset(const U_ASTRO_COORD& offset)
{
    if (!isFinite(offset))
        return CmdResp<U_ASTRO_COORD>(CmdRetType_::Other);
    return command_->addTrailPointsOffset(offset);
}

Nullable<TrailPointsTaskInfo> Mount::trailPointsTaskInfo()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return trailPointsTaskInfo_;
}

CmdResp<std::int64_t> Mount::getMountClock() { return command_->getMountClock(); }

CmdRet Mount::setMountClock() { return command_->setMountClock(clock_.get()); }

Nullable<Mount::Refusal> Mount::trailRefusal(const TrailPointsParam& param)
{
    const char* const cannot = QT_TRANSLATE_NOOP("mount", "Trail refused: it cannot be followed");
    const std::string malformed = param.refusal();
    if (!malformed.empty())
        return Refusal{malformed, cannot};
    CoordType kind;
    switch (param.coordKind) {
    case TrailPointsParam::kRaDecJ2000: kind = RDJ2000; break;
    case TrailPointsParam::kRaDecOfDate: kind = RDJNow; break;
    case TrailPointsParam::kHaDecObserved: kind = HDObsv; break;
    default: return Refusal{"the kind of its coordinates is unknown", cannot};
    }
    const double unit = param.inRadians ? 1.0 : kDegToRad;
    for (std::size_t i = 0; i < param.points.size(); ++i) {
        const U_ASTRO_COORD p{param.points[i].coord1 * unit, param.points[i].coord2 * unit};
        if (!isFinite(p))
            return Refusal{"point " + std::to_string(i) + " is not a number",
                           QT_TRANSLATE_NOOP("mount", "Trail refused: a point is not a number")};
        const long long atMs =
            param.startUnixMs + static_cast<long long>(i) * static_cast<long long>(param.intervalUs) / 1000;
        const Nullable<AstroCoord> rd =
            astroCalc_->calcCoords_AtTime({p, kind}, RDJNow, UnixMsToJD(atMs)).get(RDJNow);
        if (rd.hasValue() && sunGuard_->refusedNearSun(rd.value().coord).hasValue())
            return Refusal{"point " + std::to_string(i) + " is near the Sun",
                           QT_TRANSLATE_NOOP("mount", "Trail refused: a point is too close to the Sun")};
    }
    return {};
}

bool Mount::trackTrailPointsAsync(TrailPointsParam&& param)
{
    if (!canTrackTrailPoints())
        return false;
    const Nullable<MotionGate::Ask> ask = askFor("Trail", MotionGate::Axes::both());
    if (!ask)
        return false;
    const Nullable<Refusal> refusal = trailRefusal(param);
    if (refusal.hasValue()) {
        MzLog("Trail '%s' refused: %s", param.name.c_str(), refusal.value().reason.c_str());
        tellRefused("Trail", refusal.value().text);
        return false;
    }
    std::int64_t startUnixMs = param.startUnixMs;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (testRunCountDown_Microsec_.hasValue())
            startUnixMs = clock_->unixMs() + testRunCountDown_Microsec_.value() / 1000;
        testRunCountDown_Microsec_.reset();
    }
    TrailPointsTaskInfo info;
    info.objectName = QString::fromStdString(param.name);
    info.totalPoints = static_cast<unsigned>(param.points.size());
    info.cmdRet = QVariant::fromValue(CmdRet(CmdRetType_::Timeout));
    info.cmdRet_string = QString::fromStdString(CmdRetTypeString(CmdRetType_::Timeout));
    info.runId = nextTrailRunId();

    const std::weak_ptr<Self> weak = weakSelf();
    // Reported on the task's thread, told on the mount's own: the report
    // is handed over through the poster, where the race detector sees it
    // (a queued signal with it would be copied and read inside Qt, out of
    // its sight). A report still on its way when the mount goes is dropped.
    auto progress = [weak, runId = info.runId](const TrailPointsProgress& p) {
        withMount(weak, [&](Mount& m) {
            TrailPointsProgress told = p;
            told.runId = runId;
            QThreadPoster::post(&m, [&m, told] { emit m.trailPointsProgress(told); });
        });
    };
    const std::shared_ptr<IMountTask> task =
        taskFactory_->makeTrailPointsTask(std::move(param), startUnixMs, progress);
    const auto hold = std::make_shared<TrailHold>();
    hold->task = task;
    // The hand slews on a trail look for the latest one started: it is
    // named before its start (until then it holds no axis), and the one
    // before it again should it be refused.
    const std::lock_guard<std::mutex> starting(trailStartMutex_);
    std::shared_ptr<TrailHold> before;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        before = trailHold_;
        trailHold_ = hold;
    }
    const std::shared_ptr<ICanceller> started = taskManager_->startMotion(
        task, ask.value(),
        [weak, info, hold] {
            // From here on the trail drives the axes: hand slews go to it.
            hold->started = true;
            withMount(weak, [&](Mount& m) {
                {
                    std::lock_guard<std::mutex> lock(m.mutex_);
                    m.trailPointsTaskInfo_ = info;
                }
                emit m.trailPointsTaskChanged();
            });
        },
        [weak, hold, task = task.get(), runId = info.runId](CmdRet taskRet) {
            {
                // Waits for a hand slew being sent on the trail; none is
                // sent from here on.
                std::lock_guard<std::mutex> ending(hold->mutex);
                hold->ended = true;
            }
            withMount(weak, [&](Mount& m) {
                const CmdRet ret = m.endResult(taskRet);
                // A trail that never ran (dropped while it waited for the
                // axes, or refused on its thread) moved nothing: the
                // tracking setting stays as it was.
                if (hold->started)
                    m.setTrackingEnabled(false);
                // Only what this trail still holds: a Go-To (or a trail)
                // that replaced it keeps the axes.
                m.idleBothAxesAfter(*task);
                // The task's own word on its end, unless the loss overrode
                // its result.
                const char* const outcome = ret == taskRet ? task->outcomeText() : nullptr;
                bool had;
                {
                    std::lock_guard<std::mutex> lock(m.mutex_);
                    // This run's, not an earlier one's (this one never
                    // started) nor a later one's.
                    had = m.trailPointsTaskInfo_.hasValue() && m.trailPointsTaskInfo_.value().runId == runId;
                    if (had)
                        m.endTrailInfoLocked(ret, outcome);
                }
                if (had)
                    emit m.trailPointsTaskChanged();
            });
        });
    if (!started) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (trailHold_ == hold)
            trailHold_ = before;
    }
    return started != nullptr;
}

void Mount::endTrailInfoLocked(CmdRet ret, const char* outcome)
{
    TrailPointsTaskInfo& info = trailPointsTaskInfo_.value();
    info.cmdRet = QVariant::fromValue(ret);
    info.cmdRet_string = outcome ? QCoreApplication::translate("mount", outcome)
                                 : QString::fromStdString(CmdRetTypeString(ret.type));
    info.ended = true;
}

void Mount::stopTrailPointsAsync()
{
    // A stop whatever runs: a trail asked before it and not started yet
    // never starts.
    motionGate().stop(MotionGate::Axes::both());
    if (trailPointsTracking())
        abortSlewAsync();
}

// -------------------------------------------------------- auto-alignment

bool Mount::duringAutoAlign() { return lastTask(MountResource::Axis1) == MountTaskTag::AutoAlign; }

void Mount::autoAlignAsync(unsigned count)
{
    // Asked now: the task's making (it looks for its sample source) does
    // not move the moment on.
    const Nullable<MotionGate::Ask> ask = askFor("Auto-align", MotionGate::Axes::both());
    if (!ask)
        return;
    std::shared_ptr<IMountTask> task;
    try {
        task = taskFactory_->makeAutoAlignTask(count);
    } catch (const std::logic_error& e) {
        MzLog("Auto-align: %s", e.what());
        tellRefused("Auto-align", QT_TRANSLATE_NOOP("mount", "Automatic alignment is not available"));
        return;
    }
    const std::weak_ptr<Self> weak = weakSelf();
    taskManager_->startMotion(
        task, ask.value(), [weak] { withMount(weak, [](Mount& m) { emit m.duringAutoAlignChanged(); }); },
        [weak, task = task.get()](CmdRet taskRet) {
            withMount(weak, [task, taskRet](Mount& m) {
                // Only a run that ended Ok turns tracking on, and only the
                // idle rule starts it: on the axes this run still holds (as
                // decided under the lock every start takes), never on a
                // parked mount, where a stop leaves the axes standing.
                const bool ok = m.endResult(taskRet).ok();
                if (ok) {
                    std::lock_guard<std::mutex> lock(m.mutex_);
                    m.tracking_.setEnabled(true);
                }
                m.idleBothAxesAfter(*task);
                if (ok) {
                    m.trackingListeners();
                    emit m.trackingChanged_q();
                }
                emit m.duringAutoAlignChanged();
            });
        });
}

}  // namespace Telk
