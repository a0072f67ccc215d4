/*
 * Tests the free coordinate functions: sidereal time and hour angle, horizon conversions,
 * refraction, linear precession with own motion, the polar scope helpers, and CalcCoords_FB.
 * CalcCoords_FB walks a fixed chain of six coordinate kinds from the source kind to the target and
 * fills every slot it passes. Expected values come from closed-form cases, from round trips that
 * must return to their start, and from an independent rigorous precession. Angles are in radians,
 * and longitude is positive west. errorOf turns a logic_error into text, so missing Julian dates
 * and bad kinds can be compared as strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include <QImage>

#include "astro/AstroTestSupport.h"
#include "astro/coords/CoordConversions.h"
#include "common/VectorState.h"
#include "core/math/Angles.h"

using namespace Telk;
using astrotest::kDeg;

namespace {

constexpr double kJ2000 = 2451545.0;
// One arcminute in radians; refraction results are read in arcminutes.
constexpr double kArcmin = kDeg / 60.0;
// 2025-06-21 22:00 UT, a quarter of a century after the epoch.
constexpr double kJd2025 = 2460848.4166666665;

// Only std::logic_error is caught, giving "logic_error:" followed by its message; any other
// exception propagates. "none" means nothing was thrown.
std::string errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::logic_error& e) {
        return std::string("logic_error:") + e.what();
    }
    return "none";
}

double angleDiff(double a, double b) { return std::fabs(NormalizedRadPI_PI(a - b)); }

TEST(SiderealTime, EpochValueSignAndLongitude)
{
    EXPECT_NEAR(LMSTRad(kJ2000, 0.0), 4.8950, 5e-5);
    // 18.697374558 hours is the mean sidereal time at the epoch in the standard formula;
    // multiplying by pi/12 turns hours into radians.
    EXPECT_NEAR(LMSTRad(kJ2000, 0.0), 18.697374558 * M_PI / 12.0, 1e-12);
    // The remainder keeps the sign of the elapsed time: not reduced before J2000.
    EXPECT_LT(GMSTRad(kJ2000 - 1.0), 0.0);
    EXPECT_GT(GMSTRad(kJ2000 - 0.5), 0.0);
    // Longitude is positive west: a western site has an earlier sidereal time.
    EXPECT_NEAR(LMSTRad(kJ2000, 90 * kDeg), 18.697374558 * M_PI / 12.0 - M_PI / 2, 1e-12);
    // LMSTRad, unlike GMSTRad, stays non-negative before J2000.
    EXPECT_GE(LMSTRad(kJ2000 - 1.0, 0.0), 0.0);
    // One mean solar day advances sidereal time by about 3m56.56s.
    const double gain = NormalizedRad0_2PI(LMSTRad(kJ2000 + 1, 0) - LMSTRad(kJ2000, 0));
    // The gain is in radians; dividing by pi and multiplying by 12 gives hours, and multiplying by
    // 3600 gives seconds, about 236.555 s.
    EXPECT_NEAR(gain / M_PI * 12 * 3600, 236.555, 0.01);
}

TEST(SiderealTime, HourAngleOfMeridianAndOppositeMeridian)
{
    const double lon = 1.234;
    const double lst = LMSTRad(kJd2025, lon);
    // A right ascension equal to the local sidereal time lies on the meridian, where the hour
    // angle is 0.
    EXPECT_NEAR(RARadToHARad(lst, kJd2025, lon), 0.0, 1e-12);
    // Exactly pi west of the meridian reads -pi, never +pi.
    EXPECT_DOUBLE_EQ(RARadToHARad(NormalizedRad0_2PI(lst - M_PI), kJd2025, lon), -M_PI);
    const U_ASTRO_COORD hd = RToH({2.0, 0.3}, kJd2025, lon);
    // RToH leaves the declination untouched, and HToR returns a right ascension in [0, 2 pi).
    EXPECT_EQ(hd.coord2, 0.3);
    const U_ASTRO_COORD rd = HToR(hd, kJd2025, lon);
    EXPECT_NEAR(angleDiff(rd.coord1, 2.0), 0.0, 1e-12);
    EXPECT_GE(rd.coord1, 0.0);
    EXPECT_LT(rd.coord1, 2 * M_PI);
}

// These cases fix the azimuth convention: 0 is north, east is +pi/2, west is -pi/2, and south
// reads -pi. Results stay in [-pi, pi).
TEST(Horizontal, KnownPositions)
{
    struct Case {
        const char* what;
        double ha, dec, lat;
        double az, alt;
    } cases[] = {
        {"zenith from the equator", 0, 0, 0, 0, M_PI / 2},
        {"meridian south of the zenith", 0, 0, 40 * kDeg, -M_PI, 50 * kDeg},
        {"rising due east", -M_PI / 2, 0, 0, M_PI / 2, 0},
        {"setting due west", M_PI / 2, 0, 0, -M_PI / 2, 0},
        {"lower culmination due north", M_PI, 60 * kDeg, 40 * kDeg, 0, 10 * kDeg},
        {"zenith exactly, rounding must not make NaN", 0, 37 * kDeg, 37 * kDeg, 0, M_PI / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const U_ASTRO_COORD aa = haDecToAzAlt({c.ha, c.dec}, c.lat);
        EXPECT_NEAR(angleDiff(aa.coord1, c.az), 0.0, 1e-7);
        EXPECT_GE(aa.coord1, -M_PI);
        EXPECT_LT(aa.coord1, M_PI);
        EXPECT_NEAR(aa.coord2, c.alt, 1e-7);
        // haDecToAlt alone must give the same altitude as the full conversion.
        EXPECT_NEAR(haDecToAlt({c.ha, c.dec}, c.lat), c.alt, 1e-7);
    }
}

TEST(Horizontal, AzAltBackToHaDecOverTheSky)
{
    // The check covers both hemispheres, hour angles in 17-degree steps, and declinations from -85
    // to 85 degrees. Each round trip must return to within 1e-9 with the hour angle in [-pi, pi).
    for (double lat : {-62.0, -33.9, 0.0, 12.5, 51.5, 78.2}) {
        for (double ha = -179.0; ha < 180.0; ha += 17.0) {
            for (double dec = -85.0; dec <= 85.0; dec += 10.0) {
                const U_ASTRO_COORD aa = haDecToAzAlt({ha * kDeg, dec * kDeg}, lat * kDeg);
                const U_ASTRO_COORD hd = azAltToHADec(aa, lat * kDeg);
                ASSERT_NEAR(angleDiff(hd.coord1, ha * kDeg), 0.0, 1e-9) << lat << " " << ha << " " << dec;
                ASSERT_NEAR(hd.coord2, dec * kDeg, 1e-9) << lat << " " << ha << " " << dec;
                ASSERT_GE(hd.coord1, -M_PI);
                ASSERT_LT(hd.coord1, M_PI);
            }
        }
    }
}

TEST(Refraction, HorizonValueAndHeight)
{
    // At altitude 0, at sea level and 10 degrees, the formula 1.02 / tan(h + 10.3 / (h + 5.11))
    // gives about 29 arcminutes; azimuth is passed through unchanged.
    const U_ASTRO_COORD sea = AzAlt_TrueToObserved({1.0, 0.0}, 0.0, 10.0);
    EXPECT_EQ(sea.coord1, 1.0);
    EXPECT_NEAR(sea.coord2 / kArcmin, 29.0, 0.05);
    EXPECT_NEAR(sea.coord2 / kArcmin, 1.02 / std::tan(10.3 / 5.11 * kDeg), 1e-9);
    const U_ASTRO_COORD high = AzAlt_TrueToObserved({1.0, 0.0}, 1200.0, 10.0);
    // Height only scales the correction by a fixed factor and leaves the shape of the formula
    // unchanged.
    EXPECT_NEAR(high.coord2 / sea.coord2, (1013.0 - 133.0) / 1013.0, 1e-12);
    // Colder air refracts more.
    EXPECT_GT(AzAlt_TrueToObserved({0, 0}, 0, -5).coord2, sea.coord2);
    // At the zenith the correction all but vanishes.
    EXPECT_NEAR(AzAlt_TrueToObserved({0, M_PI / 2}, 0, 10).coord2, M_PI / 2, 1e-5 * kDeg * 60);
}

TEST(Refraction, FormulaKeptAboveMinusFourDegrees)
{
    // From -3.99 degrees upward, the plain formula is matched to 1e-15.
    for (double h : {-3.99, -2.0, -0.5, 0.0, 1.0, 10.0, 45.0, 89.0}) {
        const double arcmin = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDeg);
        EXPECT_NEAR(AzAlt_TrueToObserved({0, h * kDeg}, 0, 10).coord2, h * kDeg + arcmin * kArcmin, 1e-15) << h;
    }
    // Near the formula's pole (-5.11 deg) the correction stays finite and small.
    for (double h : {-5.0, -5.11, -5.2, -30.0, -90.0}) {
        const double obs = AzAlt_TrueToObserved({0, h * kDeg}, 0, 10).coord2;
        EXPECT_TRUE(std::isfinite(obs)) << h;
        EXPECT_LT(std::fabs(obs - h * kDeg), 12 * kArcmin) << h;
    }
}

TEST(Refraction, ObservedToTrueUndoesTrueToObserved)
{
    // Altitudes cover the whole range in 0.37-degree steps, with high, cold and below-sea-level
    // settings. The inverse must return to within 1e-12, and a NaN altitude must come out as NaN.
    for (double alt = -90.0; alt <= 90.0; alt += 0.37) {
        for (auto [m, t] : {std::pair {0.0, 10.0}, {2500.0, -15.0}, {-400.0, 35.0}}) {
            const U_ASTRO_COORD obs = AzAlt_TrueToObserved({0.5, alt * kDeg}, m, t);
            const U_ASTRO_COORD back = AzAlt_ObservedToTrue(obs, m, t);
            ASSERT_EQ(back.coord1, 0.5);
            ASSERT_NEAR(back.coord2, alt * kDeg, 1e-12) << alt << " " << m << " " << t;
        }
    }
    EXPECT_TRUE(std::isnan(AzAlt_ObservedToTrue({0, std::nan("")}, 0, 10).coord2));
}

TEST(Precession, EpochTenYearsAndExactInverse)
{
    const U_ASTRO_COORD star {1.7, 0.4};
    // At the epoch precession is the identity, compared exactly.
    EXPECT_EQ(CalcJ2000ToJNow(star, 0, 0, kJ2000), star);
    EXPECT_EQ(CalcJNowToJ2000(star, 0, 0, kJ2000), star);

    // Over 3652.5 days, a point at RA 0 and Dec 0 moves 30.75 seconds of time and 200.4
    // arcseconds. These are annual rates of 3.075 s and 20.04 arcseconds.
    const U_ASTRO_COORD moved = CalcJ2000ToJNow({0, 0}, 0, 0, kJ2000 + 3652.5);
    EXPECT_NEAR(moved.coord1 / (15.0 / 3600.0 * kDeg), 30.75, 1e-9);
    EXPECT_NEAR(moved.coord2 / (kDeg / 3600.0), 200.4, 1e-9);
    // Own motion adds to the rates.
    const U_ASTRO_COORD own = CalcJ2000ToJNow({0, 0}, 1.0, 10.0, kJ2000 + 3652.5);
    // The own motion arguments add 1.0 second of time and 10.0 arcseconds per year, giving 10 s
    // and 100 arcseconds over ten years.
    EXPECT_NEAR((own.coord1 - moved.coord1) / (15.0 / 3600.0 * kDeg), 10.0, 1e-9);
    EXPECT_NEAR((own.coord2 - moved.coord2) / (kDeg / 3600.0), 100.0, 1e-9);

    struct Star {
        const char* name;
        double ra, dec;
    } stars[] = {
        {"Sirius", 1.7677953, -0.2917512}, {"Vega", 4.8735709, 0.6769031}, {"Polaris", 0.6622870, 1.5579526},
        {"Sigma Octantis", 5.5361553, -1.5525824}, {"near RA 0", 0.0001, 0.2},
    };
    for (const auto& s : stars) {
        // Dates 25 years before J2000, in 2025, and 50 years after; stars near both poles and near
        // RA 0 must invert to 1e-12.
        for (double jd : {kJ2000 - 36525.0 / 4, kJd2025, kJ2000 + 36525.0 / 2}) {
            const U_ASTRO_COORD now = CalcJ2000ToJNow({s.ra, s.dec}, 0.5, -3.0, jd);
            const U_ASTRO_COORD back = CalcJNowToJ2000(now, 0.5, -3.0, jd);
            EXPECT_NEAR(back.coord1, s.ra, 1e-12) << s.name << " " << jd;
            EXPECT_NEAR(back.coord2, s.dec, 1e-12) << s.name << " " << jd;
        }
    }
}

// Rigorous precession from J2000 (the IAU 1976 angles zeta, z, theta as a
// rotation of the unit vector), then the horizon position from the vector:
// nothing here shares a formula with the linear rates under test.
U_ASTRO_COORD rigorousAzAlt(U_ASTRO_COORD raDec2000, double jd, const CLocation& loc)
{
    // t is measured in Julian centuries from J2000.
    const double t = (jd - kJ2000) / 36525.0;
    const double arcsec = kDeg / 3600.0;
    const double zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t * t * t) * arcsec;
    const double z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t * t * t) * arcsec;
    const double theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t * t * t) * arcsec;
    const double a = raDec2000.coord1, d = raDec2000.coord2;
    // Rz(-z) * Ry(theta) * Rz(-zeta) applied to the J2000 direction.
    const double x0 = std::cos(d) * std::cos(a + zeta), y0 = std::cos(d) * std::sin(a + zeta), z0 = std::sin(d);
    const double x1 = std::cos(theta) * x0 - std::sin(theta) * z0;
    const double z1 = std::sin(theta) * x0 + std::cos(theta) * z0;
    // The rotation about the y axis leaves y unchanged, so y0 pairs with x1, and adding z
    // completes Rz(-z).
    const double ra = std::atan2(y0, x1) + z;
    const double dec = std::asin(z1);
    // Hour angle from the same sidereal time; the horizon frame as a rotation
    // about the east-west axis by the colatitude.
    const double ha = LMSTRad(jd, loc.longitudeRad) - ra;
    const double lat = loc.latitudeRad;
    // Azimuth is atan2(east, north), measured from north toward east, the same convention as the
    // Horizontal cases.
    const double east = -std::cos(dec) * std::sin(ha);
    const double north = std::sin(dec) * std::cos(lat) - std::cos(dec) * std::cos(ha) * std::sin(lat);
    const double up = std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(ha) * std::cos(lat);
    return {std::atan2(east, north), std::asin(up)};
}

// The linear rates carry a star a tenth of a degree from a pole past the
// pole within decades. The chain must see it over the pole (right ascension
// turned by 12 h), not on the far side of the sky, and come back to the star.
TEST(Precession, StarsCarriedPastAPoleFoldOverIt)
{
    struct Case {
        const char* what;
        double ra, dec;  // J2000, degrees
        double lat;      // site, degrees
    } cases[] = {
        {"north, towards 0 h", 0.0, 89.9, 48.1},
        {"north, towards 0 h, low pole", 0.0, 89.9, 20.0},
        {"south, towards 12 h", 180.0, -89.9, -33.9},
        {"south, towards 12 h, high pole", 180.0, -89.9, -60.0},
        {"north, moving away from the pole", 180.0, 89.9, 48.1},
        {"south, moving away from the pole", 0.0, -89.9, -33.9},
    };
    for (const auto& c : cases) {
        for (double years : {25.0, 37.5, 50.0}) {
            for (double dayPart : {0.0, 0.3, 0.6}) {
                // The day part moves the sidereal time, so each case is seen at several hour
                // angles.
                const double jd = kJ2000 + years * 365.25 + dayPart;
                SCOPED_TRACE(testing::Message() << c.what << ", " << years << " years, day part " << dayPart);
                CLocation loc;
                loc.latitudeRad = c.lat * kDeg;
                loc.longitudeRad = -11.6 * kDeg;
                const U_ASTRO_COORD start {c.ra * kDeg, c.dec * kDeg};
                const AstroCoords fwd = CalcCoords_FB({start, RDJ2000}, AzAlt, jd, loc, 0, 0);

                const U_ASTRO_COORD now = fwd.get(RDJNow).value().coord;
                // The declination of date never exceeds pi/2 in magnitude: a star carried past the
                // pole is folded back over it.
                EXPECT_LE(std::fabs(now.coord2), M_PI / 2);
                const U_ASTRO_COORD azAlt = fwd.get(AzAlt).value().coord;
                const U_ASTRO_COORD rigorous = rigorousAzAlt(start, jd, loc);
                // Up to 50 years out, the linear rates stay within 1 arcminute in azimuth and half
                // an arcminute in altitude of the rigorous result.
                EXPECT_LT(angleDiff(azAlt.coord1, rigorous.coord1), 1 * kArcmin);
                EXPECT_LT(std::fabs(azAlt.coord2 - rigorous.coord2), 0.5 * kArcmin);

                const AstroCoords back = CalcCoords_FB(fwd.get(AzAlt).value(), RDJ2000, jd, loc, 0, 0);
                const U_ASTRO_COORD end = back.get(RDJ2000).value().coord;
                // Going back from AzAlt must recover the J2000 star to within 1e-9 radians.
                EXPECT_LT(angularSeparation(end, start), 1e-9);
                EXPECT_LE(std::fabs(end.coord2), M_PI / 2);
            }
        }
    }
}

TEST(PolarScope, PolarisAndOctans)
{
    EXPECT_DOUBLE_EQ(PolarisJNowRaRad(kJ2000), 0.6625124396466141);
    // The right ascension of date grows by 67.07 seconds of time per year.
    EXPECT_NEAR(PolarisJNowRaRad(kJ2000 + 365.25) - PolarisJNowRaRad(kJ2000), 67.07 * 15 / 3600 * kDeg, 1e-6);
    const double lon = -0.2;
    const double ha = RARadToHARad(PolarisJNowRaRad(kJd2025), kJd2025, lon);
    // The clock angle is pi minus Polaris' hour angle, modulo 2 pi.
    EXPECT_NEAR(angleDiff(CalcPolarisPolarScopeClockRad(kJd2025, lon), M_PI - ha), 0.0, 1e-12);

    const auto oct = CalcOctansPolarScopeInfo(kJ2000, lon);
    // For the first entry, coord1 is the local sidereal time minus a fixed right ascension plus
    // pi, and coord2 is a fixed declination plus pi/2.
    EXPECT_NEAR(oct[0].coord1, LMSTRad(kJ2000, lon) - 6.143820766407838 + M_PI, 1e-12);
    EXPECT_NEAR(oct[0].coord2, -1.5268513602980849 + M_PI / 2, 1e-12);
    // Every reference star lies within 2.6 degrees of the south pole.
    for (const auto& s : oct)
        EXPECT_LT(s.coord2, 2.6 * kDeg);
}

// Which slots a conversion fills, as a six-character mask in kind order.
std::string filled(const AstroCoords& c)
{
    // Slots are written in kind order, 'x' for filled and '.' for empty.
    std::string s;
    for (int k = 0; k < 6; ++k)
        s += c.get(static_cast<CoordType>(k)).hasValue() ? 'x' : '.';
    return s;
}

// The masks show the slot order RDJ2000, RDJNow, HD, HDObsv, AzAltObsv, AzAlt. The conversion
// order is RDJ2000, RDJNow, HD, AzAlt, AzAltObsv, HDObsv. So HD to HDObsv fills slots 2 to 5
// ("..xxxx"), passing through both horizon kinds.
TEST(ConversionChain, FillsExactlyTheSlotsBetweenSourceAndTarget)
{
    struct Case {
        CoordType from, to;
        const char* mask;
    } cases[] = {
        {RDJ2000, HDObsv, "xxxxxx"}, {RDJ2000, RDJNow, "xx...."}, {HD, RDJ2000, "xxx..."},
        {HD, HDObsv, "..xxxx"},      {HDObsv, AzAlt, "...xxx"},   {AzAltObsv, AzAltObsv, "....x."},
        {RDJNow, RDJNow, ".x...."},  {HDObsv, RDJ2000, "xxxxxx"},
    };
    CLocation loc;
    loc.latitudeRad = 48 * kDeg;
    loc.longitudeRad = -11 * kDeg;
    for (const auto& c : cases) {
        const AstroCoords r = CalcCoords_FB({{1.0, 0.5}, c.from}, c.to, kJd2025, loc, 0, 0);
        EXPECT_EQ(filled(r), c.mask) << c.from << "->" << c.to;
        for (int k = 0; k < 6; ++k) {
            const auto& slot = r.get(static_cast<CoordType>(k));
            if (slot.hasValue()) {
                // Each filled slot carries its own kind as its type.
                EXPECT_EQ(slot.value().type, k);
            }
        }
        // The source slot keeps the input coordinate unchanged.
        EXPECT_EQ(r.get(c.from).value().coord, (U_ASTRO_COORD {1.0, 0.5}));
    }
}

TEST(ConversionChain, JulianDateOnlyWhereNeededAndBadKinds)
{
    const CLocation loc;
    const Nullable<double> noJd;
    // The Julian date is read only when a conversion crosses the RDJNow to HD step or precesses.
    // RDJNow to RDJNow and HDObsv to AzAlt need no date; RDJNow to AzAlt and HD to RDJNow throw.
    EXPECT_EQ(errorOf([&] { CalcCoords_FB({{1, 0.5}, RDJNow}, RDJNow, noJd, loc, 0, 0); }), "none");
    EXPECT_EQ(errorOf([&] { CalcCoords_FB({{1, 0.5}, RDJNow}, AzAlt, noJd, loc, 0, 0); }),
              "logic_error:Read null Nullable");
    EXPECT_EQ(errorOf([&] { CalcCoords_FB({{1, 0.5}, HDObsv}, AzAlt, noJd, loc, 0, 0); }), "none");
    EXPECT_EQ(errorOf([&] { CalcCoords_FB({{1, 0.5}, HD}, RDJNow, noJd, loc, 0, 0); }),
              "logic_error:Read null Nullable");
    // A kind outside the chain cannot be converted ...
    EXPECT_EQ(errorOf([&] { CalcCoords_FB({{1, 0.5}, static_cast<CoordType>(7)}, HD, kJd2025, loc, 0, 0); }),
              "logic_error:Read null Nullable");
    // ... nor read.
    AstroCoords empty;
    EXPECT_EQ(filled(empty), "......");
    // An index outside 0 to 5 throws a logic_error with an empty message.
    EXPECT_EQ(errorOf([&] { empty.get(static_cast<CoordType>(6)); }), "logic_error:");
    EXPECT_EQ(errorOf([&] { empty.get(static_cast<CoordType>(-1)); }), "logic_error:");
}

TEST(ConversionChain, J2000ThroughEveryKindAndBack)
{
    struct Star {
        const char* name;
        double ra, dec;
    } stars[] = {
        {"Sirius", 1.7677953, -0.2917512}, {"Vega", 4.8735709, 0.6769031},  {"Polaris", 0.6622870, 1.5579526},
        {"Canopus", 1.6753083, -0.9197127}, {"Arcturus", 3.7334680, 0.3348032}, {"near RA 0", 0.00001, 0.1},
    };
    struct Site {
        const char* name;
        CLocation loc;
    } sites[] = {
        {"north", {11.6 * kDeg, 48.1 * kDeg, false, 520, 10}},
        {"south", {-151.2 * kDeg, -33.9 * kDeg, false, 40, 25}},
        {"cold and high", {70.3 * kDeg, 24.6 * kDeg, false, 2400, -12}},
    };
    for (const auto& site : sites) {
        for (const auto& s : stars) {
            // Each site and star is taken forward at moments across one day in 0.09-day steps,
            // then back from HDObsv. Every intermediate kind must agree to within 1e-9.
            for (double jd = kJd2025; jd < kJd2025 + 1; jd += 0.09) {
                const AstroCoords fwd = CalcCoords_FB({{s.ra, s.dec}, RDJ2000}, HDObsv, jd, site.loc, 0, 0);
                const AstroCoords back = CalcCoords_FB(fwd.get(HDObsv).value(), RDJ2000, jd, site.loc, 0, 0);
                for (int k = 0; k < 6; ++k) {
                    const auto kind = static_cast<CoordType>(k);
                    const U_ASTRO_COORD a = fwd.get(kind).value().coord;
                    const U_ASTRO_COORD b = back.get(kind).value().coord;
                    ASSERT_LT(angleDiff(a.coord1, b.coord1), 1e-9) << site.name << " " << s.name << " " << jd << " " << k;
                    ASSERT_LT(std::fabs(a.coord2 - b.coord2), 1e-9) << site.name << " " << s.name << " " << jd << " " << k;
                }
            }
        }
    }
}

// Qt GUI's raster fill leaves the upper halves of the vector registers in
// use, and on many processors every SSE instruction after it then waits on
// them. The chain clears that state as it starts, whatever thread calls it
// after whatever drawing. (HD to HD does no arithmetic at all, so nothing
// but the chain's entry can have cleared it.)
TEST(ConversionChain, StartsWithTheUpperVectorHalvesCleared)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int afterFill = upperHalvesInUse();
    // HD to HD needs no Julian date, so an empty Nullable and a default location are enough.
    const AstroCoords c = CalcCoords_FB({{1.0, 0.5}, HD}, HD, Nullable<double>(), CLocation(), 0, 0);
    const int afterChain = upperHalvesInUse();
    // The check means something only when the fill left the state at 1; otherwise the test is
    // skipped.
    if (afterFill != 1)
        GTEST_SKIP() << "this processor does not report the state, or Qt filled without AVX2";
    EXPECT_EQ(afterChain, 0);
    EXPECT_TRUE(c.get(HD).hasValue());
}

}  // namespace
