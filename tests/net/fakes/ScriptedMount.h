/*
 * A scripted IMount for tests. The test edits a State struct through `with` to decide what the
 * mount reports and whether commands succeed. Each command the mount receives is added, as one
 * formatted text line, to a log that the test reads with `calls`. One mutex guards the state, the
 * log, the handed-over trails and the accepted Go-Tos, so other threads can drive the mount while
 * the test inspects it. Queries either return a fixed value or copy a State field under that lock.
 * Go-To requests pass through slewToAsync, so they are logged and refused in the same way as plain
 * slews.
 */
#pragma once

#include <atomic>

// A mount object whose state and command outcomes the test sets, recording
// every operation it is asked for (from whatever thread) as a line of text.

#include <fmt/format.h>
#include <mutex>
#include <string>
#include <vector>

#include "mount/object/IMount.h"

namespace Telk::Test {

class ScriptedMount : public IMount {
public:
    // --- what the test sets (under the lock, through `with`) ---
    struct State {
        // Backs parked(), and no call here ever changes it: parkAsync and unparkAsync only log, so
        // the test sets this itself.
        bool parked = false;
        // Backs both realTracking() and trackingEnabled(). setTrackingEnabled only logs and leaves
        // this field unchanged.
        bool tracking = false;
        // Returned as is by trackingRate(). setTrackingRate only logs, so a test that wants a new
        // rate reported must set it here.
        Nullable<TrackingRate> trackingRate = TrackingRate::Sidereal;
        Nullable<MountTarget> pointAndTrack;
        MountMode_::E mode = MountMode_::EQ;
        // Returned by readHDObsv(). lastHDObsv() ignores this field and always returns an empty
        // coordinate.
        CmdResp<U_ASTRO_COORD> hdObsv = CmdResp<U_ASTRO_COORD>::ok({0.5, 0.25});
        CmdResp<SideOfPier> side = CmdResp<SideOfPier>::ok(SideOfPier_1);
        // Returned by setSideOfPier after it logs. The side that sideOfPier() reports stays
        // whatever `side` holds.
        CmdRet setSideRet = CmdRetType_::Ok;
        // Indexed by the AXISID value in getGuidingSpeed, so only axes 0 and 1 fall inside it.
        // setGuidingSpeed never writes here.
        double guidingSpeed[2] = {3.6e-5, 1.8e-5};
        bool acceptGuidingSpeed = true;
        bool pulseGuiding = false;
        // slewingTo() is true exactly while this holds a value. Accepting a slew or Go-To does not
        // set it.
        Nullable<MountTarget> slewTarget;
        // One entry per axis, read by manualSlewDirection with the AXISID as index. moveAxis and
        // slewAxisAsync leave it untouched.
        int manualDirection[2] = {0, 0};
        // slewToAsync and startGoTo succeed only while this is true and `prohibition` is empty.
        bool acceptSlew = true;
        // False: an accepted Go-To waits to start (for the axes) until the
        // test starts it.
        bool goToStarts = true;
        // Also returned, for every target, by slewToProhibition(). Any value here refuses every
        // slew.
        Nullable<SlewToProhibition_::E> prohibition;
        CmdRet syncRet = CmdRetType_::Ok;
        bool canTrackTrails = true;
        bool acceptTrail = true;
        bool trailTracking = false;
        Nullable<TrailPointsTaskInfo> trailInfo;
        // Returned by addTrailPointsOffset whatever offset is passed in.
        CmdResp<U_ASTRO_COORD> offset = CmdResp<U_ASTRO_COORD>::ok({0.01, -0.02});
        CmdResp<std::int64_t> clock = CmdResp<std::int64_t>::ok(123456789012LL);
        CmdRet setClockRet = CmdRetType_::Ok;
    };

    // Runs f on the state while holding the mutex. f must not call any other member here that
    // locks, because std::mutex is not recursive.
    template <typename F>
    void with(F f)
    {
        std::lock_guard<std::mutex> l(m_);
        f(s_);
    }
    // Returns a copy, so the test can go through it while other threads keep logging.
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> l(m_);
        return calls_;
    }
    void clearCalls()
    {
        std::lock_guard<std::mutex> l(m_);
        calls_.clear();
    }
    // The trails handed over, in order.
    std::vector<TrailPointsParam> trails()
    {
        std::lock_guard<std::mutex> l(m_);
        return trails_;
    }

