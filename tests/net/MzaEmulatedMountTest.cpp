// The text-protocol server in front of the emulated mount, built and
// connected as the connect session does, over loopback TCP: Go-To, the Sun
// guard, position reads and a trail-point upload, in the mount's virtual
// time.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <cmath>
#include <string>

#include "common/TestAngles.h"
#include "core/math/Angles.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/fakes/LoopbackClient.h"
#include "net/fakes/UploadBlock.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;

namespace {

struct EmulatedRig {
    MountTest::MountWorld world;
    // A sync is a sample of the pointing model, as at start-up.
    std::shared_ptr<SyncManager> sync = world.useSyncManager();
    std::shared_ptr<Mount> mount = world.makeEmulatedMount(MountMode_::EQ);
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<NetServer> net = std::make_shared<NetServer>(NetServer::Timing{200, 1000});
    std::uint16_t port = freePort();
    std::shared_ptr<MzaServer> server;

    EmulatedRig()
    {
        EXPECT_NE(mount, nullptr);
        connection->setMount(mount);
        world.store->saveInt(MzaServer::kPortKey, port);
        server = std::make_shared<MzaServer>(world.location, world.astroCalc, world.astroClock, connection,
                                             world.alignmentStore, nullptr, net, world.store);
        drain(net->thread());
    }
    ~EmulatedRig()
    {
        server.reset();
        connection->setMount(nullptr);
    }

    // The values of an "Ok" reply.
    std::vector<double> values(TcpClient& c, const std::string& request)
    {
        const std::vector<MzaArgument> reply = parseMzaArguments(c.request(request));
        std::vector<double> v;
        if (reply.empty() || reply[0].toString() != "Ok")
            return v;
        for (std::size_t i = 2; i < reply.size(); ++i)
            v.push_back(reply[i].toDouble());
        return v;
    }
    bool goToEnds(TcpClient& c)
    {
        return waitUntil([&] { return c.request("SlewingGet") == "Ok,SlewingGet,0" && !mount->slewingTo(); });
    }
    std::string slewTo(TcpClient& c, U_ASTRO_COORD rdJNow)
    {
        return c.request(fmt::format("SlewToCoordinatesAsync,{:.9f},{:.9f}", NormalizedRad0_2PI(rdJNow.coord1) / kHour,
                                     rdJNow.coord2 / kDeg));
    }
};

}  // namespace

TEST(MzaEmulatedMountTest, AGoToEndsWhereTheClientSentTheMount)
{
    EmulatedRig r;
    TcpClient client(r.port);
    const U_ASTRO_COORD star = r.world.rdJNowAt(160 * kDeg, 40 * kDeg);
    EXPECT_EQ(r.slewTo(client, star), "Ok,SlewToCoordinatesAsync");
    ASSERT_TRUE(r.goToEnds(client));
    EXPECT_EQ(client.request("TrackingGet"), "Ok,TrackingGet,1");
    // Virtual time leaps while the Go-To polls, so only the declination is
    // compared.
    const std::vector<double> rd = r.values(client, "RightAscensionDeclinationGet");
    ASSERT_EQ(rd.size(), 2u);
    EXPECT_NEAR(rd[1], star.coord2 / kDeg, 3.0 / 60);
}

// Right after connecting the mount stands at home, on the pole: a client's
// sync there, on the place the server reports, is answered "Error" in
// every form, the user is told why and nothing is stored; a Go-To after it
// ends where it was sent, by the axes themselves. A sync away from the
// pole is taken.
TEST(MzaEmulatedMountTest, ASyncAtHomeIsAnsweredErrorAndBendsNoGoTo)
{
    EmulatedRig r;
    TcpClient client(r.port);
    const std::vector<double> rd = r.values(client, "RightAscensionDeclinationGet");
    const std::vector<double> azAlt = r.values(client, "AzimuthAltitudeGet");
    ASSERT_EQ(rd.size(), 2u);
    ASSERT_EQ(azAlt.size(), 2u);
    EXPECT_EQ(client.request(fmt::format("SyncToCoordinates,{:.9f},{:.9f}", rd[0], rd[1])), "Error,SyncToCoordinates");
    EXPECT_EQ(client.request("SyncToTarget"), "Error,SyncToTarget");
    EXPECT_EQ(client.request(fmt::format("SyncToAltAz,{:.9f},{:.9f}", azAlt[0], azAlt[1])), "Error,SyncToAltAz");
    EXPECT_EQ(r.world.messages->texts(),
              std::vector<std::string>(3, "Sync refused: too near the pole to correct the pointing"));
    EXPECT_TRUE(r.world.alignmentStore->syncSamples().samples.empty());

    // A fixed place: the mount stands there after the Go-To, however far
    // virtual time leaps.
    EXPECT_EQ(client.request("SlewToAltAzAsync,200,45"), "Ok,SlewToAltAzAsync");
    ASSERT_TRUE(r.goToEnds(client));
    const U_ASTRO_COORD hd = r.world.alignment->toHDObsv(r.mount->readMountAxis().value());
    const U_ASTRO_COORD at = r.world.astroCalc->calcCoord({hd, HDObsv}, AzAltObsv).coord;
    EXPECT_LT(angularSeparation(at, {200 * kDeg, 45 * kDeg}), 2 * kArcmin);

    EXPECT_EQ(client.request("SyncToAltAz,200,45.1"), "Ok,SyncToAltAz");
    EXPECT_EQ(r.world.alignmentStore->syncSamples().samples.size(), 1u);
}

