#pragma once

namespace Telk {

// The Earth's heliocentric longitude L and latitude B (radians, [0, 2 pi)) and
// radius vector R (AU), ecliptic and equinox J2000.0, complete VSOP87 version B.
// Values at the Julian (ephemeris) day JD; the _DASH operations give the
// rate of change per day.
class CAAVSOP87B_Earth {
public:
    static double L(double JD);
    static double B(double JD);
    static double R(double JD);
    static double L_DASH(double JD);
    static double B_DASH(double JD);
    static double R_DASH(double JD);
};

}  // namespace Telk
