/*
 * Checks the tracking-rate helpers: the base angular rate of each rate type, and recognition of a
 * speed in radians per second as a multiple of one of those rates. It also checks the conversions
 * between QVariantMap and AstroRateX that QAstroRate offers. The three constants are the expected
 * base rates in radians per second.
 */
#include <gtest/gtest.h>

#include <QVariantMap>

#include "astro/rates/QAstroRate.h"

using namespace Telk;

namespace {

// 2π divided by each rate gives the length of its day in seconds; for example, 2π /
// 7.292115845221407e-5 ≈ 86164.09 s.
constexpr double kSidereal = 7.292115845221407e-5;
constexpr double kSolar = 7.27220521664304e-5;
constexpr double kLunar = 7.023457754504344e-5;

TEST(TrackingRate, BaseRatesAreOneTurnPerDayKind)
{
    EXPECT_NEAR(2 * M_PI / AstroBaseRate(AstroRateType::Sidereal), 86164.09, 0.01);
    EXPECT_NEAR(2 * M_PI / AstroBaseRate(AstroRateType::Lunar), 89460, 0.01);
    EXPECT_NEAR(2 * M_PI / AstroBaseRate(AstroRateType::Solar), 86400, 0.01);
    // A value outside the three known types has a base rate of 0.
    EXPECT_EQ(AstroBaseRate(static_cast<AstroRateType>(3)), 0.0);
}

TEST(TrackingRate, Recognition)
{
    // Each case gives a speed, whether it is recognised, and the expected rate name and multiple;
    // a 0.05 % error is accepted and 0.2 % is not, so the tolerance lies between them.
    struct Case {
        const char* what;
        double rps;
        bool found;
        const char* rate;
        double multiple;
    } cases[] = {
        {"sidereal", kSidereal, true, "sidereal", 1},
        {"solar differs from sidereal by more than the tolerance", kSolar, true, "solar", 1},
        {"lunar", kLunar, true, "lunar", 1},
        {"45 x sidereal", 45 * kSidereal, true, "sidereal", 45},
        {"45 x solar", 45 * kSolar, true, "solar", 45},
        {"0.05 % above 8 x sidereal", 8 * kSidereal * 1.0005, true, "sidereal", 8},
        {"0.2 % above 8 x sidereal", 8 * kSidereal * 1.002, false, "", 0},
        {"stopped", 0.0, true, "sidereal", 0},
        {"almost stopped", 1e-9, false, "", 0},
        {"negative", -kSidereal, false, "", 0},
        {"one eighth", 0.125 * kSidereal, true, "sidereal", 0.125},
        {"96 x", 96 * kSidereal, true, "sidereal", 96},
    };
    QAstroRate q;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An unrecognised speed gives an invalid QVariant, and a recognised one gives a map
        // holding rate and multiple.
        const QVariant v = q.rpsToAstroRateX(c.rps);
        ASSERT_EQ(v.isValid(), c.found);
        if (!c.found)
            continue;
        const QVariantMap m = v.toMap();
        EXPECT_EQ(m.value("rate").toString(), c.rate);
        EXPECT_EQ(m.value("multiple").toDouble(), c.multiple);
    }
    // On failure FindAstroRateX returns false and leaves its output exactly as it was passed in.
    AstroRateX untouched {AstroRateType::Lunar, 7};
    EXPECT_FALSE(FindAstroRateX(1e-9, untouched));
    EXPECT_EQ(untouched.rateType, AstroRateType::Lunar);
    EXPECT_EQ(untouched.multiple, 7);
}

TEST(TrackingRate, MapsToRates)
{
    QAstroRate q;
    EXPECT_DOUBLE_EQ(q.astroRateXToRps({{"rate", "lunar"}, {"multiple", 2.0}}), 2 * kLunar);
    EXPECT_DOUBLE_EQ(q.astroRateXToRps({{"rate", "Lunar"}, {"multiple", 2.0}}), 2 * kSidereal);  // case-sensitive
    EXPECT_DOUBLE_EQ(q.astroRateXToRps({{"rate", "solar"}, {"multiple", 12}}), 12 * kSolar);
    // A missing multiple counts as 0, and so does one that does not convert to a number.
    EXPECT_EQ(q.astroRateXToRps({{"rate", "solar"}}), 0.0);
    EXPECT_EQ(q.astroRateXToRps({{"multiple", "many"}}), 0.0);
    // A missing rate name falls back to sidereal.
    EXPECT_DOUBLE_EQ(q.astroRateXToRps({{"multiple", 4}}), 4 * kSidereal);
    // A round trip keeps the name and returns the multiple as a double.
    const QVariantMap back = QAstroRate::astroRateXToMap(QAstroRate::mapToAstroRateX({{"rate", "solar"}, {"multiple", 6}}));
    EXPECT_EQ(back, (QVariantMap {{"rate", "solar"}, {"multiple", 6.0}}));
    // An unknown rate type is named sidereal.
    EXPECT_EQ(QAstroRate::astroRateXToMap({static_cast<AstroRateType>(9), 1}).value("rate"), "sidereal");
}

}  // namespace
