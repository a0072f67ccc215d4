#pragma once

#include "astro/coords/CoordType.h"
#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A position together with its kind.
struct AstroCoord {
    U_ASTRO_COORD coord;
    CoordType type = RDJNow;

    bool operator==(const AstroCoord& o) const { return coord == o.coord && type == o.type; }
    bool operator!=(const AstroCoord& o) const { return !(*this == o); }
};

}  // namespace Telk
