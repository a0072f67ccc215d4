#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "astro/settings/AltRange.h"
#include "astro/settings/AppCore.h"
#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/ICanceller.h"
#include "core/time/IClock.h"
#include "core/ui/IShortMessageSink.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/IMountAxis.h"
#include "link/device/ITelkDevice.h"
#include "link/device/ITelkMCommand.h"
#include "link/device/MountAxisTimeContainer.h"
#include "mount/ui/IParkDataOption.h"
#include "mount/JobQueue.h"
#include "mount/connect/ControllerWatch.h"
#include "mount/factory/IMountTaskFactory.h"
#include "mount/object/IMount.h"
#include "mount/object/SubscriptionHolder.h"
#include "mount/object/SunGuard.h"
#include "mount/tasks/IMountTaskManager.h"
#include "mount/tasks/SlewToSettings.h"
#include "mount/tasks/SlewToTargetMAContainer.h"
#include "mount/tasks/TrackingParam.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/corrections/IPAE.h"
#include "pointing/model/IAlignment.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

// The mount of one connected session. It owns no protocol code: commands go
// to the device, axis and command objects of the link; motions become tasks
// that the task manager runs, each on a thread of its own; short commands
// run in order on the mount's own worker.
//
// After every motion an axis returns to tracking or stands still, as the
// user's tracking settings say (the idle rule): the axes the ending motion
// still holds, never one another motion took meanwhile.
//
// The state below is shared by the callers' threads, the task threads and
// the worker, so it is read and written under one lock that is never held
// while the mount calls out (task manager, listeners, signals, the link);
// only the park in the per-mount data, a store that calls nobody back, is
// read and written under it, as part of the tracking decisions' state.
//
// Destroy it on the thread that owns it (not on a task thread or the
// worker): the destructor waits for callbacks running on other threads,
// cancels every task and joins the worker.
class Mount : public IMount {
    Q_OBJECT
public:
    Mount(MountMode_::E mountMode, std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
          std::shared_ptr<IMountAxis> axis, std::shared_ptr<MountAxisTimeContainer> positions,
          std::shared_ptr<IAlignment> alignment, std::shared_ptr<IMountTaskManager> taskManager,
          std::shared_ptr<IMountTaskFactory> taskFactory, std::shared_ptr<IMountTask> periodicReadTask,
          std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<AltRange> altRange,
          std::shared_ptr<SlewToSettings> slewToSettings, std::shared_ptr<SlewToTargetMAContainer> slewToTargetMA,
          std::shared_ptr<ITelkMCommand> command, std::shared_ptr<AppCore> appCore,
          std::shared_ptr<IPerMountData> perMountData, std::shared_ptr<IShortMessageSink> messages,
          std::shared_ptr<IParkDataOption> parkDataOption, std::shared_ptr<IPAE> pae,
          std::shared_ptr<IClock> clock, std::shared_ptr<ILocation> location,
          std::shared_ptr<ISyncManager> syncManager, std::shared_ptr<SunGuard> sunGuard,
          std::shared_ptr<ControllerWatch> controllerWatch = nullptr);
    ~Mount() override;

    std::shared_ptr<IAlignment> alignment() override;
    CmdRet connect() override;
    void cancelConnect() override;
    bool letGo(const LetGoBound& bound) override;
    bool endExchanges(std::chrono::steady_clock::time_point until) override;
    MountMode_::E mountMode() override;
    int mcVersion(AXISID axis) override;

    U_ASTRO_COORD lastMountAxis() override;
    U_ASTRO_COORD lastHDObsv() override;
    U_ASTRO_COORD lastRDJNow() override;
    CmdResp<U_ASTRO_COORD> readMountAxis() override;
    CmdResp<U_ASTRO_COORD> readHDObsv() override;
    CmdResp<U_ASTRO_COORD> readRDJNow() override;
    CmdResp<U_ASTRO_COORD> recentHDObsv() override;
    Nullable<U_ASTRO_COORD> latestHDObsv() override;
    bool controllerAnswering() override;
    bool controllerGone() override;
    const char* controllerLossMessage() override;
    // What the user is told of a loss of that kind (translation context
    // "mount").
    static const char* lossMessage(ControllerWatch::Loss loss);

    bool periodicPositionRead() override;
    void setPeriodicPositionRead(bool on) override;

