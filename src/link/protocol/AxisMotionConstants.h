#pragma once

namespace Telk {

// Speeds and distances shared by the real and the emulated axis objects.
namespace AxisMotion {
// Sidereal rate in rad/s.
constexpr double kSiderealRateRps = 7.292115845221407e-5;
// Fastest slew of the letter-command dialect (3.4 degrees per second).
constexpr double kMaxSlewRps = 0.059341194567807204;
// At or below this speed a slew is a stop (a thousandth of the sidereal rate).
constexpr double kStopThresholdRps = 7.292115845221407e-8;
// Above this speed (128 times sidereal) the controller's high-speed range is used.
constexpr double kHighSpeedThresholdRps = 0.0093339082818834;
// Longest step period of the letter commands: the "I" data field is 24 bits.
constexpr long long kMaxLegacyStride = 0xFFFFFF;
// A Go-To farther than this uses the high-speed range.
constexpr double kHighSpeedThresholdRad = 0.046669541409417;
// Multiples of the sidereal rate of the manual slew speeds 0 to 9: the slew
// pad's speed index and the one-letter protocol's fixed rates.
constexpr double kManualRateMultiplier[10] = {0.5, 1, 8, 16, 32, 64, 128, 400, 600, 800};
// Bounds of the per-mount speed fine-adjustment factor.
constexpr double kSpeedFactorMin = 0.5;
constexpr double kSpeedFactorMax = 1.5;

// The per-mount speed factor as the axes apply it: clamped to its bounds;
// a factor that is not a number means no adjustment.
inline double clampSpeedFactor(double f)
{
    if (f != f)
        return 1.0;
    return f < kSpeedFactorMin ? kSpeedFactorMin : (f > kSpeedFactorMax ? kSpeedFactorMax : f);
}
}  // namespace AxisMotion

}  // namespace Telk
