/*
 * Evaluates the header's two rate formulas directly. As h nears 90 degrees, tan h and with it the
 * azimuth rate grow without bound.
 */
#include "mount/tasks/AzTargetAzSpeed.h"

#include <cmath>

namespace Telk {

U_ASTRO_COORD AzTargetAzSpeed(U_ASTRO_COORD azAlt, double rate, double latitude)
{
    const double a = azAlt.coord1;
    const double h = azAlt.coord2;
    return U_ASTRO_COORD{rate * (std::sin(latitude) - std::cos(latitude) * std::cos(a) * std::tan(h)),
                         rate * std::cos(latitude) * std::sin(a)};
}

}  // namespace Telk
