#pragma once

#include <memory>
#include <mutex>

#include "core/time/IClock.h"
#include "link/device/ITelkMCommand.h"

namespace Telk {

// The mount-wide commands of the emulated mount, without a link: PPEC
// training and playback are kept in memory (a training ends by itself 15 s
// after it started, seen at the next poll), the mount clock is the
// application's clock, and trail-point offsets are summed. The emulator has
// no trail-point buffer: those commands answer Cancel. Called from the
// mount's worker and task threads; the change lists run outside the lock.
class EmTelkMCommand : public ITelkMCommand {
public:
    static constexpr long long kTrainingMs = 15000;
    static constexpr double kPePeriodSec = 10.0;

    explicit EmTelkMCommand(std::shared_ptr<IClock> clock);

    CmdRet initRead() override;
    bool lastEnableDualEncoder(AXISID axis) override;
    CmdRet setEnableDualEncoder(AXISID axis, bool on) override;
    CmdRet setGuidingSpeed(AXISID axis, GuidingSpeed_::E speed) override;
    CmdRet setPolarLEDBrightness(double brightness) override;
    bool supportsPpec() override;
    bool lastPpecTraining() override;
    CmdResp<bool> updatePpecTraining() override;
    CmdRet setPpecTraining(bool on) override;
    bool lastPpecPlayback() override;
    CmdResp<bool> updatePpecPlayback() override;
    CmdRet setPpecPlayback(bool on) override;
    double pePeriodSec() override;
    bool supportsCmdX() override;
    CmdResp<std::int64_t> getMountClock() override;
    CmdRet setMountClock(IClock* clock) override;
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& offset) override;
    CmdRet sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos, const Nullable<U_ASTRO_COORD>& speed,
                                  U_ASTRO_COORD* outPos, std::int64_t* outMountClockMs,
                                  std::uint16_t* outFreeSpace) override;
    CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) override;
    std::uint16_t absoluteTrailPointCapacity() override;
    CmdRet clearTrailPoints() override;

private:
    std::shared_ptr<IClock> clock_;
    std::mutex mutex_;
    bool ppecTraining_ = false;
    Nullable<std::int64_t> trainingStartMs_;
    bool ppecPlayback_ = false;
    U_ASTRO_COORD trailPointsOffset_;
};

}  // namespace Telk
