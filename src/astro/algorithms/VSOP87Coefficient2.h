#pragma once

#include <cstdint>

#include "astro/algorithms/VSOP87Coefficient.h"

namespace Telk {

// One series of a power of time: the terms as a constant array.
struct VSOP87Coefficient2 {
    const VSOP87Coefficient* pCoefficients;
    std::uint64_t nCoefficientsSize;
};

}  // namespace Telk
