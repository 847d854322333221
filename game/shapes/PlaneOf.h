// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plane through a set of points, in double precision, for the shapes
// that need a plane before (or without) a frame's UpdatePlane: the feet of
// perpendiculars and sections. Its normal is the largest cross product of
// two directions from the points' centre, so the order of the points does
// not matter; points that span no plane give no plane.
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class Point;

class PlaneOf {
public:
    // A normal shorter than this fraction of the points' spread squared
    // means the points lie on a line.
    static constexpr double kFlat = 1e-6;

    explicit PlaneOf(const std::list<boost::shared_ptr<Point>>& points);
    explicit PlaneOf(const std::vector<Point3D>& points);

    bool Defined() const { return defined_; }
    // The signed distance of p from the plane, in units of the normal's length.
    double Value(const Point3D& p) const;
    // The foot of the perpendicular from p.
    Point3D Foot(const Point3D& p) const;
    // The points' centre, a point of the plane, and the unit normal.
    const double* Centre() const { return c_; }
    const double* Normal() const { return n_; }

private:
    void Fit(const std::vector<Point3D>& points);

    double c_[3] = {0, 0, 0};  // a point of the plane
    double n_[3] = {0, 0, 0};  // unit normal
    bool defined_ = false;
};
