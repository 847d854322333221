// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/FootOnLine.h"

#include "geometry/Projection.h"

void FootOnLine::Set(const boost::shared_ptr<Point>& from, const boost::shared_ptr<CLine>& onto) {
    point = from;
    line = onto;
}

Point3D FootOnLine::Evaluate() {
    if (!point || !line || !line->start || !line->end) return NoAnswer();
    // Perpendicular in metric space (the model's, under the oblique view).
    Point3D a = line->start->Position();
    Point3D d = line->Direction();
    ToMetric(a);
    ToMetric(d);
    // Negated so that a NaN length is refused along with one too short to divide by.
    if (!(Length(d) >= kNoLength)) return NoAnswer();
    // In double: the parameter is a ratio of two dot products.
    Point3D p = point->Position();
    ToMetric(p);
    const double dx = d.x, dy = d.y, dz = d.z;
    // Not clamped, so the foot may lie beyond the segment: a = (0,0,0), d = (0,2,0), p = (0,3,5)
    // give t = 6/4 = 1.5.
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / (dx * dx + dy * dy + dz * dz);
    Point3D foot(static_cast<float>(a.x + t * dx), static_cast<float>(a.y + t * dy), static_cast<float>(a.z + t * dz),
                 1.0f);
    FromMetric(foot);
    return foot;
}

void FootOnLine::ForEachParent(const ShapeVisitor& visit) const {
    visit(point.get());
    visit(line.get());
}

FootOnLine::~FootOnLine() = default;

void FootOnLine::ReleaseLinks() {
    Point::ReleaseLinks();
    point.reset();
    line.reset();
}
