#pragma once

#include "pointing/model/VECTOR.h"

namespace Telk {

// A 3x3 matrix, row-major: row i holds m[i*3] .. m[i*3+2].
//
// The arithmetic operators work in place on the left operand and return it
// (a * b makes a the product): they serve as accumulators, never as value
// expressions.
class CMatrix {
public:
    double m[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};

    CMatrix() = default;
    // d on the diagonal, 0 elsewhere.
    static CMatrix DiagMatrix(double d);
    static CMatrix DiagMatrix(double d0, double d1, double d2);

    double& at(int row, int col) { return m[row * 3 + col]; }
    double at(int row, int col) const { return m[row * 3 + col]; }

    void ChangeLines(int i, int j);
    // row i += f * row j
    void AddLines(int i, int j, double f);
    // row i *= f
    void MultLine(int i, double f);

    CMatrix& operator+(const CMatrix& o);
    // this = this x o
    CMatrix& operator*(const CMatrix& o);
    CMatrix& operator*(double f);
    void Transpose();
    void AssignColumn(int c, const VECTOR& v);

    VECTOR MultVector(const VECTOR* v) const;
    VECTOR MultVector(const VECTOR& v) const;

    // Replaces the matrix by its inverse and returns 0; returns 1 and leaves
    // the matrix as it was when it is singular or not finite.
    int Inverse();

    bool isFinite() const;
    bool operator==(const CMatrix& o) const;
    bool operator!=(const CMatrix& o) const { return !(*this == o); }
};

}  // namespace Telk
