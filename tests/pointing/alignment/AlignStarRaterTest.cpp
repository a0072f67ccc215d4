#include <gtest/gtest.h>

#include "PointingTestSupport.h"
#include "pointing/alignment/AlignStarRater.h"

using namespace Telk;
using namespace pointingtest;

namespace {

// A mode given, or none (no mount adopted yet: reading it raises, as the
// per-mount data's does).
class FixedMode : public IMountModeContainer {
public:
    explicit FixedMode(Nullable<MountMode_::E> m) : mode(m) {}
    bool hasMountMode() override { return mode.hasValue(); }
    MountMode_::E mountMode() override { return mode.value(); }
    Nullable<MountMode_::E> mode;
};

// (HA, Dec, Az, Alt) in degrees.
AlignStar_Ground star(double ha, double dec, double az, double alt) { return {deg(ha), deg(dec), deg(az), deg(alt)}; }

AlignStarRater rater(Nullable<MountMode_::E> m) { return AlignStarRater(std::make_shared<FixedMode>(m)); }

}  // namespace

TEST(AlignStarRater, FirstStar)
{
    struct Case { MountMode_::E mode; AlignStar_Ground s; int want; };
    const Case cases[] = {
        {MountMode_::EQ, star(-30, 20, 0, 40), 5},
        {MountMode_::EQ, star(-30, 20, 0, 15), 0},  // not above 15 deg
        {MountMode_::EQ, star(-30, 76, 0, 40), 0},  // too near the pole
        {MountMode_::EQ, star(-30, -74, 0, 16), 5},
        {MountMode_::AZ, star(0, 0, 100, 40), 5},
        {MountMode_::AZ, star(0, 0, 100, 60), 0},  // 60 deg and above: not for altazimuth
        {MountMode_::AZ, star(0, 0, 100, 15), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rater(c.mode).quality1(c.s), c.want) << c.mode << " " << toDeg(c.s.Alt);
    EXPECT_EQ(AlignStarRater::StarFilter_Common(star(0, 0, 0, 15.01)), 5);
}

TEST(AlignStarRater, SecondStarEquatorial)
{
    AlignStarRater r = rater(MountMode_::EQ);
    const AlignStar_Ground first = star(-60, 40, 0, 40);
    struct Case { const char* what; AlignStar_Ground s2; int n; int want; };
    const Case cases[] = {
        {"good pair", star(-10, 50, 0, 60), 2, 5},
        {"declinations sum near 0", star(-10, -30, 0, 30), 2, 0},
        {"declinations sum near 180", star(-10, 170 - 40, 0, 30), 2, 0},
        {"other side of the meridian", star(10, 50, 0, 60), 2, 0},
        {"hour angles within 30 deg", star(-40, 50, 0, 60), 2, 0},
        {"low", star(-10, 50, 0, 14), 2, 0},
        {"three-star plan, equal 1/cos", star(-10, -40 + 80, 0, 60), 3, 5},
        {"three-star plan, 1/cos differ by 0.2", star(-10, 47.5, 0, 60), 3, 4},
        {"three-star plan, 1/cos differ by 0.7", star(-10, 60.2, 0, 60), 3, 2},
        {"three-star plan, 1/cos differ by 0.83", star(-10, 62, 0, 60), 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.quality2(first, c.s2, c.n), c.want) << c.what;
}

TEST(AlignStarRater, SecondStarAltazimuth)
{
    AlignStarRater r = rater(MountMode_::AZ);
    const AlignStar_Ground first = star(0, 0, 100, 40);
    EXPECT_EQ(r.quality2(first, star(0, 0, 160, 45), 2), 5);
    EXPECT_EQ(r.quality2(first, star(0, 0, 120, 45), 2), 0);  // azimuths within 30 deg
    EXPECT_EQ(r.quality2(first, star(0, 0, 160, 61), 2), 0);
    EXPECT_EQ(r.quality2(first, star(0, 0, 160, 45), 3), 4);  // 1/cos differ by about 0.11
}

TEST(AlignStarRater, ThirdStar)
{
    AlignStarRater eq = rater(MountMode_::EQ);
    const AlignStar_Ground s1 = star(-60, 60, 0, 40), s2 = star(-20, 50, 0, 50);
    // The third star must be across the meridian from the first, and is
    // graded by how its 1/cos on the flipped side differs from the others':
    // g = |1/cos(180 - d3) - 1/cos(d_k)| = 1/cos d3 + 1/cos d_k.
    EXPECT_EQ(eq.quality3(s1, s2, star(-100, 60, 0, 40)), 0);
    EXPECT_EQ(eq.quality3(s1, s2, star(60, 75, 0, 40)), 0);
    struct Case { double dec3; int want; };
    const Case grades[] = {{74, 5}, {50, 4}, {0, 3}};
    for (const Case& c : grades)
        EXPECT_EQ(eq.quality3(s1, s2, star(60, c.dec3, 0, 40)), c.want) << c.dec3;

    AlignStarRater az = rater(MountMode_::AZ);
    const AlignStar_Ground a1 = star(-60, 20, 110, 20), a2 = star(-20, 25, 170, 25);
    EXPECT_EQ(az.quality3(a1, a2, star(60, 10, 260, 59.5)), 5);
    EXPECT_EQ(az.quality3(a1, a2, star(60, 10, 260, 55)), 3);
    EXPECT_EQ(az.quality3(a1, a2, star(60, 10, 260, 21)), 0);  // altitudes too alike
    EXPECT_EQ(az.quality3(a1, a2, star(-21, 26, 260, 59.5)), 0);  // within 30 deg of its partner on the sky
}

// Before any mount was known no star is usable, whatever its place: the
// rules depend on the mode (stars that rate 5 for either mode).
TEST(AlignStarRater, NoStarIsUsableWithoutAMountMode)
{
    const AlignStar_Ground s1 = star(-30, 20, 100, 40);
    const AlignStar_Ground s2 = star(-80, 50, 200, 45);
    const AlignStar_Ground s3 = star(60, -10, 300, 30);
    for (MountMode_::E m : {MountMode_::EQ, MountMode_::AZ}) {
        AlignStarRater known = rater(m);
        EXPECT_GT(known.quality1(s1), 0) << m;
        EXPECT_GT(known.quality2(s1, s2, 2) + known.quality3(s1, s2, s3), 0) << m;
    }
    AlignStarRater unknown = rater(Nullable<MountMode_::E>());
    EXPECT_EQ(unknown.quality1(s1), 0);
    EXPECT_EQ(unknown.quality2(s1, s2, 2), 0);
    EXPECT_EQ(unknown.quality2(s1, s2, 3), 0);
    EXPECT_EQ(unknown.quality3(s1, s2, s3), 0);
}
