/*
 * Sums Mars's VSOP87D longitude, latitude and radius tables through CAAVSOP87. The two angles are
 * reduced to [0, 2 pi), while the radius vector in AU is not. Each _DASH counterpart returns the
 * unreduced daily rate of the same table.
 */
#include "astro/algorithms/CAAVSOP87D_Mars.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87D_Mars::L(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mars_L, VSOP87D_Mars_L_Size, true); }

// Reduction means a negative latitude is returned as a value just below 2 pi.
double CAAVSOP87D_Mars::B(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mars_B, VSOP87D_Mars_B_Size, true); }

double CAAVSOP87D_Mars::R(double JD) { return CAAVSOP87::Calculate(JD, VSOP87D_Mars_R, VSOP87D_Mars_R_Size, false); }

double CAAVSOP87D_Mars::L_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mars_L, VSOP87D_Mars_L_Size); }

double CAAVSOP87D_Mars::B_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mars_B, VSOP87D_Mars_B_Size); }

double CAAVSOP87D_Mars::R_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87D_Mars_R, VSOP87D_Mars_R_Size); }

}  // namespace Telk
