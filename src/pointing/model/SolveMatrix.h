#pragma once

#include "pointing/model/CMatrix.h"

namespace Telk {

// Solves A * X = B for a 3x3 A by Gauss-Jordan elimination with partial
// pivoting; B becomes X. Returns the product of the three pivots (without the
// sign of the row exchanges), or 0.0 when A is singular (a pivot of magnitude
// 1e-6 or less) or when A or B holds a value that is not finite; B is then
// not a solution. Also 0.0 when the solution overflows.
double SolveMatrix(CMatrix a, CMatrix* b);

}  // namespace Telk
