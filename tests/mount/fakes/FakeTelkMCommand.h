#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "link/device/ITelkMCommand.h"

namespace Telk::MountTest {

// Mount-wide commands with a scriptable dual-encoder state. Every
// setEnableDualEncoder is recorded; queued results answer the next ones (an
// accepted one changes the state). Everything else is accepted and inert.
class FakeTelkMCommand : public ITelkMCommand {
public:
    void setDualEncoder(AXISID axis, bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        dualEncoder_[axis] = on;
    }
    void queueDualEncoderResults(std::vector<CmdRetType_::E> results)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.insert(queued_.end(), results.begin(), results.end());
    }
    // (axis, on) of every setEnableDualEncoder, in order.
    std::vector<std::pair<AXISID, bool>> dualEncoderSettings() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return settings_;
    }

    bool lastEnableDualEncoder(AXISID axis) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return dualEncoder_[axis];
    }
    CmdRet setEnableDualEncoder(AXISID axis, bool on) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        settings_.emplace_back(axis, on);
        CmdRetType_::E r = CmdRetType_::Ok;
        if (!queued_.empty()) {
            r = queued_.front();
            queued_.pop_front();
        }
        if (r == CmdRetType_::Ok)
            dualEncoder_[axis] = on;
        return r;
    }

    CmdRet initRead() override { return CmdRetType_::Ok; }
    CmdRet setGuidingSpeed(AXISID, GuidingSpeed_::E) override { return CmdRetType_::Ok; }
    CmdRet setPolarLEDBrightness(double) override { return CmdRetType_::Ok; }
    bool supportsPpec() override { return false; }
    bool lastPpecTraining() override { return false; }
    CmdResp<bool> updatePpecTraining() override { return CmdResp<bool>::ok(false); }
    CmdRet setPpecTraining(bool) override { return CmdRetType_::Ok; }
    bool lastPpecPlayback() override { return false; }
    CmdResp<bool> updatePpecPlayback() override { return CmdResp<bool>::ok(false); }
    CmdRet setPpecPlayback(bool) override { return CmdRetType_::Ok; }
    double pePeriodSec() override { return 0.0; }
    bool supportsCmdX() override { return false; }
    CmdResp<std::int64_t> getMountClock() override { return CmdResp<std::int64_t>::ok(0); }
    CmdRet setMountClock(IClock*) override { return CmdRetType_::Ok; }
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& o) override
    {
        return CmdResp<U_ASTRO_COORD>::ok(o);
    }
    CmdRet sendAbsoluteTrailPoint(std::int64_t, const U_ASTRO_COORD&, const Nullable<U_ASTRO_COORD>&, U_ASTRO_COORD*,
                                  std::int64_t*, std::uint16_t*) override
    {
        return CmdRetType_::Ok;
    }
    CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) override
    {
        out = 0;
        return CmdRetType_::Ok;
    }
    std::uint16_t absoluteTrailPointCapacity() override { return 0; }
    CmdRet clearTrailPoints() override { return CmdRetType_::Ok; }

private:
    mutable std::mutex mutex_;
    std::array<bool, 2> dualEncoder_{false, false};
    std::deque<CmdRetType_::E> queued_;
    std::vector<std::pair<AXISID, bool>> settings_;
};

}  // namespace Telk::MountTest
