#include "mount/object/Mount.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <random>
#include <stdexcept>

#include "core/log/MzLog.h"
#include "mount/object/MountSelf.h"
#include "mount/object/TrackingRateFinder.h"
#include "mount/tasks/MountTaskTag.h"
#include "mount/tasks/PeriodicPositionReadTask.h"
#include "pointing/model/AlignSamplePair.h"

namespace Telk {

namespace {
constexpr double kHalfPi = 1.5707963267948966;

using SteadyClock = std::chrono::steady_clock;
// How a running first axis's speed is read at a connect: its position
// every 10 to 50 ms (or as the link answers, when slower), for at least
// two seconds, and on until the rate is settled, but no longer than ten:
// enough to tell the sidereal rate from the solar one on a count of a few
// million steps a turn. The pauses are drawn at random: at a steady pace
// the count's steps drift slowly through the readings, and the slope of
// that sawtooth can be several times what the readings' scatter says.
constexpr int kRateReadAfterMinMs = 10;
constexpr int kRateReadAfterMaxMs = 50;
constexpr std::chrono::milliseconds kRateLookAtLeast{2000};
constexpr std::chrono::milliseconds kRateLookAtMost{10000};
// How long the axes stopped at a connect may take to stand.
constexpr std::chrono::milliseconds kStopWithin{15000};
constexpr std::chrono::milliseconds kStandingReadEvery{100};
// How often a wait of the connect for its stop tasks looks at its cancel.
constexpr std::chrono::milliseconds kCancelLookEvery{20};

// What a connect tells of the motion it stopped.
const char* const kMountStopped =
    QT_TRANSLATE_NOOP("mount", "The mount was moving when it was connected and has been stopped.");
const char* const kSecondAxisStopped =
    QT_TRANSLATE_NOOP("mount", "The second axis was moving when the mount was connected and has been stopped.");
const char* const kFirstAxisStopped =
    QT_TRANSLATE_NOOP("mount", "The first axis was moving when the mount was connected and has been stopped.");

// The log tells which step a failed connect stopped at and what the link
// said there; the connect pop-up shows only the outcome.
CmdRet connectStopped(const char* step, CmdRet r)
{
    MzLog("Mount: connect stopped %s: %s", step, CmdRetTypeSourceText(r.type));
    return r;
}

const char* motionText(int status)
{
    return status == 0 ? "standing" : (status == 1 ? "running at a speed" : "going to a target");
}

const char* rateName(TrackingRate rate)
{
    switch (rate) {
    case TrackingRate::Lunar:
        return "lunar";
    case TrackingRate::Solar:
        return "solar";
    case TrackingRate::Sidereal:
        break;
    }
    return "sidereal";
}
}  // namespace

Mount::Mount(MountMode_::E mountMode, std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
             std::shared_ptr<IMountAxis> axis, std::shared_ptr<MountAxisTimeContainer> positions,
             std::shared_ptr<IAlignment> alignment, std::shared_ptr<IMountTaskManager> taskManager,
             std::shared_ptr<IMountTaskFactory> taskFactory, std::shared_ptr<IMountTask> periodicReadTask,
             std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<AltRange> altRange,
             std::shared_ptr<SlewToSettings> slewToSettings,
             std::shared_ptr<SlewToTargetMAContainer> slewToTargetMA, std::shared_ptr<ITelkMCommand> command,
             std::shared_ptr<AppCore> appCore, std::shared_ptr<IPerMountData> perMountData,
             std::shared_ptr<IShortMessageSink> messages, std::shared_ptr<IParkDataOption> parkDataOption,
             std::shared_ptr<IPAE> pae, std::shared_ptr<IClock> clock, std::shared_ptr<ILocation> location,
             std::shared_ptr<ISyncManager> syncManager, std::shared_ptr<SunGuard> sunGuard,
             std::shared_ptr<ControllerWatch> controllerWatch)
    : mountMode_(mountMode),
      converser_(std::move(converser)),
      device_(std::move(device)),
      axis_(std::move(axis)),
      positions_(std::move(positions)),
      alignment_(std::move(alignment)),
      taskManager_(std::move(taskManager)),
      taskFactory_(std::move(taskFactory)),
      periodicReadTask_(std::move(periodicReadTask)),
      astroCalc_(std::move(astroCalc)),
      altRange_(std::move(altRange)),
      slewToSettings_(std::move(slewToSettings)),
      slewToTargetMA_(std::move(slewToTargetMA)),
      command_(std::move(command)),
      appCore_(std::move(appCore)),
      perMountData_(std::move(perMountData)),
      messages_(std::move(messages)),
      parkDataOption_(std::move(parkDataOption)),
      pae_(std::move(pae)),
      clock_(std::move(clock)),
      location_(std::move(location)),
      syncManager_(std::move(syncManager)),
      sunGuard_(std::move(sunGuard)),
      controllerWatch_(std::move(controllerWatch)),
      positionsSub_(&positions_->changed),
      slewToTargetSub_(&slewToTargetMA_->changed),
      tasksSub_(&taskManager_->tasksChanged),
      alignmentSub_(alignment_ ? &alignment_->flippingModeChanged : nullptr),
      ppecTrainingSub_(command_ ? &command_->ppecTrainingChanged : nullptr),
      ppecPlaybackSub_(command_ ? &command_->ppecPlaybackChanged : nullptr),
      stopsOutSub_(axis_ ? &axis_->stopGoesOut : nullptr),
      self_(std::make_shared<Self>()),
      runner_(std::make_unique<JobQueue>(jobCover(controllerWatch_)))
{
    if (!device_ || !axis_ || !taskManager_ || !taskFactory_ || !astroCalc_ || !altRange_ || !slewToSettings_
        || !appCore_ || !perMountData_ || !pae_ || !clock_ || !location_ || !sunGuard_)
        throw std::invalid_argument("Mount: a required collaborator is missing");
    self_->mount = this;
    const std::weak_ptr<Self> weak = self_;

    positionsSub_.add([weak] { withMount(weak, [](Mount& m) { emit m.positionChanged(); }); });
    positionsSub_.add([weak] {
        withMount(weak, [](Mount& m) {
            bool going;
            {
                std::lock_guard<std::mutex> lock(m.mutex_);
                going = m.slewToTarget_.hasValue();
            }
            if (going)
                m.slewToStateListeners();
        });
    });
    slewToTargetSub_.add([weak] { withMount(weak, [](Mount& m) { m.slewToStateListeners(); }); });
    tasksSub_.add([weak] { withMount(weak, [](Mount& m) { emit m.realTrackingChanged(); }); });
    alignmentSub_.add([weak] { withMount(weak, [](Mount& m) { emit m.flippingModeChanged(); }); });
    ppecTrainingSub_.add([weak] { withMount(weak, [](Mount& m) { emit m.lastPpecTrainingChanged(); }); });
    ppecPlaybackSub_.add([weak] { withMount(weak, [](Mount& m) { emit m.lastPpecPlaybackChanged(); }); });
    stopsOutSub_.add([weak] { withMount(weak, [](Mount& m) { m.onStopGoesOut(); }); });
    if (controllerWatch_) {
        controllerLossHandle_ = controllerWatch_->lossListeners.append([weak](ControllerWatch::Loss loss) {
            withMount(weak, [loss](Mount& m) { m.onControllerLost(loss); });
        });
        controllerAnsweringHandle_ = controllerWatch_->answeringListeners.append(
            [weak] { withMount(weak, [](Mount& m) { emit m.controllerAnsweringChanged(); }); });
    }
}

Mount::~Mount()
{
    // No callback may start using the mount from here on; wait for those
    // running on other threads.
    {
        std::unique_lock<std::mutex> lock(self_->mutex);
        self_->mount = nullptr;
        const std::thread::id me = std::this_thread::get_id();
        self_->idle.wait(lock, [&] {
            for (const auto& t : self_->inside)
                if (t.first != me)
                    return false;
            return true;
        });
    }
    if (controllerWatch_) {
        controllerWatch_->lossListeners.remove(controllerLossHandle_);
        controllerWatch_->answeringListeners.remove(controllerAnsweringHandle_);
        controllerWatch_->stop();
    }
    taskManager_->cancelAll();
    runner_.reset();
    removeParkWatch();
    // The tasks of Go-Tos still open can no longer report their ends (the
    // callbacks above find the mount gone): their starters and the
    // completion listeners hear it here, once a Go-To, oldest first, as
    // they would have from the tasks.
    std::map<std::uint64_t, std::shared_ptr<GoToHandle>> open;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open.swap(openGoTos_);
    }
    const CmdRet ret = endResult(CmdRetType_::Cancel);
    for (const auto& entry : open)
        endGoTo(entry.second, ret);
    // So can a trail still running: the pages that show it hear it here,
    // ended as the mount's end (or the loss before it) ended it.
    bool trailRunning;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        trailRunning = trailPointsTaskInfo_.hasValue() && !trailPointsTaskInfo_.value().ended;
        if (trailRunning)
            endTrailInfoLocked(ret);
    }
    if (trailRunning)
        emit trailPointsTaskChanged();
}

