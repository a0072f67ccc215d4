#pragma once

// A mount object for the procedures, the pages' models and the servers:
// every call is recorded by name in order, the state the callers read is
// set by the test, and Go-Tos run as the real mount runs them, on a thread
// of their own. A Go-To started while another runs ends the other with
// Cancel before it starts; finishGoTo() ends the running one with a given
// result. Each end clears the running target, raises the state listeners,
// ends that Go-To's handle and then, once, the completion list, like the
// real mount; a Go-To still running when the fake goes ends with Cancel.
//
// Put it behind a WritableMountConnection (the real holder), which relays
// its position and Go-To changes to the pages' thread.

#include <condition_variable>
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

    // Every call of an operation, in order, as "name(arguments)".
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    // The calls whose names begin with prefix.
    std::vector<std::string> callsOf(const std::string& prefix)
    {
        std::vector<std::string> out;
        for (const std::string& c : calls()) {
            if (c.rfind(prefix, 0) == 0)
                out.push_back(c);
        }
        return out;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.clear();
        slews_.clear();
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
    // Reports a new position, as the mount does from its own threads.
    void reportPosition(const U_ASTRO_COORD& axes, const U_ASTRO_COORD& hdObsv)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastMountAxis_ = axes;
            lastHDObsv_ = hdObsv;
        }
        post([this] { emit positionChanged(); });
        drain();
    }
    // As a manual slew or an arrival of the real mount: the last direction
    // of each axis, then the slew-direction listeners.
    void setLastSlewDirections(bool axis1Positive, bool axis2Positive)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            lastPositive_[0] = axis1Positive;
            lastPositive_[1] = axis2Positive;
        }
        slewDirectionListeners();
    }

    // What the callers read.
    std::mutex mutex_;
    bool acceptGoTo = true;
    CmdRet syncResult = CmdRetType_::Ok;
    MountMode_::E mode = MountMode_::EQ;
    int mcVersionValue = 0x0B0203;
    bool tracking = false;
    Nullable<TrackingRate> rate = TrackingRate::Sidereal;
    Nullable<MountTarget> pointAndTrack;
    Nullable<double> remainingAngle;
    U_ASTRO_COORD lastMountAxis_{0.0, 0.0};
    U_ASTRO_COORD lastHDObsv_{0.0, 0.5};
    int manualDirection_[2] = {0, 0};
    bool lastPositive_[2] = {true, true};
    bool periodicRead_ = false;

    // -------------------------------------------------------------- IMount

    std::shared_ptr<IAlignment> alignment() override { return nullptr; }
    CmdRet connect() override { return record("connect()"), CmdRetType_::Ok; }
    MountMode_::E mountMode() override { return locked(mode); }
    int mcVersion(AXISID axis) override { return record(fmt::format("mcVersion({})", int(axis))), locked(mcVersionValue); }

    U_ASTRO_COORD lastMountAxis() override { return locked(lastMountAxis_); }
    U_ASTRO_COORD lastHDObsv() override { return locked(lastHDObsv_); }
    U_ASTRO_COORD lastRDJNow() override { return {0.0, 0.0}; }
    CmdResp<U_ASTRO_COORD> readMountAxis() override { return CmdResp<U_ASTRO_COORD>::ok(lastMountAxis()); }
    CmdResp<U_ASTRO_COORD> readHDObsv() override { return CmdResp<U_ASTRO_COORD>::ok(lastHDObsv()); }
    CmdResp<U_ASTRO_COORD> readRDJNow() override { return CmdResp<U_ASTRO_COORD>::ok(lastRDJNow()); }

    bool periodicPositionRead() override { return locked(periodicRead_); }
    void setPeriodicPositionRead(bool on) override
    {
        record(fmt::format("setPeriodicPositionRead({})", on));
        std::lock_guard<std::mutex> lock(mutex_);
        periodicRead_ = on;
    }

    CmdRet writeMountAxis(const U_ASTRO_COORD&) override { return record("writeMountAxis()"), CmdRetType_::Ok; }
    CmdRet writeMountAxis(AXISID, double) override { return record("writeMountAxis()"), CmdRetType_::Ok; }
    CmdRet writeHDObsv(const U_ASTRO_COORD&) override { return record("writeHDObsv()"), CmdRetType_::Ok; }

    CmdRet syncTo(const AstroCoord& coord, const std::string& name) override
    {
        record(fmt::format("syncTo({},{},{},{})", name, coord.coord.coord1, coord.coord.coord2, int(coord.type)));
        return locked(syncResult);
    }

    bool realTracking() override { return locked(tracking); }
    bool trackingEnabled() override { return locked(tracking); }
    void setTrackingEnabled(bool on) override
    {
        record(fmt::format("setTrackingEnabled({})", on));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tracking = on;
        }
        trackingListeners();
        emit trackingChanged_q();
    }
    Nullable<TrackingRate> trackingRate() override { return locked(rate); }
    void setTrackingRate(TrackingRate r) override
    {
        record(fmt::format("setTrackingRate({})", int(r)));
        std::lock_guard<std::mutex> lock(mutex_);
        rate = r;
        pointAndTrack.reset();
    }
    bool pointAndTrackAvailable() override { return true; }
    Nullable<MountTarget> pointAndTrackTarget() override { return locked(pointAndTrack); }
    void setPointAndTrackTarget(const MountTarget& target) override
    {
        record(fmt::format("setPointAndTrackTarget({},{})", target.name, int(target.trackingRate)));
        std::lock_guard<std::mutex> lock(mutex_);
        pointAndTrack = target;
        rate.reset();
    }

    void abortSlewAsync() override
    {
        record("abortSlewAsync()");
        post([this] { endGoTo(CmdRetType_::Cancel); });
    }
    void stopAxisAsync(AXISID axis) override { record(fmt::format("stopAxisAsync({})", int(axis))); }
    void slewAxisAsync(AXISID axis, double speed) override
    {
        record(fmt::format("slewAxisAsync({},{:.6e})", int(axis), speed));
        const int dir = speed > 0 ? 1 : (speed < 0 ? -1 : 0);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            slews_.push_back({static_cast<int>(axis), speed});
            manualDirection_[axis] = dir;
            if (dir != 0)
                lastPositive_[axis] = dir > 0;
        }
        if (dir != 0)
            slewDirectionListeners();
    }
    void moveAxis(AXISID axis, double speed) override { record(fmt::format("moveAxis({},{})", int(axis), speed)); }
    int manualSlewDirection(AXISID axis) override { return locked(manualDirection_[axis]); }
    bool lastSlewDirectionPositive(AXISID axis) override { return locked(lastPositive_[axis]); }
    Nullable<MountTarget> slewToTarget() override { return locked(running_); }
    Nullable<double> slewToRemainingAngle() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_ ? remainingAngle : Nullable<double>();
    }
    bool slewToAsync(const MountTarget& target) override { return startGoTo(target) != nullptr; }
    std::shared_ptr<GoToHandle> startGoTo(const MountTarget& target) override
    {
        record(fmt::format("slewToAsync({})", target.name));
        std::shared_ptr<GoToHandle> goTo;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!acceptGoTo)
                return nullptr;
            goTo = std::make_shared<GoToHandle>(++goTos_, target);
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
    Nullable<SlewToProhibition_::E> slewToProhibition(const MountTarget&) override { return {}; }
    bool slewingTo() override { return locked(running_).hasValue(); }

    void setShutterOpenAsync(bool) override {}
    bool hasDualEncoders() override { return false; }
    bool lastEnableDualEncoders() override { return false; }
    void setEnableDualEncodersAsync(bool) override {}
    bool hasPolarScopeLED() override { return false; }
    void setGuidingSpeed(bool, GuidingSpeed_::E) override {}
    bool setGuidingSpeed(AXISID, double) override { return true; }
    double getGuidingSpeed(AXISID) override { return 0.0; }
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
    bool parked() override { return false; }
    void setParkPositionAsync() override {}
    void parkAsync() override {}
    void parkAsync(bool) override {}
    void unparkAsync() override {}
    CmdRet unpark() override { return CmdRetType_::Ok; }
    FlippingMode_::E flippingMode() override { return FlippingMode_::Auto; }
    void setFlippingMode(FlippingMode_::E) override {}
    void pulseGuideAxisAsync(AXISID, bool, int) override {}
    bool duringPulseGuide() override { return false; }
    bool canTrackTrailPoints() override { return false; }
    void setTestRunCountDown_Microsec(Nullable<std::uint32_t>) override {}
    bool trackTrailPointsAsync(TrailPointsParam&&) override { return false; }
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD&) override { return CmdRet(CmdRetType_::Other); }
    bool trailPointsTracking() override { return false; }
    Nullable<TrailPointsTaskInfo> trailPointsTaskInfo() override { return {}; }
    CmdResp<std::int64_t> getMountClock() override { return CmdRet(CmdRetType_::Other); }
    CmdRet setMountClock() override { return CmdRet(CmdRetType_::Other); }
    SideOfPier destinationSideOfPier(const U_ASTRO_COORD&) override { return SideOfPier_0; }
    CmdResp<SideOfPier> sideOfPier() override { return CmdResp<SideOfPier>::ok(SideOfPier_0); }
    CmdRet setSideOfPier(SideOfPier) override { return CmdRetType_::Ok; }
    void autoAlignAsync(unsigned) override {}
    bool duringAutoAlign() override { return false; }

private:
    template <class T>
    T locked(const T& v)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return v;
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

    std::vector<std::string> calls_;
    std::vector<Slew> slews_;
    Nullable<MountTarget> running_;
    std::shared_ptr<GoToHandle> runningGoTo_;
    std::uint64_t goTos_ = 0;

    std::mutex jobsMutex_;
    std::condition_variable jobsCv_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace Telk::MountTest
