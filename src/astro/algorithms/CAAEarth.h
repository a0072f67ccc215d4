#pragma once

namespace Telk {

// The Earth's heliocentric ecliptic position: longitude and latitude in
// degrees, radius vector in AU. bHighPrecision selects the complete VSOP87
// series, otherwise the abridged series.
class CAAEarth {
public:
    static double EclipticLongitude(double JD, bool bHighPrecision);
    static double EclipticLatitude(double JD, bool bHighPrecision);
    static double RadiusVector(double JD, bool bHighPrecision);
    static double SunMeanAnomaly(double JD);
    static double EclipticLongitudeJ2000(double JD, bool bHighPrecision);
    static double EclipticLatitudeJ2000(double JD, bool bHighPrecision);
};

}  // namespace Telk
