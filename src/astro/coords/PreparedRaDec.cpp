/*
 * Takes the positions and stores, index for index, each declination's sine, cosine and tangent for
 * later lookups.
 */
#include "astro/coords/PreparedRaDec.h"

#include <cmath>

#include "core/math/VectorUpperState.h"

namespace Telk {

PreparedRaDec::PreparedRaDec(std::vector<U_ASTRO_COORD> raDec) : raDec_(std::move(raDec))
{
    clearVectorUpperState();
    trig_.reserve(raDec_.size());
    for (const U_ASTRO_COORD& p : raDec_)
        trig_.push_back({std::sin(p.coord2), std::cos(p.coord2), std::tan(p.coord2)});
}

}  // namespace Telk
