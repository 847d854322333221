// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ConPointMore.h"

// Averages the parents' current positions, leaving null entries out of both sum and count; with no
// usable point the zero sum is returned without dividing.
Point3D ConPointMore::Evaluate() {
    Point3D sum(0, 0, 0, 0);
    float n = 0.0f;
    for (const auto& point : points) {
        if (!point) continue;
        sum = Add(sum, point->Position());
        n += 1.0f;
    }
    if (n > 0.5f) return Scale(sum, 1.0f / n);
    return sum;
}

void ConPointMore::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& point : points) visit(point.get());
}

void ConPointMore::ReleaseLinks() {
    Point::ReleaseLinks();
    points.clear();
}

ConPointMore::~ConPointMore() = default;
