#pragma once

namespace Telk {

// Jupiter's heliocentric ecliptic longitude and latitude (degrees) and radius
// vector (AU), ecliptic and equinox of date: the complete VSOP87 series when
// bHighPrecision is true, otherwise the abridged series.
class CAAJupiter {
public:
    static double EclipticLongitude(double JD, bool bHighPrecision);
    static double EclipticLatitude(double JD, bool bHighPrecision);
    static double RadiusVector(double JD, bool bHighPrecision);
};

}  // namespace Telk
