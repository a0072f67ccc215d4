#pragma once

#include <QObject>
#include <QVariant>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "astro/coords/AstroCoord.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/CmdResp.h"
#include "link/protocol/CmdRet.h"
#include "link/protocol/GuidingSpeed.h"
#include "link/protocol/MountMode.h"
#include "mount/SlewToProhibition.h"
#include "mount/object/GoToHandle.h"
#include "mount/object/LetGoBound.h"
#include "mount/object/SideOfPier.h"
#include "mount/object/SyncResult.h"
#include "mount/tasks/MotionGate.h"
#include "mount/tasks/MountTarget.h"
#include "mount/tasks/TrackingRate.h"
#include "mount/trail/TrailPointsParam.h"
#include "mount/trail/TrailPointsProgress.h"
#include "mount/trail/TrailPointsTaskInfo.h"
#include "pointing/model/FlippingMode.h"

namespace Telk {

class IAlignment;

// The connected mount as the rest of the application sees it: its state,
// position reads and every user operation. Operations whose names end in
// "Async" return at once; long motions run as mount tasks, short commands on
// the mount's own worker. Signals are emitted on the thread that caused the
// change (task threads, the worker), so QML receives them queued; one that
// carries a value of ours is emitted on the mount's own thread instead.
class IMount : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::MountMode_::E mountMode READ mountMode CONSTANT)
    Q_PROPERTY(bool realTracking READ realTracking NOTIFY realTrackingChanged)
    Q_PROPERTY(double speedFineAdjustmentPrecision READ speedFineAdjustmentPrecision CONSTANT)
    Q_PROPERTY(bool supportsAutoHome READ supportsAutoHome CONSTANT)
    Q_PROPERTY(bool duringAutoHome READ duringAutoHome NOTIFY duringAutoHomeChanged)
    Q_PROPERTY(bool supportsPpec READ supportsPpec CONSTANT)
    Q_PROPERTY(bool lastPpecTraining READ lastPpecTraining NOTIFY lastPpecTrainingChanged)
    Q_PROPERTY(bool lastPpecPlayback READ lastPpecPlayback NOTIFY lastPpecPlaybackChanged)
    Q_PROPERTY(double pePeriodSec READ pePeriodSec CONSTANT)
    Q_PROPERTY(bool parked READ parked NOTIFY parkChanged)
    Q_PROPERTY(Telk::FlippingMode_::E flippingMode READ flippingMode WRITE setFlippingMode NOTIFY flippingModeChanged)
    Q_PROPERTY(bool canTrackTrailPoints READ canTrackTrailPoints CONSTANT)
    Q_PROPERTY(bool trailPointsTracking READ trailPointsTracking NOTIFY trailPointsTaskChanged)
    Q_PROPERTY(QVariant trailPointsTaskInfo READ trailPointsTaskInfo_q NOTIFY trailPointsTaskChanged)
    // For the pages: the user's tracking switch and whether a Go-To runs.
    Q_PROPERTY(bool trackingEnabled READ trackingEnabled WRITE setTrackingEnabled NOTIFY trackingChanged_q)
    Q_PROPERTY(bool slewingTo READ slewingTo NOTIFY slewToStateChanged_q)

