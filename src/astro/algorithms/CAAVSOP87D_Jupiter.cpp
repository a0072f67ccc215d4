/*
 * Forwards Jupiter's VSOP87D tables to CAAVSOP87: L and B are summed with reduction to [0, 2 pi)
 * and R without it. Each _DASH operation differentiates the very table its position counterpart
 * sums, so a value and its rate always come from the same coefficients.
 */
#include "astro/algorithms/CAAVSOP87D_Jupiter.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Jupiter::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Jupiter_L, VSOP87D_Jupiter_L_Size, true); }

// Because of the angle reduction, a latitude south of the ecliptic comes back just under 2 pi, not
// negative.
double CAAVSOP87D_Jupiter::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Jupiter_B, VSOP87D_Jupiter_B_Size, true); }

double CAAVSOP87D_Jupiter::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Jupiter_R, VSOP87D_Jupiter_R_Size, false); }

double CAAVSOP87D_Jupiter::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Jupiter_L, VSOP87D_Jupiter_L_Size); }

double CAAVSOP87D_Jupiter::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Jupiter_B, VSOP87D_Jupiter_B_Size); }

double CAAVSOP87D_Jupiter::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Jupiter_R, VSOP87D_Jupiter_R_Size); }

}  // namespace Telk
