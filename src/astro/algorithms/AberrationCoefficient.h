#pragma once

#include <cstdint>

namespace Telk {

// One row of the Earth-velocity table: multipliers of the arguments L2..L8,
// L', D, M', F; then per axis the sine and cosine coefficients with their
// rates per Julian century, in 1e-8 astronomical unit per day.
struct AberrationCoefficient {
    std::int32_t L2;
    std::int32_t L3;
    std::int32_t L4;
    std::int32_t L5;
    std::int32_t L6;
    std::int32_t L7;
    std::int32_t L8;
    std::int32_t Ldash;
    std::int32_t D;
    std::int32_t Mdash;
    std::int32_t F;
    std::int32_t xsin;
    std::int32_t xsint;
    std::int32_t xcos;
    std::int32_t xcost;
    std::int32_t ysin;
    std::int32_t ysint;
    std::int32_t ycos;
    std::int32_t ycost;
    std::int32_t zsin;
    std::int32_t zsint;
    std::int32_t zcos;
    std::int32_t zcost;
};

}  // namespace Telk
