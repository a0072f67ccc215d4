/*
 * Evaluates Venus's VSOP87D tables through CAAVSOP87: L and B are reduced to [0, 2 pi), and R
 * stays in AU. CAAVenus.cpp uses these three as the complete functions of its PlanetSeries. The
 * _DASH operations give unreduced per-day rates.
 */
#include "astro/algorithms/CAAVSOP87D_Venus.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Venus::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Venus_L, VSOP87D_Venus_L_Size, true); }

double CAAVSOP87D_Venus::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Venus_B, VSOP87D_Venus_B_Size, true); }

double CAAVSOP87D_Venus::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Venus_R, VSOP87D_Venus_R_Size, false); }

double CAAVSOP87D_Venus::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Venus_L, VSOP87D_Venus_L_Size); }

double CAAVSOP87D_Venus::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Venus_B, VSOP87D_Venus_B_Size); }

double CAAVSOP87D_Venus::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Venus_R, VSOP87D_Venus_R_Size); }

}  // namespace Telk
