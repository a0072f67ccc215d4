/*
 * Checks the observer-side helpers: CAAGlobe for the Earth's ellipsoid and distances on it,
 * CAASidereal for Greenwich sidereal time, and CAAParallax for topocentric places. Most checks
 * reproduce textbook examples to the quoted precision. Others cover limits: the equator and pole
 * of the ellipsoid, coincident points, a body so far away that it shows no parallax, and one
 * closer than the Earth's radius.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAGlobe.h"
#include "astro/algorithms/CAAParallax.h"
#include "astro/algorithms/CAASidereal.h"

using namespace Telk;
using CT = CAACoordinateTransformation;

namespace {
// Declinations and ecliptic angles are in degrees and sidereal time and right ascension are in
// hours, so one arcsecond and one second of time are both 1/3600.
const double kArcsec = 1.0 / 3600;
const double kSecondOfTime = 1.0 / 3600;
}  // namespace

TEST(CAAGlobeTest, EllipsoidTerms)
{
    // At the equator at height 0 the geocentric point lies on the equatorial radius, so rho cos
    // phi' is exactly 1.
    EXPECT_DOUBLE_EQ(CAAGlobe::RhoCosThetaPrime(0, 0), 1);
    EXPECT_NEAR(CAAGlobe::RhoSinThetaPrime(90, 0), 0.99664719, 1e-12);
    // Palomar (textbook example): 0.546861 and 0.836339.
    const double lat = CT::DMSToDegrees(33, 21, 22);
    // The last argument is the height, here 1706.
    EXPECT_NEAR(CAAGlobe::RhoSinThetaPrime(lat, 1706), 0.546861, 1e-6);
    EXPECT_NEAR(CAAGlobe::RhoCosThetaPrime(lat, 1706), 0.836339, 1e-6);
    // At latitude 0 the parallel is the equator itself, so its radius is the equatorial radius of
    // 6378.14 km.
    EXPECT_NEAR(CAAGlobe::RadiusOfParallelOfLatitude(0), 6378.14, 1e-9);
    EXPECT_NEAR(CAAGlobe::RadiusOfCurvature(0), 6335.4422767778715, 1e-9);

    // Paris to Washington (textbook example): 6181.63 km.
    const double d = CAAGlobe::DistanceBetweenPoints(CT::DMSToDegrees(48, 50, 11), CT::DMSToDegrees(2, 20, 14, false),
                                                     CT::DMSToDegrees(38, 55, 17), CT::DMSToDegrees(77, 3, 56));
    // Paris is passed with the false flag, so its longitude is negative and Washington's is
    // positive: longitudes count positive westward.
    EXPECT_NEAR(d, 6181.63, 0.01);
    // Identical points must give exactly 0.
    EXPECT_EQ(CAAGlobe::DistanceBetweenPoints(12.5, -3.25, 12.5, -3.25), 0);
}

TEST(CAASiderealTest, GreenwichSiderealTime)
{
    // JD 2451545.0 is J2000.0, and the result is in hours.
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(2451545.0), 18.697374558, 1e-9);
    // 1987 April 10, 0h UT: 13h10m46.3668s mean, 13h10m46.1351s apparent;
    // 19h21m UT the same day: 8h34m57.0896s mean (textbook examples).
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(2446895.5), 13 + 10.0 / 60 + 46.3668 / 3600, 1e-4 * kSecondOfTime);
    // Apparent minus mean is -0.2317 s, the nutation term that the apparent time adds.
    EXPECT_NEAR(CAASidereal::ApparentGreenwichSiderealTime(2446895.5), 13 + 10.0 / 60 + 46.1351 / 3600,
                1e-4 * kSecondOfTime);
    // 2446896.30625 - 2446895.5 = 0.80625 days = 19.35 h, which is 19h21m UT.
    EXPECT_NEAR(CAASidereal::MeanGreenwichSiderealTime(2446896.30625), 8 + 34.0 / 60 + 57.0896 / 3600,
                1e-4 * kSecondOfTime);
}

TEST(CAAParallaxTest, TopocentricPlace)
{
    // Mars from Palomar, 2003 August 28, 3h17m UT (textbook example):
    // 22h38m08.54s, -15 46' 30.0".
    const double lon = CT::DMSToDegrees(116, 51, 47);
    const double lat = CT::DMSToDegrees(33, 21, 22);
    const double JD = 2452879.63681;
    // The right ascension is given in degrees, so it is divided by 15 to pass hours; 0.37276 is
    // the distance in AU.
    const CAA2DCoordinate topo = CAAParallax::Equatorial2Topocentric(339.530208 / 15, -15.771083, 0.37276, lon, lat, 1706, JD);
    EXPECT_NEAR(topo.X, 22 + 38.0 / 60 + 8.54 / 3600, 0.01 * kSecondOfTime);
    EXPECT_NEAR(topo.Y, -(15 + 46.0 / 60 + 30.0 / 3600), 0.1 * kArcsec);

    // The first-order corrections agree to a small fraction of themselves.
    const CAA2DCoordinate delta = CAAParallax::Equatorial2TopocentricDelta(339.530208 / 15, -15.771083, 0.37276, lon, lat, 1706, JD);
    // The first-order deltas must land within 2% of their own size of the exact result.
    EXPECT_NEAR(339.530208 / 15 + delta.X, topo.X, 0.02 * std::fabs(delta.X));
    EXPECT_NEAR(-15.771083 + delta.Y, topo.Y, 0.02 * std::fabs(delta.Y));

    // A body at a huge distance shows no parallax.
    const CAA2DCoordinate far = CAAParallax::Equatorial2Topocentric(23.99, 45, 1e12, lon, lat, 1706, JD);
    // At 1e12 AU the parallax vanishes, and a right ascension of 23.99 must stay near 24 rather
    // than wrap.
    EXPECT_NEAR(far.X, 23.99, 1e-12);
    EXPECT_NEAR(far.Y, 45, 1e-12);

    // At 1 AU the parallax is 8.794 arcseconds.
    EXPECT_NEAR(CAAParallax::DistanceToParallax(1), 8.794 * kArcsec, 1e-6 * kArcsec);
    EXPECT_NEAR(CAAParallax::ParallaxToDistance(CAAParallax::DistanceToParallax(0.0025)), 0.0025, 1e-15);
    // 1e-6 AU is less than the Earth's radius (6378.14 km is about 4.3e-5 AU), so no topocentric
    // place exists and the result must be NaN.
    EXPECT_TRUE(std::isnan(CAAParallax::Equatorial2Topocentric(1, 2, 1e-6, lon, lat, 0, JD).X));
}

TEST(CAAParallaxTest, TopocentricEclipticPlace)
{
    // The Moon (textbook example): lambda 181 46' 22.5", beta 2 17' 26.2",
    // semidiameter 16' 15.5", distance from its parallax 0 59' 27.7",
    // obliquity 23 28' 00.8", latitude 50 05' 07.8", height 0, at sidereal
    // time 209 46' 07.9" -> 181 48' 5.0", 1 29' 7.1", 16' 25.5".
    // The sidereal time enters through JD; find the JD that gives it.
    const double theta = CT::DMSToDegrees(209, 46, 7.9) / 15;
    double JD = 2451545.0;
    // Each step converts the sidereal-hour error to days: divide by 24, then by the
    // sidereal-to-solar rate 1.00273790935. Two steps bring it within 1e-7 h.
    JD += (theta - CAASidereal::ApparentGreenwichSiderealTime(JD)) / 24 / 1.00273790935;
    JD += (theta - CAASidereal::ApparentGreenwichSiderealTime(JD)) / 24 / 1.00273790935;
    // ASSERT stops the test here if the search failed, because every later value depends on this
    // JD.
    ASSERT_NEAR(CAASidereal::ApparentGreenwichSiderealTime(JD), theta, 1e-7);
    // The distance is derived from the horizontal parallax of 59'27.7".
    const double distance = CAAParallax::ParallaxToDistance(CT::DMSToDegrees(0, 59, 27.7));
    // The arguments are longitude, latitude, semidiameter, distance, obliquity, observer latitude,
    // height and JD. The sidereal time comes from JD alone.
    const CAATopocentricEclipticDetails t = CAAParallax::Ecliptic2Topocentric(
        CT::DMSToDegrees(181, 46, 22.5), CT::DMSToDegrees(2, 17, 26.2), CT::DMSToDegrees(0, 16, 15.5), distance,
        CT::DMSToDegrees(23, 28, 0.8), CT::DMSToDegrees(50, 5, 7.8), 0, JD);
    EXPECT_NEAR(t.Lambda, CT::DMSToDegrees(181, 48, 5.0), 0.2 * kArcsec);
    EXPECT_NEAR(t.Beta, CT::DMSToDegrees(1, 29, 7.1), 0.2 * kArcsec);
    EXPECT_NEAR(t.Semidiameter, CT::DMSToDegrees(0, 16, 25.5), 0.2 * kArcsec);
}
