#include "core/math/Angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Telk {

namespace {
constexpr double kTwoPi = 2.0 * M_PI;
// Whole turns that an int counts.
constexpr double kMaxIntTurns = 2147483647.0;
}

double NormalizedRad0_2PI(double x)
{
    // Most angles are already within the turn: the same answer as below
    // (no whole turn to take off) without the floor, which is a library
    // call on the processors the build targets.
    if (x >= 0.0 && x < kTwoPi && x / kTwoPi < 1.0)
        return x;
    if (!std::isfinite(x))
        return std::nan("");
    const double turns = std::floor(x / kTwoPi);
    double r;
    if (std::fabs(turns) < kMaxIntTurns) {
        r = x - static_cast<int>(turns) * kTwoPi;
    } else {
        // Too many turns to count: the remainder alone, which fmod gives exactly.
        r = std::fmod(x, kTwoPi);
        if (r < 0)
            r += kTwoPi;
    }
    // x slightly below a whole turn can round up to exactly 2pi.
    if (r >= kTwoPi)
        r -= kTwoPi;
    if (r < 0)
        r = 0;
    return r;
}

double NormalizedRadPI_PI(double x)
{
    const double r = NormalizedRad0_2PI(x);
    return r < M_PI ? r : r - kTwoPi;
}

RevsNorm decomposeRevsNorm(double x)
{
    if (!std::isfinite(x))
        return {0, std::nan("")};
    const double turns = std::floor(x / kTwoPi);
    if (!(std::fabs(turns) < kMaxIntTurns))
        return {turns > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min(), NormalizedRad0_2PI(x)};
    const int revs = static_cast<int>(turns);
    return {revs, x - revs * kTwoPi};
}

double normalizedRad(double low, double x)
{
    const double a = NormalizedRad0_2PI(low);
    const double b = NormalizedRad0_2PI(x);
    return a <= b ? low + (b - a) : low + (b - a + kTwoPi);
}

double normalizedDeg(double low, double x)
{
    const double k = M_PI / 180.0;
    return normalizedRad(low * k, x * k) / M_PI * 180.0;
}

std::int64_t Round(double x)
{
    constexpr double kTwoPow63 = 9223372036854775808.0;
    if (x != x)
        return 0;
    if (x >= kTwoPow63)
        return std::numeric_limits<std::int64_t>::max();
    if (x <= -kTwoPow63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x > 0 ? x + 0.5 : x - 0.5);
}

double angularSeparation(const U_ASTRO_COORD& a, const U_ASTRO_COORD& b)
{
    const double c = std::sin(a.coord2) * std::sin(b.coord2)
        + std::cos(a.coord2) * std::cos(b.coord2) * std::cos(a.coord1 - b.coord1);
    return std::acos(std::clamp(c, -1.0, 1.0));
}

}  // namespace Telk
