// The planetarium protocol both ways. The input starts with a mount
// position (two doubles, hour angle and declination, any bits), then the
// client's TCP stream. Messages arriving one at a time: every message of
// the right length and type with its declination within the poles starts
// one Go-To to its J2000 position, every other message none. The whole
// stream arriving at once: only its last such message starts a Go-To (each
// would replace the one before). None is answered; the position sent back
// is one 24-byte message whose angles are the mount's within a wire step,
// or nothing for a position that is not one.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzNet.h"
#include "core/math/Angles.h"
#include "net/StellariumMessage.h"
#include "net/StellariumServer.h"
#include "net/fakes/MemoryStream.h"

using namespace Telk;

namespace {

struct StellariumHarness : fuzz::ServerWorld {
    std::shared_ptr<StellariumServer> server =
        std::make_shared<StellariumServer>(astroCalc, clock, connection, host, store);
};

std::int32_t int32At(const std::string& s, std::size_t at)
{
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return static_cast<std::int32_t>(u);
}

// Each Go-To is the position of one well-formed message, in order: length
// 20, type 0, declination count within a quarter turn; with `lastOnly`,
// the last of them alone.
void checkGotos(StellariumHarness& h, const std::string& stream, bool lastOnly)
{
    std::vector<U_ASTRO_COORD> wanted;
    for (std::size_t at = 0; at + StellariumMessage::kGotoSize <= stream.size(); at += StellariumMessage::kGotoSize) {
        const std::string m = stream.substr(at, StellariumMessage::kGotoSize);
        const std::int32_t dec = int32At(m, 16);
        if (m.compare(0, 4, std::string("\x14\0\0\0", 4)) == 0 && dec >= -(1 << 30) && dec <= (1 << 30))
            wanted.push_back({StellariumMessage::angleFromWire(int32At(m, 12)), StellariumMessage::angleFromWire(dec)});
    }
    if (lastOnly && wanted.size() > 1)
        wanted.erase(wanted.begin(), wanted.end() - 1);
    std::vector<AstroCoord> gotos;
    for (const MountTarget& t : h.mount->targets()) {
        if (t.name == "Stellarium Target")
            gotos.push_back(t.coord);
    }
    fuzz::check(gotos.size() == wanted.size(), "Go-Tos and well-formed messages differ in number");
    for (std::size_t i = 0; i < gotos.size(); ++i) {
        const AstroCoord& g = gotos[i];
        fuzz::check(g.type == RDJ2000 && std::fabs(g.coord.coord1 - wanted[i].coord1) <= 1e-6
                        && std::fabs(g.coord.coord2 - wanted[i].coord2) <= 1e-6,
                    "a Go-To elsewhere than its message says");
    }
}

void checkPosition(StellariumHarness& h, const U_ASTRO_COORD& hd)
{
    h.mount->with([hd](MountTest::FakeMount::State& s) {
        s.lastHDObsv = hd;
        s.hdObsvRead = CmdRetType_::Ok;
    });
    Test::MemoryStream client("");
    client.out = h.server->positionMessage(*h.mount);
    const U_ASTRO_COORD rd = h.astroCalc->calcCoord({hd, HDObsv}, RDJ2000).coord;
    if (!std::isfinite(rd.coord1) || !std::isfinite(rd.coord2)) {
        fuzz::check(client.out.empty(), "a position sent for one that is not a number");
        return;
    }
    fuzz::check(client.out.size() == StellariumMessage::kPositionSize, "a position message of the wrong length");
    fuzz::check(client.out[0] == 24 && client.out[1] == 0 && client.out[2] == 0 && client.out[3] == 0,
                "a position message with the wrong length or type field");
    const double step = M_PI / 2 / 1073741824.0;
    const double ra = StellariumMessage::angleFromWire(int32At(client.out, 12));
    const double dec = StellariumMessage::angleFromWire(int32At(client.out, 16));
    // Within a step on the circle; angles of a size where a double holds
    // no step any more are only required to arrive as a finite count.
    if (std::fabs(rd.coord1) < 1e6)
        fuzz::check(std::fabs(NormalizedRadPI_PI(ra - rd.coord1)) <= step, "a right ascension off by more than a step");
    if (std::fabs(rd.coord2) < 1e6)
        fuzz::check(std::fabs(NormalizedRadPI_PI(dec - rd.coord2)) <= step, "a declination off by more than a step");
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 16 || size > 4096)
        return 0;
    static StellariumHarness harness;
    U_ASTRO_COORD hd;
    std::memcpy(&hd.coord1, data, 8);
    std::memcpy(&hd.coord2, data + 8, 8);
    const std::string stream(reinterpret_cast<const char*>(data + 16), size - 16);

    // One message per arrival of data, as the host calls the handler.
    harness.mount->clearCalls();
    const std::size_t size20 = StellariumMessage::kGotoSize;
    for (std::size_t at = 0; at + size20 <= stream.size(); at += size20) {
        Test::MemoryStream client(stream.substr(at, size20));
        harness.server->handleTcp(&client, harness.mount);
        client.answerPending();
        fuzz::check(client.out.empty(), "a Go-To message answered");
    }
    checkGotos(harness, stream, false);

    // All of it in one arrival.
    harness.mount->clearCalls();
    Test::MemoryStream client(stream);
    harness.server->handleTcp(&client, harness.mount);
    client.answerPending();
    fuzz::check(client.out.empty(), "a Go-To message answered");
    fuzz::check(client.bytesAvailable() == static_cast<long long>(stream.size() % size20),
                "whole messages left unread");
    checkGotos(harness, stream, true);

    checkPosition(harness, hd);
    return 0;
}
