/*
 * Places a body on an orbit of eccentricity near 1. CalculateTrueAnomalyAndRadius turns the time
 * since perihelion into true anomaly and distance. Calculate hands that routine as a callback,
 * together with the orientation elements, to AAOrbitPlace::calculate, which builds the details.
 */
#include "astro/algorithms/CAANearParabolic.h"

#include <cmath>

#include "astro/algorithms/AAOrbitPlace.h"

namespace Telk {

namespace {
// The Gaussian gravitational constant.
const double kGauss = 0.01720209895;
}  // namespace

// std::pow gives NaN for negative x. Both calls below pass positive values, because b = sqrt(1 +
// a²) always exceeds |a|.
double CAANearParabolic::cbrt(double x) { return std::pow(x, 1.0 / 3); }

void CAANearParabolic::CalculateTrueAnomalyAndRadius(double JD, const CAANearParabolicObjectElements& elements,
                                                     double& v, double& r)
{
    const double q = elements.q;
    const double e = elements.e;
    const double t = JD - elements.T;

    const double a = 0.75 * t * kGauss * std::sqrt((1 + e) / (q * q * q));
    const double b = std::sqrt(1 + a * a);
    // W solves W³ + 3W = 2a, and t < 0 gives a < 0 and W < 0. At t = 0, a = 0 and b = 1, so W = 0,
    // v = 0 and r = q.
    const double W = cbrt(b + a) - cbrt(b - a);
    const double W2 = W * W;
    const double W4 = W2 * W2;
    // f is 0 for e = 1, which leaves w = W and r = q(1 + W²), the parabolic case; the a1 to a3
    // series corrects W when f is not 0.
    const double f = (1 - e) / (1 + e);
    const double a1 = 2.0 / 3 + 0.4 * W2;
    const double a2 = 7.0 / 5 + 33.0 / 35 * W2 + 37.0 / 175 * W4;
    const double a3 = W2 * (432.0 / 175 + 956.0 / 1125 * W2 + 84.0 / 1575 * W4);
    const double C = W2 / (1 + W2);
    const double g = f * C * C;
    const double w = W * (1 + f * C * (a1 + a2 * g + a3 * g * g));
    const double w2 = w * w;
    v = 2 * std::atan(w);
    r = q * (1 + w2) / (1 + w2 * f);
}

CAANearParabolicObjectDetails CAANearParabolic::Calculate(double JD, const CAANearParabolicObjectElements& elements,
                                                          bool bHighPrecision)
{
    // The lambda captures elements by reference, so AAOrbitPlace can evaluate v and r at whatever
    // instant it passes as JD0.
    return AAOrbitPlace::calculate<CAANearParabolicObjectDetails>(
        JD, elements.i, elements.w, elements.omega, elements.JDEquinox, bHighPrecision,
        [&elements](double JD0, double& v, double& r) { CalculateTrueAnomalyAndRadius(JD0, elements, v, r); });
}

}  // namespace Telk
