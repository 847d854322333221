// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Matrix3.h"

#include <cmath>

// Fills, copies, inverts and solves small systems in closed form, by cofactors and Cramer's rule.
// Both solvers refuse a determinant below one absolute threshold and return 0, so a caller can
// test the result before using the outputs.
void SetIdentity(Matrix3 m) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = r == c ? 1.0f : 0.0f;
}

void CopyMatrix(const Matrix3 from, Matrix3 to) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) to[r][c] = from[r][c];
}

int Invert3x3(const Matrix3 mat, Matrix3 out) {
    // All nine elements are read before out is written, so mat and out may be the same matrix.
    const float m0 = mat[0][0], m1 = mat[0][1], m2 = mat[0][2];
    const float m3 = mat[1][0], m4 = mat[1][1], m5 = mat[1][2];
    const float m6 = mat[2][0], m7 = mat[2][1], m8 = mat[2][2];
    const float det = m0 * (m4 * m8 - m5 * m7) - m1 * (m3 * m8 - m5 * m6) + m2 * (m3 * m7 - m4 * m6);
    // Written as a negated ≥ so that a NaN determinant is refused as well.
    if (!(std::fabs(det) >= kSingularDeterminant)) return 0;
    const float k = 1.0f / det;
    out[0][0] = k * (m8 * m4 - m5 * m7);
    out[0][1] = -k * (m8 * m1 - m2 * m7);
    out[0][2] = k * (m1 * m5 - m2 * m4);
    out[1][0] = -k * (m8 * m3 - m5 * m6);
    out[1][1] = k * (m8 * m0 - m6 * m2);
    out[1][2] = -k * (m0 * m5 - m2 * m3);
    out[2][0] = k * (m3 * m7 - m6 * m4);
    out[2][1] = -k * (m0 * m7 - m6 * m1);
    out[2][2] = k * (m0 * m4 - m1 * m3);
    return 1;
}

int Solve2x2(float a, float b, float c, float d, float e, float f, float& X, float& Y) {
    // For 2X + Y = 5 and X + 3Y = 10, g = 5, X = (15 − 10) / 5 = 1 and Y = (20 − 5) / 5 = 3.
    const float g = a * e - b * d;
    if (!(std::fabs(g) >= kSingularDeterminant)) {
        X = kUnsolvable;
        Y = kUnsolvable;
        return 0;
    }
    X = (e * c - b * f) / g;
    Y = (a * f - d * c) / g;
    return 1;
}
