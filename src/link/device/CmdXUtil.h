#pragma once

#include <memory>
#include <mutex>

#include "link/device/ICmdXUtil.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"

namespace Telk {

// The extended-command helpers of one connection. Without a converser (the
// emulated mount) there is no mount clock to read and initRead succeeds
// without reading one.
class CmdXUtil : public ICmdXUtil {
public:
    CmdXUtil(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device);

    CmdRet initRead() override;
    unsigned clockTicksPerSecond() override;
    CmdResp<AxisPosAndMountClock> getAxisPosAndMountClock() override;
    CBytes cmdXEncodeTime(std::int64_t ms) override;
    CmdResp<std::int64_t> cmdXDecodeTime(const CBytes& hex16) override;
    CBytes cmdXEncodeAxisPos(AXISID axis, double rad) override;
    CBytes cmdXEncodeAxisSpeed32(AXISID axis, double radPerSec) override;
    CBytes cmdXEncodeAxisSpeed64(AXISID axis, double radPerSec) override;
    Nullable<U_ASTRO_COORD> cmdXDecodeBothAxisPos(const CBytes& hex16) override;

    CmdResp<unsigned> readClockTicksPerSecond();

private:
    std::shared_ptr<ITelkConverser> converser_;
    std::shared_ptr<ITelkDevice> device_;
    mutable std::mutex mutex_;
    Nullable<unsigned> ticksPerSecond_;
};

}  // namespace Telk
