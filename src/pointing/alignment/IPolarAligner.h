#pragma once

#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// The arithmetic of polar alignment over the model in force: which stars
// show the polar-axis error, where a star moves when an error is removed,
// and the refit after the axis was moved. (HA, Dec) and errors in radians.
class IPolarAligner {
public:
    virtual ~IPolarAligner() = default;
    // 5 when the star is useful for correcting the errors of the model, else 0.
    virtual std::uint8_t quality(const U_ASTRO_COORD& haDec) const = 0;
    virtual U_ASTRO_COORD removeFactor_Mel(U_ASTRO_COORD haDec, double mel) const = 0;
    virtual U_ASTRO_COORD removeFactor_Maz(U_ASTRO_COORD haDec, double maz) const = 0;
    // Rewrites every sample as if the elevation (byMel) or azimuth error had
    // been removed and refits; false when the model in force has fewer than
    // two stars (it never measured the errors) or the solver refuses the
    // result.
    virtual bool redoAlignment(bool byMel, double mel, double maz) const = 0;
};

}  // namespace Telk
