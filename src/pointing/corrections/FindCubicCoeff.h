#pragma once

namespace Telk {

// The cubic through the four points (x[r], y[r]): coeff receives the factors
// of x^3, x^2, x and 1. The abscissae must be distinct; when they are not,
// every coefficient is NaN.
void findCubicCoeff(const double* x, const double* y, double* coeff);

// The cubic with those coefficients at s.
inline double cubicAt(const double* coeff, double s)
{
    return ((coeff[0] * s + coeff[1]) * s + coeff[2]) * s + coeff[3];
}

}  // namespace Telk
