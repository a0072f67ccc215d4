/*
 * Checks the alignment data record on its own: the default model for each mount mode and latitude,
 * the inverse pairing of each error term's compensate and remove steps, and the finiteness check
 * over the matrices, error terms and location.
 */
#include <gtest/gtest.h>

#include "PointingTestSupport.h"
#include "pointing/model/Alignment.h"

using namespace Telk;
using namespace pointingtest;

TEST(DefaultAlignmentData, TransformsByModeAndHemisphere)
{
    const ALIGNMENT_DATA eqNorth = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(0));
    EXPECT_EQ(eqNorth.T, CMatrix::DiagMatrix(1.0));  // latitude 0 counts as north
    EXPECT_EQ(eqNorth.Tinv, CMatrix::DiagMatrix(1.0));
    EXPECT_EQ(eqNorth.mountMode.value(), MountMode_::EQ);
    EXPECT_EQ(eqNorth.location.value(), at(0));
    EXPECT_EQ(eqNorth.quality, 0);
    EXPECT_FALSE(eqNorth.alignMethod.hasValue());
    EXPECT_FALSE(eqNorth.alignTime.hasValue());

    const ALIGNMENT_DATA eqSouth = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(-33));
    // South of the equator the equatorial default negates the second and third axes, a half turn
    // about the first.
    EXPECT_EQ(eqSouth.T, CMatrix::DiagMatrix(1.0, -1.0, -1.0));

    // Altazimuth: the meridian at the latitude's declination is the zenith.
    for (double lat : {52.0, -33.0, 0.0}) {
        ALIGNMENT_DATA az = DefaultAlignmentData::makeDefault(MountMode_::AZ, at(lat));
        CMatrix prod = az.T;
        // T times Tinv must give the identity to within rounding at each latitude.
        prod* az.Tinv;
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(prod.m[k], CMatrix::DiagMatrix(1.0).m[k], 1e-15);
        Alignment a(holderOf(az), nullptr);
        EXPECT_NEAR(a.HADecToMountCoord({0.0, deg(lat)}, false).coord2, kPi / 2, 1e-7) << lat;
        // A star due east on the horizon sits at azimuth 90 deg.
        const U_ASTRO_COORD east = a.HADecToMountCoord({-kPi / 2, 0.0}, false);
        EXPECT_NEAR(toDeg(east.coord1), 90.0, 1e-9) << lat;
        EXPECT_NEAR(east.coord2, 0.0, 1e-12);
    }
}

TEST(AlignmentData, ErrorTermsUndoEachOther)
{
    ALIGNMENT_DATA ad;
    ad.ID = arcmin(12);
    ad.CH = arcmin(-7);
    ad.NP = arcmin(3);
    const U_ASTRO_COORD cases[] = {{0.3, 0.2}, {-2.5, -1.2}, {3.0, 1.5}, {-0.1, 0.0}};
    for (const U_ASTRO_COORD& c : cases) {
        // For each term, removing after compensating must return the input to within 1e-15.
        const U_ASTRO_COORD id = ad.RemoveFactor_ID(ad.AddCompensate_ID(c));
        const U_ASTRO_COORD ch = ad.RemoveFactor_CH(ad.AddCompensate_CH(c));
        const U_ASTRO_COORD np = ad.RemoveFactor_NP(ad.AddCompensate_NP(c));
        for (const U_ASTRO_COORD& r : {id, ch, np}) {
            EXPECT_NEAR(r.coord1, c.coord1, 1e-15);
            EXPECT_NEAR(r.coord2, c.coord2, 1e-15);
        }
    }
    // The directions: the encoders read less than the ideal frame.
    EXPECT_DOUBLE_EQ(ad.AddCompensate_ID({0, 0.5}).coord2, 0.5 - ad.ID);
    // CH is scaled by 1 / cos of axis 2 and NP by tan of axis 2, so both grow without bound near
    // 90 degrees.
    EXPECT_DOUBLE_EQ(ad.AddCompensate_CH({0, 0.5}).coord1, -ad.CH / std::cos(0.5));
    EXPECT_DOUBLE_EQ(ad.AddCompensate_NP({0, 0.5}).coord1, -ad.NP * std::tan(0.5));
}

TEST(AlignmentData, FiniteCheckCoversEveryNumber)
{
    const double nan = std::nan("");
    const ALIGNMENT_DATA good = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(40));
    EXPECT_TRUE(good.isFinite());
    // Six copies, each with one non-finite value in a different part, so each part of the check is
    // tested alone.
    ALIGNMENT_DATA bad[6] = {good, good, good, good, good, good};
    bad[0].T.m[4] = nan;
    bad[1].Tinv.m[8] = INFINITY;
    bad[2].ID = nan;
    bad[3].CH = -INFINITY;
    bad[4].NP = nan;
    bad[5].location.value().latitudeRad = nan;
    for (const ALIGNMENT_DATA& b : bad)
        EXPECT_FALSE(b.isFinite());
}