JobQueue::Around Mount::jobCover(const std::shared_ptr<ControllerWatch>& watch)
{
    if (!watch)
        return nullptr;
    // A job waiting on a lost controller ends, and with it the wait of the
    // destructor, which joins the worker.
    return [watch](const std::function<void()>& job) { watch->cover(job); };
}

U_ASTRO_COORD Mount::homeOf(MountMode_::E mode)
{
    if (mode == MountMode_::EQ)
        return {-kHalfPi, kHalfPi};
    return {0.0, 0.0};
}

void Mount::drainWorker() { runner_->drain(); }

std::uint32_t Mount::lastTask(MountResource r) { return taskManager_->lastTask(r); }

std::shared_ptr<IAlignment> Mount::alignment() { return alignment_; }

MountMode_::E Mount::mountMode() { return mountMode_; }

int Mount::mcVersion(AXISID axis) { return device_->mcVersion(axis); }

// ---------------------------------------------------------------- connect

CmdRet Mount::connect()
{
    if (!controllerWatch_)
        return connectSteps();
    // Whatever the connect sends from this thread, to the device too, ends
    // once the watch does: the watch is stopped when the connect is
    // cancelled.
    CmdRet r = CmdRetType_::Cancel;
    controllerWatch_->cover([&] { r = connectSteps(); });
    return r;
}

