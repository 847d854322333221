#pragma once
// Rotation of points about a segment by a whole number of table steps.
#include "geometry/Matrix3.h"
#include "geometry/Point3D.h"

extern Matrix3 axisRotation;  // the matrix of the most recent SetAxisRotation

// axisRotation := rotation by table index i about direction d. A zero
// direction gives the identity, so a point on a degenerate axis stays put.
void SetAxisRotation(const Point3D& d, int i);
// p.xyz := axisRotation · (p − a) + a; w unchanged.
void RotateAboutAxis(Point3D& p, const Point3D& a);
