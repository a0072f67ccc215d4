/*
 * Picks the Go-To arrival tolerance from mount mode and controller firmware.
 */
#include "mount/tasks/SlewToSettings.h"

namespace Telk {

double SlewToSettings::arrivalToleranceFor(MountMode_::E mode, unsigned char modelCode, int mcVersion)
{
    // mcVersion 0x0901 gives 1*256+9 = 0x0109, below 0x010A, so coarse.
    const int major = mcVersion & 0xFF;
    const int minor = (mcVersion >> 8) & 0xFF;
    const bool oldAzFirmware =
        (modelCode == 0x80 || modelCode == 0x81 || modelCode == 0x82) && major * 256 + minor < 0x010A;
    if (oldAzFirmware)
        return kCoarseToleranceRad;
    return mode == MountMode_::EQ ? kEqToleranceRad : kAzToleranceRad;
}

}  // namespace Telk