void Mount::cancelConnect()
{
    connectCancel_->cancel();
    MzLog("Mount: the connect is cancelled");
    // Nothing more reaches the controller: the watch refuses every later
    // exchange and ends those waiting, and the stops or the tracking the
    // connect started end.
    if (controllerWatch_)
        controllerWatch_->stop();
    taskManager_->cancelAll();
}

bool Mount::endExchanges(std::chrono::steady_clock::time_point until)
{
    // The watch first: the exchanges waiting on the link end at its next
    // look, those of the tasks' ends and the mount's worker too, and none
    // is sent any more.
    if (controllerWatch_)
        controllerWatch_->stop();
    const bool tasks = taskManager_->endAll(until);
    const bool watch = !controllerWatch_ || controllerWatch_->stopAndWait(until);
    if (!tasks || !watch)
        MzLog("Mount: at the end, %s still running", !tasks ? "task threads are" : "the controller watch is");
    return tasks && watch;
}

bool Mount::connectCancelled() { return connectCancel_->isCancelled(); }

CmdRet Mount::connectSteps()
{
    const auto stopped = connectStopped;
    // The device maps the first axis of an equatorial mount a quarter turn
    // from the controller's count, so it needs the mount's own mode.
    CmdRet r = device_->initRead(false, mountMode_);
    if (!r.ok())
        return stopped("reading the controller's set-up", r);
    const CmdResp<MountAttributes> attributes = device_->initReadMountStaticAttr();
    if (!attributes.isOk())
        return stopped("reading the mount's attributes", attributes.ret);
    r = axis_->initRead(false);
    if (!r.ok())
        return stopped("reading the axes", r);
    if (command_) {
        r = command_->initRead();
        if (!r.ok())
            return stopped("reading the mount-wide settings", r);
    }
    if (hasPolarScopeLED())
        setPolarLEDBrightness(appCore_->pScopeLight());

    slewToSettings_->setArrivalToleranceRad(
        SlewToSettings::arrivalToleranceFor(mountMode_, device_->mountModelCode(), device_->mcVersion(AXIS1)));

    // The pointing model of this mount is loaded only once the connection
    // is adopted, after this sequence; home depends on the mode alone.
    U_ASTRO_COORD initial = homeOf(mountMode_);
    const Nullable<U_ASTRO_COORD> park = perMountData_->parkData();
    if (park.hasValue()) {
        // Without anyone to ask, a parked mount is taken to stand where it
        // was parked. A cancel of the connect withdraws the question.
        const ParkDataLoadOption_::E answer =
            parkDataOption_ ? parkDataOption_->askParkDataLoad(*connectCancel_) : ParkDataLoadOption_::Load;
        if (answer == ParkDataLoadOption_::Cancel)
            return stopped("at the park-data question", CmdRetType_::Cancel);
        if (answer == ParkDataLoadOption_::Load)
            initial = park.value();
    }

    bool wroteAny = false;
    const double initialOf[2] = {initial.coord1, initial.coord2};
    for (AXISID a : {AXIS1, AXIS2}) {
        if (!device_->lastAxisStatus(a).c3Bit0Clear)
            continue;
        r = axis_->setAxisPosition(a, initialOf[a]);
        if (!r.ok())
            return stopped("setting an axis's position", r);
        r = device_->setAxisInitialized(a);
        if (!r.ok())
            return stopped("marking an axis set up", r);
        wroteAny = true;
    }
    if (!wroteAny) {
        for (AXISID a : {AXIS1, AXIS2}) {
            const CmdResp<AxisPositionTime> p = axis_->updateAxisPosition(a);
            if (!p.isOk())
                return stopped("reading an axis's position", p.ret);
        }
    }
    // Saved park data serves one connection only.
    if (park.hasValue()) {
        clearPark();
        emit parkChanged();
    }
    // From here on the controller's axes are set up and where the mount
    // believes them.
    if (controllerWatch_)
        controllerWatch_->start();
    // What the mount reports of its motion, from the moment it is published,
    // is what the controller does.
    return takeUpControllerMotion();
}

