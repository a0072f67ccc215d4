/*
 * Stores the test switch and tells the developer page it changed.
 */
#include "mount/ui/TrailPointsTestOption.h"

namespace Telk {

std::atomic<bool> Global_TelkTrailPointsTrackerUseAbsSpeed{false};

void TrailPointsTestOption::setUseAbsSpeed(bool on)
{
    Global_TelkTrailPointsTrackerUseAbsSpeed.store(on);
    emit valueChanged();
}

}  // namespace Telk
