// Syncs on the mount object over the link's emulator, each a sample of the
// pointing model as at start-up: what is taken, what is refused and told,
// and where the Go-Tos after them end, read from the axes. The emulated
// mount has no pointing error: the model alone (no correction) gives where
// its axes truly point. Virtual time runs on in leaps while a Go-To polls,
// so places are fixed ones (observed azimuth and altitude), where the mount
// stands after a Go-To.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/TestAngles.h"
#include "common/WaitUntil.h"
#include "core/math/Angles.h"
#include "mount/fakes/MountWorld.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

struct SyncRig {
    SyncRig()
    {
        world.useSyncManager();
        mount = world.makeEmulatedMount(MountMode_::EQ);
        EXPECT_NE(mount, nullptr);
    }

    // The observed azimuth and altitude the mount reports now.
    AstroCoord reported() { return world.astroCalc->calcCoord({mount->readHDObsv().value(), HDObsv}, AzAltObsv); }
    // Where the axes truly point.
    U_ASTRO_COORD trulyAt()
    {
        const U_ASTRO_COORD hd = world.alignment->toHDObsv(mount->readMountAxis().value());
        return world.astroCalc->calcCoord({hd, HDObsv}, AzAltObsv).coord;
    }
    static MountTarget place(double azDeg, double altDeg)
    {
        return MountTarget{"mark", {{azDeg * kDeg, altDeg * kDeg}, AzAltObsv}, TrackingRate::Sidereal};
    }
    bool goTo(const MountTarget& target)
    {
        const std::shared_ptr<GoToHandle> handle = mount->startGoTo(target);
        return handle && pollUntil([&] { return handle->ended(); }) && handle->result().value().ok();
    }
    // Go-Tos over the sky, each ending where it was sent by the axes
    // themselves (the arrival tolerance: 2').
    void goTosLand()
    {
        const double places[][2] = {{140, 45}, {250, 30}, {30, 60}, {200, 70}, {90, 25}, {320, 40}};
        for (const auto& p : places) {
            SCOPED_TRACE(testing::Message() << "Go-To to az " << p[0] << ", alt " << p[1]);
            const MountTarget target = place(p[0], p[1]);
            ASSERT_TRUE(goTo(target));
            EXPECT_LT(angularSeparation(trulyAt(), target.coord.coord), 2 * kArcmin);
        }
    }
    std::size_t samples() { return world.alignmentStore->syncSamples().samples.size(); }

    MountWorld world;
    std::shared_ptr<Mount> mount;
};

}  // namespace

// Right after connecting the mount stands at home, on the pole: a sync
// there, on the place it reports or on one a hair off, and one 8 deg from
// the pole, cannot give an axis-1 offset. Each is refused and the user told
// why; nothing is stored, and every Go-To after them ends where it was sent.
TEST(MountSync, ASyncNearThePoleIsRefusedToldAndBendsNoGoTo)
{
    struct Case {
        const char* what;
        std::function<AstroCoord(SyncRig&)> at;
    };
    const Case cases[] = {
        {"at home, on the place the mount reports", [](SyncRig& r) { return r.reported(); }},
        {"at home, read back a hair off the pole",
         [](SyncRig& r) {
             AstroCoord c = r.reported();
             c.coord.coord2 += 1.75 * kArcmin;
             return c;
         }},
        {"8 deg from the pole, after a Go-To there",
         [](SyncRig& r) {
             EXPECT_TRUE(r.goTo(SyncRig::place(0, r.world.location->latitudeRad() / kDeg + 8)));
             return r.reported();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyncRig r;
        const AstroCoord at = c.at(r);
        r.world.messages->clear();
        const SyncResult synced = r.mount->syncToResult(at, "");
        EXPECT_EQ(synced.ret, CmdRetType_::Other);
        EXPECT_EQ(synced.refusal, AlignOutcome_::NearPole);
        EXPECT_EQ(r.world.messages->texts(),
                  std::vector<std::string>{"Sync refused: too near the pole to correct the pointing"});
        EXPECT_EQ(r.mount->syncTo(at, ""), CmdRetType_::Other);
        EXPECT_EQ(r.samples(), 0u);
        EXPECT_TRUE(r.world.paeSamples->samples().empty());
        r.goTosLand();
    }
}

// A sync where the mount already points is taken (a one-star alignment)
// and moves no Go-To. A sync that says the mount points elsewhere moves
// the pointing there: the mount then reports the synced place, and later
// Go-Tos still arrive. The same star centred again and synced on with
// another place (the first centring was off) replaces the earlier sample:
// answered Ok with no word to the user, and a Go-To back to the star ends
// where the newest sync found it.
TEST(MountSync, ASyncIsTakenWhereItCanBeUsed)
{
    SyncRig r;
    ASSERT_TRUE(r.goTo(SyncRig::place(140, 45)));
    EXPECT_EQ(r.mount->syncToResult(r.reported(), "Here").ret, CmdRetType_::Ok);
    EXPECT_EQ(r.samples(), 1u);
    EXPECT_EQ(r.world.alignmentStore->alignedStarCount(), 1);
    r.goTosLand();

    ASSERT_TRUE(r.goTo(SyncRig::place(220, 50)));
    AstroCoord off = r.reported();
    off.coord.coord2 += 20 * kArcmin;  // 20' higher
    EXPECT_EQ(r.mount->syncTo(off, "Off"), CmdRetType_::Ok);
    EXPECT_EQ(r.samples(), 2u);
    EXPECT_LT(angularSeparation(r.reported().coord, off.coord), 1.0 / 60 * kArcmin);

    off.coord.coord2 += 30 * kArcmin;
    const U_ASTRO_COORD syncedAt = r.mount->readMountAxis().value();
    r.world.messages->clear();
    const SyncResult again = r.mount->syncToResult(off, "Off again");
    EXPECT_EQ(again.ret, CmdRetType_::Ok);
    EXPECT_FALSE(again.refused());
    EXPECT_TRUE(r.world.messages->texts().empty());
    ASSERT_EQ(r.samples(), 2u);
    EXPECT_EQ(r.world.alignmentStore->syncSamples().samples[1].name, "Off again");
    EXPECT_LT(angularSeparation(r.reported().coord, off.coord), 1.0 / 60 * kArcmin);

    for (const MountTarget& t : {SyncRig::place(30, 60), SyncRig::place(300, 35)})
        EXPECT_TRUE(r.goTo(t));
    ASSERT_TRUE(r.goTo(MountTarget{"Off again", off, TrackingRate::Sidereal}));
    const U_ASTRO_COORD landed = r.mount->readMountAxis().value();
    EXPECT_LT(std::hypot(landed.coord1 - syncedAt.coord1, landed.coord2 - syncedAt.coord2), 2 * kArcmin);
}
