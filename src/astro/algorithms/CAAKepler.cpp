#include "astro/algorithms/CAAKepler.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

double CAAKepler::Calculate(double M, double e, int nIterations)
{
    // Bisection without derivatives converges for every e in [0, 1], also
    // where Newton's method struggles (e near 1, M near 0); 53 halvings bring
    // the step below double precision.
    const double PI = CAACoordinateTransformation::PI();
    M = CAACoordinateTransformation::DegreesToRadians(M);

    double F = M < 0 ? -1 : 1;
    M = std::fabs(M) / (2 * PI);
    M = (M - std::trunc(M)) * 2 * PI * F;
    if (M < 0)
        M += 2 * PI;
    F = 1;
    if (M > PI) {
        F = -1;
        M = 2 * PI - M;
    }

    double E = PI / 2;
    double scale = PI / 4;
    for (int i = 0; i < nIterations; ++i) {
        const double R = E - e * std::sin(E);
        if (M > R)
            E += scale;
        else
            E -= scale;
        scale /= 2;
    }
    return CAACoordinateTransformation::RadiansToDegrees(E) * F;
}

}  // namespace Telk
