#pragma once

#include "astro/algorithms/CAA3DCoordinate.h"

namespace Telk {

// Where a body on a Keplerian orbit is: heliocentric (at JD) and geocentric,
// true and light-time corrected (astrometric). Right ascension in hours,
// angles in degrees, distances in AU, light times in days.
struct CAAEllipticalObjectDetails {
    CAA3DCoordinate HeliocentricRectangularEquatorial;
    CAA3DCoordinate HeliocentricRectangularEcliptical;
    double HeliocentricEclipticLongitude = 0;
    double HeliocentricEclipticLatitude = 0;
    double TrueGeocentricRA = 0;
    double TrueGeocentricDeclination = 0;
    double TrueGeocentricDistance = 0;
    double TrueGeocentricLightTime = 0;
    double AstrometricGeocentricRA = 0;
    double AstrometricGeocentricDeclination = 0;
    double AstrometricGeocentricDistance = 0;
    double AstrometricGeocentricLightTime = 0;
    double Elongation = 0;
    double PhaseAngle = 0;
};

}  // namespace Telk
