#pragma once

namespace Telk {

// The Earth's reference ellipsoid: the observer's geocentric position terms
// (in Earth radii), radii and distances (km). Latitudes in degrees, heights
// in metres.
class CAAGlobe {
public:
    static double RhoSinThetaPrime(double GeographicalLatitude, double Height);
    static double RhoCosThetaPrime(double GeographicalLatitude, double Height);
    static double RadiusOfParallelOfLatitude(double GeographicalLatitude);
    static double RadiusOfCurvature(double GeographicalLatitude);
    // Longitudes positive west; 0 for two identical places.
    static double DistanceBetweenPoints(double GeographicalLatitude1, double GeographicalLongitude1,
                                        double GeographicalLatitude2, double GeographicalLongitude2);
};

}  // namespace Telk