// A client's night: a Go-To to a star, found a little off, centred and
// synced on; a Go-To elsewhere and back, found off again (the first
// centring was not quite right), centred and synced on again. The second
// sync replaces the first: it is answered Ok, one sample stays, Go-Tos
// elsewhere arrive, and a Go-To back to the star ends on the axes where
// the second sync was taken.
TEST(MzaEmulatedMountTest, ASecondSyncOnTheSameStarIsAnsweredOkAndReplacesTheFirst)
{
    EmulatedRig r;
    TcpClient client(r.port);
    // Places are fixed (observed azimuth and altitude): the axes stand still
    // there however far virtual time leaps.
    const auto goTo = [&](double az, double alt) {
        SCOPED_TRACE(fmt::format("Go-To to az {}, alt {}", az, alt));
        EXPECT_EQ(client.request(fmt::format("SlewToAltAzAsync,{},{}", az, alt)), "Ok,SlewToAltAzAsync");
        EXPECT_TRUE(r.goToEnds(client));
        const std::vector<double> at = r.values(client, "AzimuthAltitudeGet");
        EXPECT_EQ(at.size(), 2u);
        if (at.size() == 2) {
            EXPECT_LT(angularSeparation({at[0] * kDeg, at[1] * kDeg}, {az * kDeg, alt * kDeg}), 2 * kArcmin);
        }
        return r.mount->readMountAxis().value();
    };
    const auto apart = [](const U_ASTRO_COORD& a, const U_ASTRO_COORD& b) {
        return std::hypot(a.coord1 - b.coord1, a.coord2 - b.coord2);
    };

    const U_ASTRO_COORD star = goTo(200, 45);
    EXPECT_EQ(client.request("SyncToAltAz,200,45.1"), "Ok,SyncToAltAz");
    goTo(250, 30);
    EXPECT_LT(apart(goTo(200, 45.1), star), 2 * kArcmin);
    EXPECT_EQ(client.request("SyncToAltAz,200,45.2"), "Ok,SyncToAltAz");
    EXPECT_TRUE(r.world.messages->texts().empty());
    EXPECT_EQ(r.world.alignmentStore->syncSamples().samples.size(), 1u);

    goTo(250, 30);
    goTo(90, 25);
    EXPECT_LT(apart(goTo(200, 45.2), star), 2 * kArcmin);
}

TEST(MzaEmulatedMountTest, TheSunGuardOfThePagesStopsAClientsGoTo)
{
    EmulatedRig r;
    TcpClient client(r.port);
    const U_ASTRO_COORD nearSun = r.world.rdJNowAt(200 * kDeg, 35 * kDeg);
    r.world.sun->placeAt(nearSun);
    EXPECT_EQ(r.slewTo(client, nearSun), "Error,SlewToCoordinatesAsync");
    EXPECT_EQ(client.request("SlewingGet"), "Ok,SlewingGet,0");
    EXPECT_FALSE(r.mount->slewingTo());
    // The same request with the user's permission to observe the Sun.
    r.world.sunPermission->on = true;
    EXPECT_EQ(r.slewTo(client, nearSun), "Ok,SlewToCoordinatesAsync");
    EXPECT_TRUE(r.goToEnds(client));
}

// The mount takes a trail it can follow, the task finds out whether its
// points can be reached in time, and the client reads how it ended.
TEST(MzaEmulatedMountTest, UploadedTrailsAreFollowedOrReportedAsFailed)
{
    struct Case {
        const char* what;
        int startsInSeconds;
        const char* ends;
    };
    const Case cases[] = {
        {"two minutes ahead", 120, "Ok,TrackTrailPointsStatusGet,1"},
        // Its points are due before the mount could get there.
        {"starting now", 0, "Error,TrackTrailPointsStatusGet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmulatedRig r;
        TcpClient client(r.port);
        // The world's clock reads 14 Nov 2023 22:13:20 UTC.
        const U_ASTRO_COORD first =
            r.world.astroCalc->calcCoord({r.world.rdJNowAt(150 * kDeg, 45 * kDeg), RDJNow}, RDJ2000).coord;
        UploadBlock block;
        block.startingAt(2023, 11, 14, 22, 13 + c.startsInSeconds / 60, 20 + c.startsInSeconds % 60);
        block.name = "TEST SAT";
        block.intervalUs = 1000000;
        for (int i = 0; i < 10; ++i)
            block.points.push_back({first.coord1 + i * 0.0005, first.coord2 + i * 0.0002});
        EXPECT_EQ(client.request(block.request()), "Ok,TrackTrailPoints");
        EXPECT_TRUE(waitUntil([&] { return client.request("TrackTrailPointsStatusGet") == c.ends; }));
        ASSERT_TRUE(r.mount->trailPointsTaskInfo().hasValue());
        EXPECT_EQ(r.mount->trailPointsTaskInfo().value().objectName, "TEST SAT");
        EXPECT_EQ(r.mount->trailPointsTaskInfo().value().totalPoints, 10u);
    }
}

TEST(MzaEmulatedMountTest, ATrailNearTheSunIsRefused)
{
    EmulatedRig r;
    TcpClient client(r.port);
    const U_ASTRO_COORD rd = r.world.rdJNowAt(150 * kDeg, 45 * kDeg);
    r.world.sun->placeAt(rd);
    UploadBlock block;
    block.startingAt(2023, 11, 14, 22, 15, 0);
    block.intervalUs = 1000000;
    block.points = {{rd.coord1, rd.coord2}, {rd.coord1 + 0.001, rd.coord2}};
    EXPECT_EQ(client.request(block.request()), "Error,TrackTrailPoints");
    EXPECT_EQ(client.request("TrackTrailPointsStatusGet"), "InvalidOperation,TrackTrailPointsStatusGet");
}
