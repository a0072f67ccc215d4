#pragma once

#include "astro/algorithms/CAANearParabolicObjectDetails.h"
#include "astro/algorithms/CAANearParabolicObjectElements.h"

namespace Telk {

// Bodies on orbits of eccentricity near 1, parabolic and hyperbolic
// included. Needs q > 0 and e > -1; otherwise the results are NaN.
class CAANearParabolic {
public:
    // x to the power 1/3, for x >= 0.
    static double cbrt(double x);
    // True anomaly v (radians) and heliocentric distance r (AU) at JD, in
    // one closed-form evaluation.
    static void CalculateTrueAnomalyAndRadius(double JD, const CAANearParabolicObjectElements& elements, double& v,
                                              double& r);
    static CAANearParabolicObjectDetails Calculate(double JD, const CAANearParabolicObjectElements& elements,
                                                   bool bHighPrecision);
};

}  // namespace Telk
