/*
 * Gives OpenLocationSetting an open that performs no work when called.
 */
#include "link/OpenLocationSetting.h"

namespace Telk {

void OpenLocationSetting::open() {}

}  // namespace Telk
