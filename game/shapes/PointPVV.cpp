#include "shapes/PointPVV.h"

void PointPVV::Set(const boost::shared_ptr<Point>& point, const boost::shared_ptr<CLine>& first,
                   const boost::shared_ptr<CLine>& second) {
    base = point;
    line1 = first;
    line2 = second;
}

Point3D PointPVV::Evaluate() {
    const Point3D p = base ? base->Position() : Point3D();
    if (!line1 || !line2) return p;
    return Add(p, Cross(line1->Direction(), line2->Direction()));
}

void PointPVV::ForEachParent(const ShapeVisitor& visit) const {
    visit(base.get());
    visit(line1.get());
    visit(line2.get());
}

PointPVV::~PointPVV() = default;
