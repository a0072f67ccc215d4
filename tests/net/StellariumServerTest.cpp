// The planetarium protocol server over loopback TCP, on a mount on the
// link's emulator, with a client written from the protocol's layout.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <vector>

#include "common/TestAngles.h"
#include "core/math/Angles.h"
#include "net/MountServerRig.h"
#include "net/fakes/StellariumClient.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;

TEST(StellariumServerTest, ServesOnlyWhileAMountIsConnected)
{
    MountServerRig r;
    r.settle();
    EXPECT_EQ(r.stellarium->state(), AppServerState_::MountNotConnected);
    EXPECT_FALSE(StellariumClient(r.stellariumPort).connected());

    r.connect();
    EXPECT_EQ(r.stellarium->state(), AppServerState_::Working);
    StellariumClient c(r.stellariumPort);
    ASSERT_TRUE(c.connected());
    EXPECT_TRUE(c.nextPosition().has_value());

    r.disconnect();
    EXPECT_EQ(r.stellarium->state(), AppServerState_::MountNotConnected);
    EXPECT_FALSE(c.nextPosition(500).has_value());
}

TEST(StellariumServerTest, EveryClientGetsTheSamePositionEachTick)
{
    MountServerRig r;
    r.connect();
    r.mount->setTrackingEnabled(false);
    StellariumClient a(r.stellariumPort);
    StellariumClient b(r.stellariumPort);
    std::optional<StellariumClient::Position> pa = a.nextPosition();
    std::optional<StellariumClient::Position> pb = b.nextPosition();
    ASSERT_TRUE(pa && pb);
    // A client that connected later may first see one tick more: both are
    // in step from the next one.
    while (pa->raw != pb->raw && (pa = a.nextPosition()) && (pb = b.nextPosition())) {
    }
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(pa->raw, pb->raw);
    EXPECT_EQ(pa->timeMs, r.world.clock->unixMs());
    EXPECT_EQ(pa->status, 0);

    // The mount's position in J2000.
    const U_ASTRO_COORD hd = r.mount->readHDObsv().value();
    const U_ASTRO_COORD rd = r.world.astroCalc->calcCoord({hd, HDObsv}, RDJ2000).coord;
    EXPECT_NEAR(NormalizedRadPI_PI(pa->raRad - rd.coord1), 0.0, 1e-6);
    EXPECT_NEAR(pa->decRad, rd.coord2, 1e-6);
}

TEST(StellariumServerTest, AGoToMessageSendsTheMountThere)
{
    MountServerRig r;
    r.connect();
    StellariumClient c(r.stellariumPort);
    const U_ASTRO_COORD target = r.world.rdJNowAt(140 * kDeg, 45 * kDeg);
    const U_ASTRO_COORD targetJ2000 = r.world.astroCalc->calcCoord({target, RDJNow}, RDJ2000).coord;

    // A message of another length is read and dropped; the next one counts.
    ASSERT_TRUE(c.send(StellariumClient::gotoMessage(targetJ2000.coord1, targetJ2000.coord2, 24)));
    ASSERT_TRUE(c.nextPosition().has_value());
    EXPECT_FALSE(r.mount->slewingTo());
    std::mutex m;
    Nullable<MountTarget> started;
    r.mount->slewToStateListeners.append([&] {
        const Nullable<MountTarget> t = r.mount->slewToTarget();
        std::lock_guard<std::mutex> lock(m);
        if (t && !started)
            started = t;
    });
    ASSERT_TRUE(c.sendGoto(targetJ2000.coord1, targetJ2000.coord2));
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return started.hasValue();
    }));
    EXPECT_EQ(started.value().name, "Stellarium Target");
    EXPECT_EQ(started.value().coord.type, RDJ2000);
    EXPECT_NEAR(started.value().coord.coord.coord2, targetJ2000.coord2, 1e-8);
    ASSERT_TRUE(waitUntil([&] { return !r.mount->slewingTo(); }));

    // The client sees the mount arrive. The positions sent while it slewed
    // may still wait in the client's buffer (many, on a slow machine): it
    // reads on through them to those sent since.
    bool arrived = false;
    for (int i = 0; i < 1000 && !arrived; ++i) {
        const std::optional<StellariumClient::Position> p = c.nextPosition();
        ASSERT_TRUE(p);
        arrived = std::fabs(p->decRad - targetJ2000.coord2) <= 3 * kArcmin;
    }
    EXPECT_TRUE(arrived);
}