public:
    using QObject::QObject;
    ~IMount() override = default;

    virtual std::shared_ptr<IAlignment> alignment() = 0;
    // The first exchange with a newly linked mount; blocks on the link.
    virtual CmdRet connect() = 0;
    // Ends a connect under way on another thread, of a mount that will not
    // be published (the user cancelled the attempt): its reads and waits end
    // at once with Cancel, the park-data question it asked is withdrawn,
    // nothing more is sent to the controller and nobody is told anything
    // more (a stop the controller took is told all the same). For good: the
    // mount is only let go after it. Never waits on the caller's thread.
    virtual void cancelConnect() = 0;
    // Before the application lets go of the connected mount (its end, a
    // Disconnect): every motion only the application would end is ended as
    // its own end would end it, and none starts from then on (every
    // motion is refused; stops still count). A hand slew, a client's slew,
    // a guide pulse, a trail, an auto-home: the axis stands, or an
    // equatorial first axis, where tracking is on, is stopped and then goes
    // back to tracking (its stop goes out as every stop does, tracking in
    // the link's usual order). An altazimuth mount's tracking, which only
    // the application keeps right, ends too, for good: its axes stand. What
    // the controller keeps or ends by itself is left to it: an equatorial
    // mount's tracking, the leg of a Go-To under way. A lost controller is
    // sent nothing. Each stop goes out whatever waits on the link (see
    // ScopedStopExchange). Blocks until those ends, and the stops already
    // on their way as it began, have reached the controller, at most for
    // `bound` (counted from the first stop's going out); true when they
    // did, the last stop of each axis it waited for having ended on its own
    // reply (a later stop of an axis, which drops or cancels the one
    // before, stands for it). A last stop that a cancel ended (the
    // controller found lost cancels them all) was not taken: false then,
    // and the log says which. May be called again
    // (from another thread too): it then waits for and judges the same
    // ends, within the first let-go's bound. Not from a task's thread or
    // the mount's worker.
    virtual bool letGo(const LetGoBound& bound) = 0;
    // The application ends, or a Disconnect lets go of the mount, once the
    // let-go's wait is over: every exchange still under way on the link ends
    // (the tasks, what their ends start, the controller watch's reads) and
    // nothing more is sent; then waits until the threads that made them have
    // ended, at most until `until`, so that nothing they use goes while they
    // run and the link goes with the mount; whether none is left. For good:
    // the mount is only let go after it. Not from a task's thread, the
    // mount's worker or a listener of the watch.
    virtual bool endExchanges(std::chrono::steady_clock::time_point until)
    {
        static_cast<void>(until);
        return true;
    }
    virtual MountMode_::E mountMode() = 0;
    virtual int mcVersion(AXISID axis) = 0;

    // Positions as last read (radians): the axes, the observed hour angle
    // and declination they point at, and its right ascension of date.
    virtual U_ASTRO_COORD lastMountAxis() = 0;
    virtual U_ASTRO_COORD lastHDObsv() = 0;
    virtual U_ASTRO_COORD lastRDJNow() = 0;
    // The same after reading the axes from the mount; block on the link.
    virtual CmdResp<U_ASTRO_COORD> readMountAxis() = 0;
    virtual CmdResp<U_ASTRO_COORD> readHDObsv() = 0;
    virtual CmdResp<U_ASTRO_COORD> readRDJNow() = 0;
    // The observed hour angle and declination of a reading of both axes no
    // older than the periodic read's period: the last reading when it is
    // that recent (the positions are polled during every Go-To and while
    // the user keeps the periodic read on), else a new read, which blocks
    // on the link.
    virtual CmdResp<U_ASTRO_COORD> recentHDObsv() { return readHDObsv(); }
    // The same reading without ever reading the link: empty when the last
    // one is older than that period (or the mount keeps none). For callers
    // that must not wait (a server's own thread).
    virtual Nullable<U_ASTRO_COORD> latestHDObsv() { return {}; }

    // Whether the motor controller answers as far as the mount knows: false
    // from an exchange that went unanswered until the controller answers
    // again, and once it was found lost. Nothing read from the mount
    // meanwhile is live. A mount without a link of its own (the emulated
    // one) always answers.
    virtual bool controllerAnswering() { return true; }
    // True once the controller was found silent for good or restarted, or
    // its line hung up (during the connect too, before any loss is told).
    // Until then a controller that does not answer only pauses: whoever
    // serves the mount's state to others waits for it (off their own
    // thread); from then on the mount is served as if it were not there.
    virtual bool controllerGone() { return false; }
    // Once the controller was lost (see controllerLost), what the user is
    // to be told: the cause, what the telescope may still do, and to connect
    // again, a source text of the translation context "mount"; null until
    // then.
    virtual const char* controllerLossMessage() { return nullptr; }

    // The user's wish to have the positions read twice a second (they are
    // read during every Go-To anyway).
    virtual bool periodicPositionRead() = 0;
    Q_INVOKABLE virtual void setPeriodicPositionRead(bool on) = 0;

    // Tell the controller where its axes are; block on the link. A position
    // that is not a number is refused with Other and sends nothing.
    virtual CmdRet writeMountAxis(const U_ASTRO_COORD& axes) = 0;
    virtual CmdRet writeMountAxis(AXISID axis, double position) = 0;
    virtual CmdRet writeHDObsv(const U_ASTRO_COORD& hdObsv) = 0;

    // A sync sample: the mount points at `coord`; blocks on the link. A
    // sample the pointing model cannot use is refused with Other: nothing
    // is stored and the user is told why.
    virtual CmdRet syncTo(const AstroCoord& coord, const std::string& name) = 0;
    // The same, telling a refusal from a failed read of the axes.
    virtual SyncResult syncToResult(const AstroCoord& coord, const std::string& name)
    {
        return {syncTo(coord, name)};
    }

    // Tracking.
    virtual bool realTracking() = 0;
    virtual bool trackingEnabled() = 0;
    Q_INVOKABLE virtual void setTrackingEnabled(bool on) = 0;
    virtual Nullable<TrackingRate> trackingRate() = 0;
    virtual void setTrackingRate(TrackingRate rate) = 0;
    virtual bool pointAndTrackAvailable() = 0;
    virtual Nullable<MountTarget> pointAndTrackTarget() = 0;
    virtual void setPointAndTrackTarget(const MountTarget& target) = 0;

    // Motion.
    // The gate every motion of this mount passes (see MotionGate): the
    // mount counts its own aborts, parks and axis stops there, and starts a
    // motion only if no stop of its axes came since it was asked. A caller
    // whose motion was asked before it reaches the mount holds a
    // MotionGate::AskedAt with the moment it was asked while it asks the
    // mount for the motion: a server the moment of the request's arrival,
    // a procedure that reads a sensor or the link first the user's press.
    virtual MotionGate& motionGate() = 0;
    // Stops both axes, whatever runs: a Go-To, hand slews, a trail, a park.
    // On a parked mount it stops whatever holds the axes (a motion started
    // there that has not moved yet) without moving them, and keeps the park.
    Q_INVOKABLE virtual void abortSlewAsync() = 0;
    virtual void stopAxisAsync(AXISID axis) = 0;
    // A signed speed (rad/s) added to the axis's tracking; 0 stops it. A
    // speed that is not a number is refused; so is a motion that a stop
    // overtook, and one asked while a trail waits for the axes (it would
    // drop the trail; once the trail runs, hand slews go on it): false then.
    virtual bool slewAxisAsync(AXISID axis, double speedRadPerSec) = 0;
    // The same, the speed taken as it is.
    virtual bool moveAxis(AXISID axis, double speedRadPerSec) = 0;
    virtual int manualSlewDirection(AXISID axis) = 0;
    virtual bool lastSlewDirectionPositive(AXISID axis) = 0;
    virtual Nullable<MountTarget> slewToTarget() = 0;
    virtual Nullable<double> slewToRemainingAngle() = 0;
    // Starts a Go-To; false when the target is refused (see
    // slewToProhibition) or a stop overtook it.
    virtual bool slewToAsync(const MountTarget& target) = 0;
    // The same, with the handle of the Go-To started (its start and its
    // own end); empty when the target is refused.
    virtual std::shared_ptr<GoToHandle> startGoTo(const MountTarget& target) = 0;
    // Why a Go-To to the target would be refused now, empty when it would
    // start: outside the altitude range, or near the Sun without the user's
    // permission. A target that is not a number counts as out of range.
    virtual Nullable<SlewToProhibition_::E> slewToProhibition(const MountTarget& target) = 0;
    virtual bool slewingTo() = 0;

    // One-shot and small commands.
    Q_INVOKABLE virtual void setShutterOpenAsync(bool open) = 0;
    Q_INVOKABLE virtual bool hasDualEncoders() = 0;
    Q_INVOKABLE virtual bool lastEnableDualEncoders() = 0;
    Q_INVOKABLE virtual void setEnableDualEncodersAsync(bool on) = 0;
    Q_INVOKABLE virtual bool hasPolarScopeLED() = 0;
    // From the pages: sends the speed and, once the mount took it, keeps it
    // as the axis's guiding speed.
    Q_INVOKABLE virtual void setGuidingSpeed(bool isAxis1, Telk::GuidingSpeed_::E value) = 0;
    // The table speed nearest to `radPerSec`; false when the mount refused it.
    virtual bool setGuidingSpeed(AXISID axis, double radPerSec) = 0;
    virtual double getGuidingSpeed(AXISID axis) = 0;
    Q_INVOKABLE virtual void setPolarLEDBrightness(double value) = 0;
    virtual double speedFineAdjustmentPrecision() = 0;

    // Auto-home.
    virtual bool supportsAutoHome() = 0;
    virtual bool duringAutoHome() = 0;
    Q_INVOKABLE virtual void autoHomeAsync(double decOffsetRad) = 0;

    // Periodic-error correction in the controller.
    virtual bool supportsPpec() = 0;
    virtual bool lastPpecTraining() = 0;
    Q_INVOKABLE virtual void updatePpecTrainingAsync() = 0;
    Q_INVOKABLE virtual void setPpecTrainingAsync(bool on) = 0;
    virtual bool lastPpecPlayback() = 0;
    Q_INVOKABLE virtual void updatePpecPlaybackAsync() = 0;
    Q_INVOKABLE virtual void setPpecPlaybackAsync(bool on) = 0;
    virtual double pePeriodSec() = 0;

    // Park and the saved park ("hibernate") position.
    virtual bool parked() = 0;
    Q_INVOKABLE virtual void setParkPositionAsync() = 0;
    // A park is a stop of both axes, counted once, when it is asked. This
    // form is for a park whose stop its asker counted then (a server, as
    // the request arrives, before it takes the arrival's moment): it counts
    // nothing more, and is refused, false and nothing done, when a stop
    // came since. The pages' form below counts the stop itself.
    virtual bool parkAsync() = 0;
    Q_INVOKABLE virtual void parkAsync(bool atHome) = 0;
    Q_INVOKABLE virtual void unparkAsync() = 0;
    virtual CmdRet unpark() = 0;

    virtual FlippingMode_::E flippingMode() = 0;
    virtual void setFlippingMode(FlippingMode_::E mode) = 0;

    // Guiding.
    // False when a stop overtook the pulse.
    virtual bool pulseGuideAxisAsync(AXISID axis, bool positive, int durationMs) = 0;
    virtual bool duringPulseGuide() = 0;

    // Trail points.
    virtual bool canTrackTrailPoints() = 0;
    virtual void setTestRunCountDown_Microsec(Nullable<std::uint32_t> delay) = 0;
    // False when the trail is refused (it cannot be followed, or a point
    // lies near the Sun without the user's permission).
    virtual bool trackTrailPointsAsync(TrailPointsParam&& param) = 0;
    // Stops the trail: a stop of both axes whatever runs (also while the
    // trail has not started); the axes are stopped when a trail runs.
    virtual void stopTrailPointsAsync() = 0;
    virtual CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& offset) = 0;
    virtual bool trailPointsTracking() = 0;
    virtual Nullable<TrailPointsTaskInfo> trailPointsTaskInfo() = 0;
    virtual CmdResp<std::int64_t> getMountClock() = 0;
    virtual CmdRet setMountClock() = 0;

    // Side of pier (equatorial mounts); the reads block on the link.
    virtual SideOfPier destinationSideOfPier(const U_ASTRO_COORD& rdJNow) = 0;
    virtual CmdResp<SideOfPier> sideOfPier() = 0;
    virtual CmdRet setSideOfPier(SideOfPier side) = 0;

    // Camera auto-alignment.
    virtual void autoAlignAsync(unsigned count) = 0;
    virtual bool duringAutoAlign() = 0;

    // The pages' forms of the two above (axis 0 or 1; another is ignored).
    Q_INVOKABLE void slewAxisAsync_q(int axis, double speedRadPerSec)
    {
        if (axis == AXIS1 || axis == AXIS2)
            slewAxisAsync(static_cast<AXISID>(axis), speedRadPerSec);
    }
    Q_INVOKABLE void stopAxisAsync_q(int axis)
    {
        if (axis == AXIS1 || axis == AXIS2)
            stopAxisAsync(static_cast<AXISID>(axis));
    }

    // The pages' form of lastMountAxis: [axis 1, axis 2] in degrees.
    Q_INVOKABLE QVariantList lastMountAxisDeg_q()
    {
        const U_ASTRO_COORD a = lastMountAxis();
        constexpr double kDegPerRad = 57.29577951308232;
        return {a.coord1 * kDegPerRad, a.coord2 * kDegPerRad};
    }

    QVariant trailPointsTaskInfo_q()
    {
        const Nullable<TrailPointsTaskInfo> info = trailPointsTaskInfo();
        return info ? QVariant::fromValue(info.value()) : QVariant();
    }

    // After every application of the tracking settings.
    CallbackList<void()> trackingListeners;
    // After a manual slew set a direction, and after a successful Go-To.
    CallbackList<void()> slewDirectionListeners;
    // When a Go-To starts, moves on and ends.
    CallbackList<void()> slewToStateListeners;
    // Once when a Go-To ends, with its result; each callback then removed.
    // Whichever Go-To ends first is heard, also one that a later Go-To
    // replaced: to hear the end of one's own Go-To, use its handle.
    CallbackList<void(CmdRet)> slewToDoneListeners;

signals:
    void realTrackingChanged();
    void duringAutoHomeChanged();
    void lastPpecTrainingChanged();
    void lastPpecPlaybackChanged();
    void parkChanged();
    void flippingModeChanged();
    void trailPointsTaskChanged();
    void positionChanged();
    void alignmentChanged_q();
    // A trail run's progress, with the run's id; emitted on the mount's own
    // thread (the task reports it on its own, and it is posted over), in
    // the order reported.
    void trailPointsProgress(Telk::TrailPointsProgress progress);
    void duringAutoAlignChanged();
    void trackingChanged_q();
    void slewToStateChanged_q();
    // The motor controller stopped answering or restarted: the mount has
    // ended its motions and the session should end; controllerLossMessage
    // says why. The mount tells no one itself. Emitted once, on the thread
    // that found it.
    void controllerLost();
    // controllerAnswering() changed; emitted on the thread that changed it.
    void controllerAnsweringChanged();
};

}  // namespace Telk
