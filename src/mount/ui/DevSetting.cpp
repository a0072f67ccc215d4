#include "mount/ui/DevSetting.h"

namespace Telk {

std::atomic<int> Global_autoAlign_trackingStableMs{15000};

void DevSetting::setAutoAlign_trackingStableMs(int ms)
{
    if (Global_autoAlign_trackingStableMs.exchange(ms) != ms)
        emit autoAlign_trackingStableMsChanged();
}

}  // namespace Telk
