// The one-letter protocol server over loopback TCP, on a mount on the
// link's emulator.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>

#include "common/TestAngles.h"
#include "core/math/Angles.h"
#include "net/McpAngles.h"
#include "net/MountServerRig.h"

using namespace Telk;
using namespace Telk::Test;
using namespace Telk::Test::Angles;

namespace {

std::string bytes(std::initializer_list<int> list)
{
    std::string out;
    for (int b : list)
        out += static_cast<char>(b);
    return out;
}

// The angle pair argument (no '#') of a position.
std::string pairArgument(const U_ASTRO_COORD& pair, bool precise)
{
    const std::string wire = encodedAngles_Make(pair, precise);
    return wire.substr(0, wire.size() - 1);
}

struct Zone {
    explicit Zone(const char* tz)
    {
        const char* old = std::getenv("TZ");
        had = old != nullptr;
        if (had)
            saved = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~Zone()
    {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool had = false;
};

}  // namespace

TEST(McpServerTest, ServesOnlyWhileAMountIsConnected)
{
    MountServerRig r;
    r.settle();
    EXPECT_EQ(r.mcp->state(), AppServerState_::MountNotConnected);
    EXPECT_EQ(r.mcp->listeningPort(), r.mcpPort);
    TcpClient early;
    EXPECT_FALSE(early.connect(r.mcpPort));

    r.connect();
    EXPECT_EQ(r.mcp->state(), AppServerState_::Working);
    TcpClient c(r.mcpPort);
    ASSERT_TRUE(c.connected());
    EXPECT_EQ(c.request("K\x41"), "A#");

    r.disconnect();
    EXPECT_EQ(r.mcp->state(), AppServerState_::MountNotConnected);
    EXPECT_TRUE(c.closedByServer());

    // A new port while no mount is connected is kept for the next mount.
    const std::uint16_t next = freePort();
    r.mcp->setListeningPort(next);
    EXPECT_EQ(r.store->loadInt(McpServer::kPortKey, 0), next);
    r.settle();
    EXPECT_EQ(r.mcp->state(), AppServerState_::MountNotConnected);
    r.connect();
    TcpClient again(next);
    ASSERT_TRUE(again.connected());
    EXPECT_EQ(again.request("KZ"), "Z#");
}

// Both servers that wait for a mount: a port is stored and announced only
// when it changes, and without a mount the server keeps waiting for one.
TEST(McpServerTest, APortIsStoredAndAnnouncedOnlyWhenItChanges)
{
    MountServerRig r;
    const struct {
        const char* what;
        MountBoundAppServer* server;
        const char* key;
        std::uint16_t port;
    } cases[] = {
        {"one-letter", r.mcp.get(), McpServer::kPortKey, r.mcpPort},
        {"planetarium", r.stellarium.get(), StellariumServer::kPortKey, r.stellariumPort},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy announced(c.server, &IAppServer::valueChanged);
        const int writes = r.store->writeCount();
        c.server->setListeningPort(c.port);
        EXPECT_EQ(r.store->writeCount(), writes);
        EXPECT_EQ(announced.count(), 0);

        const std::uint16_t next = freePort();
        c.server->setListeningPort(next);
        EXPECT_EQ(r.store->loadInt(c.key, 0), next);
        EXPECT_EQ(c.server->listeningPort(), next);
        EXPECT_EQ(announced.count(), 1);
        EXPECT_EQ(c.server->state(), AppServerState_::MountNotConnected);
    }
}

TEST(McpServerTest, APortInUseShowsAsNotWorking)
{
    MountServerRig r;
    PortBlocker blocker(r.mcpPort);
    ASSERT_TRUE(blocker.ok());
    r.connect();
    EXPECT_EQ(r.mcp->state(), AppServerState_::NotWorking);
}

TEST(McpServerTest, RepliesOfTheLettersThatNeedNoSky)
{
    MountServerRig r;
    r.connect(MountMode_::EQ);
    TcpClient c(r.mcpPort);
    struct Case {
        const char* what;
        std::string request;
        std::string reply;
    };
    const Case cases[] = {
        {"echo", "K\x41", "A#"},
        {"version", "V", bytes({2, 4, 0x12, '#'})},
        {"model: the top byte of the controller version", "m", bytes({0xFF, '#'})},
        {"no Go-To running", "L", "0#"},
        {"not aligned", "J", bytes({0, '#'})},
        // Set location and time take their bytes and do nothing.
        {"set location", "W" + bytes({1, 2, 3, 4, 5, 6, 7, 8}), ""},
        {"set time", "H" + bytes({1, 2, 3, 4, 5, 6, 7, 8}), ""},
        {"pointing state", "p", ""},
        {"unknown letters are skipped", "x?\r", ""},
        {"cancel Go-To", "M", "#"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(oneLetterReplyTo(c, k.request), k.reply);
    }
}

TEST(McpServerTest, EachClientKeepsItsOwnUnfinishedRequest)
{
    MountServerRig r;
    r.connect();
    TcpClient a(r.mcpPort);
    TcpClient b(r.mcpPort);
    // a's letter waits for its argument; b's request in between is b's.
    a.send("K");
    EXPECT_EQ(b.request("KB"), "B#");
    a.send("A");
    EXPECT_EQ(a.receive(), "A#");
    EXPECT_EQ(b.receive(200), "");
}

TEST(McpServerTest, PositionsAreReadInJ2000AndObservedAzimuthAltitude)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    const U_ASTRO_COORD hd = r.mount->readHDObsv().value();
    const U_ASTRO_COORD rd = r.world.astroCalc->calcCoord({hd, HDObsv}, RDJ2000).coord;
    const U_ASTRO_COORD azAlt = r.world.astroCalc->calcCoord({hd, HDObsv}, AzAltObsv).coord;
    struct Case {
        char letter;
        U_ASTRO_COORD want;
        bool precise;
    };
    const Case cases[] = {{'E', rd, false}, {'e', rd, true}, {'Z', azAlt, false}, {'z', azAlt, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.letter);
        const std::string reply = c.request(std::string(1, k.letter));
        ASSERT_EQ(reply.size(), k.precise ? 18u : 10u);
        EXPECT_EQ(reply.back(), '#');
        const Nullable<U_ASTRO_COORD> got = encodedAngles_Parse(CBytes(reply.substr(0, reply.size() - 1)), k.precise);
        ASSERT_TRUE(got.hasValue());
        const double step = 2 * M_PI / (k.precise ? 16777216.0 : 65536.0);
        EXPECT_NEAR(NormalizedRadPI_PI(got.value().coord1 - k.want.coord1), 0.0, step);
        EXPECT_NEAR(got.value().coord2, k.want.coord2, step);
    }
}

TEST(McpServerTest, GoToIsAcknowledgedOnlyWhenTheMountTakesIt)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    const U_ASTRO_COORD high = r.world.rdJNowAt(200 * kDeg, 50 * kDeg);
    const U_ASTRO_COORD highJ2000 = r.world.astroCalc->calcCoord({high, RDJNow}, RDJ2000).coord;
    const U_ASTRO_COORD low = r.world.astroCalc->calcCoord({r.world.rdJNowAt(90 * kDeg, -30 * kDeg), RDJNow}, RDJ2000).coord;
    const U_ASTRO_COORD start = r.mount->readMountAxis().value();

