#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "pointing/model/CMatrix.h"
#include "pointing/model/SolveMatrix.h"
#include "pointing/model/VECTOR.h"

using namespace Telk;

namespace {

CMatrix rows(std::initializer_list<double> v)
{
    CMatrix m;
    int k = 0;
    for (double e : v)
        m.m[k++] = e;
    return m;
}

void expectNear(const CMatrix& a, const CMatrix& b, double tol)
{
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(a.m[k], b.m[k], tol) << "element " << k;
}

}  // namespace

TEST(Vector, Arithmetic)
{
    const VECTOR a{1, 2, 3};
    const VECTOR b{4, -5, 6};
    EXPECT_DOUBLE_EQ(a.Dot(b), 12);
    const VECTOR c = a.Cross(b);
    EXPECT_DOUBLE_EQ(c.x, 27);
    EXPECT_DOUBLE_EQ(c.y, 6);
    EXPECT_DOUBLE_EQ(c.z, -13);
    EXPECT_DOUBLE_EQ(VECTOR({3, 4, 0}).Magnitude(), 5);
    const VECTOR n = VECTOR{0, 0, 7}.Normalized();
    EXPECT_DOUBLE_EQ(n.z, 1);
    const VECTOR zero = VECTOR{}.Normalized();
    EXPECT_EQ(zero.x, 0);
    EXPECT_FALSE(std::isnan(zero.x));

    // Projection uses the unit direction of b, whatever its length.
    const VECTOR p = a.ProjectOnto({0, 0, 10});
    EXPECT_DOUBLE_EQ(p.z, 3);
    EXPECT_DOUBLE_EQ(p.x, 0);
    const VECTOR q = a.ProjectOntoPlane({0, 0, 10});
    EXPECT_DOUBLE_EQ(q.x, 1);
    EXPECT_DOUBLE_EQ(q.z, 0);
    // Onto the zero vector: the zero vector, no NaN.
    EXPECT_EQ(a.ProjectOnto({}).x, 0);
}

TEST(CMatrix, OperationsWorkInPlace)
{
    CMatrix a = rows({1, 2, 3, 4, 5, 6, 7, 8, 10});
    CMatrix b = CMatrix::DiagMatrix(2.0);
    a * b;  // a becomes a x b
    expectNear(a, rows({2, 4, 6, 8, 10, 12, 14, 16, 20}), 0);
    a * 0.5;
    a + CMatrix::DiagMatrix(1.0);
    expectNear(a, rows({2, 2, 3, 4, 6, 6, 7, 8, 11}), 0);
    a.Transpose();
    expectNear(a, rows({2, 4, 7, 2, 6, 8, 3, 6, 11}), 0);
    a.ChangeLines(0, 2);
    a.AddLines(1, 0, -1.0);
    a.MultLine(2, 10);
    expectNear(a, rows({3, 6, 11, -1, 0, -3, 20, 40, 70}), 0);
    a.AssignColumn(1, {9, 8, 7});
    const VECTOR v = a.MultVector(VECTOR{1, 1, 1});
    EXPECT_DOUBLE_EQ(v.x, 23);
    EXPECT_DOUBLE_EQ(v.y, 4);
    EXPECT_DOUBLE_EQ(v.z, 97);
}

TEST(CMatrix, InverseOfRegularMatrices)
{
    const CMatrix cases[] = {
        rows({1, 2, 3, 4, 5, 6, 7, 8, 10}),
        rows({0, 1, 0, 0, 0, 1, 1, 0, 0}),  // needs both row exchanges
        rows({1e-3, 2, 0, 3, 1e-3, 0, 0, 0, 1e-3}),
        CMatrix::DiagMatrix(1.0, -1.0, -1.0),
    };
    for (const CMatrix& c : cases) {
        CMatrix inv = c;
        ASSERT_EQ(inv.Inverse(), 0);
        CMatrix prod = c;
        prod* inv;
        expectNear(prod, CMatrix::DiagMatrix(1.0), 1e-12);
    }
}

TEST(SolveMatrix, ReturnsPivotProduct)
{
    // The pivots multiply to the determinant (-3) up to its sign.
    const CMatrix a = rows({1, 2, 3, 4, 5, 6, 7, 8, 10});
    CMatrix b = CMatrix::DiagMatrix(1.0);
    EXPECT_NEAR(std::fabs(SolveMatrix(a, &b)), 3.0, 1e-12);
}

TEST(SolveMatrix, RefusesSingularAndNonFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const CMatrix cases[] = {
        rows({1e-7, 1, 0, -1e-7, 0, 1, 5e-7, 0, 0}),  // first column below the pivot bound
        rows({1, 2, 3, 2, 4, 6, 0, 0, 1}),            // dependent rows
        rows({1, 0, 0, 0, 1, 0, 0, 0, 1e-6}),         // last pivot exactly at the bound
        rows({nan, 0, 0, 0, 1, 0, 0, 0, 1}),          // NaN compares false with every bound
        rows({1, 0, 0, 0, nan, 0, 0, 0, 1}),
        rows({1, 0, 0, 0, 1, 0, 0, 0, inf}),
    };
    for (const CMatrix& c : cases) {
        CMatrix b = CMatrix::DiagMatrix(1.0);
        EXPECT_EQ(SolveMatrix(c, &b), 0.0);
        CMatrix m = c;
        EXPECT_EQ(m.Inverse(), 1);
        // Left as it was (NaN compares unequal: check bit by bit).
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(std::memcmp(&m.m[k], &c.m[k], sizeof(double)), 0);
    }
    // A non-finite right-hand side gives no solution either.
    CMatrix b = CMatrix::DiagMatrix(1.0);
    b.m[4] = nan;
    EXPECT_EQ(SolveMatrix(CMatrix::DiagMatrix(1.0), &b), 0.0);
    // A solution that overflows is none.
    CMatrix big = CMatrix::DiagMatrix(1e308);
    EXPECT_EQ(SolveMatrix(CMatrix::DiagMatrix(1e-5), &big), 0.0);
}
