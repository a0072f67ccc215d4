#pragma once

#include <string>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A star the user picked for an alignment: its name and right ascension and
// declination of date (radians).
struct AlignStar {
    std::string name;
    U_ASTRO_COORD coord;

    bool operator==(const AlignStar& o) const { return name == o.name && coord == o.coord; }
    bool operator!=(const AlignStar& o) const { return !(*this == o); }
};

}  // namespace Telk
