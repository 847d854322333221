// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of the measurements, in double precision on positions
// taken from the figure's float coordinates. Lengths, areas and volumes do
// not depend on the view, so view coordinates serve as well as model ones.
// An answer that has no meaning (a line without length, a degenerate plane)
// is NaN; callers leave such a measurement out.
#include <vector>

#include "geometry/Point3D.h"

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;

    Vec3() = default;
    Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    explicit Vec3(const Point3D& p) : x(p.x), y(p.y), z(p.z) {}
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, double t);
double DotOf(const Vec3& a, const Vec3& b);
Vec3 CrossOf(const Vec3& a, const Vec3& b);
double Norm(const Vec3& a);

// An angle by its cosine and sine (sine ≥ 0); NaN in both when undefined.
struct AngleValue {
    double cosine;
    double sine;
    double Degrees() const;
};

// A polygon in outline order (convex, as the figure's faces are).
using Polygon = std::vector<Vec3>;

double DistancePointLine(const Vec3& p, const Vec3& a, const Vec3& direction);
// The plane through a point with a normal; NaN for a zero normal.
double DistancePointPlane(const Vec3& p, const Vec3& onPlane, const Vec3& normal);
// The common perpendicular of two lines; the distance of parallel lines.
double DistanceLines(const Vec3& a1, const Vec3& d1, const Vec3& a2, const Vec3& d2);
// True when two directions are parallel as far as components known to
// within `noise` (an absolute error of each) can tell: their cross product
// is no larger than that noise can make it.
bool Parallel(const Vec3& d1, const Vec3& d2, double noise);
// The angle between two lines, 0° to 90°.
AngleValue AngleLines(const Vec3& d1, const Vec3& d2);
// The angle between a line and a plane, 0° to 90°.
AngleValue AngleLinePlane(const Vec3& d, const Vec3& normal);
// The angle between two planes, 0° to 90°.
AngleValue AnglePlanes(const Vec3& n1, const Vec3& n2);
// The dihedral angle, 0° to 180°, of two half-planes on the edge through e0
// and e1, one through p1, the other through p2.
AngleValue DihedralOnEdge(const Vec3& e0, const Vec3& e1, const Vec3& p1, const Vec3& p2);

// The corners of a flat convex polygon, given in any order, in outline
// order about their centre; coincident corners count once.
Polygon ConvexOutline(const std::vector<Vec3>& corners);
// The normal of a polygon (its area vector, any orientation); zero when the
// polygon spans no plane.
Vec3 PolygonNormal(const Polygon& polygon);
double PolygonArea(const Polygon& polygon);
// The volume of a convex solid given by its faces.
double SolidVolume(const std::vector<Polygon>& faces);
