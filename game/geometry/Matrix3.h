// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small dense solvers on row-major 3×3 float matrices.

using Matrix3 = float[3][3];

constexpr float kSingularDeterminant = 0.00001f;
constexpr float kUnsolvable = 100000.0f;  // the value a failed solve reports

// m := the identity.
void SetIdentity(Matrix3 m);
// to := from, element by element.
void CopyMatrix(const Matrix3 from, Matrix3 to);

// out := inverse of m; returns 0 and leaves out unchanged if |det| < 0.00001.
int Invert3x3(const Matrix3 m, Matrix3 out);
// Solves a·X + b·Y = c, d·X + e·Y = f. On |a·e − b·d| < 0.00001 sets both
// results to 100000 and returns 0.
int Solve2x2(float a, float b, float c, float d, float e, float f, float& X, float& Y);
