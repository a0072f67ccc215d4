#pragma once

#include <cstdint>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Reduces x to [0, 2*pi); any finite x, however many turns it holds.
// NaN for infinity and NaN.
double NormalizedRad0_2PI(double x);
// Reduces x to [-pi, pi).
double NormalizedRadPI_PI(double x);

struct RevsNorm {
    int revs;
    double rad;
};
// Whole turns floor(x / 2pi) and the remainder; beyond the range of int the
// nearest end of it and the reduced angle.
RevsNorm decomposeRevsNorm(double x);
// The angle equal to x modulo 2pi in [low, low + 2pi).
double normalizedRad(double low, double x);
// The same in degrees.
double normalizedDeg(double low, double x);
// Rounds half away from zero. Defined for every input: a value beyond the
// 64-bit range gives the nearest end of it, NaN gives 0 (callers that must
// not act on such values check them first).
std::int64_t Round(double x);

// Great-circle angle in [0, pi] between two (longitude, latitude) pairs.
double angularSeparation(const U_ASTRO_COORD& a, const U_ASTRO_COORD& b);

}  // namespace Telk
