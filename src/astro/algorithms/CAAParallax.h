#pragma once

#include "astro/algorithms/CAA2DCoordinate.h"
#include "astro/algorithms/CAATopocentricEclipticDetails.h"

namespace Telk {

// Equatorial horizontal parallax and the shift from geocentric to
// topocentric places. Right ascension in hours, other angles in degrees,
// distances in AU, longitudes positive west, heights in metres.
class CAAParallax {
public:
    static CAA2DCoordinate Equatorial2TopocentricDelta(double Alpha, double Delta, double Distance, double Longitude,
                                                       double Latitude, double Height, double JD);
    static CAA2DCoordinate Equatorial2Topocentric(double Alpha, double Delta, double Distance, double Longitude,
                                                  double Latitude, double Height, double JD);
    static CAATopocentricEclipticDetails Ecliptic2Topocentric(double Lambda, double Beta, double Semidiameter,
                                                              double Distance, double Epsilon, double Latitude,
                                                              double Height, double JD);
    static double ParallaxToDistance(double Parallax);
    static double DistanceToParallax(double Distance);
};

}  // namespace Telk
