#pragma once

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// A direction or displacement in the sky or mount frame (unit vectors of the
// pointing model are built from two angles, see ALIGNMENT_DATA).
struct VECTOR {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    // The unit vector at longitude a1 and latitude a2 (radians): a sky
    // position as (HA, Dec) or a mount position as (axis 1, axis 2).
    static VECTOR FromAngles(double a1, double a2);
    static VECTOR FromAngles(const U_ASTRO_COORD& a) { return FromAngles(a.coord1, a.coord2); }

    double Magnitude() const;
    // The vector scaled to length 1; the zero vector comes back unchanged.
    VECTOR Normalized() const;
    double Dot(const VECTOR& b) const;
    // Right-handed this x b.
    VECTOR Cross(const VECTOR& b) const;
    // The component along b; b is used unscaled when it is the zero vector.
    VECTOR ProjectOnto(const VECTOR& b) const;
    // The component perpendicular to the plane normal n.
    VECTOR ProjectOntoPlane(const VECTOR& n) const;
    bool isFinite() const;

    VECTOR operator+(const VECTOR& b) const { return {x + b.x, y + b.y, z + b.z}; }
    VECTOR operator-(const VECTOR& b) const { return {x - b.x, y - b.y, z - b.z}; }
    VECTOR operator*(double f) const { return {x * f, y * f, z * f}; }
    VECTOR operator/(double f) const { return {x / f, y / f, z / f}; }
};

}  // namespace Telk
