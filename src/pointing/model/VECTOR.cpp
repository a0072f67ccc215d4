/*
 * Implements VECTOR's arithmetic on plain doubles; the projections build on Normalized and Dot.
 */
#include "pointing/model/VECTOR.h"

#include <cmath>

namespace Telk {

VECTOR VECTOR::FromAngles(double a1, double a2)
{
    // The cosine of the latitude scales the equatorial part, so a1 = 0, a2 = 0 gives (1, 0, 0),
    // and a2 = pi/2 gives (0, 0, 1) whatever a1 is.
    return {std::cos(a2) * std::cos(a1), std::cos(a2) * std::sin(a1), std::sin(a2)};
}

double VECTOR::Magnitude() const { return std::sqrt(x * x + y * y + z * z); }

VECTOR VECTOR::Normalized() const
{
    const double m = Magnitude();
    if (m == 0.0)
        return *this;
    return *this / m;
}

double VECTOR::Dot(const VECTOR& b) const { return x * b.x + y * b.y + z * b.z; }

VECTOR VECTOR::Cross(const VECTOR& b) const
{
    return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
}

VECTOR VECTOR::ProjectOnto(const VECTOR& b) const
{
    const VECTOR u = b.Normalized();
    return u * Dot(u);
}

VECTOR VECTOR::ProjectOntoPlane(const VECTOR& n) const { return *this - ProjectOnto(n); }

bool VECTOR::isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

}  // namespace Telk
