#pragma once

namespace Telk {

// The heliocentric longitude L and latitude B (radians, [0, 2 pi)) and radius
// vector R (AU) of Jupiter, ecliptic and equinox of date, complete VSOP87 version D.
// Values at the Julian (ephemeris) day JD; the _DASH operations give the
// rate of change per day.
class CAAVSOP87D_Jupiter {
public:
    static double L(double JD);
    static double B(double JD);
    static double R(double JD);
    static double L_DASH(double JD);
    static double B_DASH(double JD);
    static double R_DASH(double JD);
};

}  // namespace Telk
