#include "pointing/model/SolveMatrix.h"

#include <cmath>

namespace Telk {

namespace {

constexpr double kMinPivot = 1e-6;

void swapRows(CMatrix& a, CMatrix& b, int i, int j)
{
    if (i == j)
        return;
    a.ChangeLines(i, j);
    b.ChangeLines(i, j);
}

void eliminate(CMatrix& a, CMatrix& b, int row, int pivotRow, int col)
{
    const double f = -a.at(row, col) / a.at(pivotRow, col);
    a.AddLines(row, pivotRow, f);
    b.AddLines(row, pivotRow, f);
}

}  // namespace

double SolveMatrix(CMatrix a, CMatrix* b)
{
    // A NaN compares false with every pivot bound and would pass as regular:
    // a model made of it must never count as solved.
    if (!a.isFinite() || !b->isFinite())
        return 0.0;
    CMatrix x = *b;

    int p = 0;
    for (int r = 1; r < 3; ++r)
        if (std::fabs(a.at(r, 0)) > std::fabs(a.at(p, 0)))
            p = r;
    swapRows(a, x, 0, p);
    const double pivot0 = a.at(0, 0);
    if (std::fabs(pivot0) <= kMinPivot)
        return 0.0;
    eliminate(a, x, 1, 0, 0);
    eliminate(a, x, 2, 0, 0);

    if (std::fabs(a.at(2, 1)) > std::fabs(a.at(1, 1)))
        swapRows(a, x, 1, 2);
    const double pivot1 = a.at(1, 1);
    if (std::fabs(pivot1) <= kMinPivot)
        return 0.0;
    eliminate(a, x, 2, 1, 1);

    const double pivot2 = a.at(2, 2);
    if (std::fabs(pivot2) <= kMinPivot)
        return 0.0;

    // Back-substitution: clear the entries above each pivot, then scale.
    eliminate(a, x, 1, 2, 2);
    eliminate(a, x, 0, 2, 2);
    eliminate(a, x, 0, 1, 1);
    x.MultLine(0, 1.0 / pivot0);
    x.MultLine(1, 1.0 / pivot1);
    x.MultLine(2, 1.0 / pivot2);

    if (!x.isFinite())
        return 0.0;
    *b = x;
    return pivot0 * pivot1 * pivot2;
}

}  // namespace Telk
