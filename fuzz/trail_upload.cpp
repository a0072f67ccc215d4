// The binary block of a trail-point upload, as a client sends it after
// "TrackTrailPoints,": any bytes are refused or give a trail the trail task
// can follow - a name without its padding, finite points, no more of them
// than the interval allows.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/MzaServer.h"
#include "net/fakes/MemoryStream.h"

using namespace Telk;

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 200000)
        return 0;
    Test::MemoryStream stream(std::string(reinterpret_cast<const char*>(data), size));
    TrailPointsParam param;
    if (!MzaServer::parseSatelliteData(&stream, param, std::chrono::steady_clock::now() + std::chrono::seconds(10)))
        return 0;
    fuzz::check(param.name.size() <= 128 && param.name.find('\0') == std::string::npos, "name with its padding");
    for (const U_ASTRO_COORD& p : param.points)
        fuzz::check(std::isfinite(p.coord1) && std::isfinite(p.coord2), "a point that is not a number");
    fuzz::check(param.refusal().empty(), "an accepted trail the trail task refuses");
    fuzz::check(param.coordKind <= 3, "unknown coordinate kind");
    return 0;
}
