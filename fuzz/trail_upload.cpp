// The binary block of a trail-point upload, as a client sends it after
// "TrackTrailPoints,": any bytes are refused or give a trail the trail task
// can follow - a name without its padding, finite points, no more of them
// than the interval allows - and read in two pieces they give the same.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/TrailUploadReader.h"

using namespace Telk;

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 200000)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(data);
    TrailUploadReader whole;
    const std::size_t used = whole.feed(bytes, size);
    fuzz::check(used <= size, "more used than given");
    // The first byte of the input says where the second piece begins.
    TrailUploadReader pieces;
    const std::size_t cut = size > 0 ? static_cast<std::uint8_t>(bytes[0]) * size / 256 : 0;
    const std::size_t first = pieces.feed(bytes, cut);
    if (pieces.state() == TrailUploadReader::State::Reading)
        pieces.feed(bytes + first, size - first);
    fuzz::check(pieces.state() == whole.state(), "pieces read otherwise than the whole");
    if (whole.state() != TrailUploadReader::State::Done)
        return 0;
    const TrailPointsParam param = whole.take().param;
    fuzz::check(pieces.take().param.points.size() == param.points.size(), "pieces give other points");
    fuzz::check(param.name.size() <= 128 && param.name.find('\0') == std::string::npos, "name with its padding");
    for (const U_ASTRO_COORD& p : param.points)
        fuzz::check(std::isfinite(p.coord1) && std::isfinite(p.coord2), "a point that is not a number");
    fuzz::check(param.points.size() <= TrailUploadReader::kMaxPoints, "more points than an upload holds");
    fuzz::check(param.refusal().empty(), "an accepted trail the trail task refuses");
    fuzz::check(param.coordKind <= 3, "unknown coordinate kind");
    return 0;
}
