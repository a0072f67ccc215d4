#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <stdexcept>

#include "astro/FakeAstroCalc.h"
#include "common/MemoryKVStore.h"
#include "common/TestAngles.h"
#include "mount/fakes/ScriptedAlignment.h"
#include "mount/trail/TrailPointsListMaker.h"
#include "mount/ui/TrailPointsTestOption.h"

using namespace Telk;
using namespace Telk::MountTest;
using namespace Telk::Test::Angles;

namespace {

// RA/Dec to observed HA/Dec as a fixed shift of 0.5 rad in the first angle;
// every conversion is recorded with its Julian Date. With `noHDObsv` the
// result lacks the observed entry.
class ShiftAstroCalc : public astrotest::FakeAstroCalc {
public:
    struct Asked {
        AstroCoord source;
        double jd;
    };
    mutable std::vector<Asked> asked;
    bool noHDObsv = false;

    AstroCoords calcCoords_AtTime(AstroCoord source, CoordType target, double jd) const override
    {
        asked.push_back({source, jd});
        AstroCoords out;
        if (target == CoordType::HDObsv && !noHDObsv)
            out.get(CoordType::HDObsv) = AstroCoord{{source.coord.coord1 - 0.5, source.coord.coord2}, CoordType::HDObsv};
        return out;
    }
};

// A correction that lifts axis 2 by 0.001 rad on the way to the mount.
class LiftPAE : public IPAE {
public:
    U_ASTRO_COORD getMountAxis(const U_ASTRO_COORD& c) const override { return {c.coord1, c.coord2 + 0.001}; }
    U_ASTRO_COORD getMAAligned(const U_ASTRO_COORD& c) const override { return {c.coord1, c.coord2 - 0.001}; }
    int algNumber() const override { return 9; }
    void setAlgNumber(int) override {}
};

struct MakerRig {
    std::shared_ptr<ScriptedAlignment> alignment = std::make_shared<ScriptedAlignment>();
    std::shared_ptr<ShiftAstroCalc> astro = std::make_shared<ShiftAstroCalc>();
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    TrailPointsListMaker maker{alignment, astro, store, std::make_shared<LiftPAE>()};
};

// Observed HA from `fromDeg` in steps of `stepDeg`, declination 20, in
// degrees, one second apart.
TrailPointsParam haSweep(double fromDeg, double stepDeg, int n)
{
    TrailPointsParam p;
    p.name = "sweep";
    p.intervalUs = 1000000;
    p.startUnixMs = 1700000000000LL;
    p.inRadians = false;
    p.coordKind = TrailPointsParam::kHaDecObserved;
    for (int i = 0; i < n; ++i)
        p.points.push_back({fromDeg + stepDeg * i, 20.0});
    return p;
}

std::vector<std::size_t> sizes(const std::vector<TrailPoints>& lists)
{
    std::vector<std::size_t> out;
    for (const auto& l : lists)
        out.push_back(l.points.size());
    return out;
}

}  // namespace