CmdRet Mount::takeUpControllerMotion()
{
    // Read afresh: the first reads of the connect came before the axes were
    // set up, and the controller may have changed its motion since.
    int motion[2] = {0, 0};
    for (AXISID a : {AXIS1, AXIS2}) {
        const CmdResp<int> status = axis_->updateAxisStatus(a);
        if (!status.isOk())
            return connectStopped("reading what the axes do", status.ret);
        motion[a] = status.value();
    }
    if (motion[AXIS1] == 0 && motion[AXIS2] == 0)
        return CmdRetType_::Ok;
    MzLog("Mount: at the connect the first axis is %s, the second %s", motionText(motion[AXIS1]),
          motionText(motion[AXIS2]));

    // An equatorial first axis at a speed may track on by itself (the
    // application ended, or the link dropped, while it tracked): its rate is
    // read, and taken up, so that a connect never stops an exposure.
    // Whatever else runs is stopped before that: a slew runs on meanwhile.
    // The user is told what was stopped as soon as the controller took the
    // stop, in words that say only what is known then: beside a first axis
    // still to be read, only that the second axis was stopped.
    const bool mayTrack = mountMode_ == MountMode_::EQ && motion[AXIS1] == 1;
    std::vector<AXISID> stopFirst;
    if (motion[AXIS1] != 0 && !mayTrack)
        stopFirst.push_back(AXIS1);
    if (motion[AXIS2] != 0)
        stopFirst.push_back(AXIS2);
    CmdRet r = stopAxesAtConnect(stopFirst, mayTrack ? kSecondAxisStopped : kMountStopped);
    if (!r.ok())
        return connectStopped("stopping the axes it found moving", r);

    if (mayTrack) {
        const FirstAxisRate tracking = measureFirstAxisRate();
        if (!tracking.ret.ok())
            return connectStopped("reading the first axis's speed", tracking.ret);
        if (connectCancelled())
            return connectStopped("before taking up the tracking", CmdRetType_::Cancel);
        if (tracking.rate) {
            // Recorded as the speed the axis runs at: the tracking task's
            // command is then a change of speed to the same speed, never a
            // stop and a new start.
            axis_->setLastTrackingSpeedRps(AXIS1, tracking.axisRps);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                tracking_.setEnabled(true);
                tracking_.setParam(TrackingParam{tracking.rate.value(), {}});
            }
            MzLog("Mount: the first axis tracks at the %s rate: taken up as the mount's tracking",
                  rateName(tracking.rate.value()));
            applyTrackingSettings();
        } else {
            r = stopAxesAtConnect({AXIS1}, kMountStopped);
            if (!r.ok())
                return connectStopped("stopping the first axis", r);
        }
    }
    return CmdRetType_::Ok;
}

