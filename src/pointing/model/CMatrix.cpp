/*
 * A 3x3 row-major matrix with the row operations an elimination uses, in-place arithmetic on the
 * left operand, and inversion that SolveMatrix does against an identity.
 */
#include "pointing/model/CMatrix.h"

#include <cmath>
#include <utility>

#include "pointing/model/SolveMatrix.h"

namespace Telk {

CMatrix CMatrix::DiagMatrix(double d) { return DiagMatrix(d, d, d); }

CMatrix CMatrix::DiagMatrix(double d0, double d1, double d2)
{
    CMatrix r;
    // Indices 0, 4 and 8 are the diagonal in row-major order.
    r.m[0] = d0;
    r.m[4] = d1;
    r.m[8] = d2;
    return r;
}

void CMatrix::ChangeLines(int i, int j)
{
    for (int c = 0; c < 3; ++c)
        std::swap(at(i, c), at(j, c));
}

void CMatrix::AddLines(int i, int j, double f)
{
    for (int c = 0; c < 3; ++c)
        at(i, c) += f * at(j, c);
}

void CMatrix::MultLine(int i, double f)
{
    for (int c = 0; c < 3; ++c)
        at(i, c) *= f;
}

CMatrix& CMatrix::operator+(const CMatrix& o)
{
    for (int k = 0; k < 9; ++k)
        m[k] += o.m[k];
    return *this;
}

CMatrix& CMatrix::operator*(const CMatrix& o)
{
    // The product goes into a temporary, because writing into this matrix would overwrite entries
    // that later elements still read.
    CMatrix r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.at(i, j) = at(i, 0) * o.at(0, j) + at(i, 1) * o.at(1, j) + at(i, 2) * o.at(2, j);
    *this = r;
    return *this;
}

CMatrix& CMatrix::operator*(double f)
{
    for (double& e : m)
        e *= f;
    return *this;
}

void CMatrix::Transpose()
{
    // Swapping the three off-diagonal pairs (0,1), (0,2) and (1,2) transposes the matrix in place.
    std::swap(m[1], m[3]);
    std::swap(m[2], m[6]);
    std::swap(m[5], m[7]);
}

void CMatrix::AssignColumn(int c, const VECTOR& v)
{
    at(0, c) = v.x;
    at(1, c) = v.y;
    at(2, c) = v.z;
}

VECTOR CMatrix::MultVector(const VECTOR* v) const { return MultVector(*v); }

VECTOR CMatrix::MultVector(const VECTOR& v) const
{
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

int CMatrix::Inverse()
{
    // inv starts as the identity. A zero result from SolveMatrix counts as failure, returns 1 and
    // leaves this matrix untouched.
    CMatrix inv = DiagMatrix(1.0);
    if (SolveMatrix(*this, &inv) == 0.0)
        return 1;
    *this = inv;
    return 0;
}

bool CMatrix::isFinite() const
{
    for (double e : m)
        if (!std::isfinite(e))
            return false;
    return true;
}

bool CMatrix::operator==(const CMatrix& o) const
{
    // Exact element comparison with no tolerance.
    for (int k = 0; k < 9; ++k)
        if (m[k] != o.m[k])
            return false;
    return true;
}

}  // namespace Telk
