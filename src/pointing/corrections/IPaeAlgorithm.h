#pragma once

#include <string>
#include <unordered_map>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A local pointing correction on top of the alignment model. forward maps a
// modelled axis position to where the mount really has to go; backward is
// its inverse (exact or approximate, by algorithm). forward and backward may
// be called from any number of threads at once, also while the samples are
// rewritten: each call answers from one whole sample set. setParam belongs
// to setting the object up and must not overlap other calls.
class IPaeAlgorithm {
public:
    virtual ~IPaeAlgorithm() = default;
    virtual U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const = 0;
    virtual U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const = 0;
    // Tuning by key; unknown keys are ignored, bad values throw.
    virtual void setParam(const std::unordered_map<std::string, std::string>& param) = 0;
};

}  // namespace Telk