Mount::FirstAxisRate Mount::measureFirstAxisRate()
{
    // The hemisphere decides the sign as for the tracking task.
    const int sign = location_->location().latitudeRad >= 0 ? 1 : -1;
    double resolution = 0;
    try {
        resolution = device_->stepToRad(AXIS1, 1);
    } catch (const std::exception&) {
        // A device that knows no step size: the readings' scatter alone tells.
    }
    TrackingRateFinder finder(sign, resolution);
    const SteadyClock::time_point start = SteadyClock::now();
    const auto seconds = [start](SteadyClock::time_point t) {
        return std::chrono::duration<double>(t - start).count();
    };
    std::minstd_rand pauses(static_cast<std::minstd_rand::result_type>(start.time_since_epoch().count()));
    std::uniform_int_distribution<int> pauseMs(kRateReadAfterMinMs, kRateReadAfterMaxMs);
    SteadyClock::time_point next = start;
    FirstAxisRate out;
    bool slew = false;
    for (;;) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - SteadyClock::now());
        const bool cancelled = wait.count() > 0
                                   ? connectCancel_->sleepAwaitCancel(static_cast<unsigned long>(wait.count()))
                                   : connectCancelled();
        if (cancelled) {
            out.ret = CmdRetType_::Cancel;
            return out;
        }
        const SteadyClock::time_point asked = SteadyClock::now();
        const CmdResp<AxisPositionTime> p = axis_->updateAxisPosition(AXIS1);
        const SteadyClock::time_point answered = SteadyClock::now();
        if (!p.isOk()) {
            out.ret = connectCancelled() ? CmdRet(CmdRetType_::Cancel) : p.ret;
            return out;
        }
        finder.add(seconds(asked), seconds(answered), p.value().position);
        // A slew is hundreds of times the sidereal rate: stopped as soon
        // as that is certain, without the look that tells the rates apart.
        if (finder.farAboveEveryRate()) {
            slew = true;
            break;
        }
        next = asked + std::chrono::milliseconds(pauseMs(pauses));
        const SteadyClock::duration looked = answered - start;
        if ((looked >= kRateLookAtLeast && finder.settled()) || looked >= kRateLookAtMost)
            break;
    }
    out.ret = CmdRetType_::Ok;
    if (slew) {
        MzLog("Mount: the first axis turns far faster than every tracking rate (seen in %.2f s)",
              seconds(SteadyClock::now()));
        return out;
    }
    const Nullable<TrackingRateFinder::Speed> speed = finder.speed();
    out.rate = finder.rate();
    if (speed)
        MzLog("Mount: the first axis turns at %.9g rad/s (standard error %.2g, %zu readings in %.1f s)%s",
              speed.value().rps, speed.value().standardError, speed.value().readings,
              seconds(SteadyClock::now()), finder.settled() ? "" : ", not settled");
    if (out.rate)
        out.axisRps = finder.axisRps(out.rate.value());
    return out;
}

