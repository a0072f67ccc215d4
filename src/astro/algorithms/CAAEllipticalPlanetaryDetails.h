#pragma once

#include "astro/algorithms/CAA3DCoordinate.h"

namespace Telk {

// The true and apparent geocentric place of the Sun or a planet. Right
// ascension in hours, angles in degrees, distances in AU, light times in days.
struct CAAEllipticalPlanetaryDetails {
    double ApparentGeocentricLongitude = 0;
    double ApparentGeocentricLatitude = 0;
    double ApparentGeocentricDistance = 0;
    double ApparentLightTime = 0;
    double ApparentGeocentricRA = 0;
    double ApparentGeocentricDeclination = 0;
    CAA3DCoordinate TrueGeocentricRectangularEcliptical;
    double TrueHeliocentricLongitude = 0;
    double TrueHeliocentricLatitude = 0;
    double TrueHeliocentricDistance = 0;
    double TrueGeocentricLongitude = 0;
    double TrueGeocentricLatitude = 0;
    double TrueGeocentricDistance = 0;
    double TrueLightTime = 0;
    double TrueGeocentricRA = 0;
    double TrueGeocentricDeclination = 0;
};

}  // namespace Telk
