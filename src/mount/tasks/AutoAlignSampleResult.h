#pragma once

#include "astro/coords/AstroCoord.h"
#include "core/values/Nullable.h"

namespace Telk {

// One position of an auto-alignment plan as it went: where the mount was
// sent, where the sample source found it pointing (observed HA/Dec; none
// when no sample was taken) and the direction of each axis's last motion.
struct AutoAlignSampleResult {
    AstroCoord target;
    Nullable<AstroCoord> solvedHDObsv;
    bool sampled = false;
    bool axis1Positive = false;
    bool axis2Positive = false;
};

}  // namespace Telk
