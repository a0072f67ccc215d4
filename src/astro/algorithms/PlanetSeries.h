#pragma once

#include <cstddef>

#include "astro/algorithms/VSOP87Coefficient2.h"

namespace Telk {

// The heliocentric series of one body: the complete VSOP87 functions and the
// abridged tables (amplitudes in units of 1e-8) that stand in for them when
// high precision is not asked for.
struct PlanetSeries {
    double (*fullL)(double JD);
    double (*fullB)(double JD);
    double (*fullR)(double JD);
    const VSOP87Coefficient2* L;
    std::size_t nL;
    const VSOP87Coefficient2* B;
    std::size_t nB;
    const VSOP87Coefficient2* R;
    std::size_t nR;

    // Ecliptic longitude in [0, 360) degrees.
    double longitude(double JD, bool bHighPrecision) const;
    // Ecliptic latitude in degrees.
    double latitude(double JD, bool bHighPrecision) const;
    // Radius vector in AU.
    double radiusVector(double JD, bool bHighPrecision) const;
};

}  // namespace Telk
