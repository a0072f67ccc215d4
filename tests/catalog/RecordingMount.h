/*
 * Stands in for the mount in catalogue tests. Go-To requests and shutter commands are appended to
 * lists that the test reads back. The two position reads return values the test scripts, or a
 * timeout when none is set. All shared state sits behind one mutex, so the test thread can script
 * and inspect while another thread drives the mount. Go-Tos are recorded whether or not they are
 * accepted, and acceptance depends only on the refusal reason, never on the target; the remaining
 * interface methods are inert stubs returning fixed values.
 */
#pragma once

// A mount for the catalogue's Go-To, position-read and shutter paths: it
// records the targets and shutter commands it is given, answers position
// reads as the test scripts them (from any thread), and refuses Go-Tos for
// the reason the test sets. Everything else does nothing. Put it into a
// WritableMountConnection, the holder the application uses.

#include <mutex>
#include <vector>

#include "mount/object/IMount.h"

namespace catalogtest {

class RecordingMount : public Telk::IMount {
public:
    using Coord = Telk::U_ASTRO_COORD;
    using Resp = Telk::CmdResp<Coord>;

    // Position reads: the observed hour angle/declination, the axes; an
    // empty answer is a failed read.
    void answerReads(Telk::Nullable<Coord> hdObsv, Telk::Nullable<Coord> axes)
    {
        // answer() holds this same lock, so a read running on another thread sees either the
        // previous value or the new one, never a half-written one.
        std::lock_guard<std::mutex> lock(mutex_);
        hdObsv_ = hdObsv;
        axes_ = axes;
    }
    // Go-Tos are refused for this reason from now on (empty: accepted).
    void refuseFor(Telk::Nullable<Telk::SlewToProhibition_::E> why)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        refusal_ = why;
    }
    // Returns a copy taken under the lock, so the caller can inspect it while another thread keeps
    // appending; refused Go-Tos appear here too.
    std::vector<Telk::MountTarget> goTos()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return goTos_;
    }
    // A copy in call order: true means open, false means close.
    std::vector<bool> shutterCommands()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return shutter_;
    }
    // Counts every call to readHDObsv or readMountAxis, failed reads included.
    int reads()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return reads_;
    }

    Resp readHDObsv() override { return answer(hdObsv_); }
    Resp readMountAxis() override { return answer(axes_); }
    // Records the target before looking at the refusal, so a refused Go-To still shows in goTos();
    // returns true only when no refusal is set.
    bool slewToAsync(const Telk::MountTarget& target) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        goTos_.push_back(target);
        return !refusal_.hasValue();
    }
    // Reuses slewToAsync for recording and refusal, so a refused start returns null. The handle is
    // built from the number of Go-Tos recorded so far, refused ones included: a refusal followed
    // by an accepted start gives 2.
    std::shared_ptr<Telk::GoToHandle> startGoTo(const Telk::MountTarget& target) override
    {
        if (!slewToAsync(target))
            return nullptr;
        std::lock_guard<std::mutex> lock(mutex_);
        return std::make_shared<Telk::GoToHandle>(goTos_.size(), target);
    }
    // The argument is ignored, so every target gets the same reason, matching what slewToAsync
    // decides.
    Telk::Nullable<Telk::SlewToProhibition_::E> slewToProhibition(const Telk::MountTarget&) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return refusal_;
    }
    void setShutterOpenAsync(bool open) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        shutter_.push_back(open);
    }

    // ------------------------------------------------ not used by catalogues
    std::shared_ptr<Telk::IAlignment> alignment() override { return nullptr; }
    // In the stubs below, connect answers Ok, commands that would need a real mount answer
    // CmdRetType_::Other, and most state queries return empty, zero or false.
    Telk::CmdRet connect() override { return Telk::CmdRetType_::Ok; }
    Telk::MountMode_::E mountMode() override { return Telk::MountMode_::EQ; }
    int mcVersion(Telk::AXISID) override { return 0; }
    Coord lastMountAxis() override { return {}; }
    Coord lastHDObsv() override { return {}; }
    Coord lastRDJNow() override { return {}; }
    Resp readRDJNow() override { return Telk::CmdRet(Telk::CmdRetType_::Other); }
    bool periodicPositionRead() override { return false; }
    void setPeriodicPositionRead(bool) override {}
    Telk::CmdRet writeMountAxis(const Coord&) override { return Telk::CmdRetType_::Other; }
    Telk::CmdRet writeMountAxis(Telk::AXISID, double) override { return Telk::CmdRetType_::Other; }
    Telk::CmdRet writeHDObsv(const Coord&) override { return Telk::CmdRetType_::Other; }
    Telk::CmdRet syncTo(const Telk::AstroCoord&, const std::string&) override { return Telk::CmdRetType_::Other; }
    bool realTracking() override { return false; }
    bool trackingEnabled() override { return false; }
    void setTrackingEnabled(bool) override {}
    Telk::Nullable<Telk::TrackingRate> trackingRate() override { return {}; }
    void setTrackingRate(Telk::TrackingRate) override {}
    bool pointAndTrackAvailable() override { return false; }
    Telk::Nullable<Telk::MountTarget> pointAndTrackTarget() override { return {}; }
    void setPointAndTrackTarget(const Telk::MountTarget&) override {}
    void abortSlewAsync() override {}
    void stopAxisAsync(Telk::AXISID) override {}
    void slewAxisAsync(Telk::AXISID, double) override {}
    void moveAxis(Telk::AXISID, double) override {}
    int manualSlewDirection(Telk::AXISID) override { return 0; }
    bool lastSlewDirectionPositive(Telk::AXISID) override { return true; }
    Telk::Nullable<Telk::MountTarget> slewToTarget() override { return {}; }
    Telk::Nullable<double> slewToRemainingAngle() override { return {}; }
    bool slewingTo() override { return false; }
    bool hasDualEncoders() override { return false; }
    bool lastEnableDualEncoders() override { return false; }
    void setEnableDualEncodersAsync(bool) override {}
    bool hasPolarScopeLED() override { return false; }
    void setGuidingSpeed(bool, Telk::GuidingSpeed_::E) override {}
    bool setGuidingSpeed(Telk::AXISID, double) override { return false; }
    double getGuidingSpeed(Telk::AXISID) override { return 0.0; }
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
    void setPpecPlaybackAsync(bool) override {}
    double pePeriodSec() override { return 0.0; }
    bool parked() override { return false; }
    void setParkPositionAsync() override {}
    void parkAsync() override {}
    void parkAsync(bool) override {}
    void unparkAsync() override {}
    Telk::CmdRet unpark() override { return Telk::CmdRetType_::Other; }
    Telk::FlippingMode_::E flippingMode() override { return Telk::FlippingMode_::Auto; }
    void setFlippingMode(Telk::FlippingMode_::E) override {}
    void pulseGuideAxisAsync(Telk::AXISID, bool, int) override {}
    bool duringPulseGuide() override { return false; }
    bool canTrackTrailPoints() override { return false; }
    void setTestRunCountDown_Microsec(Telk::Nullable<std::uint32_t>) override {}
    bool trackTrailPointsAsync(Telk::TrailPointsParam&&) override { return false; }
    Resp addTrailPointsOffset(const Coord&) override { return Telk::CmdRet(Telk::CmdRetType_::Other); }
    bool trailPointsTracking() override { return false; }
    Telk::Nullable<Telk::TrailPointsTaskInfo> trailPointsTaskInfo() override { return {}; }
    Telk::CmdResp<std::int64_t> getMountClock() override { return Telk::CmdRet(Telk::CmdRetType_::Other); }
    Telk::CmdRet setMountClock() override { return Telk::CmdRetType_::Other; }
    Telk::SideOfPier destinationSideOfPier(const Coord&) override { return Telk::SideOfPier_0; }
    Telk::CmdResp<Telk::SideOfPier> sideOfPier() override { return Telk::CmdRet(Telk::CmdRetType_::Other); }
    Telk::CmdRet setSideOfPier(Telk::SideOfPier) override { return Telk::CmdRetType_::Other; }
    void autoAlignAsync(unsigned) override {}
    bool duringAutoAlign() override { return false; }

private:
    // Both position reads use this. It counts the read, then turns an empty script into a Timeout
    // response and a set one into an Ok response carrying the coordinate. The scripted value is
    // copied under the lock, so answerReads on another thread cannot change it midway.
    Resp answer(const Telk::Nullable<Coord>& scripted)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++reads_;
        if (!scripted.hasValue())
            return Telk::CmdRet(Telk::CmdRetType_::Timeout);
        return Resp::ok(scripted.value());
    }

    // Taken by the scripting, recording and reading methods; the inert stubs never touch it.
    std::mutex mutex_;
    Telk::Nullable<Coord> hdObsv_;
    Telk::Nullable<Coord> axes_;
    // Empty means Go-Tos are accepted; refuseFor sets it.
    Telk::Nullable<Telk::SlewToProhibition_::E> refusal_;
    std::vector<Telk::MountTarget> goTos_;
    std::vector<bool> shutter_;
    // Starts at zero and is never reset.
    int reads_ = 0;
};

}  // namespace catalogtest
