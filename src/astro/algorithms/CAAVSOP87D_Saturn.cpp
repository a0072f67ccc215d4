/*
 * Sums Saturn's VSOP87D tables through CAAVSOP87, with L and B reduced to [0, 2 pi) and R left in
 * AU. CAASaturn.cpp stores L, B and R as the complete functions of its PlanetSeries. The _DASH
 * operations give unreduced per-day rates of the same tables.
 */
#include "astro/algorithms/CAAVSOP87D_Saturn.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Saturn::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Saturn_L, VSOP87D_Saturn_L_Size, true); }

double CAAVSOP87D_Saturn::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Saturn_B, VSOP87D_Saturn_B_Size, true); }

double CAAVSOP87D_Saturn::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Saturn_R, VSOP87D_Saturn_R_Size, false); }

double CAAVSOP87D_Saturn::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Saturn_L, VSOP87D_Saturn_L_Size); }

double CAAVSOP87D_Saturn::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Saturn_B, VSOP87D_Saturn_B_Size); }

double CAAVSOP87D_Saturn::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Saturn_R, VSOP87D_Saturn_R_Size); }

}  // namespace Telk
