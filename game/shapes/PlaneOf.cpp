// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PlaneOf.h"

#include <cmath>

#include "shapes/Point.h"

// Both constructors run Fit once to store a centre and a unit normal, which Value and Foot only
// read; their answers describe a plane only when Defined is true. Null points are skipped here.
PlaneOf::PlaneOf(const std::list<boost::shared_ptr<Point>>& points) {
    std::vector<Point3D> positions;
    for (const auto& p : points)
        if (p) positions.push_back(p->Position());
    Fit(positions);
}

PlaneOf::PlaneOf(const std::vector<Point3D>& points) { Fit(points); }

void PlaneOf::Fit(const std::vector<Point3D>& points) {
    if (points.size() < 3) return;
    for (const Point3D& p : points) {
        c_[0] += p.x;
        c_[1] += p.y;
        c_[2] += p.z;
    }
    for (double& v : c_) v /= static_cast<double>(points.size());
    double best = 0.0, spread = 0.0;
    for (const Point3D& p : points) {
        const double u[3] = {p.x - c_[0], p.y - c_[1], p.z - c_[2]};
        spread = std::fmax(spread, u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        for (const Point3D& q : points) {
            const double v[3] = {q.x - c_[0], q.y - c_[1], q.z - c_[2]};
            const double m[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
            const double size = m[0] * m[0] + m[1] * m[1] + m[2] * m[2];
            // Each pair comes up in both orders, with opposite cross products of equal size; the
            // strict test keeps the first met, so the normal's sign depends on the points' order.
            if (size > best) {
                best = size;
                for (int k = 0; k < 3; ++k) n_[k] = m[k];
            }
        }
    }
    const double length = std::sqrt(best);
    // Both sides grow with the square of the figure's size, so scale does not matter. Corners
    // (0,0), (1,0), (0,1) give length 1/3 against spread 5/9; coinciding points give 0 > 0 and
    // stay undefined.
    defined_ = length > kFlat * spread && std::isfinite(length);
    if (!defined_) return;
    for (double& v : n_) v /= length;
}

double PlaneOf::Value(const Point3D& p) const {
    return (p.x - c_[0]) * n_[0] + (p.y - c_[1]) * n_[1] + (p.z - c_[2]) * n_[2];
}

Point3D PlaneOf::Foot(const Point3D& p) const {
    // As the normal has length 1, s times it is the step from the plane to p.
    const double s = Value(p);
    return Point3D(static_cast<float>(p.x - s * n_[0]), static_cast<float>(p.y - s * n_[1]),
                   static_cast<float>(p.z - s * n_[2]), 1.0f);
}
