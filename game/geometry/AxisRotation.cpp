// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/AxisRotation.h"

#include <cmath>

#include "geometry/AngleTables.h"
#include "geometry/Projection.h"

// Turns points about an axis in two ways. SetAxisRotation builds one single-precision matrix from
// the angle tables, and RotateAboutAxis then applies it to as many points as needed; TurnAboutAxis
// keeps no state and works a single point in double. The shared matrix starts as all zeros, so
// RotateAboutAxis before any SetAxisRotation on the same thread would collapse each point onto a.
// Both ways build the turn in metric space, where the rotation formula holds.
thread_local Matrix3 axisRotation = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

namespace {

// m := a · b.
void Multiply(const Matrix3 a, const Matrix3 b, Matrix3 m) {
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) m[r][k] = a[r][0] * b[0][k] + a[r][1] * b[1][k] + a[r][2] * b[2][k];
}

// axisRotation := the turn by table index i about direction d, d given
// in metric space.
void SetMetricAxisRotation(const Point3D& d, int i) {
    const float length = Length(d);
    // The negated test also catches a NaN length. The index is checked here because the table
    // reads below are not.
    if (!(length > 0.0f) || i < 0 || i >= kAngleSteps) {
        SetIdentity(axisRotation);
        return;
    }
    const float ux = d.x / length, uy = d.y / length, uz = d.z / length;
    const float c = cosTable[i], s = sinTable[i], t = 1.0f - c;
    // Rodrigues' matrix, its sine signs set for a turn clockwise as seen from the tip of d: about
    // (0, 0, 1) with i = 900, c is about 0 and s = 1, so (1, 0, 0) goes to (0, −1, 0).
    axisRotation[0][0] = c + t * ux * ux;
    axisRotation[0][1] = t * ux * uy + s * uz;
    axisRotation[0][2] = t * ux * uz - s * uy;
    axisRotation[1][0] = t * ux * uy - s * uz;
    axisRotation[1][1] = c + t * uy * uy;
    axisRotation[1][2] = t * uy * uz + s * ux;
    axisRotation[2][0] = t * ux * uz + s * uy;
    axisRotation[2][1] = t * uy * uz - s * ux;
    axisRotation[2][2] = c + t * uz * uz;
}

}  // namespace

void SetAxisRotation(const Point3D& direction, int i) {
    if (ViewIsMetric()) {
        SetMetricAxisRotation(direction, i);
        return;
    }
    // Under the oblique projection the turn is taken in model space and
    // carried to view space: viewMatrix · R · inverseViewMatrix.
    Point3D d = direction;
    ToMetric(d);
    SetMetricAxisRotation(d, i);
    // Multiply writes its result while still reading its factors, so the first product needs a
    // matrix of its own; axisRotation can take the second because it is no longer a factor.
    Matrix3 turnThenView;
    Multiply(ViewInForce().viewMatrix, axisRotation, turnThenView);
    Multiply(turnThenView, ViewInForce().inverseViewMatrix, axisRotation);
}

void RotateAboutAxis(Point3D& p, const Point3D& a) {
    // Taken before p.x is overwritten, since all three rows need the old p.
    const Point3D v = Subtract(p, a);
    p.x = axisRotation[0][0] * v.x + axisRotation[0][1] * v.y + axisRotation[0][2] * v.z + a.x;
    p.y = axisRotation[1][0] * v.x + axisRotation[1][1] * v.y + axisRotation[1][2] * v.z + a.y;
    p.z = axisRotation[2][0] * v.x + axisRotation[2][1] * v.y + axisRotation[2][2] * v.z + a.z;
}

static void TurnAboutMetricAxis(Point3D& p, const Point3D& a, const Point3D& d, double degrees);

void TurnAboutAxis(Point3D& p, const Point3D& a, const Point3D& d, double degrees) {
    if (ViewIsMetric()) {
        TurnAboutMetricAxis(p, a, d, degrees);
        return;
    }
    Point3D mp = p, ma = a, md = d;
    ToMetric(mp);
    ToMetric(ma);
    ToMetric(md);
    TurnAboutMetricAxis(mp, ma, md, degrees);
    FromMetric(mp);
    p.x = mp.x;
    p.y = mp.y;
    p.z = mp.z;
}

static void TurnAboutMetricAxis(Point3D& p, const Point3D& a, const Point3D& d, double degrees) {
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    const double length = std::sqrt(static_cast<double>(d.x) * d.x + static_cast<double>(d.y) * d.y +
                                    static_cast<double>(d.z) * d.z);
    if (!(length > 0.0)) return;
    const double ux = d.x / length, uy = d.y / length, uz = d.z / length;
    const double c = std::cos(degrees * kRadiansPerDegree), s = std::sin(degrees * kRadiansPerDegree), t = 1.0 - c;
    // The matrix of SetAxisRotation, in double.
    const double m[3][3] = {{c + t * ux * ux, t * ux * uy + s * uz, t * ux * uz - s * uy},
                            {t * ux * uy - s * uz, c + t * uy * uy, t * uy * uz + s * ux},
                            {t * ux * uz + s * uy, t * uy * uz - s * ux, c + t * uz * uz}};
    // Differences and products stay in double, so each coordinate is rounded to float only once,
    // when it is stored.
    const double v[3] = {static_cast<double>(p.x) - a.x, static_cast<double>(p.y) - a.y,
                         static_cast<double>(p.z) - a.z};
    p.x = static_cast<float>(m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2] + a.x);
    p.y = static_cast<float>(m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2] + a.y);
    p.z = static_cast<float>(m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2] + a.z);
}
