#pragma once

namespace Telk {

// The Earth's heliocentric rectangular coordinates X, Y, Z (AU), ecliptic and
// equinox J2000.0, from the complete VSOP87 version A series.
// Values at the Julian (ephemeris) day JD; the _DASH operations give the
// rate of change per day.
class CAAVSOP87A_Earth {
public:
    static double X(double JD);
    static double Y(double JD);
    static double Z(double JD);
    static double X_DASH(double JD);
    static double Y_DASH(double JD);
    static double Z_DASH(double JD);
};

}  // namespace Telk
