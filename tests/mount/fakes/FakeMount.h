#pragma once

// A mount object for everything built on the mount (catalogues, procedures,
// pages' models, servers): every command is recorded by name in order, as
// "name(arguments)", from whatever thread it comes; the state the callers
// read and the outcomes of the commands are set by the test (`with`); and
// Go-Tos run as the real mount runs them, on a thread of their own. A Go-To
// started while another runs ends the other with Cancel before it starts;
// finishGoTo() ends the running one with a given result. Each end clears
// the running target, raises the state listeners, ends that Go-To's handle
// and then, once, the completion list, like the real mount; a Go-To still
// running when the fake goes ends with Cancel. Reads are answered, not
// recorded.
//
// Put it behind a WritableMountConnection (the real holder), which relays
// its position and Go-To changes to the pages' thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "mount/object/IMount.h"

namespace Telk::MountTest {

class FakeMount : public IMount {
public:
    // What the callers read and what the commands answer; the test changes
    // it through `with`, under the fake's lock.
    struct State {
        MountMode_::E mode = MountMode_::EQ;
        int mcVersion = 0x0B0203;

        // Where the mount last was; the reads answer it, or fail with the
        // result given here when it is not Ok.
        U_ASTRO_COORD lastMountAxis{0.0, 0.0};
        U_ASTRO_COORD lastHDObsv{0.0, 0.5};
        CmdRet mountAxisRead = CmdRetType_::Ok;
        CmdRet hdObsvRead = CmdRetType_::Ok;
        bool periodicRead = false;

        bool tracking = false;
        Nullable<TrackingRate> trackingRate = TrackingRate::Sidereal;
        bool pointAndTrackAvailable = true;
        Nullable<MountTarget> pointAndTrack;

        // Manual slews: the direction of each axis now and its last one.
        int manualDirection[2] = {0, 0};
        bool lastPositive[2] = {true, true};

        // Go-Tos: refused when not accepted or prohibited. Accepted ones
        // start on the Go-To thread; with goToStarts false they wait until
        // the test starts their handle itself (and never count as running).
        bool acceptGoTo = true;
        Nullable<SlewToProhibition_::E> prohibition;
        bool goToStarts = true;
        Nullable<double> remainingAngle;
        CmdRet syncRet = CmdRetType_::Ok;
        // Set: the pointing model refuses every sync (answered Other).
        AlignOutcome_::E syncRefusal = AlignOutcome_::Ok;

        bool parked = false;
        CmdResp<SideOfPier> side = CmdResp<SideOfPier>::ok(SideOfPier_1);
        CmdRet setSideRet = CmdRetType_::Ok;
        double guidingSpeed[2] = {3.6e-5, 1.8e-5};
        bool acceptGuidingSpeed = true;
        bool pulseGuiding = false;

        bool canTrackTrails = true;
        bool acceptTrail = true;
        bool trailTracking = false;
        Nullable<TrailPointsTaskInfo> trailInfo;
        CmdResp<U_ASTRO_COORD> offset = CmdResp<U_ASTRO_COORD>::ok({0.01, -0.02});
        CmdResp<std::int64_t> clock = CmdResp<std::int64_t>::ok(123456789012LL);
        CmdRet setClockRet = CmdRetType_::Ok;

        // Whether the controller answers (setAnswering tells the listeners).
        bool answering = true;
        // Set once the controller is lost (loseController).
        const char* lossMessage = nullptr;
    };

    FakeMount() : worker_([this] { work(); }) {}
    ~FakeMount() override
    {
        {
            std::lock_guard<std::mutex> lock(jobsMutex_);
            stopping_ = true;
        }
        jobsCv_.notify_all();
        worker_.join();
        if (runningGoTo_)
            runningGoTo_->markEnded(CmdRetType_::Cancel);
    }

    // ------------------------------------------------------------ the test

