#include "shapes/FootOnPlane.h"

#include "shapes/Face.h"
#include "shapes/PlaneOf.h"

void FootOnPlane::Set(const boost::shared_ptr<Point>& from, const boost::shared_ptr<Face>& onto) {
    point = from;
    face = onto;
}

Point3D FootOnPlane::Evaluate() {
    if (!point || !face) return NoAnswer();
    const PlaneOf plane(face->vertices);
    if (!plane.Defined()) return NoAnswer();
    return plane.Foot(point->Position());
}

void FootOnPlane::ForEachParent(const ShapeVisitor& visit) const {
    visit(point.get());
    visit(face.get());
}

FootOnPlane::~FootOnPlane() = default;