    // --- reads ---
    std::shared_ptr<IAlignment> alignment() override { return nullptr; }
    CmdRet connect() override { return CmdRetType_::Ok; }
    MountMode_::E mountMode() override { return get(&State::mode); }
    int mcVersion(AXISID) override { return 0x030210; }
    U_ASTRO_COORD lastMountAxis() override { return {}; }
    U_ASTRO_COORD lastHDObsv() override { return {}; }
    U_ASTRO_COORD lastRDJNow() override { return {}; }
    CmdResp<U_ASTRO_COORD> readMountAxis() override { return CmdResp<U_ASTRO_COORD>::ok({}); }
    CmdResp<U_ASTRO_COORD> readHDObsv() override { return get(&State::hdObsv); }
    CmdResp<U_ASTRO_COORD> readRDJNow() override { return CmdResp<U_ASTRO_COORD>::ok({}); }
    bool periodicPositionRead() override { return false; }
    void setPeriodicPositionRead(bool) override {}
    CmdRet writeMountAxis(const U_ASTRO_COORD&) override { return CmdRetType_::Ok; }
    CmdRet writeMountAxis(AXISID, double) override { return CmdRetType_::Ok; }
    CmdRet writeHDObsv(const U_ASTRO_COORD&) override { return CmdRetType_::Ok; }

    // Logs the coordinate type as an int, both coordinates to six decimals and the name in quotes.
    // For example, type 1 at (0.5, 0.25) named M31 logs "syncTo 1 0.500000 0.250000 'M31'".
    CmdRet syncTo(const AstroCoord& coord, const std::string& name) override
    {
        log(fmt::format("syncTo {} {:.6f} {:.6f} '{}'", int(coord.type), coord.coord.coord1, coord.coord.coord2, name));
        return get(&State::syncRet);
    }

    bool realTracking() override { return get(&State::tracking); }
    bool trackingEnabled() override { return get(&State::tracking); }
    void setTrackingEnabled(bool on) override { log(fmt::format("setTrackingEnabled {}", on)); }
    Nullable<TrackingRate> trackingRate() override { return get(&State::trackingRate); }
    void setTrackingRate(TrackingRate rate) override { log(fmt::format("setTrackingRate {}", int(rate))); }
    bool pointAndTrackAvailable() override { return false; }
    Nullable<MountTarget> pointAndTrackTarget() override { return get(&State::pointAndTrack); }
    void setPointAndTrackTarget(const MountTarget&) override {}

    void abortSlewAsync() override { log("abortSlewAsync"); }
    void stopAxisAsync(AXISID axis) override { log(fmt::format("stopAxisAsync {}", int(axis))); }
    void slewAxisAsync(AXISID axis, double v) override { log(fmt::format("slewAxisAsync {} {:.6f}", int(axis), v)); }
    void moveAxis(AXISID axis, double v) override { log(fmt::format("moveAxis {} {:.6f}", int(axis), v)); }
    // The axis is used directly as an index into the two-element array.
    int manualSlewDirection(AXISID axis) override
    {
        std::lock_guard<std::mutex> l(m_);
        return s_.manualDirection[axis];
    }
    bool lastSlewDirectionPositive(AXISID) override { return true; }
    Nullable<MountTarget> slewToTarget() override { return get(&State::slewTarget); }
    Nullable<double> slewToRemainingAngle() override { return {}; }
    // Logs before it takes the lock, because log locks on its own. The request is therefore
    // recorded even when it is refused.
    bool slewToAsync(const MountTarget& t) override
    {
        log(fmt::format("slewToAsync '{}' {} {:.6f} {:.6f}", t.name, int(t.coord.type), t.coord.coord.coord1,
                        t.coord.coord.coord2));
        std::lock_guard<std::mutex> l(m_);
        return s_.acceptSlew && !s_.prohibition;
    }
    // An accepted Go-To starts at once (or when the test starts it) and
    // runs until the test ends it.
    std::shared_ptr<GoToHandle> startGoTo(const MountTarget& t) override
    {
        if (!slewToAsync(t))
            return nullptr;
        // The atomic increment hands out distinct ids even though it runs outside the mutex.
        auto goTo = std::make_shared<GoToHandle>(++goTos_, t);
        std::lock_guard<std::mutex> l(m_);
        goTos_list_.push_back(goTo);
        if (s_.goToStarts)
            goTo->markStarted();
        return goTo;
    }
    // The Go-Tos accepted so far, in order.
    std::vector<std::shared_ptr<GoToHandle>> goTos()
    {
        std::lock_guard<std::mutex> l(m_);
        return goTos_list_;
    }
    Nullable<SlewToProhibition_::E> slewToProhibition(const MountTarget&) override
    {
        return get(&State::prohibition);
    }
    bool slewingTo() override { return get(&State::slewTarget).hasValue(); }