TEST(StellariumServerTest, GoTosTheMountRefusesAreDropped)
{
    MountServerRig r;
    r.connect();
    StellariumClient c(r.stellariumPort);
    const U_ASTRO_COORD high = r.world.rdJNowAt(200 * kDeg, 50 * kDeg);
    const U_ASTRO_COORD start = r.mount->readMountAxis().value();
    struct Case {
        const char* what;
        U_ASTRO_COORD ofDate;
        bool sunThere;
    };
    const Case refused[] = {
        {"below the horizon", r.world.rdJNowAt(10 * kDeg, -20 * kDeg), false},
        {"next to the Sun", high, true},
    };
    for (const Case& k : refused) {
        SCOPED_TRACE(k.what);
        if (k.sunThere)
            r.world.sun->placeAt(high);
        const U_ASTRO_COORD j2000 = r.world.astroCalc->calcCoord({k.ofDate, RDJNow}, RDJ2000).coord;
        ASSERT_TRUE(c.sendGoto(j2000.coord1, j2000.coord2));
        ASSERT_TRUE(c.nextPosition().has_value());
        ASSERT_TRUE(c.nextPosition().has_value());
        EXPECT_FALSE(r.mount->slewingTo());
        EXPECT_LT(angularSeparation(r.mount->readMountAxis().value(), start), 0.01);
    }
}

// The protocol has no stop: a client changes its mind by sending the next
// Go-To while one runs, and the mount must end at the newer target.
TEST(StellariumServerTest, ANewGoToTakesOverTheRunningOne)
{
    MountServerRig r;
    r.connectHoldingGoTos();
    StellariumClient c(r.stellariumPort);
    const U_ASTRO_COORD first = r.world.rdJNowAt(200 * kDeg, 50 * kDeg);
    const U_ASTRO_COORD second = r.world.rdJNowAt(120 * kDeg, 40 * kDeg);
    const auto sendGoto = [&](const U_ASTRO_COORD& ofDate) {
        const U_ASTRO_COORD j2000 = r.world.astroCalc->calcCoord({ofDate, RDJNow}, RDJ2000).coord;
        return c.sendGoto(j2000.coord1, j2000.coord2);
    };

    ASSERT_TRUE(sendGoto(first));
    ASSERT_TRUE(waitUntil([&] { return r.mount->slewingTo(); }));
    ASSERT_TRUE(sendGoto(second));
    // Two position ticks later the server has handed the second on.
    ASSERT_TRUE(c.nextPosition().has_value());
    ASSERT_TRUE(c.nextPosition().has_value());
    r.settle();
    r.gate->release();

    const double wantDec = r.world.astroCalc->calcCoord({second, RDJNow}, HDObsv).coord.coord2;
    EXPECT_TRUE(waitUntil([&] {
        return !r.mount->slewingTo() && std::abs(r.mount->readHDObsv().value().coord2 - wantDec) < 3 * kArcmin;
    }));
    EXPECT_TRUE(r.mount->trackingEnabled());
}

// The composition may build the server while a mount is already connected
// (a restart of the network services, a late start): it must then serve
// positions from the first second, as one built before the mount does.
TEST(StellariumServerTest, AServerBuiltWhileAMountIsConnectedSendsPositions)
{
    MountServerRig r(MountServerRig::Order::MountFirst);
    EXPECT_EQ(r.stellarium->state(), AppServerState_::Working);
    StellariumClient c(r.stellariumPort);
    ASSERT_TRUE(c.connected());
    EXPECT_TRUE(c.nextPosition().has_value());
}

// Every whole message that has arrived is read at once; Go-Tos that came
// together would each replace the one before, so only the last is started.
TEST(StellariumServerTest, OfGoTosThatArriveTogetherOnlyTheLastIsStarted)
{
    MountServerRig r;
    r.connect();
    StellariumClient c(r.stellariumPort);
    ASSERT_TRUE(c.nextPosition().has_value());
    std::mutex m;
    std::vector<MountTarget> started;
    r.mount->slewToStateListeners.append([&] {
        const Nullable<MountTarget> t = r.mount->slewToTarget();
        std::lock_guard<std::mutex> lock(m);
        if (t && (started.empty() || started.back().coord.coord.coord2 != t.value().coord.coord.coord2))
            started.push_back(t.value());
    });
    const auto j2000 = [&](double azDeg, double altDeg) {
        return r.world.astroCalc->calcCoord({r.world.rdJNowAt(azDeg * kDeg, altDeg * kDeg), RDJNow}, RDJ2000).coord;
    };
    const U_ASTRO_COORD first = j2000(200, 50);
    const U_ASTRO_COORD second = j2000(120, 40);
    // A malformed message between them changes nothing.
    ASSERT_TRUE(c.send(StellariumClient::gotoMessage(first.coord1, first.coord2)
                       + StellariumClient::gotoMessage(first.coord1, first.coord2, 24)
                       + StellariumClient::gotoMessage(second.coord1, second.coord2)));
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard<std::mutex> lock(m);
        return !started.empty();
    }));
    ASSERT_TRUE(waitUntil([&] { return !r.mount->slewingTo(); }));
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NEAR(started[0].coord.coord.coord2, second.coord2, 1e-8);
}
