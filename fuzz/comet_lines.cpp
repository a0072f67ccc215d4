// The downloaded comet elements file: any bytes parse line by line without
// reading past a line, and every comet the parser accepts can be placed in
// the sky without a hang, and at a finite place (a comet at NaN would be
// listed and offered as a Go-To target).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "astro/comets/CalcCometDetail.h"
#include "astro/comets/ParseCometLine.h"

using namespace Telk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > 8192)
        return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "r");
    if (!stream)
        return 0;
    CometOrbitalElements elements;
    int malformed = 0;
    int comets = 0;
    // A date near now and an observer at a mid-northern site.
    const double jd = 2460500.5;
    while (ParseCometLine(stream, elements, &malformed)) {
        fuzz::check(std::isfinite(elements.q) && elements.q > 0 && elements.e >= 0, "accepted an unusable orbit");
        fuzz::check(elements.name.size() <= 56, "name longer than its columns");
        if (++comets > 8)
            continue;  // placing is the slow part: a few per input
        const AstroObj obj = calcCometDetail(jd, elements, 0.2, 0.8, 100.0);
        fuzz::check(std::isfinite(obj.rdj2000.coord1) && std::isfinite(obj.rdj2000.coord2)
                        && std::isfinite(obj.rdjNow.coord1) && std::isfinite(obj.rdjNow.coord2),
                    "comet placed at a non-finite position");
    }
    std::fclose(stream);
    fuzz::check(malformed >= 0, "negative malformed count");
    return 0;
}
