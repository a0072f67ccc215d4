#pragma once

#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/CBytes.h"
#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/AxisPosAndMountClock.h"
#include "link/protocol/CmdResp.h"

namespace Telk {

// The mount clock and the fixed-width big-endian fields of the extended
// (X) commands: times as 16 digits of clock ticks, positions as 8 digits of
// signed steps, speeds as steps per 1024 s in 8 or 16 digits. Encoders and
// decoders that need the tick rate raise "Read null Nullable" before
// initRead has read it.
class ICmdXUtil {
public:
    virtual ~ICmdXUtil() = default;

    virtual CmdRet initRead() = 0;
    virtual unsigned clockTicksPerSecond() = 0;
    virtual CmdResp<AxisPosAndMountClock> getAxisPosAndMountClock() = 0;
    virtual CBytes cmdXEncodeTime(std::int64_t ms) = 0;
    virtual CmdResp<std::int64_t> cmdXDecodeTime(const CBytes& hex16) = 0;
    virtual CBytes cmdXEncodeAxisPos(AXISID axis, double rad) = 0;
    virtual CBytes cmdXEncodeAxisSpeed32(AXISID axis, double radPerSec) = 0;
    virtual CBytes cmdXEncodeAxisSpeed64(AXISID axis, double radPerSec) = 0;
    virtual Nullable<U_ASTRO_COORD> cmdXDecodeBothAxisPos(const CBytes& hex16) = 0;
};

}  // namespace Telk