    // Refused: nothing is answered and nothing moves.
    struct Case {
        const char* what;
        std::string request;
        bool sunThere;
    };
    const Case refused[] = {
        {"no separator", "R4000-2000", false},
        {"not hexadecimal", "R4000,20x0", false},
        {"declination past the pole", "R0000,4001", false},
        {"below the horizon", "r" + pairArgument(low, true), false},
        {"altitude below the horizon", "B" + pairArgument({90 * kDeg, -10 * kDeg}, false), false},
        {"next to the Sun", "r" + pairArgument(highJ2000, true), true},
    };
    for (const Case& k : refused) {
        SCOPED_TRACE(k.what);
        if (k.sunThere)
            r.world.sun->placeAt(high);
        EXPECT_EQ(oneLetterReplyTo(c, k.request), "");
        EXPECT_FALSE(r.mount->slewingTo());
        EXPECT_LT(angularSeparation(r.mount->readMountAxis().value(), start), 0.01);
    }

    // Taken: "#", and the mount goes there.
    r.world.sun->placeAt({0.0, -1.5});
    ASSERT_TRUE(r.goToEnds([&] { EXPECT_EQ(oneLetterReplyTo(c, "r" + pairArgument(highJ2000, true)), "#"); }));
    const U_ASTRO_COORD at = r.mount->readHDObsv().value();
    EXPECT_NEAR(at.coord2, r.world.astroCalc->calcCoord({high, RDJNow}, HDObsv).coord.coord2, 3.0 / 60 * kDeg);
}

// Clients ask "L" right after the acknowledgement to learn when the Go-To
// ends: it must not read as over before it has begun.
TEST(McpServerTest, AnAcknowledgedGoToReadsAsRunning)
{
    MountServerRig r;
    r.connectHoldingGoTos();
    TcpClient c(r.mcpPort);
    const U_ASTRO_COORD high = r.world.astroCalc->calcCoord({r.world.rdJNowAt(200 * kDeg, 50 * kDeg), RDJNow}, RDJ2000).coord;
    EXPECT_EQ(oneLetterReplyTo(c, "r" + pairArgument(high, true) + "L"), "#1#");
    ASSERT_TRUE(r.goToEnds([&] { r.gate->release(); }));
    EXPECT_EQ(oneLetterReplyTo(c, "L"), "0#");
}

TEST(McpServerTest, TrackingFollowsTheMountsMode)
{
    struct Case {
        MountMode_::E mode;
        int on;     // the value that switches tracking on
        int other;  // the value of the other mode
    };
    const Case cases[] = {{MountMode_::EQ, 2, 1}, {MountMode_::AZ, 1, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        MountServerRig r;
        r.connect(k.mode);
        TcpClient c(r.mcpPort);
        EXPECT_EQ(oneLetterReplyTo(c, bytes({'T', 0})), "#");
        EXPECT_EQ(oneLetterReplyTo(c, "t"), bytes({0, '#'}));
        EXPECT_EQ(oneLetterReplyTo(c, bytes({'T', k.other})), "");
        EXPECT_EQ(oneLetterReplyTo(c, bytes({'T', 3})), "");
        EXPECT_FALSE(r.mount->trackingEnabled());
        EXPECT_EQ(oneLetterReplyTo(c, bytes({'T', k.on})), "#");
        EXPECT_TRUE(r.mount->trackingEnabled());
        EXPECT_EQ(oneLetterReplyTo(c, "t"), bytes({k.on, '#'}));
    }
}

TEST(McpServerTest, MotorCommandsPassedToTheAxes)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    // Fixed rate 9 on axis 2, negative; then stopped.
    EXPECT_EQ(oneLetterReplyTo(c, bytes({'P', 2, 17, 37, 9, 0, 0, 0})), "#");
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS2), -1);
    EXPECT_EQ(oneLetterReplyTo(c, bytes({'P', 2, 17, 36, 0, 0, 0, 0})), "#");
    EXPECT_TRUE(waitUntil([&] { return r.mount->manualSlewDirection(AXIS2) == 0; }));
    // Variable rate, positive, on axis 1: 0x3C00 quarter arcseconds a second.
    EXPECT_EQ(oneLetterReplyTo(c, bytes({'P', 3, 16, 6, 0x3C, 0x00, 0, 0})), "#");
    EXPECT_EQ(r.mount->manualSlewDirection(AXIS1), 1);
    EXPECT_EQ(oneLetterReplyTo(c, bytes({'P', 3, 16, 7, 0, 0, 0, 0})), "#");
    // The axis's controller version, low byte first.
    const int version = r.mount->mcVersion(AXIS1);
    EXPECT_EQ(oneLetterReplyTo(c, bytes({'P', 1, 16, 254, 0, 0, 0, 2})), bytes({version & 0xFF, (version >> 8) & 0xFF, '#'}));

    struct Case {
        const char* what;
        std::string request;
    };
    const Case ignored[] = {
        {"rate index 10", bytes({'P', 2, 16, 36, 10, 0, 0, 0})},
        {"device 18", bytes({'P', 2, 18, 36, 1, 0, 0, 0})},
        {"version without its last byte 2", bytes({'P', 1, 16, 254, 0, 0, 0, 1})},
        {"another command", bytes({'P', 2, 16, 37 + 1, 1, 0, 0, 0})},
    };
    for (const Case& k : ignored) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(oneLetterReplyTo(c, k.request), "");
    }

    // The axis position as a 24-bit fraction of a turn.
    r.mount->setTrackingEnabled(false);
    ASSERT_EQ(oneLetterReplyTo(c, bytes({'P', 4, 16, 4, 0x40, 0x00, 0x00, 0})), "#");
    EXPECT_NEAR(NormalizedRadPI_PI(r.mount->readMountAxis().value().coord1 - M_PI / 2), 0.0, 0.001);
}

