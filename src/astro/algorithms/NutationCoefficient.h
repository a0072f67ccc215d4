#pragma once

#include <cstdint>

namespace Telk {

// One row of the nutation table: multipliers of the fundamental arguments
// D, M, M', F and Omega; the sine (longitude) and cosine (obliquity)
// coefficients in 0.0001 arcsecond with their rates per Julian century.
struct NutationCoefficient {
    std::int32_t D;
    std::int32_t M;
    std::int32_t Mprime;
    std::int32_t F;
    std::int32_t omega;
    std::int32_t sincoeff1;
    double sincoeff2;
    std::int32_t coscoeff1;
    double coscoeff2;
};

}  // namespace Telk
