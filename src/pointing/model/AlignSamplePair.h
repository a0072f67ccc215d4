#pragma once

#include <string>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// One alignment or sync sample: where an object was in the sky and where
// the mount's axes stood at that moment.
struct AlignSamplePair {
    U_ASTRO_COORD observed;  // observed hour angle, declination (rad)
    U_ASTRO_COORD axis;      // axis 1, axis 2 (rad)
    std::string name;        // the object's name as shown to the user

    bool isFinite() const;
    bool operator==(const AlignSamplePair& o) const
    {
        return observed == o.observed && axis == o.axis && name == o.name;
    }
    bool operator!=(const AlignSamplePair& o) const { return !(*this == o); }
};

}  // namespace Telk