    CmdRet writeMountAxis(const U_ASTRO_COORD& axes) override;
    CmdRet writeMountAxis(AXISID axis, double position) override;
    CmdRet writeHDObsv(const U_ASTRO_COORD& hdObsv) override;
    CmdRet syncTo(const AstroCoord& coord, const std::string& name) override;
    SyncResult syncToResult(const AstroCoord& coord, const std::string& name) override;

    bool realTracking() override;
    bool trackingEnabled() override;
    void setTrackingEnabled(bool on) override;
    Nullable<TrackingRate> trackingRate() override;
    void setTrackingRate(TrackingRate rate) override;
    bool pointAndTrackAvailable() override;
    Nullable<MountTarget> pointAndTrackTarget() override;
    void setPointAndTrackTarget(const MountTarget& target) override;

    MotionGate& motionGate() override;
    void abortSlewAsync() override;
    void stopAxisAsync(AXISID axis) override;
    bool slewAxisAsync(AXISID axis, double speedRadPerSec) override;
    bool moveAxis(AXISID axis, double speedRadPerSec) override;
    int manualSlewDirection(AXISID axis) override;
    bool lastSlewDirectionPositive(AXISID axis) override;
    Nullable<MountTarget> slewToTarget() override;
    Nullable<double> slewToRemainingAngle() override;
    bool slewToAsync(const MountTarget& target) override;
    std::shared_ptr<GoToHandle> startGoTo(const MountTarget& target) override;
    Nullable<SlewToProhibition_::E> slewToProhibition(const MountTarget& target) override;
    bool slewingTo() override;

    void setShutterOpenAsync(bool open) override;
    bool hasDualEncoders() override;
    bool lastEnableDualEncoders() override;
    void setEnableDualEncodersAsync(bool on) override;
    bool hasPolarScopeLED() override;
    void setGuidingSpeed(bool isAxis1, GuidingSpeed_::E value) override;
    bool setGuidingSpeed(AXISID axis, double radPerSec) override;
    double getGuidingSpeed(AXISID axis) override;
    void setPolarLEDBrightness(double value) override;
    double speedFineAdjustmentPrecision() override;

    bool supportsAutoHome() override;
    bool duringAutoHome() override;
    void autoHomeAsync(double decOffsetRad) override;

    bool supportsPpec() override;
    bool lastPpecTraining() override;
    void updatePpecTrainingAsync() override;
    void setPpecTrainingAsync(bool on) override;
    bool lastPpecPlayback() override;
    void updatePpecPlaybackAsync() override;
    void setPpecPlaybackAsync(bool on) override;
    double pePeriodSec() override;

    bool parked() override;
    void setParkPositionAsync() override;
    bool parkAsync() override;
    void parkAsync(bool atHome) override;
    void unparkAsync() override;
    CmdRet unpark() override;

    FlippingMode_::E flippingMode() override;
    void setFlippingMode(FlippingMode_::E mode) override;

    bool pulseGuideAxisAsync(AXISID axis, bool positive, int durationMs) override;
    bool duringPulseGuide() override;

    bool canTrackTrailPoints() override;
    void setTestRunCountDown_Microsec(Nullable<std::uint32_t> delay) override;
    bool trackTrailPointsAsync(TrailPointsParam&& param) override;
    void stopTrailPointsAsync() override;
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& offset) override;
    bool trailPointsTracking() override;
    Nullable<TrailPointsTaskInfo> trailPointsTaskInfo() override;
    CmdResp<std::int64_t> getMountClock() override;
    CmdRet setMountClock() override;

    SideOfPier destinationSideOfPier(const U_ASTRO_COORD& rdJNow) override;
    CmdResp<SideOfPier> sideOfPier() override;
    CmdRet setSideOfPier(SideOfPier side) override;

    void autoAlignAsync(unsigned count) override;
    bool duringAutoAlign() override;

    // The speed of each GuidingSpeed value, radians per second.
    static double guidingSpeedRps(GuidingSpeed_::E speed);
    // The table speed nearest to a rate; on a tie the faster one.
    static GuidingSpeed_::E nearestGuidingSpeed(double radPerSec);

    // Where the axes of a mount in this mode stand at home: an equatorial
    // mount at the pole with the counterweight down, an altazimuth mount
    // level, facing north.
    static U_ASTRO_COORD homeOf(MountMode_::E mode);

    // The tag of the task that last took the resource (see MountTaskTag).
    std::uint32_t lastTask(MountResource r);

    // Returns once every command handed to the worker so far has run.
    // For tests and orderly shutdown; not from a worker job.
    void drainWorker();

    // The callbacks handed to other threads reach the mount through this
    // record and do nothing once the mount is being destroyed.
    struct Self;

