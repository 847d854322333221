// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointFromPoints.h"

#include <cmath>

#include "geometry/Projection.h"

// Keeps a rule with its ordered parents and computes the point on demand: Evaluate takes the
// parents' view positions to model coordinates, applies the rule and turns the result back to the
// view.
void PointFromPoints::Set(int pointKind, Rule rule, std::list<boost::shared_ptr<Point>> points) {
    kind = pointKind;
    rule_ = rule;
    parents = std::move(points);
}

Point3D PointFromPoints::Evaluate() {
    if (!rule_ || parents.empty() || parents.size() > kMaxParents) return NoAnswer();
    Vec3 at[kMaxParents];
    std::size_t n = 0;
    // The rule reads parents by index, so a null one voids the answer instead of being skipped.
    for (const auto& p : parents) {
        if (!p) return NoAnswer();
        // The rule works where lengths and angles are true under every
        // view (斜二测 included): in model coordinates.
        Point3D model = p->Position();
        Unrotate(model);
        at[n++] = Vec3(model);
    }
    Vec3 answer;
    // Infinite or NaN coordinates count as no answer even when the rule reports success.
    if (!rule_(at, answer) || !std::isfinite(answer.x) || !std::isfinite(answer.y) || !std::isfinite(answer.z))
        return NoAnswer();
    Point3D view(static_cast<float>(answer.x), static_cast<float>(answer.y), static_cast<float>(answer.z), 1.0f);
    Rotate(view);
    return view;
}

void PointFromPoints::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& p : parents) visit(p.get());
}

void PointFromPoints::ReleaseLinks() {
    Point::ReleaseLinks();
    parents.clear();
}

PointFromPoints::~PointFromPoints() = default;
