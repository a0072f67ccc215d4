/*
 * Passes Mercury's VSOP87D tables to CAAVSOP87. L and B request angle reduction to [0, 2 pi),
 * while R, a distance in AU, does not. The _DASH operations differentiate the same three tables,
 * giving rates per day that are never reduced.
 */
#include "astro/algorithms/CAAVSOP87D_Mercury.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Mercury::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mercury_L, VSOP87D_Mercury_L_Size, true); }

// With the reduction, latitudes below the ecliptic appear as values slightly less than 2 pi rather
// than negative.
double CAAVSOP87D_Mercury::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mercury_B, VSOP87D_Mercury_B_Size, true); }

double CAAVSOP87D_Mercury::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mercury_R, VSOP87D_Mercury_R_Size, false); }

double CAAVSOP87D_Mercury::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mercury_L, VSOP87D_Mercury_L_Size); }

double CAAVSOP87D_Mercury::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mercury_B, VSOP87D_Mercury_B_Size); }

double CAAVSOP87D_Mercury::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mercury_R, VSOP87D_Mercury_R_Size); }

}  // namespace Telk