private:
    // The user's tracking settings and the parameters the latest tracking
    // task started runs with. Every write counts as a change, so that a
    // tracking decision can tell whether any came since it read them.
    class TrackingState {
    public:
        bool enabled() const { return enabled_; }
        const TrackingParam& param() const { return param_; }
        const TrackingParam& running() const { return running_; }
        std::uint64_t changes() const { return changes_; }
        // Once ended for good (an altazimuth mount let go), tracking stays
        // off whatever asks for it later: a Go-To's end, a client.
        void setEnabled(bool on) { enabled_ = on && !ended_, ++changes_; }
        void endForGood() { ended_ = true, enabled_ = false, ++changes_; }
        void setParam(const TrackingParam& param) { param_ = param, ++changes_; }
        void setRunning(const TrackingParam& param) { running_ = param, ++changes_; }

    private:
        bool enabled_ = false;
        bool ended_ = false;
        TrackingParam param_;
        TrackingParam running_;
        std::uint64_t changes_ = 0;
    };

    // How the worker runs its jobs: under the controller watch, when there
    // is one.
    static JobQueue::Around jobCover(const std::shared_ptr<ControllerWatch>& watch);
    // Runs fn with the mount when it is still there.
    template <typename Fn>
    static void withMount(const std::weak_ptr<Self>& weak, Fn&& fn);
    std::weak_ptr<Self> weakSelf() const { return self_; }

    // Tracking and motion (the idle rule and its parts).
    // Tracking, where the settings ask it and the mount is not parked, else
    // a stop of the axis, as the task manager allows under its lock. With
    // `after` (the end of that motion), only while the axis (each axis the
    // idle task takes) was last taken by that very task or stands idle: the
    // end of a motion idles only what it still holds. Without, a stop of
    // the axis ends whatever holds it, and tracking over both axes starts
    // only while the other one stands idle.
    void applyIdleRule(AXISID axis, const IMountTask* after = nullptr);
    // The idle rule's start: tracking where the settings ask it on an axis
    // that tracks and the mount is not parked, else a stop of the axis,
    // decided again while a tracking change comes between the read and the
    // start; `handOn` says which holders it may take the axis from.
    // The tag of the task it started; 0 when none. With `stopFirst`, where
    // tracking would start, a stop of the axis starts instead (a stop goes
    // out whatever waits on the link), and tracking follows once the
    // controller took it, by the idle rule after that stop; *stopFirst is
    // then true, else false.
    std::uint32_t startIdleTask(AXISID axis, IMountTaskManager::HandOn handOn, bool* stopFirst = nullptr);
    void idleBothAxesAfter(const IMountTask& ending);
    // Stops the axis, whatever holds it.
    void startAxisStopTask(AXISID axis);
    // The tracking task for `param`; null, and logged, when there is none.
    std::shared_ptr<IMountTask> makeTrackingTask(const TrackingParam& param);
    // Once a stop of the axis was counted: ends whatever holds it. A parked
    // mount's axis is only stopped, so that the stop moves nothing and
    // keeps the park (a motion may hold it without having moved yet, while
    // it waits for the controller); one that stands already is sent
    // nothing.
    void stopHeldAxis(AXISID axis);
    void applyTrackingSettings();
    // The task part of applyTrackingSettings(), without telling listeners.
    // With `keepPark` (the end of a motion), tracking is never started on a
    // parked mount; it is still stopped where the settings say so.
    void startTrackingTasks(bool keepPark = false);
    // What a tracking decision acts on, read in one step: the tracking
    // settings and whether the mount is parked.
    struct TrackingSeen {
        TrackingState settings;
        bool parked = false;
    };
    TrackingSeen trackingNow();
    // With mutex_ held: whether the per-mount data holds a park. Every
    // write of the park is made under mutex_ too, so that a tracking
    // decision sees the park and the tracking settings of one moment.
    bool parkedLocked();
    // The check of a tracking decision made from `seen`, asked where its
    // task starts, under the task manager's lock: whether no tracking change
    // came since it was read and the mount is parked or not as it was then.
    // When that holds and the choice starting is `trackingChoice` (a
    // tracking task; -1 for none), it records in the same step that
    // tracking runs with the parameters of `seen`.
    std::function<bool(int)> trackingUnchanged(const TrackingSeen& seen, int trackingChoice);
    bool slewAxisAsync_(AXISID axis, double speed, bool absoluteSpeed);
    // A trail as the hand slews on it see it. They go to the axis from the
    // worker, and only while this very trail has started and still holds
    // the axis: its end waits for one being sent, so nothing is sent on a
    // trail once a motion that replaced it (or a stop's idle task) may drive
    // the axis. A trail that has not started (it waits for the axes) is
    // sent nothing: its end, which a stop or a newer motion may run on its
    // own thread when it drops the trail, never waits for the controller.
    // Nor is it dropped by a hand slew or a guide pulse: they are refused
    // (startSparingTrail).
    struct TrailHold {
        std::weak_ptr<const IMountTask> task;
        std::mutex mutex;
        std::atomic<bool> started{false};
        bool ended = false;
    };
    // The trail that has started and holds the axis now, if one does.
    std::shared_ptr<TrailHold> trailHolding(AXISID axis);
    // Starts a motion of one axis that must not take it from a trail (a
    // hand slew's own task, when no trail that has started holds its axis,
    // or a guide pulse); null, with nothing started, when a stop came since
    // `ask` or when the latest trail holds the axis: while that trail waits
    // for the axes the motion would drop it, so the motion is refused and
    // the trail runs once the axes are free.
    std::shared_ptr<ICanceller> startSparingTrail(const std::shared_ptr<IMountTask>& motion,
                                                  const MotionGate::Ask& ask,
                                                  const std::function<void(CmdRet)>& onDone);
    // A hand slew (speed 0: its stop) on a trail, sent from the worker while
    // the trail holds the axis and no stop overtook `ask`; one that a stop
    // overtook while it was sent is taken back before the trail can let go.
    // `direction` is the record of the hand slew's direction (see
    // takeDirection), cleared when the slew is not sent.
    void sendOnTrail(TrailHold& trail, AXISID axis, double speed, const Nullable<MotionGate::Ask>& ask,
                     std::uint64_t direction);
    // Records a hand slew's direction while no stop overtook `ask`, under
    // the lock a stop clears it under; its record number, or empty when a
    // stop came.
    Nullable<std::uint64_t> takeDirection(AXISID axis, int sign, const MotionGate::Ask& ask);
    // Clears the direction of the hand slew recorded as `direction` if no
    // other has been recorded since.
    void dropDirection(AXISID axis, std::uint64_t direction);
    // With mutex_ held: the hand slews are over.
    void clearDirectionsLocked();
    // The ask of a motion of `axes` asked now; empty, and logged, when it
    // may not start (a stop overtook the request it answers, or the request
    // was for another mount).
    Nullable<MotionGate::Ask> askFor(const char* what, MotionGate::Axes axes);
    void onSlewToStarted(const std::shared_ptr<GoToHandle>& goTo);
    void onSlewToEnded(const std::shared_ptr<GoToHandle>& goTo, CmdRet ret, const IMountTask& task);
    // Starts a Go-To that has passed (or does not need) the checks, asked
    // at `ask`; null when a stop came since.
    std::shared_ptr<GoToHandle> startSlewTo(const MountTarget& target, const MotionGate::Ask& ask);
    struct DroppedGoTo {
        std::shared_ptr<GoToHandle> goTo;
        CmdRet ret;
    };
    // The start under goToEndMutex_; the Go-Tos it dropped before they ran
    // go to `dropped`, for the caller to end once the lock is let go.
    std::shared_ptr<GoToHandle> startSlewTo(const MountTarget& target, const MotionGate::Ask& ask,
                                            std::vector<DroppedGoTo>& dropped);
    // Ends a Go-To's handle (once), forgets it and tells the listeners
    // waiting for the end of a Go-To.
    void endGoTo(const std::shared_ptr<GoToHandle>& goTo, CmdRet ret);
    void periodicReadRequestChanged();

    // The checks before any Go-To: the position as right ascension and
    // declination of date, the altitude, a refusal.
    Nullable<U_ASTRO_COORD> rdJNowOf(const AstroCoord& coord);
    // Shows a refusal through the short-message sink and logs it.
    void tellRefused(const char* context, const char* text);
    // What a motion shows when its target is refused, one text a reason
    // (untranslated); a null text is only logged.
    struct TargetRefusalTexts {
        const char* notANumber;
        const char* nearSun;
        const char* outsideLimits;
    };
    // True when the target fails the checks before a Go-To; the user has
    // then been told why, in the motion's words.
    bool refusedTarget(const char* context, const MountTarget& target, const TargetRefusalTexts& texts);

    // The connect's sequence, on the calling thread.
    CmdRet connectSteps();
    // The last step of a connect: from fresh status reads, the mount takes
    // up what the controller's axes do. An equatorial first axis running at
    // a tracking rate goes on as the mount's tracking at that rate, with no
    // stop in between; whatever else runs (a slew or Go-To the mount did not
    // start, an equatorial second axis, an altazimuth mount's axes) is
    // stopped before anything is measured, a first axis found at no
    // tracking rate as soon as that is known, and the user told of each
    // stop as it is made.
    CmdRet takeUpControllerMotion();
    struct FirstAxisRate {
        CmdRet ret;
        Nullable<TrackingRate> rate;
        double axisRps = 0;  // the rate's speed, signed as tracking drives it
    };
    // Reads the first axis's position until the tracking rate it runs at is
    // known, or known to be none; a slew is told within a few readings.
    FirstAxisRate measureFirstAxisRate();
    // Stops the axes with the mount's stop tasks and waits until they stand;
    // `told` (untranslated) is shown once the controller took the stops.
    CmdRet stopAxesAtConnect(const std::vector<AXISID>& axes, const char* told);
    bool connectCancelled();

    // The controller watch found the controller silent or restarted: tell
    // the user, end every motion as failed, start none.
    void onControllerLost(ControllerWatch::Loss loss);
    bool controllerIsLost();
    // What a motion that ended with `ret` reports: once the controller is
    // lost, a motion that did not arrive failed for want of answers.
    CmdRet endResult(CmdRet ret);

    // Park: its stop counted, `mark` the stops it has seen, the park's
    // Go-To is queued on the worker (a parked mount's held axes are only
    // stopped).
    bool startPark(Nullable<bool> atHome, const MotionGate::Mark& mark);
    // The park's Go-To arrived at `at`: the watch for the first motion after
    // it is armed, and the park is recorded and tracking switched off as one
    // change, unless a motion came since the arrival (it took the watch).
    void recordPark(const U_ASTRO_COORD& at);
    // Clears the park, if there is one, under mutex_; whether there was.
    bool clearPark();
    CallbackList<void()>::Handle armParkWatch();
    void removeParkWatch();
    void onParkWatch();

    static bool isFinite(const U_ASTRO_COORD& c) { return std::isfinite(c.coord1) && std::isfinite(c.coord2); }
    // Why a trail cannot be followed (it is malformed, or a point lies near
    // the Sun without the user's permission); empty when it can.
    struct Refusal {
        std::string reason;  // for the log
        const char* text;    // for the user, untranslated
    };
    Nullable<Refusal> trailRefusal(const TrailPointsParam& param);
    // The trail's task info (there is one) tells the run ended, and how:
    // the result, and its text or, when given, the task's own outcome (a
    // source text of the translation context "mount"); under mutex_.
    void endTrailInfoLocked(CmdRet ret, const char* outcome = nullptr);

    const MountMode_::E mountMode_;
    const std::shared_ptr<ITelkConverser> converser_;
    const std::shared_ptr<ITelkDevice> device_;
    const std::shared_ptr<IMountAxis> axis_;
    const std::shared_ptr<MountAxisTimeContainer> positions_;
    const std::shared_ptr<IAlignment> alignment_;
    const std::shared_ptr<IMountTaskManager> taskManager_;
    const std::shared_ptr<IMountTaskFactory> taskFactory_;
    const std::shared_ptr<IMountTask> periodicReadTask_;
    const std::shared_ptr<IAstroCalc> astroCalc_;
    const std::shared_ptr<AltRange> altRange_;
    const std::shared_ptr<SlewToSettings> slewToSettings_;
    const std::shared_ptr<SlewToTargetMAContainer> slewToTargetMA_;
    const std::shared_ptr<ITelkMCommand> command_;
    const std::shared_ptr<AppCore> appCore_;
    const std::shared_ptr<IPerMountData> perMountData_;
    const std::shared_ptr<IShortMessageSink> messages_;
    const std::shared_ptr<IParkDataOption> parkDataOption_;
    const std::shared_ptr<IPAE> pae_;
    const std::shared_ptr<IClock> clock_;
    const std::shared_ptr<ILocation> location_;
    const std::shared_ptr<ISyncManager> syncManager_;
    const std::shared_ptr<SunGuard> sunGuard_;
    const std::shared_ptr<ControllerWatch> controllerWatch_;
    CallbackList<void(ControllerWatch::Loss)>::Handle controllerLossHandle_ = 0;
    CallbackList<void()>::Handle controllerAnsweringHandle_ = 0;

    SubscriptionHolder<void()> positionsSub_;
    SubscriptionHolder<void()> slewToTargetSub_;
    SubscriptionHolder<void()> tasksSub_;
    SubscriptionHolder<void()> alignmentSub_;
    SubscriptionHolder<void()> ppecTrainingSub_;
    SubscriptionHolder<void()> ppecPlaybackSub_;
    SubscriptionHolder<void()> stopsOutSub_;

    std::shared_ptr<Self> self_;
    std::unique_ptr<JobQueue> runner_;

    // Cancelled when the connect is (cancelConnect): the connect's reads and
    // waits, and the park-data question, look at it.
    const std::shared_ptr<ControlledCancellable> connectCancel_ = std::make_shared<ControlledCancellable>();

    // Held by a Go-To's end while it checks for a newer Go-To and starts the
    // tracking or stop tasks that follow, and by the start of a Go-To: a
    // Go-To asked for meanwhile on another thread starts after that
    // follow-up, which would otherwise push it out. Never held while a
    // Go-To's end calls listeners: they take their owners' locks, and an
    // owner may start a Go-To while it holds its own. The Go-Tos a start
    // drops before they ran end on its thread while it holds the lock;
    // their listeners are told once it let go. Recursive, should a start
    // ever nest on one thread.
    std::recursive_mutex goToEndMutex_;
    // Held while a trail starts, so that trailHold_ names the latest trail
    // the task manager took, and while a hand slew or a pulse starts a task
    // of its own sparing that trail.
    std::mutex trailStartMutex_;

    // What the let-go (every call of it) ended, and when its stops went
    // out; guarded by letGoMutex_, which is taken with no other lock held
    // and held while nothing else is taken.
    struct LetGoRecord {
        Nullable<std::chrono::steady_clock::time_point> since;
        Nullable<std::chrono::steady_clock::time_point> firstStopOut;
        // What the link carries for it: its stops and those already on
        // their way at the first let-go, and the other exchanges.
        LetGoBound::Ends ends;
        // The stops already on their way at the first let-go are counted.
        bool stopsUnderWayCounted = false;
        // Every stop the let-go waits for, by identity, and how each ended:
        // those on their way as the first let-go began and every one
        // started from then on.
        std::shared_ptr<IMountTaskManager::EndRecord> stops;
    };
    std::mutex letGoMutex_;
    LetGoRecord letGo_;
    // A stop went out on the link.
    void onStopGoesOut();
    // When the let-go gives up waiting, as it stands now.
    std::chrono::steady_clock::time_point letGoDeadline(const LetGoBound& bound,
                                                        std::chrono::steady_clock::time_point longest);

    // Guards every field below.
    std::mutex mutex_;
    std::shared_ptr<ICanceller> periodicReadHandle_;
    bool periodicPositionRead_ = false;
    bool slewingTo_ = false;
    TrackingState tracking_;
    std::array<int, 2> manualSlewDirection_{0, 0};
    // Counts the records of each axis's direction: a hand slew that is not
    // sent clears only its own.
    std::array<std::uint64_t, 2> directionRecords_{0, 0};
    std::array<bool, 2> lastSlewDirectionPositive_{true, true};
    Nullable<MountTarget> slewToTarget_;
    // Counts the Go-Tos started: a Go-To that ends after a later one was
    // started has been replaced by it.
    std::uint64_t slewToCount_ = 0;
    // The Go-Tos accepted and not yet ended, by number: the destructor ends
    // those whose tasks can no longer report.
    std::map<std::uint64_t, std::shared_ptr<GoToHandle>> openGoTos_;
    // The thread starting a Go-To under goToEndMutex_ (none when no start
    // runs), and the ends of the Go-Tos it dropped, told after the lock.
    std::thread::id goToStarter_;
    std::vector<DroppedGoTo> droppedGoTos_;
    Nullable<U_ASTRO_COORD> parkPosition_;
    Nullable<CallbackList<void()>::Handle> parkWatchHandle_;
    Nullable<std::uint32_t> testRunCountDown_Microsec_;
    Nullable<TrailPointsTaskInfo> trailPointsTaskInfo_;
    // The latest trail asked to start, while it may hold the axes.
    std::shared_ptr<TrailHold> trailHold_;
    bool controllerLost_ = false;
    // What controllerLossMessage answers; null until the controller is lost.
    const char* controllerLossMessage_ = nullptr;
};

}  // namespace Telk
