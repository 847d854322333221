// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The centres of a triangle from its corners, in double precision in model
// coordinates: the circle through three points (CentrePoint's circle) and
// the circumcentre, incentre and orthocentre (construction kinds) share
// these, so both kinds of point stand on one rule. Each answers false when
// the corners are collinear.
#include "measure/MeasureMath.h"

// Corners whose angle at the third one has a sine below this count as
// collinear (as points close to a plane count as on it for spheres).
constexpr double kCollinearSine = 1e-6;

struct TriangleCircle {
    Vec3 centre;
    Vec3 normal;  // unit, along (a − c) × (b − c)
    double radius = 0.0;
};

// The circle through a, b and c: its centre is the circumcentre.
bool CircleThrough(const Vec3& a, const Vec3& b, const Vec3& c, TriangleCircle& out);
// Where the angle bisectors meet: each corner weighted by the side across.
bool Incentre(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& at);
// Where the altitudes meet: a + b + c − 2·circumcentre.
bool Orthocentre(const Vec3& a, const Vec3& b, const Vec3& c, Vec3& at);