CmdRet Mount::stopAxesAtConnect(const std::vector<AXISID>& axes, const char* told)
{
    if (axes.empty())
        return CmdRetType_::Ok;
    struct Ends {
        std::mutex mutex;
        std::condition_variable done;
        // The stops started and not yet ended, and one more while more may
        // be started.
        std::size_t left = 1;
        std::vector<AXISID> started;
        CmdRet failed = CmdRetType_::Ok;
    };
    const auto ends = std::make_shared<Ends>();
    // Told once the controller took every stop started, by the last of them
    // to end, or here if a cancel left the rest out: a cancel that comes
    // later, or came while a stop was on its way, does not take back a stop
    // that was made. Where the cancel left an axis moving, the words name
    // only the axis stopped. A stop that did not go through is not told.
    // A controller lost meanwhile is told by its own message alone, which
    // says what the telescope may still do: nothing says an axis was stopped
    // beside one the loss may leave moving.
    const auto tell = [messages = messages_, told, all = axes.size(),
                       watch = controllerWatch_](const std::vector<AXISID>& stopped) {
        if (watch && watch->gone()) {
            MzLog("Mount: what the connect stopped is not told: the controller was lost");
            return;
        }
        const char* text = told;
        if (stopped.size() < all)
            text = stopped.front() == AXIS1 ? kFirstAxisStopped : kSecondAxisStopped;
        MzLog("Mount: %s", text);
        if (messages)
            messages->showShortMessage(QCoreApplication::translate("mount", text).toUtf8().constData());
    };
    // With ends->mutex held.
    const auto endOne = [ends, tell] {
        if (--ends->left == 0 && !ends->started.empty() && ends->failed.ok())
            tell(ends->started);
        ends->done.notify_all();
    };
    const auto allStarted = [&](CmdRet ret) {
        std::lock_guard<std::mutex> lock(ends->mutex);
        endOne();
        return ret;
    };
    for (AXISID a : axes) {
        if (connectCancelled())
            return allStarted(CmdRetType_::Cancel);
        if (controllerGone())
            return allStarted(CmdRetType_::Timeout);
        MzLog("Mount: the %s axis is stopped", a == AXIS1 ? "first" : "second");
        {
            std::lock_guard<std::mutex> lock(ends->mutex);
            ++ends->left;
            ends->started.push_back(a);
        }
        taskManager_->start(taskFactory_->makeAxisStopTask(a), nullptr, [ends, endOne](CmdRet r) {
            std::lock_guard<std::mutex> lock(ends->mutex);
            if (!r.ok())
                ends->failed = r;
            endOne();
        });
    }
    allStarted(CmdRetType_::Ok);
    const SteadyClock::time_point deadline = SteadyClock::now() + kStopWithin;
    {
        // A cancel ends the stop tasks too; it is looked at between slices
        // all the same, should a task not have started yet.
        std::unique_lock<std::mutex> lock(ends->mutex);
        while (ends->left > 0) {
            if (connectCancelled())
                return CmdRetType_::Cancel;
            if (SteadyClock::now() >= deadline)
                return CmdRetType_::Timeout;
            ends->done.wait_for(lock, kCancelLookEvery);
        }
        if (!ends->failed.ok())
            return ends->failed;
    }
    // A stop command ends a slew; the axis still slows down for a moment.
    // The mount is published only once they stand.
    for (AXISID a : axes) {
        for (;;) {
            const CmdResp<int> status = axis_->updateAxisStatus(a);
            if (!status.isOk())
                return connectCancelled() ? CmdRet(CmdRetType_::Cancel) : status.ret;
            if (status.value() == 0)
                break;
            if (SteadyClock::now() >= deadline)
                return CmdRetType_::Timeout;
            if (connectCancel_->sleepAwaitCancel(static_cast<unsigned long>(kStandingReadEvery.count())))
                return CmdRetType_::Cancel;
        }
    }
    return CmdRetType_::Ok;
}

