#pragma once

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "mount/trail/ITrailPointsListMaker.h"
#include "mount/trail/ITrailPointsSender.h"

namespace Telk::MountTest {

// A list maker that answers every make with the lists it was given and
// records what it was asked. Its flip settings are plain values.
class FakeTrailPointsListMaker : public ITrailPointsListMaker {
public:
    std::vector<TrailPoints> lists;
    // (point count, time base) of every make.
    std::vector<std::pair<std::size_t, std::int64_t>> asked;

    bool eqMeridianFlip() override { return flip_; }
    void setEqMeridianFlip(bool on) override { flip_ = on; }
    uint eqMeridianFlip_ThreshDeg() override { return threshDeg_; }
    void setEqMeridianFlip_ThreshDeg(uint deg) override { threshDeg_ = deg; }
    std::vector<TrailPoints> make(const TrailPointsParam& param, std::int64_t startUnixMs) override
    {
        asked.emplace_back(param.points.size(), startUnixMs);
        return lists;
    }
    std::pair<std::vector<TrailPoints>, std::vector<U_ASTRO_COORD>> make_plusHDObsvDeg(
        const TrailPointsParam& param, std::int64_t startUnixMs) override
    {
        return {make(param, startUnixMs), {}};
    }

private:
    bool flip_ = true;
    uint threshDeg_ = 5;
};

// A sender that records each list it is handed (its first index and the
// start index) and answers with queued results, Ok when none is queued. It
// reports progress Tracking at the start index.
class FakeTrailPointsSender : public ITrailPointsSender {
public:
    void queueResults(std::vector<CmdRetType_::E> results)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.insert(queued_.end(), results.begin(), results.end());
    }
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sends() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return sends_;
    }

    CmdRet send(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress) override
    {
        CmdRetType_::E r = CmdRetType_::Ok;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sends_.emplace_back(list.firstIndex, startIndex);
            if (!queued_.empty()) {
                r = queued_.front();
                queued_.pop_front();
            }
        }
        if (progress)
            progress({TrailPointsDetailedState_::Tracking, static_cast<unsigned>(list.paramIndex(startIndex) + 1)});
        return r;
    }

private:
    mutable std::mutex mutex_;
    std::deque<CmdRetType_::E> queued_;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> sends_;
};

}  // namespace Telk::MountTest
