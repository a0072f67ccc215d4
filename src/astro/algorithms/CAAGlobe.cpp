/*
 * Evaluates a reference ellipsoid fixed by the constants below: the observer's terms rho sin phi'
 * and rho cos phi' in Earth radii, the radius of a parallel, the meridian radius of curvature, and
 * the distance between two places, all in km. Each method first converts its latitudes from
 * degrees to radians. The two rho terms share geocentricU, and the two radius formulas share the
 * squared eccentricity.
 */
#include "astro/algorithms/CAAGlobe.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

const double kEquatorialRadiusKm = 6378.14;
const double kEquatorialRadiusM = 6378140;
const double kPolarOverEquatorial = 0.99664719;
const double kEccentricitySquared = 0.0066943847614084;
const double kFlattening = 0.0033528131778969143;

// Auxiliary latitude u = atan(b/a tan phi). At phi 0 it is 0, so on the equator at height 0
// RhoSinThetaPrime gives 0 and RhoCosThetaPrime gives 1.
double geocentricU(double latitudeRadians) { return std::atan(kPolarOverEquatorial * std::tan(latitudeRadians)); }

}  // namespace

double CAAGlobe::RhoSinThetaPrime(double GeographicalLatitude, double Height)
{
    const double phi = CT::DegreesToRadians(GeographicalLatitude);
    // Height in metres is divided by the radius in metres to give Earth radii; a height of 6378.14
    // m adds 0.001 times sin phi.
    return kPolarOverEquatorial * std::sin(geocentricU(phi)) + Height / kEquatorialRadiusM * std::sin(phi);
}

double CAAGlobe::RhoCosThetaPrime(double GeographicalLatitude, double Height)
{
    const double phi = CT::DegreesToRadians(GeographicalLatitude);
    return std::cos(geocentricU(phi)) + Height / kEquatorialRadiusM * std::cos(phi);
}

double CAAGlobe::RadiusOfParallelOfLatitude(double GeographicalLatitude)
{
    const double phi = CT::DegreesToRadians(GeographicalLatitude);
    const double sinphi = std::sin(phi);
    // Result in km; at latitude 0 the root is 1 and the result is 6378.14.
    return kEquatorialRadiusKm * std::cos(phi) / std::sqrt(1 - kEccentricitySquared * sinphi * sinphi);
}

double CAAGlobe::RadiusOfCurvature(double GeographicalLatitude)
{
    const double phi = CT::DegreesToRadians(GeographicalLatitude);
    const double sinphi = std::sin(phi);
    // At latitude 0 this is 6378.14 times (1 - e squared), about 6335.44 km. The denominator
    // shrinks toward the poles, so the radius grows there.
    return kEquatorialRadiusKm * (1 - kEccentricitySquared) / std::pow(1 - kEccentricitySquared * sinphi * sinphi, 1.5);
}

double CAAGlobe::DistanceBetweenPoints(double GeographicalLatitude1, double GeographicalLongitude1,
                                       double GeographicalLatitude2, double GeographicalLongitude2)
{
    // The formula has no value for one and the same place (S and omega are 0).
    if (GeographicalLatitude1 == GeographicalLatitude2 && GeographicalLongitude1 == GeographicalLongitude2)
        return 0;

    // F is the mean latitude, G half the latitude difference and lambda half the longitude
    // difference, all in radians.
    const double F = CT::DegreesToRadians((GeographicalLatitude1 + GeographicalLatitude2) / 2);
    const double G = CT::DegreesToRadians((GeographicalLatitude1 - GeographicalLatitude2) / 2);
    const double lambda = CT::DegreesToRadians((GeographicalLongitude1 - GeographicalLongitude2) / 2);

    const double sinG = std::sin(G), cosG = std::cos(G);
    const double cosl = std::cos(lambda), sinl = std::sin(lambda);
    const double sinF = std::sin(F), cosF = std::cos(F);
    const double S = sinG * sinG * cosl * cosl + cosF * cosF * sinl * sinl;
    const double C = cosG * cosG * cosl * cosl + sinF * sinF * sinl * sinl;
    const double w = std::atan(std::sqrt(S / C));
    const double R = std::sqrt(S * C) / w;
    // D is the distance on a sphere of equatorial radius; the return line corrects it for the
    // flattening with two terms weighted by Hprime and Hprime2.
    const double D = 2 * w * kEquatorialRadiusKm;
    const double Hprime = (3 * R - 1) / (2 * C);
    const double Hprime2 = (3 * R + 1) / (2 * S);
    return D * (1 + kFlattening * Hprime * sinF * sinF * cosG * cosG - kFlattening * Hprime2 * cosF * cosF * sinG * sinG);
}

}  // namespace Telk
