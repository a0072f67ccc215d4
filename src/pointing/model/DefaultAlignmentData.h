#pragma once

#include "astro/location/CLocation.h"
#include "link/protocol/MountMode.h"
#include "pointing/model/ALIGNMENT_DATA.h"

namespace Telk {

// The model of a mount set up by the book, before any star was taken:
// equatorial with its polar axis on the visible pole, or altazimuth level
// and facing north.
class DefaultAlignmentData {
public:
    // T and Tinv for the mode and place, no error terms, quality 0, no fit
    // bookkeeping, the mode and the location present.
    static ALIGNMENT_DATA makeDefault(MountMode_::E mode, const CLocation& location);
    // Sets only T and Tinv.
    static void InitTransformMatrix(ALIGNMENT_DATA& ad, MountMode_::E mode, const CLocation& location);
    // North (latitude >= 0): identity; south: axis 1 = -HA, axis 2 = -Dec.
    static void InitTransformMatrix_Eq(ALIGNMENT_DATA& ad, const CLocation& location);
    // Axis 1 azimuth from north through east, axis 2 altitude.
    static void InitTransformMatrix_Az(ALIGNMENT_DATA& ad, const CLocation& location);
};

}  // namespace Telk