// ------------------------------------------------------- a lost controller

const char* Mount::lossMessage(ControllerWatch::Loss loss)
{
    // It says only what is known. A restarted controller has stopped its
    // axes; one that only fell silent (a Wi-Fi drop, a line that hung up)
    // keeps its last command, so the telescope may still track or finish a
    // Go-To although the application's own tasks end. A hand slew or a
    // client's goes on too, until the next connect stops it.
    return loss == ControllerWatch::Loss::NotAnswering
               ? QT_TRANSLATE_NOOP("mount", "The mount does not answer and was disconnected. It may still be "
                                            "tracking, slewing or finishing a Go-To at its last command: connect "
                                            "again to control it.")
               : QT_TRANSLATE_NOOP("mount", "The mount restarted and lost its position: connect again. Tracking "
                                            "and any Go-To have stopped.");
}

void Mount::onControllerLost(ControllerWatch::Loss loss)
{
    // One message, kept until the user closes it, tells it (a toast as well
    // would say the same twice): whoever ends the session shows it.
    const char* const text = lossMessage(loss);
    MzLog("Mount: %s", text);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        controllerLost_ = true;
        controllerLossMessage_ = text;
        manualSlewDirection_ = {0, 0};
    }
    // The motions end (Go-To, trail, tracking) and report failure; the
    // watch holds back whatever they would still send. So does every task
    // started from now on (a stop, a motion asked just before), at its
    // first look at its cancel.
    taskManager_->cancelAllForGood();
    emit controllerLost();
}

bool Mount::controllerIsLost()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return controllerLost_;
}

const char* Mount::controllerLossMessage()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return controllerLossMessage_;
}

bool Mount::controllerAnswering() { return !controllerIsLost() && (!controllerWatch_ || controllerWatch_->answering()); }

bool Mount::controllerGone()
{
    return controllerIsLost() || (controllerWatch_ && controllerWatch_->gone());
}

CmdRet Mount::endResult(CmdRet ret)
{
    if (ret.ok() || !controllerIsLost())
        return ret;
    return CmdRetType_::Timeout;
}

// ----------------------------------------------------------------- reads

U_ASTRO_COORD Mount::lastMountAxis()
{
    return U_ASTRO_COORD{axis_->lastAxisPosition(AXIS1).position, axis_->lastAxisPosition(AXIS2).position};
}

U_ASTRO_COORD Mount::lastHDObsv() { return alignment_->toHDObsv(pae_->getMAAligned(lastMountAxis())); }

U_ASTRO_COORD Mount::lastRDJNow() { return astroCalc_->calcCoord({lastHDObsv(), HDObsv}, RDJNow).coord; }

CmdResp<U_ASTRO_COORD> Mount::readMountAxis() { return axis_->updateBothAxisPosition(); }

CmdResp<U_ASTRO_COORD> Mount::readHDObsv()
{
    const CmdResp<U_ASTRO_COORD> r = readMountAxis();
    if (!r.isOk())
        return r.ret;
    return CmdResp<U_ASTRO_COORD>::ok(lastHDObsv());
}

CmdResp<U_ASTRO_COORD> Mount::readRDJNow()
{
    const CmdResp<U_ASTRO_COORD> r = readMountAxis();
    if (!r.isOk())
        return r.ret;
    return CmdResp<U_ASTRO_COORD>::ok(lastRDJNow());
}

CmdResp<U_ASTRO_COORD> Mount::recentHDObsv()
{
    if (const Nullable<U_ASTRO_COORD> latest = latestHDObsv())
        return CmdResp<U_ASTRO_COORD>::ok(latest.value());
    return readHDObsv();
}

