// What a client of the one-letter protocol sends, as one TCP stream, on an
// equatorial and on an alt-azimuth mount: every request is answered with a
// reply ending in '#' or not at all, only an unfinished request stays
// buffered, what reaches the mount is a finite position with its second
// angle within the poles or a slew rate the protocol has; angle pairs read
// back within a step; the server keeps answering afterwards.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzNet.h"
#include "core/math/Angles.h"
#include "net/McpAngles.h"
#include "net/McpServer.h"
#include "net/fakes/MemoryStream.h"

using namespace Telk;

namespace {

// The fastest rate a request can name: the largest variable rate, 65535
// quarter arcseconds per second (the fixed rates stop at 800 times
// sidereal, below it).
constexpr double kFastestRps = 65535 * 0.25 * 2 * M_PI / 1296000;

struct McpHarness : fuzz::ServerWorld {
    std::shared_ptr<McpServer> server =
        std::make_shared<McpServer>(location, astroCalc, clock, connection, alignmentData, host, store);
};

// As the host serves a client: each answer made later is made before the
// client's next requests are taken.
void serveAll(McpHarness& harness, Test::MemoryStream& stream)
{
    do
        harness.server->handleTcp(&stream, harness.mount);
    while (stream.answerPending());
}

void checkAnglePairs(const std::string& request)
{
    for (const bool precise : {false, true}) {
        const std::size_t n = precise ? 17 : 9;
        if (request.size() < n)
            continue;
        const CBytes argument(request.substr(0, n));
        const Nullable<U_ASTRO_COORD> pair = encodedAngles_Parse(argument, precise);
        if (!pair)
            continue;
        const U_ASTRO_COORD p = pair.value();
        fuzz::check(p.coord1 >= 0 && p.coord1 < 2 * M_PI && std::fabs(p.coord2) <= M_PI / 2,
                    "an angle pair out of its range");
        // Written back by truncation: an angle on an exact step may come
        // back one step lower, where floating point puts it just below.
        const double step = 2 * M_PI / (precise ? 16777216.0 : 65536.0);
        const std::string wire = encodedAngles_Make(p, precise);
        const Nullable<U_ASTRO_COORD> again = encodedAngles_Parse(CBytes(wire.substr(0, n)), precise);
        if (!again) {
            fuzz::check(p.coord2 < -M_PI / 2 + step, "an angle pair that does not read back");
            continue;
        }
        fuzz::check(std::fabs(NormalizedRadPI_PI(again.value().coord1 - p.coord1)) <= step * 1.000001
                        && std::fabs(again.value().coord2 - p.coord2) <= step * 1.000001,
                    "an angle pair that reads back more than a step away");
    }
}

void checkMountCalls(fuzz::ServerWorld& world)
{
    for (const auto& c : world.callsOf("syncTo"))
        fuzz::check(c.size() >= 3 && std::isfinite(c[1]) && std::isfinite(c[2]) && std::fabs(c[2]) <= M_PI / 2 + 1e-6,
                    "a sync on a position that is not one");
    for (const auto& c : world.callsOf("slewAxisAsync"))
        fuzz::check(c.size() == 2 && std::isfinite(c[1]) && std::fabs(c[1]) <= kFastestRps + 1e-6,
                    "a slew rate the protocol does not have");
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    static McpHarness harness;
    const std::string request(reinterpret_cast<const char*>(data), size);
    checkAnglePairs(request);

    for (const MountMode_::E mode : {MountMode_::EQ, MountMode_::AZ}) {
        harness.mount->with([mode](MountTest::FakeMount::State& s) { s.mode = mode; });
        harness.mount->clearCalls();
        Test::MemoryStream stream(request);
        serveAll(harness, stream);
        fuzz::check(stream.out.empty() || stream.out.back() == '#', "a reply that does not end in '#'");

        // What is left is one letter still waiting for its argument bytes.
        const long long left = stream.bytesAvailable();
        if (left > 0) {
            char letter = 0;
            stream.peek(&letter, 1);
            const McpServer::CmdSpec* spec = McpServer::getCmdSpec(letter);
            fuzz::check(spec && left < 1 + static_cast<long long>(spec->argumentBytes),
                        "a complete request left unread");
        }
        checkMountCalls(harness);
    }

    Test::MemoryStream echo("K!");
    serveAll(harness, echo);
    fuzz::check(echo.out == "!#", "the server stopped answering");
    return 0;
}
