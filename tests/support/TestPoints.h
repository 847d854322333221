// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window pixels of model points, and points placed directly in view
// coordinates for shape-level tests that want exact screen-plane distances
// without going through the view rotation.
#include <ostream>

#include <boost/shared_ptr.hpp>

#include "geometry/Projection.h"
#include "shapes/PointNormal.h"

// A window pixel, comparable and printable in test messages.
struct WindowPixel {
    int x;
    int y;
    bool operator==(const WindowPixel& o) const { return x == o.x && y == o.y; }
};

inline std::ostream& operator<<(std::ostream& os, const WindowPixel& p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

// The window pixel of a model point under the current view and scale.
inline WindowPixel PixelOfModel(float x, float y, float z) {
    Point3D v(x, y, z, 1);
    Rotate(v);
    return {static_cast<int>(ViewInForce().originX + ViewInForce().unitX * v.y), static_cast<int>(ViewInForce().originY - ViewInForce().unitY * v.z)};
}

// A free point at view coordinates (x depth, y right, z up); not registered.
inline boost::shared_ptr<PointNormal> FreeAtView(float x, float y, float z) {
    boost::shared_ptr<PointNormal> p(new PointNormal());
    p->SetXYZ(x, y, z, 1);
    return p;
}

// A point that is not a free point: it reports a fixed view position and
// cannot be moved or rotated, like a constructed point.
class FixedPoint : public Point {
public:
    explicit FixedPoint(Point3D at) : at_(at) {}
    Point3D Position() override { return at_; }

private:
    Point3D at_;
};

inline boost::shared_ptr<Point> FixedAtView(float x, float y, float z) {
    return boost::shared_ptr<Point>(new FixedPoint(Point3D(x, y, z, 1)));
}