Nullable<U_ASTRO_COORD> Mount::latestHDObsv()
{
    // Aged on the steady clock: a wall clock set back makes no old reading
    // recent.
    const auto recent = [this](AXISID axis) {
        return axis_->lastAxisPosition(axis).ageMs(*clock_) <= PeriodicPositionReadTask::kPeriodMs;
    };
    if (recent(AXIS1) && recent(AXIS2))
        return lastHDObsv();
    return {};
}

// ---------------------------------------------------------------- writes

CmdRet Mount::writeMountAxis(const U_ASTRO_COORD& axes)
{
    if (!isFinite(axes)) {
        MzLog("Mount: axis positions that are not numbers are not written");
        return CmdRetType_::Other;
    }
    const CmdRet r = axis_->setAxisPosition(AXIS1, axes.coord1);
    if (!r.ok())
        return r;
    return axis_->setAxisPosition(AXIS2, axes.coord2);
}

CmdRet Mount::writeMountAxis(AXISID axis, double position)
{
    if (!std::isfinite(position)) {
        MzLog("Mount: an axis position that is not a number is not written");
        return CmdRetType_::Other;
    }
    return axis_->setAxisPosition(axis, position);
}

CmdRet Mount::writeHDObsv(const U_ASTRO_COORD& hdObsv)
{
    if (!isFinite(hdObsv)) {
        MzLog("Mount: a sky position that is not a number is not written");
        return CmdRetType_::Other;
    }
    return writeMountAxis(alignment_->toMAAligned_SlewTo(hdObsv, alignment_->homeMountAxis()));
}

CmdRet Mount::syncTo(const AstroCoord& coord, const std::string& name) { return syncToResult(coord, name).ret; }

SyncResult Mount::syncToResult(const AstroCoord& coord, const std::string& name)
{
    const auto refuse = [this](AlignOutcome_::E why) {
        tellRefused("Sync", syncRefusalText(why));
        return SyncResult{CmdRetType_::Other, why};
    };
    if (!isFinite(coord.coord))
        return refuse(AlignOutcome_::NonFiniteReading);
    const CmdResp<U_ASTRO_COORD> axes = readMountAxis();
    if (!axes.isOk())
        return {axes.ret};
    const U_ASTRO_COORD hd = astroCalc_->calcCoord(coord, HDObsv).coord;
    if (!syncManager_)
        return {CmdRetType_::Ok};
    // Ok only once the sample is stored: a sync the model cannot use would
    // otherwise be answered as done while nothing (or worse, a bending
    // correction) came of it.
    const AlignOutcome_::E why = syncManager_->tryAddSyncTo(AlignSamplePair{hd, axes.value(), name});
    if (why != AlignOutcome_::Ok)
        return refuse(why);
    return {CmdRetType_::Ok};
}

// ------------------------------------------------------- periodic read

bool Mount::periodicPositionRead()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return periodicPositionRead_;
}

void Mount::setPeriodicPositionRead(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        periodicPositionRead_ = on;
    }
    periodicReadRequestChanged();
}

void Mount::periodicReadRequestChanged()
{
    bool wanted;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted = periodicPositionRead_ || slewingTo_;
    }
    const bool running = lastTask(MountResource::PositionRead) == MountTaskTag::PositionRead;
    if (wanted && !running) {
        std::shared_ptr<ICanceller> handle = taskManager_->start(periodicReadTask_, nullptr, nullptr);
        std::lock_guard<std::mutex> lock(mutex_);
        periodicReadHandle_ = std::move(handle);
    } else if (running && !wanted) {
        std::shared_ptr<ICanceller> handle;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            handle.swap(periodicReadHandle_);
        }
        if (handle)
            handle->cancel();
    }
}

// --------------------------------------------------------------- guard

void Mount::tellRefused(const char* context, const char* text)
{
    MzLog("%s: %s", context, text);
    if (messages_)
        messages_->showShortMessage(QCoreApplication::translate("mount", text).toUtf8().constData());
}

}  // namespace Telk
