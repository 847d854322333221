// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/Projection.h"

#include <cmath>

#include "geometry/AngleTables.h"

// Carries points between model space, view space and window pixels. The setters write the view
// matrix and its inverse from table angles, from a direction or as the oblique shear; Rotate and
// Unrotate apply them, and the unprojections solve the matrix's right and up rows for two unknown
// model coordinates. Whether the view is metric is read off the matrix itself, by comparing it
// with the oblique one.
ViewState processView;

void ResetProjection() { ViewInForce() = ViewState(); }

static void Apply(const Matrix3 m, Point3D& p) {
    const float x = p.x, y = p.y, z = p.z;
    p.x = m[0][0] * x + m[0][1] * y + m[0][2] * z;
    p.y = m[1][0] * x + m[1][1] * y + m[1][2] * z;
    p.z = m[2][0] * x + m[2][1] * y + m[2][2] * z;
}

void Rotate(Point3D& p) { Apply(ViewInForce().viewMatrix, p); }
void Unrotate(Point3D& p) { Apply(ViewInForce().inverseViewMatrix, p); }

// Row 0 is the unit direction at azimuth a and elevation b; rows 1 and 2, right and up, are
// perpendicular to it. The zero in row 1 keeps model z from shifting a point sideways.
static void BuildViewMatrix(float ca, float sa, float cb, float sb, Matrix3 m) {
    m[0][0] = ca * cb;
    m[0][1] = sa * cb;
    m[0][2] = sb;
    m[1][0] = -sa;
    m[1][1] = ca;
    m[1][2] = 0.0f;
    m[2][0] = -ca * sb;
    m[2][1] = -sa * sb;
    m[2][2] = cb;
}
static void BuildViewMatrix(float ca, float sa, float cb, float sb) { BuildViewMatrix(ca, sa, cb, sb, ViewInForce().viewMatrix); }

// Table lookup that stays inside the tables for angles a caller should not
// pass (negative remainders): they wrap into 0..3599.
static int TableIndex(int angle) {
    int i = angle % kAngleSteps;
    if (i < 0) i += kAngleSteps;
    return i;
}

int SetViewAngles(int a, int b) {
    const int ia = TableIndex(a), ib = TableIndex(b);
    // FillAngleTables must have run: on tables still zero the determinant is 0, and Invert3x3
    // returns 0 and leaves the old inverse.
    BuildViewMatrix(cosTable[ia], sinTable[ia], cosTable[ib], sinTable[ib]);
    return Invert3x3(ViewInForce().viewMatrix, ViewInForce().inverseViewMatrix);
}

void ViewMatrixFor(int a, int b, Matrix3 out) {
    const int ia = TableIndex(a), ib = TableIndex(b);
    BuildViewMatrix(cosTable[ia], sinTable[ia], cosTable[ib], sinTable[ib], out);
}

void SetViewFromDirection(const Point3D& d) {
    ViewInForce().viewDirection = d;
    const float r = std::sqrt(d.x * d.x + d.y * d.y);
    float ca = 1.0f, sa = 0.0f;
    // A vertical direction has no azimuth, so ca = 1 and sa = 0 stand: d = (0, 0, 2) gives right
    // (0, 1, 0) and up (−1, 0, 0).
    if (r != 0.0f) {
        ca = d.x / r;
        sa = d.y / r;
    }
    const float rho = std::sqrt(d.z * d.z + r * r);
    if (rho == 0.0f) return;
    BuildViewMatrix(ca, sa, r / rho, d.z / rho);
    Invert3x3(ViewInForce().viewMatrix, ViewInForce().inverseViewMatrix);
}

// Rows: depth = model x; right = y − k·x; up = z − k·x. Determinant 1.
static const Matrix3 kOblique = {{1, 0, 0}, {-kObliqueShear, 1, 0}, {-kObliqueShear, 0, 1}};
static const Matrix3 kObliqueInverse = {{1, 0, 0}, {kObliqueShear, 1, 0}, {kObliqueShear, 0, 1}};

void SetObliqueMatrix() {
    CopyMatrix(kOblique, ViewInForce().viewMatrix);
    CopyMatrix(kObliqueInverse, ViewInForce().inverseViewMatrix);
}

bool SameMatrix(const Matrix3 a, const Matrix3 b) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (a[r][k] != b[r][k]) return false;
    return true;
}

// Exact comparison works because SetObliqueMatrix copies kOblique element by element.
bool IsObliqueMatrix() { return SameMatrix(ViewInForce().viewMatrix, kOblique); }

bool ViewIsMetric() { return !IsObliqueMatrix(); }

void ToMetric(Point3D& p) {
    if (!ViewIsMetric()) Unrotate(p);
}

void FromMetric(Point3D& p) {
    if (!ViewIsMetric()) Rotate(p);
}

int UnprojectAtHeight(int wx, int wy, float h, float& X, float& Y) {
    const ViewState& view = ViewInForce();
    const Matrix3& m = view.viewMatrix;
    // The known height's share is taken off first, leaving two equations in X and Y. For a view
    // built from angles their determinant is sin b, so a horizontal plane seen edge-on (b = 0) has
    // no solution and the call returns 0.
    const float u = (wx - view.originX) / view.unitX - m[1][2] * h;
    const float v = (view.originY - wy) / view.unitY - m[2][2] * h;
    return Solve2x2(m[1][0], m[1][1], u, m[2][0], m[2][1], v, X, Y);
}

int UnprojectOnUprightPlane(int wx, int wy, float& Y, float& Z) {
    const ViewState& view = ViewInForce();
    const Matrix3& m = view.viewMatrix;
    const float u = (wx - view.originX) / view.unitX;
    const float v = (view.originY - wy) / view.unitY;
    // Model x is taken as 0, so only the Y and Z columns enter.
    return Solve2x2(m[1][1], m[1][2], u, m[2][1], m[2][2], v, Y, Z);
}

float HeightDelta(int wx0, int wy0, int wx1, int wy1) {
    float y0, z0, y1, z1;
    // Both calls share one matrix and so one determinant: they fail together, and 100000 − 100000
    // then gives a height change of 0.
    UnprojectOnUprightPlane(wx0, wy0, y0, z0);
    UnprojectOnUprightPlane(wx1, wy1, y1, z1);
    return z1 - z0;
}
