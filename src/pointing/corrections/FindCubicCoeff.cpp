#include "pointing/corrections/FindCubicCoeff.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Telk {

void findCubicCoeff(const double* x, const double* y, double* coeff)
{
    double m[4][5];
    for (int r = 0; r < 4; ++r) {
        m[r][0] = x[r] * x[r] * x[r];
        m[r][1] = x[r] * x[r];
        m[r][2] = x[r];
        m[r][3] = 1.0;
        m[r][4] = y[r];
    }
    // Plain elimination: the first non-zero entry is the pivot. The callers'
    // abscissae are well spread (grid steps, ease knots), so magnitude
    // pivoting would buy nothing.
    for (int c = 0; c < 4; ++c) {
        int p = c;
        while (p < 4 && m[p][c] == 0.0)
            ++p;
        if (p == 4) {
            for (int k = 0; k < 4; ++k)
                coeff[k] = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        if (p != c)
            std::swap(m[p], m[c]);
        const double pivot = m[c][c];
        for (int k = c; k < 5; ++k)
            m[c][k] /= pivot;
        for (int r = c + 1; r < 4; ++r) {
            const double f = m[r][c];
            if (f == 0.0)
                continue;
            for (int k = c; k < 5; ++k)
                m[r][k] -= f * m[c][k];
        }
    }
    for (int r = 3; r >= 0; --r) {
        double v = m[r][4];
        for (int k = r + 1; k < 4; ++k)
            v -= m[r][k] * coeff[k];
        coeff[r] = v;
    }
}

}  // namespace Telk
