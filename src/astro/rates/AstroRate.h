#pragma once

#include <cstdint>

namespace Telk {

// The three astronomical base rates a tracking or slewing speed is named by.
enum class AstroRateType : std::int32_t { Sidereal = 0, Lunar = 1, Solar = 2 };

inline int format_as(AstroRateType t) { return static_cast<int>(t); }

// Radians per second: one turn in 86164.09 s, 89460 s and 86400 s; 0 for
// any other kind value.
double AstroBaseRate(AstroRateType type);

// A rate as a multiple of a base rate.
struct AstroRateX {
    AstroRateType rateType = AstroRateType::Sidereal;
    double multiple = 0.0;

    double rps() const { return multiple * AstroBaseRate(rateType); }
};

// Recognises rps (radians per second) as one of the fixed multiples (sidereal
// 0 to 96, solar 1, 6, 12, 45, lunar 1) within 0.1 % of the candidate's own
// rate. False, with out untouched, when none matches.
bool FindAstroRateX(double rps, AstroRateX& out);

}  // namespace Telk
