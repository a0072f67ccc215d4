#pragma once

#include "astro/algorithms/CAA3DCoordinate.h"

namespace Telk {

// The geocentric Sun from the Earth's heliocentric position: geometric,
// FK5-corrected and apparent ecliptic coordinates (degrees) and rectangular
// coordinates (AU) in several frames.
class CAASun {
public:
    static double GeometricEclipticLongitude(double JD, bool bHighPrecision);
    static double GeometricEclipticLatitude(double JD, bool bHighPrecision);
    static double GeometricEclipticLongitudeJ2000(double JD, bool bHighPrecision);
    static double GeometricEclipticLatitudeJ2000(double JD, bool bHighPrecision);
    static double GeometricFK5EclipticLongitude(double JD, bool bHighPrecision);
    static double GeometricFK5EclipticLatitude(double JD, bool bHighPrecision);
    // Not reduced to [0, 360) after nutation and aberration are added.
    static double ApparentEclipticLongitude(double JD, bool bHighPrecision);
    static double ApparentEclipticLatitude(double JD, bool bHighPrecision);
    // Arcseconds per day.
    static double VariationGeometricEclipticLongitude(double JD);
    static CAA3DCoordinate EquatorialRectangularCoordinatesMeanEquinox(double JD, bool bHighPrecision);
    static CAA3DCoordinate EclipticRectangularCoordinatesJ2000(double JD, bool bHighPrecision);
    static CAA3DCoordinate EquatorialRectangularCoordinatesJ2000(double JD, bool bHighPrecision);
    static CAA3DCoordinate EquatorialRectangularCoordinatesB1950(double JD, bool bHighPrecision);
    static CAA3DCoordinate EquatorialRectangularCoordinatesAnyEquinox(double JD, double JDEquinox,
                                                                      bool bHighPrecision);
};

}  // namespace Telk
