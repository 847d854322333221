// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointNP.h"

#include <cmath>

// Gives the weighted mean of its points: each weight scales a whole position, w included, so with
// w = 1 the sum's w is the total weight. Weights 1 and 3 at x = 0 and 4 give 12 / 4 = 3.
void PointNP::AddPoint(const boost::shared_ptr<Point>& point, float weight) {
    points.push_back(Pair{point, weight});
}

Point3D PointNP::Evaluate() {
    Point3D sum(0, 0, 0, 0);
    Point3D plain(0, 0, 0, 0);
    int count = 0;
    for (const Pair& pair : points) {
        if (!pair.point) continue;
        const Point3D p = pair.point->Position();
        sum = Add(sum, Scale(p, pair.weight));
        plain = Add(plain, p);
        ++count;
    }
    // Weights that cancel, such as 1 and -1, leave nothing to divide by, so the plain mean below
    // takes over.
    if (std::fabs(sum.w) >= kZeroWeight) return Point3D(sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, 1.0f);
    if (count == 0) return Point3D();
    const float k = 1.0f / count;
    return Point3D(plain.x * k, plain.y * k, plain.z * k, 1.0f);
}

void PointNP::ForEachParent(const ShapeVisitor& visit) const {
    for (const Pair& pair : points) visit(pair.point.get());
}

void PointNP::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    for (const Pair& pair : points) visit(pair.weight);
}

void PointNP::ReleaseLinks() {
    Point::ReleaseLinks();
    points.clear();
}

PointNP::~PointNP() = default;
