// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointLL.h"

#include <cmath>

namespace {
// Determinant of the 3×3 matrix with columns a, b, c (x, y, z rows).
float Det3(const Point3D& a, const Point3D& b, const Point3D& c) {
    return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
}
}  // namespace

void PointLL::SetLines(const boost::shared_ptr<CLine>& first, const boost::shared_ptr<CLine>& second) {
    line1 = first;
    line2 = second;
}

Point3D PointLL::Evaluate() {
    if (!line1 || !line2 || !line1->start || !line2->start) return NoAnswer();
    const Point3D a1 = line1->start->Position();
    const Point3D d1 = line1->Direction();
    const Point3D a2 = line2->start->Position();
    const Point3D e = Negate(line2->Direction());
    const Point3D n = Cross(d1, e);

    // The coordinate axis closest to the common normal; ties go to x, then y.
    Point3D u(0, 0, 0, 0);
    const float nx = std::fabs(n.x), ny = std::fabs(n.y), nz = std::fabs(n.z);
    if (nx >= ny && nx >= nz)
        u.x = 1.0f;
    else if (ny >= nz)
        u.y = 1.0f;
    else
        u.z = 1.0f;

    const Point3D b = Subtract(a2, a1);
    // Cramer's rule on t·d1 + s·u + r·e = b. |D| equals the largest component of n, so it is tiny
    // only for nearly parallel or very short segments.
    const float D = Det3(d1, u, e);
    if (!(std::fabs(D) >= kSingular)) return NoAnswer();
    // With d1 = (2,0,0), e = (0,-2,0) and b = (1,-1,0), u is z, D = 4, t = 2/4 = 0.5 and s = 0.
    const float t = Det3(b, u, e) / D;
    const float s = Det3(d1, b, e) / D;
    // s is the gap measured along u, not the shortest distance between the lines.
    if (!(std::fabs(s) <= kGap)) return NoAnswer();
    return Add(a1, Scale(d1, t));
}

void PointLL::ForEachParent(const ShapeVisitor& visit) const {
    visit(line1.get());
    visit(line2.get());
}

void PointLL::ReleaseLinks() {
    Point::ReleaseLinks();
    line1.reset();
    line2.reset();
}

PointLL::~PointLL() = default;