TEST(McpServerTest, SiteAndLocalTime)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    // Latitude 0.9 rad is 51 deg 33' 58" north; longitude 0 counts as west.
    EXPECT_EQ(oneLetterReplyTo(c, "w"), bytes({51, 33, 58, 0, 0, 0, 0, 1, '#'}));
    CLocation south = r.world.location->location();
    south.latitudeRad = -(33 + 52.0 / 60) * kDeg;
    south.longitudeRad = -(151 + 12.0 / 60 + 30.0 / 3600) * kDeg;  // east
    r.world.location->setLocation(south);
    EXPECT_EQ(oneLetterReplyTo(c, "w"), bytes({33, 52, 0, 1, 151, 12, 30, 0, '#'}));

    struct Case {
        const char* zone;
        long long utcMs;
        std::string reply;
    };
    const Case cases[] = {
        // 2023-11-14 22:13:20 UTC, five hours west and five hours east.
        {"EST5", 1700000000000LL, bytes({17, 13, 20, 11, 14, 23, 5, 0, '#'})},
        {"XYZ-5", 1700000000000LL, bytes({3, 13, 20, 11, 15, 23, 5, 0, '#'})},
        // 04:00 UTC is 23:00 of the day before: still five hours.
        {"EST5", 1700020800000LL, bytes({23, 0, 0, 11, 14, 23, 5, 0, '#'})},
        // Summer time: the standard offset and the flag.
        {"EST5EDT,M3.2.0,M11.1.0", 1689000000000LL, bytes({10, 40, 0, 7, 10, 23, 5, 1, '#'})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zone);
        Zone zone(k.zone);
        r.world.clock->set(k.utcMs);
        EXPECT_EQ(oneLetterReplyTo(c, "h"), k.reply);
    }
}

