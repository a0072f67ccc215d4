/*
 * Evaluates Neptune's VSOP87D series through CAAVSOP87. The longitude and latitude sums are
 * reduced to [0, 2 pi), and the radius vector is left as a plain distance in AU. Each _DASH
 * operation gives the per-day rate of the same table, without any reduction.
 */
#include "astro/algorithms/CAAVSOP87D_Neptune.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Neptune::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Neptune_L, VSOP87D_Neptune_L_Size, true); }

// A latitude south of the ecliptic therefore comes back near 2 pi instead of below zero.
double CAAVSOP87D_Neptune::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Neptune_B, VSOP87D_Neptune_B_Size, true); }

double CAAVSOP87D_Neptune::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Neptune_R, VSOP87D_Neptune_R_Size, false); }

double CAAVSOP87D_Neptune::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Neptune_L, VSOP87D_Neptune_L_Size); }

double CAAVSOP87D_Neptune::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Neptune_B, VSOP87D_Neptune_B_Size); }

double CAAVSOP87D_Neptune::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Neptune_R, VSOP87D_Neptune_R_Size); }

}  // namespace Telk