    template <typename F>
    void with(F f)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        f(state_);
    }
    // The reads answer these positions; an empty one fails with Timeout.
    void answerReads(Nullable<U_ASTRO_COORD> hdObsv, Nullable<U_ASTRO_COORD> axes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_.hdObsvRead = hdObsv ? CmdRetType_::Ok : CmdRetType_::Timeout;
        state_.lastHDObsv = hdObsv.valueOr(U_ASTRO_COORD{});
        state_.mountAxisRead = axes ? CmdRetType_::Ok : CmdRetType_::Timeout;
        state_.lastMountAxis = axes.valueOr(U_ASTRO_COORD{});
    }

    // Every command, in order, as "name(arguments)".
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    // The commands whose names begin with prefix.
    std::vector<std::string> callsOf(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& c : calls()) {
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        }
        return out;
    }
    // Forgets the commands so far, with the slews, targets and trails.
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
        slews_.clear();
        targets_.clear();
        trails_.clear();
    }
    // The manual slews asked for, in order: axis and speed (rad/s).
    struct Slew {
        int axis;
        double speed;
    };
    std::vector<Slew> slews()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return slews_;
    }
    // Every Go-To target asked for, refused ones too, in order.
    std::vector<MountTarget> targets()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }
    // The Go-Tos accepted, in order.
    std::vector<std::shared_ptr<GoToHandle>> goTos()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return goTos_;
    }
    // The trails handed over, in order.
    std::vector<TrailPointsParam> trails()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trails_;
    }
    // How many times the axes or the position were read.
    int reads()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_;
    }

    // Ends the running Go-To with `result` on the Go-To thread and waits
    // until its completion callbacks have run. No Go-To running: nothing.
    void finishGoTo(CmdRet result)
    {
        post([this, result] { endGoTo(result); });
        drain();
    }
    // Waits until the Go-To thread has done everything asked of it so far.
    void drain()
    {
        std::unique_lock<std::mutex> lock(jobsMutex_);
        jobsCv_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }
    // The controller falls silent or answers again, as the mount hears it
    // on its own threads.
    void setAnswering(bool answering)
    {
        with([&](State& s) { s.answering = answering; });
        post([this] { emit controllerAnsweringChanged(); });
        drain();
    }
    // The controller is lost for good, as the mount finds it on its own
    // threads: it no longer answers, the running Go-To ends (Timeout) and
    // only then controllerLost is emitted.
    void loseController(const char* message)
    {
        with([&](State& s) {
            s.answering = false;
            s.lossMessage = message;
        });
        post([this] {
            endGoTo(CmdRetType_::Timeout);
            emit controllerLost();
        });
        drain();
    }
    // Reports a new position, as the mount does from its own threads.
    void reportPosition(const U_ASTRO_COORD& axes, const U_ASTRO_COORD& hdObsv)
    {
        with([&](State& s) {
            s.lastMountAxis = axes;
            s.lastHDObsv = hdObsv;
        });
        post([this] { emit positionChanged(); });
        drain();
    }
    // As a manual slew or an arrival of the real mount: the last direction
    // of each axis, then the slew-direction listeners.
    void setLastSlewDirections(bool axis1Positive, bool axis2Positive)
    {
        with([&](State& s) {
            s.lastPositive[0] = axis1Positive;
            s.lastPositive[1] = axis2Positive;
        });
        slewDirectionListeners();
    }

    // -------------------------------------------------------------- IMount

    std::shared_ptr<IAlignment> alignment() override { return nullptr; }
    CmdRet connect() override { return record("connect()"), CmdRetType_::Ok; }
    void cancelConnect() override { record("cancelConnect()"); }
    bool letGo(const LetGoBound&) override { return record("letGo()"), true; }
    MountMode_::E mountMode() override { return get(&State::mode); }
    int mcVersion(AXISID) override { return get(&State::mcVersion); }

    U_ASTRO_COORD lastMountAxis() override { return get(&State::lastMountAxis); }
    U_ASTRO_COORD lastHDObsv() override { return get(&State::lastHDObsv); }
    U_ASTRO_COORD lastRDJNow() override { return {0.0, 0.0}; }
    CmdResp<U_ASTRO_COORD> readMountAxis() override { return read(&State::lastMountAxis, &State::mountAxisRead); }
    CmdResp<U_ASTRO_COORD> readHDObsv() override { return read(&State::lastHDObsv, &State::hdObsvRead); }
    CmdResp<U_ASTRO_COORD> readRDJNow() override { return CmdResp<U_ASTRO_COORD>::ok(lastRDJNow()); }

    bool controllerAnswering() override { return get(&State::answering); }
    bool controllerGone() override { return get(&State::lossMessage) != nullptr; }
    const char* controllerLossMessage() override { return get(&State::lossMessage); }
    bool periodicPositionRead() override { return get(&State::periodicRead); }
    void setPeriodicPositionRead(bool on) override
    {
        record(fmt::format("setPeriodicPositionRead({})", on));
        with([&](State& s) { s.periodicRead = on; });
    }

    CmdRet writeMountAxis(const U_ASTRO_COORD&) override { return record("writeMountAxis()"), CmdRetType_::Ok; }
    CmdRet writeMountAxis(AXISID, double) override { return record("writeMountAxis()"), CmdRetType_::Ok; }
    CmdRet writeHDObsv(const U_ASTRO_COORD&) override { return record("writeHDObsv()"), CmdRetType_::Ok; }

    CmdRet syncTo(const AstroCoord& coord, const std::string& name) override { return syncToResult(coord, name).ret; }
    SyncResult syncToResult(const AstroCoord& coord, const std::string& name) override
    {
        record(fmt::format("syncTo({},{},{:.6f},{:.6f})", name, int(coord.type), coord.coord.coord1,
                           coord.coord.coord2));
        const AlignOutcome_::E refusal = get(&State::syncRefusal);
        if (refusal != AlignOutcome_::Ok)
            return {CmdRetType_::Other, refusal};
        return {get(&State::syncRet)};
    }

    bool realTracking() override { return get(&State::tracking); }
    bool trackingEnabled() override { return get(&State::tracking); }
    void setTrackingEnabled(bool on) override
    {
        record(fmt::format("setTrackingEnabled({})", on));
        with([&](State& s) { s.tracking = on; });
        trackingListeners();
        emit trackingChanged_q();
    }
    Nullable<TrackingRate> trackingRate() override { return get(&State::trackingRate); }
    void setTrackingRate(TrackingRate r) override
    {
        record(fmt::format("setTrackingRate({})", int(r)));
        with([&](State& s) {
            s.trackingRate = r;
            s.pointAndTrack.reset();
        });
    }
    bool pointAndTrackAvailable() override { return get(&State::pointAndTrackAvailable); }
    Nullable<MountTarget> pointAndTrackTarget() override { return get(&State::pointAndTrack); }
    void setPointAndTrackTarget(const MountTarget& target) override
    {
        record(fmt::format("setPointAndTrackTarget({},{})", target.name, int(target.trackingRate)));
        with([&](State& s) {
            s.pointAndTrack = target;
            s.trackingRate.reset();
        });
    }

    // Stops are counted as the mount counts them, and a motion a stop
    // overtook is refused as the mount refuses it (not recorded).
    MotionGate& motionGate() override { return gate_; }
    void abortSlewAsync() override
    {
        gate_.stop(MotionGate::Axes::both());
        record("abortSlewAsync()");
        post([this] { endGoTo(CmdRetType_::Cancel); });
    }
    void stopAxisAsync(AXISID axis) override
    {
        gate_.stop(MotionGate::Axes::only(axis));
        record(fmt::format("stopAxisAsync({})", int(axis)));
    }
    bool slewAxisAsync(AXISID axis, double speed) override
    {
        if (speed == 0)
            gate_.stop(MotionGate::Axes::only(axis));
        else if (!gatePasses(MotionGate::Axes::only(axis)))
            return false;
        record(fmt::format("slewAxisAsync({},{:.6e})", int(axis), speed));
        const int dir = speed > 0 ? 1 : (speed < 0 ? -1 : 0);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slews_.push_back({static_cast<int>(axis), speed});
            state_.manualDirection[axis] = dir;
            if (dir != 0)
                state_.lastPositive[axis] = dir > 0;
        }
        if (dir != 0)
            slewDirectionListeners();
        return true;
    }
    bool moveAxis(AXISID axis, double speed) override
    {
        if (speed == 0)
            gate_.stop(MotionGate::Axes::only(axis));
        else if (!gatePasses(MotionGate::Axes::only(axis)))
            return false;
        record(fmt::format("moveAxis({},{:.6f})", int(axis), speed));
        return true;
    }
    int manualSlewDirection(AXISID axis) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return state_.manualDirection[axis];
    }
    bool lastSlewDirectionPositive(AXISID axis) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return state_.lastPositive[axis];
    }
    Nullable<MountTarget> slewToTarget() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }
    Nullable<double> slewToRemainingAngle() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_ ? state_.remainingAngle : Nullable<double>();
    }
    bool slewToAsync(const MountTarget& target) override { return startGoTo(target) != nullptr; }
    std::shared_ptr<GoToHandle> startGoTo(const MountTarget& target) override
    {
        if (!gatePasses(MotionGate::Axes::both()))
            return nullptr;
        record(fmt::format("slewToAsync({})", target.name));
        std::shared_ptr<GoToHandle> goTo;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            targets_.push_back(target);
            if (!state_.acceptGoTo || state_.prohibition)
                return nullptr;
            goTo = std::make_shared<GoToHandle>(goTos_.size() + 1, target);
            goTos_.push_back(goTo);
            if (!state_.goToStarts)
                return goTo;
        }
        post([this, goTo] {
            // The task manager lets the running Go-To end before the next.
            endGoTo(CmdRetType_::Cancel);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                running_ = goTo->target();
                runningGoTo_ = goTo;
            }
            slewToStateListeners();
            emit slewToStateChanged_q();
            goTo->markStarted();
        });
        return goTo;
    }
    Nullable<SlewToProhibition_::E> slewToProhibition(const MountTarget&) override
    {
        return get(&State::prohibition);
    }
    bool slewingTo() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_.hasValue();
    }

    void setShutterOpenAsync(bool open) override { record(fmt::format("setShutterOpenAsync({})", open)); }
    bool hasDualEncoders() override { return false; }
    bool lastEnableDualEncoders() override { return false; }
    void setEnableDualEncodersAsync(bool) override {}
    bool hasPolarScopeLED() override { return false; }
    void setGuidingSpeed(bool, GuidingSpeed_::E) override {}
    bool setGuidingSpeed(AXISID axis, double radPerSec) override
    {
        record(fmt::format("setGuidingSpeed({},{:.9f})", int(axis), radPerSec));
        return get(&State::acceptGuidingSpeed);
    }
    double getGuidingSpeed(AXISID axis) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return state_.guidingSpeed[axis];
    }
    void setPolarLEDBrightness(double) override {}
    double speedFineAdjustmentPrecision() override { return 0.0; }
    bool supportsAutoHome() override { return false; }
    bool duringAutoHome() override { return false; }
    void autoHomeAsync(double) override {}
    bool supportsPpec() override { return false; }
    bool lastPpecTraining() override { return false; }
    void updatePpecTrainingAsync() override {}
    void setPpecTrainingAsync(bool) override {}
    bool lastPpecPlayback() override { return false; }
    void updatePpecPlaybackAsync() override {}
    void setPpecPlaybackAsync(bool on) override { record(fmt::format("setPpecPlaybackAsync({})", on)); }
    double pePeriodSec() override { return 0.0; }

    bool parked() override { return get(&State::parked); }
    void setParkPositionAsync() override { record("setParkPositionAsync()"); }
    // Its stop was counted as it arrived (by the server), as the mount
    // takes it.
    bool parkAsync() override
    {
        if (!gatePasses(MotionGate::Axes::both()))
            return false;
        record("parkAsync()");
        return true;
    }
    void parkAsync(bool atHome) override
    {
        gate_.stop(MotionGate::Axes::both());
        record(fmt::format("parkAsync({})", atHome));
    }
    void unparkAsync() override { record("unparkAsync()"); }
    CmdRet unpark() override { return record("unpark()"), CmdRetType_::Ok; }
    FlippingMode_::E flippingMode() override { return FlippingMode_::Auto; }
    void setFlippingMode(FlippingMode_::E) override {}

    bool pulseGuideAxisAsync(AXISID axis, bool positive, int durationMs) override
    {
        if (!gatePasses(MotionGate::Axes::only(axis)))
            return false;
        record(fmt::format("pulseGuideAxisAsync({},{},{})", int(axis), positive, durationMs));
        return true;
    }
    bool duringPulseGuide() override { return get(&State::pulseGuiding); }

    bool canTrackTrailPoints() override { return get(&State::canTrackTrails); }
    void setTestRunCountDown_Microsec(Nullable<std::uint32_t> delay) override
    {
        record(fmt::format("setTestRunCountDown_Microsec({})", delay.valueOr(0)));
    }
    bool trackTrailPointsAsync(TrailPointsParam&& param) override
    {
        if (!gatePasses(MotionGate::Axes::both()))
            return false;
        record(fmt::format("trackTrailPointsAsync({},{})", param.name, param.points.size()));
        std::lock_guard<std::mutex> lock(mutex_);
        trails_.push_back(std::move(param));
        return state_.acceptTrail;
    }
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& o) override
    {
        record(fmt::format("addTrailPointsOffset({:.9f},{:.9f})", o.coord1, o.coord2));
        return get(&State::offset);
    }
    bool trailPointsTracking() override { return get(&State::trailTracking); }
    void stopTrailPointsAsync() override
    {
        gate_.stop(MotionGate::Axes::both());
        record("stopTrailPointsAsync()");
    }
    Nullable<TrailPointsTaskInfo> trailPointsTaskInfo() override { return get(&State::trailInfo); }
    CmdResp<std::int64_t> getMountClock() override { return get(&State::clock); }
    CmdRet setMountClock() override { return record("setMountClock()"), get(&State::setClockRet); }

    SideOfPier destinationSideOfPier(const U_ASTRO_COORD&) override { return SideOfPier_0; }
    CmdResp<SideOfPier> sideOfPier() override { return get(&State::side); }
    CmdRet setSideOfPier(SideOfPier side) override
    {
        return record(fmt::format("setSideOfPier({})", int(side))), get(&State::setSideRet);
    }
    void autoAlignAsync(unsigned) override {}
    bool duringAutoAlign() override { return false; }

