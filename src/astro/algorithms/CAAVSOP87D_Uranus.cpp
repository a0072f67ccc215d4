/*
 * Sums Uranus's VSOP87D tables through CAAVSOP87, with angle reduction to [0, 2 pi) for L and B
 * and none for R. CAAUranus.cpp uses L, B and R as the complete functions of its PlanetSeries.
 * Each _DASH returns the unreduced daily rate.
 */
#include "astro/algorithms/CAAVSOP87D_Uranus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Uranus::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Uranus_L, VSOP87D_Uranus_L_Size, true); }

double CAAVSOP87D_Uranus::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Uranus_B, VSOP87D_Uranus_B_Size, true); }

double CAAVSOP87D_Uranus::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Uranus_R, VSOP87D_Uranus_R_Size, false); }

double CAAVSOP87D_Uranus::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Uranus_L, VSOP87D_Uranus_L_Size); }

double CAAVSOP87D_Uranus::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Uranus_B, VSOP87D_Uranus_B_Size); }

double CAAVSOP87D_Uranus::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Uranus_R, VSOP87D_Uranus_R_Size); }

}  // namespace Telk
