#pragma once

#include <memory>

#include "astro/settings/AppCore.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "mount/axis/IMountAxisUtil.h"

namespace Telk {

// One per connected mount. The backlash of each axis comes from the
// application settings (radians, "backlash1" and "backlash2").
class MountAxisUtil : public IMountAxisUtil {
public:
    static constexpr unsigned long kPollMs = 100;
    // 64 times the sidereal rate: the speed the play is taken up at, and
    // the fastest coming motion that is compensated (faster ones take up
    // the play by themselves).
    static constexpr double kCompensationRps = 0.0046669541409417;
    // A shorter take-up is not worth making.
    static constexpr long long kMinCompensationMs = 21;

    MountAxisUtil(std::shared_ptr<IMountAxis> axis, std::shared_ptr<ITCCancellable> cancellable,
                  std::shared_ptr<AppCore> appCore);

    CmdResp<U_ASTRO_COORD> updateMountAxis() override;
    CmdRet waitStop(bool updatePositions) override;
    CmdRet stop() override;
    std::int64_t axisSlewToMsEstimate(AXISID axis, double angleRad) override;
    CmdResp<bool> checkAndCompensateBacklash(AXISID axis, double rateRadPerSec) override;
    CmdResp<bool> checkAndCompensateBacklashBoth(U_ASTRO_COORD ratesRadPerSec) override;
    CmdResp<bool> checkAndCompensateBacklash_inner(std::array<Nullable<double>, 2> ratesRadPerSec) override;

private:
    // Sends the command until it is accepted, pausing between tries; Cancel
    // (from the command or the pause) ends it.
    template <typename Command>
    CmdRet untilAccepted(Command command);
    double backlashRad(AXISID axis);

    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<AppCore> appCore_;
};

}  // namespace Telk
