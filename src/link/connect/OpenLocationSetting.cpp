/*
 * Gives open an empty body, so a call from QML does nothing.
 */
#include "link/connect/OpenLocationSetting.h"

namespace Telk {

void OpenLocationSetting::open() {}

}  // namespace Telk
