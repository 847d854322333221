// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointPVV.h"

#include "geometry/Projection.h"

void PointPVV::Set(const boost::shared_ptr<Point>& point, const boost::shared_ptr<CLine>& first,
                   const boost::shared_ptr<CLine>& second) {
    base = point;
    line1 = first;
    line2 = second;
}

Point3D PointPVV::Evaluate() {
    const Point3D p = base ? base->Position() : Point3D();
    if (!line1 || !line2) return p;
    // The normal is the cross product in metric space (the model's under
    // the oblique view), carried back to view space.
    Point3D d1 = line1->Direction(), d2 = line2->Direction();
    ToMetric(d1);
    ToMetric(d2);
    Point3D n = Cross(d1, d2);
    FromMetric(n);
    return Add(p, n);
}

void PointPVV::ForEachParent(const ShapeVisitor& visit) const {
    visit(base.get());
    visit(line1.get());
    visit(line2.get());
}

void PointPVV::ReleaseLinks() {
    Point::ReleaseLinks();
    base.reset();
    line1.reset();
    line2.reset();
}

PointPVV::~PointPVV() = default;
