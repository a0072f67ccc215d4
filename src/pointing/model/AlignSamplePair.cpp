/*
 * Checks that all four angles of a sample are finite; the name plays no part.
 */
#include "pointing/model/AlignSamplePair.h"

#include <cmath>

namespace Telk {

bool AlignSamplePair::isFinite() const
{
    return std::isfinite(observed.coord1) && std::isfinite(observed.coord2) && std::isfinite(axis.coord1)
        && std::isfinite(axis.coord2);
}

}  // namespace Telk
