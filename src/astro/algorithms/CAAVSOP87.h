#pragma once

#include <cstddef>

#include "astro/algorithms/VSOP87Coefficient2.h"

namespace Telk {

// Sums a VSOP87 coordinate from its table of series: sum over n of
// tau^n * sum(A cos(B + C tau)), tau in Julian millennia from J2000.0.
class CAAVSOP87 {
public:
    // The value at JD; reduced to [0, 2 pi) when bAngle is true. An empty
    // table gives 0.
    static double Calculate(double JD, const VSOP87Coefficient2* pTable, std::size_t nTableSize, bool bAngle);
    // The time derivative of the same coordinate, per day.
    static double Calculate_Dash(double JD, const VSOP87Coefficient2* pTable, std::size_t nTableSize);
};

}  // namespace Telk