    void setShutterOpenAsync(bool) override {}
    bool hasDualEncoders() override { return false; }
    bool lastEnableDualEncoders() override { return false; }
    void setEnableDualEncodersAsync(bool) override {}
    bool hasPolarScopeLED() override { return false; }
    void setGuidingSpeed(bool, Telk::GuidingSpeed_::E) override {}
    // Logs the speed to nine decimals but stores nothing, so getGuidingSpeed keeps returning the
    // scripted value.
    bool setGuidingSpeed(AXISID axis, double radPerSec) override
    {
        log(fmt::format("setGuidingSpeed {} {:.9f}", int(axis), radPerSec));
        return get(&State::acceptGuidingSpeed);
    }
    double getGuidingSpeed(AXISID axis) override
    {
        std::lock_guard<std::mutex> l(m_);
        return s_.guidingSpeed[axis];
    }
    void setPolarLEDBrightness(double) override {}
    double speedFineAdjustmentPrecision() override { return 0; }

    bool supportsAutoHome() override { return false; }
    bool duringAutoHome() override { return false; }
    void autoHomeAsync(double) override {}
    bool supportsPpec() override { return false; }
    bool lastPpecTraining() override { return false; }
    void updatePpecTrainingAsync() override {}
    void setPpecTrainingAsync(bool) override {}
    bool lastPpecPlayback() override { return false; }
    void updatePpecPlaybackAsync() override {}
    void setPpecPlaybackAsync(bool) override {}
    double pePeriodSec() override { return 0; }

    bool parked() override { return get(&State::parked); }
    void setParkPositionAsync() override { log("setParkPositionAsync"); }
    void parkAsync() override { log("parkAsync"); }
    void parkAsync(bool atHome) override { log(fmt::format("parkAsync {}", atHome)); }
    void unparkAsync() override { log("unparkAsync"); }
    CmdRet unpark() override
    {
        log("unpark");
        return CmdRetType_::Ok;
    }
    FlippingMode_::E flippingMode() override { return FlippingMode_::Auto; }
    void setFlippingMode(FlippingMode_::E) override {}

    void pulseGuideAxisAsync(AXISID axis, bool positive, int durationMs) override
    {
        log(fmt::format("pulseGuideAxisAsync {} {} {}", int(axis), positive, durationMs));
    }
    bool duringPulseGuide() override { return get(&State::pulseGuiding); }

    bool canTrackTrailPoints() override { return get(&State::canTrackTrails); }
    // An empty delay is logged as 0, the same as an explicit zero.
    void setTestRunCountDown_Microsec(Nullable<std::uint32_t> delay) override
    {
        log(fmt::format("setTestRunCountDown_Microsec {}", delay.valueOr(0)));
    }
    // The name and point count are logged before the move empties param. The parameter is kept in
    // trails_ even when acceptTrail refuses it.
    bool trackTrailPointsAsync(TrailPointsParam&& param) override
    {
        log(fmt::format("trackTrailPointsAsync '{}' {}", param.name, param.points.size()));
        std::lock_guard<std::mutex> l(m_);
        trails_.push_back(std::move(param));
        return s_.acceptTrail;
    }
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& o) override
    {
        log(fmt::format("addTrailPointsOffset {:.9f} {:.9f}", o.coord1, o.coord2));
        return get(&State::offset);
    }
    bool trailPointsTracking() override { return get(&State::trailTracking); }
    Nullable<TrailPointsTaskInfo> trailPointsTaskInfo() override { return get(&State::trailInfo); }
    CmdResp<std::int64_t> getMountClock() override { return get(&State::clock); }
    CmdRet setMountClock() override
    {
        log("setMountClock");
        return get(&State::setClockRet);
    }

    SideOfPier destinationSideOfPier(const U_ASTRO_COORD&) override { return SideOfPier_0; }
    CmdResp<SideOfPier> sideOfPier() override { return get(&State::side); }
    CmdRet setSideOfPier(SideOfPier side) override
    {
        log(fmt::format("setSideOfPier {}", int(side)));
        return get(&State::setSideRet);
    }

    void autoAlignAsync(unsigned) override {}
    bool duringAutoAlign() override { return false; }

private:
    // A pointer to a State member lets this one helper copy any field under the lock.
    template <typename T>
    T get(T State::*field)
    {
        std::lock_guard<std::mutex> l(m_);
        return s_.*field;
    }
    void log(std::string line)
    {
        std::lock_guard<std::mutex> l(m_);
        calls_.push_back(std::move(line));
    }

    // Guards s_, calls_, trails_ and goTos_list_. goTos_ is atomic and is read outside it.
    std::mutex m_;
    State s_;
    std::vector<std::string> calls_;
    std::vector<TrailPointsParam> trails_;
    std::atomic<std::uint64_t> goTos_{0};
    std::vector<std::shared_ptr<GoToHandle>> goTos_list_;
};

}  // namespace Telk::Test