// An equatorial mount must change pier side when the trail passes the
// meridian: HA -30 to +30 with a 5 degree threshold is cut at the first
// point at or past +5.
TEST(TrailPointsListMaker, EquatorialTrailSplitsWhereItPassesTheMeridian)
{
    struct Case {
        MountMode_::E mode;
        bool flip;
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {MountMode_::EQ, true, {35, 26}},
        {MountMode_::EQ, false, {61}},
        {MountMode_::AZ, true, {61}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", flip " << c.flip);
        MakerRig rig;
        rig.alignment->mode = c.mode;
        rig.maker.setEqMeridianFlip(c.flip);
        const std::vector<TrailPoints> lists = rig.maker.make(haSweep(-30, 1, 61), 5000);
        EXPECT_EQ(sizes(lists), c.sizes);
    }

    MakerRig rig;
    const std::vector<TrailPoints> lists = rig.maker.make(haSweep(-30, 1, 61), 5000);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].firstIndex, 35u);
    EXPECT_EQ(lists[1].startUnixMs, 5000 + 35000);
    EXPECT_EQ(lists[0].startUnixMs, 5000);
    EXPECT_EQ(lists[1].intervalUs, 1000000u);
    // Point 35 (HA +5) through the model and the correction.
    EXPECT_NEAR(lists[1].points[0].coord1, 5 * kDeg + ScriptedAlignment::kAxis1Offset, 1e-12);
    EXPECT_NEAR(lists[1].points[0].coord2, 20 * kDeg + 0.001, 1e-12);
    // Each segment starts afresh from its first point; within it each point
    // is placed relative to the one before, as the mount will stand.
    EXPECT_EQ(rig.alignment->trailStarts(), 2);
    const auto currents = rig.alignment->trailCurrents();
    ASSERT_EQ(currents.size(), 61u);
    EXPECT_EQ(currents[1], lists[0].points[0]);
    EXPECT_EQ(currents[35], lists[1].points[0]);  // the start of the second segment

    // Westward from the other side: the window ends just short of -5, so the
    // cut is at -6.
    EXPECT_EQ(sizes(rig.maker.make(haSweep(30, -1, 61), 0)), (std::vector<std::size_t>{36, 25}));
}

TEST(TrailPointsListMaker, DegreeListRepeatsThePointWhereASplitHappens)
{
    MakerRig rig;
    const auto [lists, deg] = rig.maker.make_plusHDObsvDeg(haSweep(-30, 1, 61), 0);
    EXPECT_EQ(sizes(lists), (std::vector<std::size_t>{35, 26}));
    ASSERT_EQ(deg.size(), 62u);
    EXPECT_NEAR(deg[35].coord1, 5.0, 1e-12);
    EXPECT_NEAR(deg[36].coord1, 5.0, 1e-12);
    EXPECT_NEAR(deg[61].coord2, 20.0, 1e-12);
}

// An observed trail may give hour angles beyond +-180 degrees. Each
// segment takes at least its first point, so the making always ends, and
// the side of the meridian is that of the same angle within +-180.
TEST(TrailPointsListMaker, HourAnglesBeyondHalfATurnStillEnd)
{
    MakerRig rig;
    EXPECT_EQ(sizes(rig.maker.make(haSweep(200, 1, 11), 0)), (std::vector<std::size_t>{11}));  // -160 to -150
    EXPECT_EQ(sizes(rig.maker.make(haSweep(-200, -1, 11), 0)), (std::vector<std::size_t>{11}));
    // Across the lower meridian from the west: cut 5 degrees past it.
    EXPECT_EQ(sizes(rig.maker.make(haSweep(170, 1, 21), 0)), (std::vector<std::size_t>{15, 6}));
    // A trail that keeps jumping between the two windows gives one list per
    // point, and ends.
    TrailPointsParam zigzag = haSweep(0, 0, 6);
    for (std::size_t i = 0; i < zigzag.points.size(); ++i)
        zigzag.points[i].coord1 = i % 2 ? 30.0 : -30.0;
    EXPECT_EQ(sizes(rig.maker.make(zigzag, 0)), (std::vector<std::size_t>(6, 1)));
}

