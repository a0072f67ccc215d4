/*
 * Angle helpers in radians: the signed shortest turn between two angles, and an angle moved by
 * whole turns into a range.
 */
#include "pointing/model/AlignmentAngles.h"

#include <algorithm>
#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

double nearestCircleOffset_rad(double from, double to) { return NormalizedRadPI_PI(to - from); }

double limitedAngle_rad(double a, double lo, double hi)
{
    const RevsNorm da = decomposeRevsNorm(a);
    const RevsNorm dl = decomposeRevsNorm(lo);
    const RevsNorm dh = decomposeRevsNorm(hi);
    // kmin is the fewest turns that lift a's within-turn part to at least lo, and kmax the most
    // that keep it below hi. When no turn fits, kmin exceeds kmax and the clamp below returns
    // kmax.
    const int kmin = dl.revs + (da.rad < dl.rad ? 1 : 0);
    const int kmax = dh.revs - (da.rad >= dh.rad ? 1 : 0);
    const int k = std::min(std::max(kmin, da.revs), kmax);
    return da.rad + 2.0 * M_PI * k;
}

}  // namespace Telk
