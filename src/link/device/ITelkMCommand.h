#pragma once

#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "core/time/IClock.h"
#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/CmdResp.h"
#include "link/protocol/GuidingSpeed.h"

namespace Telk {

// Mount-wide commands that are not axis motion: dual encoders, guiding
// speed, the polar-scope LED, periodic-error correction, the mount clock and
// the trail-point buffer of newer firmware.
class ITelkMCommand {
public:
    virtual ~ITelkMCommand() = default;

    virtual CmdRet initRead() = 0;
    virtual bool lastEnableDualEncoder(AXISID axis) = 0;
    virtual CmdRet setEnableDualEncoder(AXISID axis, bool on) = 0;
    virtual CmdRet setGuidingSpeed(AXISID axis, GuidingSpeed_::E speed) = 0;
    // Brightness from 0 to 1.
    virtual CmdRet setPolarLEDBrightness(double brightness) = 0;
    virtual bool supportsPpec() = 0;
    virtual bool lastPpecTraining() = 0;
    virtual CmdResp<bool> updatePpecTraining() = 0;
    virtual CmdRet setPpecTraining(bool on) = 0;
    virtual bool lastPpecPlayback() = 0;
    virtual CmdResp<bool> updatePpecPlayback() = 0;
    virtual CmdRet setPpecPlayback(bool on) = 0;
    // The worm period in seconds; 0 when the controller has none.
    virtual double pePeriodSec() = 0;
    virtual bool supportsCmdX() = 0;
    virtual CmdResp<std::int64_t> getMountClock() = 0;
    virtual CmdRet setMountClock(IClock* clock) = 0;
    virtual CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& offset) = 0;
    virtual CmdRet sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos,
                                          const Nullable<U_ASTRO_COORD>& speed, U_ASTRO_COORD* outPos,
                                          std::int64_t* outMountClockMs, std::uint16_t* outFreeSpace) = 0;
    virtual CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) = 0;
    virtual std::uint16_t absoluteTrailPointCapacity() = 0;
    virtual CmdRet clearTrailPoints() = 0;

    // Called after a successful setPpecTraining, and when a read of the
    // controller's status finds the training state changed.
    CallbackList<void()> ppecTrainingChanged;
    // The same for the playback state.
    CallbackList<void()> ppecPlaybackChanged;
    // Called before every frame that puts a point into the trail buffer or
    // shifts the trail, as the axes' own motion commands announce theirs:
    // the controller follows the trail by itself.
    CallbackList<void()> beforeMotion;
};

}  // namespace Telk
