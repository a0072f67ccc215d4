/*
 * Exercises the Alignment transforms between hour angle and declination and mount axis angles. It
 * covers pier-side choice and flipping modes, go-to by the short way within limits, and templates
 * and trail points that keep a side and a turn. It also covers the inverse with error terms, axis
 * rates, polar error and tilt, home positions, and refusal of missing or non-finite input.
 * Alignment is built from a holder of alignment data and an optional axis-limit source.
 * FixedAxisLimit supplies constant limits, and LimitedEmulatorAxis gives MountAxisLimit a
 * connected axis with fixed ranges. Angles are radians, and deg, arcmin and toDeg keep the cases
 * readable.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <random>
#include <stdexcept>

#include "PointingTestSupport.h"
#include "core/math/Angles.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "core/time/CRealClock.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "link/emulator/EmulatorSettings.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/AlignmentAngles.h"
#include "pointing/model/MountAxisLimit.h"
#include "pointing/store/PerMountData.h"

using namespace Telk;
using namespace pointingtest;

namespace {

// Returns the same lo and hi for either axis, so a test can place an axis-1 limit exactly.
class FixedAxisLimit : public IMountAxisLimit {
public:
    FixedAxisLimit(double lo, double hi) : lo_(lo), hi_(hi) {}
    std::pair<double, double> axisLimits(AXISID) override { return {lo_, hi_}; }

private:
    double lo_, hi_;
};

// The emulated axes with the range of a real controller's step counts.
class LimitedEmulatorAxis : public EmulatorMountAxis {
public:
    LimitedEmulatorAxis()
        : EmulatorMountAxis(std::make_shared<TCCancellable>(std::make_shared<NullCancellable>()),
                            std::make_shared<CRealClock>(), std::make_shared<MountAxisTimeContainer>(),
                            std::make_shared<PerMountData>(nullptr), std::make_shared<EmulatorSettings>(nullptr))
    {
    }
    AxisPositionRange axisPositionMinMax(AXISID axis) override
    {
        // Axis 1 gets [-4, 2] and axis 2 gets [-1, 5], so the test can tell the two axes apart.
        return axis == AXIS1 ? AxisPositionRange{-4.0, 2.0} : AxisPositionRange{-1.0, 5.0};
    }
};

Alignment defaultAlignment(MountMode_::E mode, double latDeg, std::shared_ptr<IMountAxisLimit> limit = nullptr)
{
    return Alignment(holderOf(DefaultAlignmentData::makeDefault(mode, at(latDeg))), std::move(limit));
}

}  // namespace

TEST(Alignment, EquatorialPierSideByHourAngle)
{
    Alignment north = defaultAlignment(MountMode_::EQ, 40);
    // West of the meridian the mount goes to the flipped side.
    const U_ASTRO_COORD m = north.HADecToMountCoord({deg(15), deg(30)}, true);
    EXPECT_NEAR(toDeg(m.coord1), -165.0, 1e-9);
    EXPECT_NEAR(toDeg(m.coord2), 150.0, 1e-9);
    EXPECT_TRUE(north.isMountCoordWithFlipping(m));
    // East at -15, axis 1 equals the hour angle and axis 2 the declination.
    const U_ASTRO_COORD e = north.HADecToMountCoord({deg(-15), deg(30)}, true);
    EXPECT_NEAR(toDeg(e.coord1), -15.0, 1e-9);
    EXPECT_NEAR(toDeg(e.coord2), 30.0, 1e-9);
    EXPECT_FALSE(north.isMountCoordWithFlipping(e));

    struct Case { double latDeg; double haDeg; bool flips; };
    const Case cases[] = {
        {40, 0, false}, {-30, 0, false},  // on the meridian never
        {40, 1, true}, {40, -1, false}, {-30, -1, true}, {-30, 1, false},
    };
    for (const Case& c : cases) {
        Alignment a = defaultAlignment(MountMode_::EQ, c.latDeg);
        // Auto flips west of the meridian in the north and east of it in the south, never on it;
        // No and Yes decide regardless of hour angle.
        EXPECT_EQ(a.doFlippingForHADec({deg(c.haDeg), 0.2}, FlippingMode_::Auto), c.flips) << c.latDeg << " " << c.haDeg;
        EXPECT_FALSE(a.doFlippingForHADec({deg(c.haDeg), 0.2}, FlippingMode_::No));
        EXPECT_TRUE(a.doFlippingForHADec({deg(c.haDeg), 0.2}, FlippingMode_::Yes));
    }

    // A mount at the pole is as near to either side: not flipped.
    EXPECT_FALSE(north.isMountCoordWithFlipping({-kPi / 2, kPi / 2}));
}

TEST(Alignment, StoredFlippingModeDrivesGoToOnly)
{
    Alignment a = defaultAlignment(MountMode_::EQ, 40);
    int calls = 0;
    // setFlippingMode notifies the listeners once per call.
    a.flippingModeChanged.append([&] { ++calls; });
    a.setFlippingMode(FlippingMode_::No);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a.flippingMode(), FlippingMode_::No);
    const U_ASTRO_COORD west{deg(15), deg(30)};
    // The go-to obeys the stored No and keeps the western target on the normal side at 30 degrees,
    // while HADecToMountCoord with true still flips it.
    EXPECT_NEAR(toDeg(a.toMAAligned_SlewTo(west, {}).coord2), 30.0, 1e-9);
    // The plain transform keeps choosing by hour angle.
    EXPECT_NEAR(toDeg(a.HADecToMountCoord(west, true).coord2), 150.0, 1e-9);
    a.setFlippingMode(FlippingMode_::Yes);
    // With Yes even an eastern target goes to the flipped side, 150 = 180 - 30.
    EXPECT_NEAR(toDeg(a.toMAAligned_SlewTo({deg(-15), deg(30)}, {}).coord2), 150.0, 1e-9);
}

TEST(Alignment, AltazimuthGoToTakesTheShortWayWithinOneTurnEachSide)
{
    Alignment a = defaultAlignment(MountMode_::AZ, 45);
    struct Case { double currentDeg; double targetAzDeg; double wantDeg; };
    const Case cases[] = {
        {170, -170, 190},  // across north the short way
        {350, 10, 10},     // 370 would leave [-360, 360): one turn back
        {-350, -10, -10},
        {0, 90, 90},
        {-170, 170, -190},
    };
    for (const Case& c : cases) {
        // The sky position whose azimuth is the target's, at altitude 30.
        const U_ASTRO_COORD sky = a.MountCoordToHADec({deg(c.targetAzDeg), deg(30)}, false);
        // Axis 1 ends at the whole-turn copy of the target azimuth nearest the current angle: from
        // 170, the copy of -170 at 190 is 20 degrees away.
        const U_ASTRO_COORD m = a.toMAAligned_SlewTo(sky, {deg(c.currentDeg), 0});
        EXPECT_NEAR(toDeg(m.coord1), c.wantDeg, 1e-9) << c.currentDeg << " -> " << c.targetAzDeg;
        EXPECT_NEAR(toDeg(m.coord2), 30.0, 1e-9);
    }
}

TEST(Alignment, LimitedAngleMovesByWholeTurns)
{
    struct Case { double a, lo, hi, want; };
    const Case cases[] = {
        {370, -360, 360, 10}, {190, -360, 360, 190}, {-370, -360, 360, -10},
        {725, -360, 360, 5},  {10, 20, 100, 10},  // no turn fits [20, 100): the highest below wins
        {50, 20, 100, 50},   {-300, 0, 90, 60},
    };
    // limitedAngle_rad moves the angle by whole turns into [lo, hi): 725 drops two turns to 5, and
    // -300 rises one turn to 60 within [0, 90).
    for (const Case& c : cases)
        EXPECT_NEAR(toDeg(limitedAngle_rad(deg(c.a), deg(c.lo), deg(c.hi))), c.want, 1e-9) << c.a;
    // nearestCircleOffset_rad gives the signed shortest step from the first angle to the second:
    // +20 from 350 to 10 and -20 the other way.
    EXPECT_NEAR(nearestCircleOffset_rad(deg(350), deg(10)), deg(20), 1e-12);
    EXPECT_NEAR(nearestCircleOffset_rad(deg(10), deg(350)), deg(-20), 1e-12);
}

TEST(Alignment, TemplateKeepsPierSideAndTurn)
{
    Alignment eq = defaultAlignment(MountMode_::EQ, 40);
    // On the flipped side, an eastern target stays flipped.
    const U_ASTRO_COORD t = eq.toMAAligned_Template({deg(-15), deg(30)}, {deg(-165), deg(150)});
    EXPECT_NEAR(toDeg(t.coord2), 150.0, 1e-9);
    // The eastern target -15 kept on the flipped side gives axis 1 = -15 - 180 = -195.
    EXPECT_NEAR(toDeg(t.coord1), -195.0, 1e-9);
    // On the normal side, a western target stays normal.
    const U_ASTRO_COORD n = eq.toMAAligned_Template({deg(15), deg(30)}, {deg(-15), deg(30)});
    EXPECT_NEAR(toDeg(n.coord2), 30.0, 1e-9);

    Alignment az = defaultAlignment(MountMode_::AZ, 45);
    const U_ASTRO_COORD sky = az.MountCoordToHADec({deg(-50), deg(20)}, false);
    // One turn up (300 deg): the target stays in that turn.
    EXPECT_NEAR(toDeg(az.toMAAligned_Template(sky, {deg(300), 0}).coord1), 310.0, 1e-9);
    EXPECT_NEAR(toDeg(az.toMAAligned_Template(sky, {deg(-20), 0}).coord1), -50.0, 1e-9);
}

TEST(Alignment, InverseLeavesCollimationOutNearThePole)
{
    ALIGNMENT_DATA ad = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(40));
    // With CH 20' and NP 10', the inverse leaves both terms out within some distance of either
    // pole. 5' from the pole is inside it and 7' is outside.
    ad.CH = arcmin(20);
    ad.NP = arcmin(10);
    struct Case { double a2Arcmin; double id; bool applied; };
    const Case cases[] = {
        {90 * 60 - 5, 0, false}, {90 * 60 - 7, 0, true}, {-90 * 60 + 5, 0, false}, {-90 * 60 + 7, 0, true},
        // axis 2 plus ID counts: 8' away, with an ID of 4' it is 4' away.
        {90 * 60 - 8, arcmin(4), false}, {90 * 60 - 8, 0, true},
    };
    for (const Case& c : cases) {
        ad.ID = c.id;
        Alignment b(holderOf(ad), nullptr);
        const U_ASTRO_COORD mount{deg(-30), arcmin(c.a2Arcmin)};
        const U_ASTRO_COORD corrected = b.toHDObsv(mount);
        // noTerms removes only ID, so a match means the inverse left CH and NP out.
        const U_ASTRO_COORD noTerms = b.MountCoordToHADec(ad.RemoveFactor_ID(mount), false);
        // The hour angles are compared after normalising into one turn about zero, so a whole-turn
        // difference does not count.
        const bool same = std::fabs(NormalizedRadPI_PI(corrected.coord1 - noTerms.coord1)) < 1e-12
            && std::fabs(corrected.coord2 - noTerms.coord2) < 1e-12;
        EXPECT_EQ(!same, c.applied) << c.a2Arcmin;
    }
}

TEST(Alignment, RoundTripWithErrorTerms)
{
    // A tilted mount with all three terms: sky -> mount -> sky returns the
    // star, in both modes and both hemispheres, on either pier side.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> ha(-kPi, kPi), dec(deg(-80), deg(80));
    struct Case { MountMode_::E mode; double lat; };
    for (const Case c : {Case{MountMode_::EQ, 40}, Case{MountMode_::EQ, -35}, Case{MountMode_::AZ, 50}}) {
        CMatrix tilt = rotation(0, arcmin(25));
        tilt* rotation(1, arcmin(-40));
        const ALIGNMENT_DATA ad = modelWith(c.mode, at(c.lat), tilt, arcmin(9), arcmin(-6), arcmin(4));
        Alignment a(holderOf(ad), nullptr);
        for (int i = 0; i < 200; ++i) {
            const U_ASTRO_COORD sky{ha(rng), dec(rng)};
            const U_ASTRO_COORD m = a.HADecToMountCoord(sky, true);
            if (c.mode == MountMode_::AZ && std::fabs(m.coord2) > deg(85))
                continue;  // keep clear of the zenith, where CH and NP grow without bound
            const U_ASTRO_COORD back = a.toHDObsv(m);
            // The returned hour angle may differ by a whole turn, so the difference is normalised
            // before comparing.
            EXPECT_NEAR(NormalizedRadPI_PI(back.coord1 - sky.coord1), 0.0, 1e-11);
            EXPECT_NEAR(back.coord2, sky.coord2, 1e-11);
        }
    }
}

TEST(Alignment, AxisRatesFollowTheSky)
{
    // The rates must equal the change of the axis angles (no error terms)
    // per unit of hour angle.
    struct Case { MountMode_::E mode; double lat; double haDeg; double decDeg; };
    const Case cases[] = {
        {MountMode_::EQ, 40, -30, 20}, {MountMode_::EQ, -30, 50, -40},
        {MountMode_::AZ, 45, -60, 10}, {MountMode_::AZ, 45, 40, 70}, {MountMode_::AZ, -20, 100, -50},
    };
    for (const Case& c : cases) {
        CMatrix tilt = rotation(1, arcmin(30));
        Alignment a(holderOf(modelWith(c.mode, at(c.lat), tilt)), nullptr);
        const double h = 1e-6;
        const U_ASTRO_COORD p0 = a.HADecToMountCoord_Base({deg(c.haDeg) - h, deg(c.decDeg)}, false);
        const U_ASTRO_COORD p1 = a.HADecToMountCoord_Base({deg(c.haDeg) + h, deg(c.decDeg)}, false);
        // A central difference with a step of 1e-6 rad gives d(axis)/d(HA). Axis 1's difference is
        // normalised so that a wrap across 180 degrees does not spoil it.
        const double d1 = NormalizedRadPI_PI(p1.coord1 - p0.coord1) / (2 * h);
        const double d2 = (p1.coord2 - p0.coord2) / (2 * h);
        // The rates are scaled by the given rate, here 2.0, so the expected values are twice the
        // derivatives.
        const std::pair<double, double> r = a.mountAxisRatesAtHDObsv({deg(c.haDeg), deg(c.decDeg)}, 2.0);
        EXPECT_NEAR(r.first, 2.0 * d1, 1e-6) << c.haDeg;
        EXPECT_NEAR(r.second, 2.0 * d2, 1e-6) << c.haDeg;
    }
}

TEST(Alignment, PolarAxisErrorAndTilt)
{
    const double e = arcmin(30);
    // Polar axis raised by e: it points to HA 0, Dec 90 - e.
    Alignment raised(holderOf(modelWith(MountMode_::EQ, at(40), rotation(1, -e))), nullptr);
    std::pair<double, double> mm = raised.CalculateMelMaz();
    // first holds the azimuth error and second the elevation error.
    EXPECT_NEAR(mm.second, e, 1e-12);
    EXPECT_NEAR(NormalizedRadPI_PI(mm.first), 0.0, 1e-12);
    EXPECT_NEAR(raised.CalculateAxis1Tilt(), e, 1e-12);

    // Turned west by e: azimuth error about -e / cos(latitude).
    Alignment turned(holderOf(modelWith(MountMode_::EQ, at(40), rotation(0, e))), nullptr);
    mm = turned.CalculateMelMaz();
    // -e / cos 40 is about -39.2 arcmin. The wider tolerance allows for the formula being
    // approximate.
    EXPECT_NEAR(mm.first, -e / std::cos(deg(40)), 2e-4);
    EXPECT_LT(mm.first, 0);
    EXPECT_NEAR(mm.second, 0.0, 2e-4);

    // An altazimuth base tilted by e towards the meridian.
    Alignment az(holderOf(modelWith(MountMode_::AZ, at(40), rotation(1, e))), nullptr);
    EXPECT_NEAR(az.CalculateMelMaz().second, e, 1e-12);
    EXPECT_NEAR(az.CalculateAxis1Tilt(), e, 1e-7);
    // A level base: no tilt.
    EXPECT_NEAR(defaultAlignment(MountMode_::AZ, 40).CalculateAxis1Tilt(), 0.0, 1e-7);
}

TEST(Alignment, TrailPointsStayOnTheStartingSide)
{
    Alignment a = defaultAlignment(MountMode_::EQ, 40);
    // Starting east of the meridian: normal side, kept after the meridian.
    auto first = a.toMAAligned_TrailPoints_First({deg(-5), deg(20)});
    EXPECT_NEAR(toDeg(first.first.coord2), 20.0, 1e-9);
    // Later points keep the side recorded in the first call's second element, not the side the
    // hour angle would pick.
    const U_ASTRO_COORD later = a.toMAAligned_TrailPoints({deg(10), deg(20)}, first.first, *first.second);
    EXPECT_NEAR(toDeg(later.coord2), 20.0, 1e-9);
    EXPECT_NEAR(toDeg(later.coord1), 10.0, 1e-9);  // continues past +90 if it must, no wrap
    // Starting west: flipped side, kept.
    auto west = a.toMAAligned_TrailPoints_First({deg(5), deg(20)});
    EXPECT_NEAR(toDeg(west.first.coord2), 160.0, 1e-9);
    EXPECT_NEAR(toDeg(a.toMAAligned_TrailPoints({deg(-10), deg(20)}, west.first, *west.second).coord2), 160.0,
                1e-9);

    // The axis-1 limit turns a point past it back by one turn.
    Alignment limited(holderOf(DefaultAlignmentData::makeDefault(MountMode_::EQ, at(40))),
                      std::make_shared<FixedAxisLimit>(deg(-300), deg(90)));
    auto start = limited.toMAAligned_TrailPoints_First({deg(-20), deg(20)});
    // With axis 1 limited to [-300, 90), the point at 100 is outside and moves down one turn to
    // -260. Without a limit it stays at 100.
    EXPECT_NEAR(toDeg(limited.toMAAligned_TrailPoints({deg(100), deg(20)}, {deg(80), deg(20)}, *start.second)
                          .coord1),
                -260.0, 1e-9);
    EXPECT_NEAR(toDeg(a.toMAAligned_TrailPoints({deg(100), deg(20)}, {deg(80), deg(20)}, *start.second).coord1),
                100.0, 1e-9);

    // Altazimuth: first point in the home turn, later ones the short way.
    Alignment az = defaultAlignment(MountMode_::AZ, 45);
    const U_ASTRO_COORD sky = az.MountCoordToHADec({deg(-170), deg(30)}, false);
    auto azFirst = az.toMAAligned_TrailPoints_First(sky);
    EXPECT_NEAR(toDeg(azFirst.first.coord1), -170.0, 1e-9);
    // The first point stays in the home turn at -170; a later point from 170 goes the short way to
    // 190.
    EXPECT_NEAR(toDeg(az.toMAAligned_TrailPoints(sky, {deg(170), 0}, *azFirst.second).coord1), 190.0, 1e-9);
}

TEST(Alignment, HomeAndAxisTwoBelowMinusNinety)
{
    Alignment eq = defaultAlignment(MountMode_::EQ, 40);
    // The EQ home is axis 1 at -90 with axis 2 at the pole, and the AZ home is (0, 0).
    EXPECT_EQ(eq.homeMountAxis(), (U_ASTRO_COORD{-kPi / 2, kPi / 2}));
    // On EQ, axis 2 below -90 moves up a full turn, -100 + 360 = 260, while axis 1 and AZ axis 2
    // are unchanged.
    EXPECT_DOUBLE_EQ(eq.TransformSlewToAxisPos(AXIS2, deg(-100)), deg(260));
    EXPECT_DOUBLE_EQ(eq.TransformSlewToAxisPos(AXIS1, deg(-100)), deg(-100));
    Alignment az = defaultAlignment(MountMode_::AZ, 40);
    EXPECT_EQ(az.homeMountAxis(), (U_ASTRO_COORD{0, 0}));
    EXPECT_DOUBLE_EQ(az.TransformSlewToAxisPos(AXIS2, deg(-100)), deg(-100));
}

TEST(Alignment, NoModelOrNonFiniteRefused)
{
    Alignment empty(std::make_shared<Nullable<ALIGNMENT_DATA>>(), nullptr);
    try {
        // With an empty holder, the first transform throws logic_error from reading the empty
        // Nullable.
        empty.toHDObsv({0, 0});
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
    ALIGNMENT_DATA noMode = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(40));
    noMode.mountMode.reset();
    Alignment modeless(holderOf(noMode), nullptr);
    // A missing mount mode throws logic_error, both when it is read directly and during a go-to.
    EXPECT_THROW(modeless.mountMode(), std::logic_error);
    EXPECT_THROW(modeless.toMAAligned_SlewTo({0, 0}, {0, 0}), std::logic_error);

    ALIGNMENT_DATA nanModel = DefaultAlignmentData::makeDefault(MountMode_::EQ, at(40));
    nanModel.CH = std::nan("");
    Alignment bad(holderOf(nanModel), nullptr);
    // A non-finite term in the model is refused with domain_error before any result is returned.
    EXPECT_THROW(bad.toMAAligned_SlewTo({0.1, 0.2}, {0, 0}), std::domain_error);
    EXPECT_THROW(bad.toHDObsv({0.1, 0.2}), std::domain_error);

    Alignment good = defaultAlignment(MountMode_::EQ, 40);
    const double nan = std::nan("");
    // Non-finite coordinates, rates and template positions are refused in the same way.
    EXPECT_THROW(good.toMAAligned_SlewTo({nan, 0.2}, {0, 0}), std::domain_error);
    EXPECT_THROW(good.toHDObsv({0.1, INFINITY}), std::domain_error);
    EXPECT_THROW(good.mountAxisRatesAtHDObsv({0.1, 0.2}, nan), std::domain_error);
    EXPECT_THROW(good.toMAAligned_Template({0.1, 0.2}, {nan, 0}), std::domain_error);
}

TEST(MountAxisLimit, FromTheConnectedAxis)
{
    auto holder = std::make_shared<ConnectedObjContainer<IMountAxis>>();
    MountAxisLimit limit(holder);
    // With nothing connected the limits are the unbounded ±DBL_MAX. Once an axis is set they
    // follow its axisPositionMinMax, and clearing the holder or passing no holder gives the
    // unbounded pair.
    EXPECT_EQ(limit.axisLimits(AXIS1), std::make_pair(-DBL_MAX, DBL_MAX));
    holder->set(std::make_shared<LimitedEmulatorAxis>());
    EXPECT_EQ(limit.axisLimits(AXIS1), std::make_pair(-4.0, 2.0));
    EXPECT_EQ(limit.axisLimits(AXIS2), std::make_pair(-1.0, 5.0));
    holder->clear();
    EXPECT_EQ(limit.axisLimits(AXIS2), std::make_pair(-DBL_MAX, DBL_MAX));
    EXPECT_EQ(MountAxisLimit(nullptr).axisLimits(AXIS1), std::make_pair(-DBL_MAX, DBL_MAX));
}
