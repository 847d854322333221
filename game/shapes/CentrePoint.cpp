// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/CentrePoint.h"

#include <cmath>

#include "geometry/Projection.h"

namespace {
Vec3 ModelOf(Point& p) {
    Point3D at = p.Position();
    Unrotate(at);
    return Vec3(at);
}

double Length2(const Vec3& a) { return DotOf(a, a); }

// The circle through a, b, c: the triangle's circumcircle.
bool Circle(const Vec3& a, const Vec3& b, const Vec3& c, CentrePoint::Round& out) {
    TriangleCircle circle;
    if (!CircleThrough(a, b, c, circle)) return false;
    out.centre = circle.centre;
    out.radius = circle.radius;
    out.normal = circle.normal;
    return true;
}

// The volume's sixfold of the tetrahedron a b c d, signed, and whether it
// is flat beside the product of its edges from a.
bool Flat(const Vec3& u, const Vec3& v, const Vec3& w, double& triple) {
    triple = DotOf(u, CrossOf(v, w));
    return !(std::fabs(triple) > CentrePoint::kFlatness * Norm(u) * Norm(v) * Norm(w));
}

// The sphere through a, b, c, d: from a,
// (|u|² v × w + |v|² w × u + |w|² u × v) / (2 u · (v × w)).
bool Sphere(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, CentrePoint::Round& out) {
    const Vec3 u = b - a, v = c - a, w = d - a;
    double triple = 0.0;
    if (Flat(u, v, w, triple)) return false;
    const Vec3 o = (CrossOf(v, w) * Length2(u) + CrossOf(w, u) * Length2(v) + CrossOf(u, v) * Length2(w)) *
                   (0.5 / triple);
    out.centre = a + o;
    out.radius = Norm(o);
    return true;
}

// The sphere touching the four faces: the corners weighted by the areas of
// the faces across from them; its radius three times the volume over the
// whole surface.
bool InSphere(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, CentrePoint::Round& out) {
    double triple = 0.0;
    if (Flat(b - a, c - a, d - a, triple)) return false;
    const auto area = [](const Vec3& p, const Vec3& q, const Vec3& r) { return 0.5 * Norm(CrossOf(q - p, r - p)); };
    const double sa = area(b, c, d), sb = area(a, c, d), sc = area(a, b, d), sd = area(a, b, c);
    const double sum = sa + sb + sc + sd;
    out.centre = (a * sa + b * sb + c * sc + d * sd) * (1.0 / sum);
    out.radius = std::fabs(triple) / 2.0 / sum;  // 3 · |triple| / 6 over the surface
    return true;
}
}  // namespace

bool CentrePoint::Solve(int kind, const std::vector<Vec3>& p, Round& out) {
    if (!ValidKind(kind) || p.size() != PointsOf(kind)) return false;
    bool ok = false;
    switch (kind) {
        case kCircleCentre: ok = Circle(p[0], p[1], p[2], out); break;
        case kSphereCentre: ok = Sphere(p[0], p[1], p[2], p[3], out); break;
        case kInCentre: ok = InSphere(p[0], p[1], p[2], p[3], out); break;
    }
    return ok && std::isfinite(out.radius) && std::isfinite(out.centre.x) && std::isfinite(out.centre.y) &&
           std::isfinite(out.centre.z);
}

bool CentrePoint::Now(Round& out) const {
    std::vector<Vec3> points;
    for (const auto& p : through) {
        if (!p) return false;
        points.push_back(ModelOf(*p));
    }
    return Solve(kind, points, out);
}

Point3D CentrePoint::Evaluate() {
    Round r;
    if (!Now(r)) return NoAnswer();
    Point3D at(static_cast<float>(r.centre.x), static_cast<float>(r.centre.y), static_cast<float>(r.centre.z), 1.0f);
    Rotate(at);
    return at;
}

void CentrePoint::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& p : through) visit(p.get());
}

void CentrePoint::ReleaseLinks() {
    Point::ReleaseLinks();
    through.clear();
}

CentrePoint::~CentrePoint() = default;
