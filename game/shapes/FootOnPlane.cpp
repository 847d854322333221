// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/FootOnPlane.h"

#include <vector>

#include "geometry/Projection.h"

#include "shapes/Face.h"
#include "shapes/PlaneOf.h"

void FootOnPlane::Set(const boost::shared_ptr<Point>& from, const boost::shared_ptr<Face>& onto) {
    point = from;
    face = onto;
}

// Fits the plane to the corners' present positions on each call instead of reading the face's
// stored plane, so the foot does not depend on UpdatePlane having run.
Point3D FootOnPlane::Evaluate() {
    if (!point || !face) return NoAnswer();
    if (ViewIsMetric()) {
        const PlaneOf plane(face->vertices);
        if (!plane.Defined()) return NoAnswer();
        return plane.Foot(point->Position());
    }
    // Under the oblique view the perpendicular is the model's.
    std::vector<Point3D> corners;
    for (const auto& v : face->vertices) {
        if (!v) continue;
        corners.push_back(v->Position());
        ToMetric(corners.back());
    }
    const PlaneOf plane(corners);
    if (!plane.Defined()) return NoAnswer();
    // The point must enter the same metric space as the corners before the foot is taken; only the
    // result is converted back.
    Point3D p = point->Position();
    ToMetric(p);
    Point3D foot = plane.Foot(p);
    FromMetric(foot);
    return foot;
}

void FootOnPlane::ForEachParent(const ShapeVisitor& visit) const {
    visit(point.get());
    visit(face.get());
}

FootOnPlane::~FootOnPlane() = default;

// With both handles dropped, a later Evaluate returns NoAnswer.
void FootOnPlane::ReleaseLinks() {
    Point::ReleaseLinks();
    point.reset();
    face.reset();
}