TEST(TrailPointsListMaker, SkyCoordinatesConvertAtEachPointsOwnTime)
{
    MakerRig rig;
    TrailPointsParam p;
    p.intervalUs = 1500;  // 1.5 ms: offsets are whole ms, rounded down
    p.startUnixMs = 1700000000000LL;
    p.inRadians = true;
    p.coordKind = TrailPointsParam::kRaDecOfDate;
    p.points = {{1.0, 0.2}, {1.1, 0.2}, {1.2, 0.2}};
    rig.alignment->mode = MountMode_::AZ;
    const std::vector<TrailPoints> lists = rig.maker.make(p, 0);
    ASSERT_EQ(sizes(lists), (std::vector<std::size_t>{3}));
    EXPECT_NEAR(lists[0].points[2].coord1, 1.2 - 0.5 + ScriptedAlignment::kAxis1Offset, 1e-12);
    // The segment start is converted once, then each point.
    ASSERT_EQ(rig.astro->asked.size(), 3u);
    const double offsetsMs[] = {0, 1, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.astro->asked[i].source.type, CoordType::RDJNow);
        EXPECT_NEAR((rig.astro->asked[i].jd - 2440587.5) * 86400000.0 - 1700000000000.0, offsetsMs[i], 0.1);
    }

    p.coordKind = TrailPointsParam::kRaDecJ2000;
    EXPECT_EQ(TrailPointsListMaker::trailPointsRDToHDObsv(*rig.astro, p, 1), (U_ASTRO_COORD{1.1 - 0.5, 0.2}));
    EXPECT_EQ(rig.astro->asked.back().source.type, CoordType::RDJ2000);
    p.coordKind = 3;  // unknown kind: the celestial origin
    EXPECT_EQ(TrailPointsListMaker::trailPointsRDToHDObsv(*rig.astro, p, 1), (U_ASTRO_COORD{0.0, 0.0}));
    p.coordKind = TrailPointsParam::kRaDecJ2000;
    rig.astro->noHDObsv = true;
    try {
        rig.maker.make(p, 0);
        ADD_FAILURE() << "no observed position";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Read null Nullable");
    }
}

TEST(TrailPointsListMaker, ListsCarryTheSpeedOptionAndEmptyOrOverlongTrailsMakeNone)
{
    MakerRig rig;
    EXPECT_FALSE(rig.maker.make(haSweep(-30, 1, 5), 0)[0].useAbsSpeed);
    Global_TelkTrailPointsTrackerUseAbsSpeed = true;
    EXPECT_TRUE(rig.maker.make(haSweep(-30, 1, 5), 0)[0].useAbsSpeed);
    Global_TelkTrailPointsTrackerUseAbsSpeed = false;

    EXPECT_TRUE(rig.maker.make(haSweep(0, 1, 0), 0).empty());
    TrailPointsParam tooLong = haSweep(0, 0, 2);
    tooLong.intervalUs = 1000000;
    tooLong.points.resize(4297);
    EXPECT_THROW(rig.maker.make(tooLong, 0), std::invalid_argument);
}

TEST(TrailPointsListMaker, FlipSettingsAreStoredCachedAndAnnounced)
{
    auto store = std::make_shared<MemoryKVStore>();
    store->saveInt("tp.eqmflip_deg", -7);
    TrailPointsListMaker maker(std::make_shared<ScriptedAlignment>(), std::make_shared<ShiftAstroCalc>(), store,
                               std::make_shared<LiftPAE>());
    QSignalSpy spy(&maker, &ITrailPointsListMaker::valueChanged_q);
    int listened = 0;
    maker.valueChanged.append([&] { ++listened; });
    const int writesBefore = store->writeCount();

    EXPECT_EQ(maker.eqMeridianFlip_ThreshDeg(), 7u);
    EXPECT_TRUE(maker.eqMeridianFlip());
    maker.setEqMeridianFlip_ThreshDeg(7);
    maker.setEqMeridianFlip(true);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(store->writeCount(), writesBefore);

    maker.setEqMeridianFlip_ThreshDeg(12);
    maker.setEqMeridianFlip(false);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(listened, 2);
    EXPECT_EQ(store->loadInt("tp.eqmflip_deg", 0), 12);
    EXPECT_FALSE(store->loadBool("tp.eqmflip", true));
    // Read once, then from the cache.
    store->saveInt("tp.eqmflip_deg", 30);
    EXPECT_EQ(maker.eqMeridianFlip_ThreshDeg(), 12u);

    TrailPointsListMaker noStore(std::make_shared<ScriptedAlignment>(), std::make_shared<ShiftAstroCalc>(), nullptr,
                                 std::make_shared<LiftPAE>());
    EXPECT_TRUE(noStore.eqMeridianFlip());
    EXPECT_EQ(noStore.eqMeridianFlip_ThreshDeg(), 5u);
    noStore.setEqMeridianFlip_ThreshDeg(9);
    EXPECT_EQ(noStore.eqMeridianFlip_ThreshDeg(), 9u);
}