private:
    // Whether a motion of `axes` asked now may start: no stop overtook it.
    bool gatePasses(MotionGate::Axes axes)
    {
        const Nullable<MotionGate::Ask> ask = gate_.askNow(axes);
        return ask && !gate_.overtook(ask.value());
    }
    template <typename T>
    T get(T State::*field)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return state_.*field;
    }
    CmdResp<U_ASTRO_COORD> read(U_ASTRO_COORD State::*position, CmdRet State::*result)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++reads_;
        if (!(state_.*result).ok())
            return state_.*result;
        return CmdResp<U_ASTRO_COORD>::ok(state_.*position);
    }
    void record(std::string call)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.push_back(std::move(call));
    }

    // On the Go-To thread.
    void endGoTo(CmdRet result)
    {
        std::shared_ptr<GoToHandle> goTo;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!running_)
                return;
            running_.reset();
            goTo.swap(runningGoTo_);
        }
        slewToStateListeners();
        emit slewToStateChanged_q();
        if (goTo)
            goTo->markEnded(result);
        slewToDoneListeners.callOnce(result);
    }

    void post(std::function<void()> job)
    {
        {
            std::lock_guard<std::mutex> lock(jobsMutex_);
            jobs_.push_back(std::move(job));
        }
        jobsCv_.notify_all();
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(jobsMutex_);
        for (;;) {
            jobsCv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            jobsCv_.notify_all();
        }
    }

    std::mutex mutex_;
    MotionGate gate_;
    State state_;
    std::vector<std::string> calls_;
    std::vector<Slew> slews_;
    std::vector<MountTarget> targets_;
    std::vector<std::shared_ptr<GoToHandle>> goTos_;
    std::vector<TrailPointsParam> trails_;
    int reads_ = 0;
    Nullable<MountTarget> running_;
    std::shared_ptr<GoToHandle> runningGoTo_;

    std::mutex jobsMutex_;
    std::condition_variable jobsCv_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Telk::MountTest
