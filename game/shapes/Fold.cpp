// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Fold.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "geometry/AxisRotation.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"

namespace {
// The free points a target turns: itself, or those it is built on directly
// (a segment's ends, a face's or solid's corners).
void FreePointsOf(Shape* target, std::vector<PointNormal*>& out, std::unordered_set<Shape*>& seen) {
    auto take = [&](Shape* s) {
        auto* p = dynamic_cast<PointNormal*>(s);
        if (p && seen.insert(p).second) out.push_back(p);
    };
    if (!target) return;
    take(target);
    if (dynamic_cast<Point*>(target)) return;  // a constructed point follows its parents
    target->ForEachParent(take);
}
}  // namespace

void Fold::Step() {
    if (!axis || AtRest()) return;
    Turn(std::clamp(goal - turned, -kStepDegrees, kStepDegrees));
}

void Fold::Settle() {
    if (!axis || AtRest()) return;
    Turn(goal - turned);
}

void Fold::Turn(float delta) {
    std::vector<PointNormal*> points;
    std::unordered_set<Shape*> seen;
    for (const auto& target : targets) FreePointsOf(target.get(), points, seen);
    const Point3D a = axis->StartPosition(), d = axis->Direction();
    for (PointNormal* p : points) {
        Point3D q = p->Position();
        TurnAboutAxis(q, a, d, delta);
        p->SetXYZ(q.x, q.y, q.z, q.w);
    }
    // The last step lands on the goal exactly, whatever the sum of the steps.
    turned = (goal - turned == delta) ? goal : turned + delta;
}

void Fold::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    visit(angle);
    visit(goal);
    visit(turned);
}

Fold::~Fold() = default;
