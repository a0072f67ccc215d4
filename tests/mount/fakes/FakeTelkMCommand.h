#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "link/converse/ThreadRetryCount.h"
#include "link/device/ITelkMCommand.h"

namespace Telk::MountTest {

// Mount-wide commands with a scriptable dual-encoder state. Every
// setEnableDualEncoder is recorded; queued results answer the next ones (an
// accepted one changes the state).
//
// The trail-point commands work on a model of the controller's buffer: an
// accepted point stays in it until the clock reaches the point's time; the
// free space is the capacity less the points still waiting. Every trail
// command is recorded, with the resend count in force on the calling thread;
// queued results answer the next calls of that command (a refused one
// changes nothing). Everything else is accepted and inert.
class FakeTelkMCommand : public ITelkMCommand {
public:
    // The trail command names recorded and accepted by queueTrailResults.
    static constexpr const char* kSetClock = "setClock";
    static constexpr const char* kSendPoint = "sendPoint";
    static constexpr const char* kFreeSpace = "freeSpace";
    static constexpr const char* kClear = "clear";

    struct TrailCall {
        std::string op;
        long long atMs;
        CmdRetType_::E result;
        std::int64_t pointMs;  // sendPoint only, as are pos and speed
        U_ASTRO_COORD pos;
        Nullable<U_ASTRO_COORD> speed;
        int freeSpace;   // reported; -1 when none was
        int retryCount;  // the calling thread's own, -1 when it has none
    };

    // Until this is called the buffer's capacity is unknown.
    void setTrailBuffer(std::shared_ptr<IClock> clock, std::uint16_t capacity)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clock_ = std::move(clock);
        capacity_ = capacity;
    }
    void queueTrailResults(const std::string& op, std::vector<CmdRetType_::E> results)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto& q = trailQueued_[op];
        q.insert(q.end(), results.begin(), results.end());
    }
    // Runs at the start of every trail command, outside the lock (a slow
    // reply moves the clock here).
    std::function<void(const std::string& op)> onTrailCommand;

    std::vector<TrailCall> trailCalls() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return trailCalls_;
    }
    std::vector<TrailCall> trailCalls(const std::string& op) const
    {
        std::vector<TrailCall> out;
        for (const TrailCall& c : trailCalls())
            if (c.op == op)
                out.push_back(c);
        return out;
    }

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
    CmdRet setMountClock(IClock*) override
    {
        return trailCommand(kSetClock, {}, [](TrailCall&) { return CmdRetType_::Ok; });
    }
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& o) override
    {
        return CmdResp<U_ASTRO_COORD>::ok(o);
    }
    CmdRet sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos, const Nullable<U_ASTRO_COORD>& speed,
                                  U_ASTRO_COORD*, std::int64_t*, std::uint16_t* freeSpace) override
    {
        TrailCall call{kSendPoint, 0, CmdRetType_::Ok, timeMs, pos, speed, -1, 0};
        return trailCommand(kSendPoint, call, [&](TrailCall& c) {
            if (freeLocked() == 0)
                return CmdRetType_::Nak;  // the controller refuses to overfill
            buffer_.push_back(timeMs);
            c.freeSpace = freeLocked();
            if (freeSpace)
                *freeSpace = static_cast<std::uint16_t>(c.freeSpace);
            return CmdRetType_::Ok;
        });
    }
    CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) override
    {
        return trailCommand(kFreeSpace, {}, [&](TrailCall& c) {
            c.freeSpace = freeLocked();
            out = static_cast<std::uint16_t>(c.freeSpace);
            return CmdRetType_::Ok;
        });
    }
    std::uint16_t absoluteTrailPointCapacity() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return capacity_.value();
    }
    CmdRet clearTrailPoints() override
    {
        return trailCommand(kClear, {}, [&](TrailCall&) {
            buffer_.clear();
            return CmdRetType_::Ok;
        });
    }

private:
    // Points whose time has not come; lock held.
    int freeLocked()
    {
        const long long now = clock_ ? clock_->unixMs() : 0;
        buffer_.erase(std::remove_if(buffer_.begin(), buffer_.end(), [&](std::int64_t t) { return t <= now; }),
                      buffer_.end());
        return std::max(0, static_cast<int>(capacity_.valueOr(0)) - static_cast<int>(buffer_.size()));
    }

    // `accept` changes the model for a command not refused by the script and
    // answers it.
    template <typename Accept>
    CmdRet trailCommand(const char* op, TrailCall call, Accept accept)
    {
        if (onTrailCommand)
            onTrailCommand(op);
        std::lock_guard<std::mutex> lock(mutex_);
        call.op = op;
        call.atMs = clock_ ? clock_->unixMs() : 0;
        call.freeSpace = -1;
        call.retryCount = retryCountForThisThread(-1);
        call.result = CmdRetType_::Ok;
        auto& q = trailQueued_[op];
        if (!q.empty()) {
            call.result = q.front();
            q.pop_front();
        }
        if (call.result == CmdRetType_::Ok)
            call.result = accept(call);
        trailCalls_.push_back(call);
        return call.result;
    }

    mutable std::mutex mutex_;
    std::array<bool, 2> dualEncoder_{false, false};
    std::deque<CmdRetType_::E> queued_;
    std::vector<std::pair<AXISID, bool>> settings_;

    std::shared_ptr<IClock> clock_;
    Nullable<std::uint16_t> capacity_;
    std::vector<std::int64_t> buffer_;
    std::map<std::string, std::deque<CmdRetType_::E>> trailQueued_;
    std::vector<TrailCall> trailCalls_;
};

}  // namespace Telk::MountTest