TEST(McpServerTest, ASyncOnAStarAlignsTheModel)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    EXPECT_EQ(oneLetterReplyTo(c, "J"), bytes({0, '#'}));
    // The user has pointed the mount at a star high in the south-east;
    // the client names it.
    ASSERT_TRUE(r.goToEnds([&] { r.mount->slewToAsync({"star", {r.world.rdJNowAt(140 * kDeg, 45 * kDeg), RDJNow}}); }));
    const U_ASTRO_COORD hd = r.mount->readHDObsv().value();
    const U_ASTRO_COORD star = r.world.astroCalc->calcCoord({hd, HDObsv}, RDJ2000).coord;
    EXPECT_EQ(oneLetterReplyTo(c, "S" + pairArgument(star, false)), "#");
    EXPECT_EQ(oneLetterReplyTo(c, "J"), bytes({1, '#'}));
    // A malformed sync answers nothing.
    EXPECT_EQ(oneLetterReplyTo(c, "S0000,9000"), "");
}

// At home, where the mount stands after connecting, it points at the pole:
// a sync there on the place the server reports, in either form, cannot be
// used. It gets no reply (the protocol's failure), the user is told why,
// and the model stays unaligned.
TEST(McpServerTest, ASyncAtHomeIsNotAnswered)
{
    MountServerRig r;
    r.connect();
    TcpClient c(r.mcpPort);
    for (bool precise : {false, true}) {
        SCOPED_TRACE(precise ? "precise" : "normal");
        const U_ASTRO_COORD hd = r.mount->readHDObsv().value();
        const U_ASTRO_COORD home = r.world.astroCalc->calcCoord({hd, HDObsv}, RDJ2000).coord;
        EXPECT_EQ(oneLetterReplyTo(c, (precise ? "s" : "S") + pairArgument(home, precise)), "");
    }
    EXPECT_EQ(oneLetterReplyTo(c, "J"), bytes({0, '#'}));
    EXPECT_EQ(r.world.messages->texts(),
              std::vector<std::string>(2, "Sync refused: too near the pole to correct the pointing"));
    EXPECT_TRUE(r.world.alignmentStore->syncSamples().samples.empty());
}
