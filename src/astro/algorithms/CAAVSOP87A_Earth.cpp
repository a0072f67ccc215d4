/*
 * Evaluates the Earth's heliocentric X, Y, Z and their daily rates by passing the VSOP87A tables
 * to CAAVSOP87. The position calls pass bAngle false because these are signed lengths in AU that a
 * reduction to [0, 2 pi) would alter. The rate calls differentiate the same tables.
 */
#include "astro/algorithms/CAAVSOP87A_Earth.h"

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"

namespace Telk {

using namespace AATables;

double CAAVSOP87A_Earth::X(double JD) { return CAAVSOP87::Calculate(JD, VSOP87A_Earth_X, VSOP87A_Earth_X_Size, false); }

double CAAVSOP87A_Earth::Y(double JD) { return CAAVSOP87::Calculate(JD, VSOP87A_Earth_Y, VSOP87A_Earth_Y_Size, false); }

double CAAVSOP87A_Earth::Z(double JD) { return CAAVSOP87::Calculate(JD, VSOP87A_Earth_Z, VSOP87A_Earth_Z_Size, false); }

double CAAVSOP87A_Earth::X_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87A_Earth_X, VSOP87A_Earth_X_Size); }

double CAAVSOP87A_Earth::Y_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87A_Earth_Y, VSOP87A_Earth_Y_Size); }

double CAAVSOP87A_Earth::Z_DASH(double JD) { return CAAVSOP87::Calculate_Dash(JD, VSOP87A_Earth_Z, VSOP87A_Earth_Z_Size); }

}  // namespace Telk
