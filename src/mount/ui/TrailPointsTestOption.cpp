#include "mount/ui/TrailPointsTestOption.h"

namespace Telk {

std::atomic<bool> Global_TelkTrailPointsTrackerUseAbsSpeed{false};

void TrailPointsTestOption::setUseAbsSpeed(bool on)
{
    if (Global_TelkTrailPointsTrackerUseAbsSpeed.exchange(on) != on)
        emit useAbsSpeedChanged();
}

}  // namespace Telk
