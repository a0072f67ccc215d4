/*
 * Evaluates the Earth's heliocentric spherical coordinates from the VSOP87B tables through
 * CAAVSOP87. L and B pass bAngle true, so their sums come back reduced to [0, 2 pi); R passes
 * false because it is a distance in AU. The _DASH calls differentiate the same tables and are left
 * unreduced.
 */
#include "astro/algorithms/CAAVSOP87B_Earth.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87B_Earth::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87B_Earth_L, VSOP87B_Earth_L_Size, true); }

double CAAVSOP87B_Earth::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87B_Earth_B, VSOP87B_Earth_B_Size, true); }

double CAAVSOP87B_Earth::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87B_Earth_R, VSOP87B_Earth_R_Size, false); }

double CAAVSOP87B_Earth::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87B_Earth_L, VSOP87B_Earth_L_Size); }

double CAAVSOP87B_Earth::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87B_Earth_B, VSOP87B_Earth_B_Size); }

double CAAVSOP87B_Earth::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87B_Earth_R, VSOP87B_Earth_R_Size); }

}  // namespace Telk
