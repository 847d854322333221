// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/TriangleCentres.h"

#include <cmath>

namespace {
double Length2(const Vec3& a) { return DotOf(a, a); }

// Whether the sides u and v from one corner, with n = u × v, lie on a line.
bool Collinear(const Vec3& u, const Vec3& v, const Vec3& n) {
    return !(Length2(n) > kCollinearSine * kCollinearSine * Length2(u) * Length2(v));
}
bool CollinearCorners(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 u = a - c, v = b - c;
    return Collinear(u, v, CrossOf(u, v));
}
}  // namespace

// The centre from c is ((|u|² v − |v|² u) × (u × v)) / (2 |u × v|²) with
// u = a − c, v = b − c.
bool CircleThrough(const Vec3& a, const Vec3& b, const Vec3& c, TriangleCircle& out) {
    const Vec3 u = a - c, v = b - c, n = CrossOf(u, v);
    if (Collinear(u, v, n)) return false;
    const double nn = Length2(n);
    const Vec3 w = CrossOf(v * Length2(u) - u * Length2(v), n) * (0.5 / nn);
    out.centre = c + w;
    out.radius = Norm(w);
    out.normal = n * (1.0 / std::sqrt(nn));
    return true;
}

bool Incentre(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& at) {
    if (CollinearCorners(a, b, c)) return false;
    const double across[3] = {Norm(b - c), Norm(c - a), Norm(a - b)};
    at = (a * across[0] + b * across[1] + c * across[2]) * (1.0 / (across[0] + across[1] + across[2]));
    return true;
}

bool Orthocentre(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& at) {
    TriangleCircle circle;
    if (!CircleThrough(a, b, c, circle)) return false;
    at = a + b + c - circle.centre * 2.0;
    return true;
}
