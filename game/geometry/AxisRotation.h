// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rotation of points about a segment by a whole number of table steps.
#include "geometry/Matrix3.h"
#include "geometry/Point3D.h"

// The matrix of the most recent SetAxisRotation on this thread: scratch,
// set just before the turns that use it.
extern thread_local Matrix3 axisRotation;

// axisRotation := rotation by table index i about direction d. A zero
// direction gives the identity, so a point on a degenerate axis stays put.
// Under the oblique projection it is the model's turn seen in view space.
void SetAxisRotation(const Point3D& d, int i);
// p.xyz := axisRotation · (p − a) + a; w unchanged.
void RotateAboutAxis(Point3D& p, const Point3D& a);

// p.xyz := p turned by `degrees` about the line through a along d, worked
// in double precision from the exact angle (folds turn by angles the
// tables do not hold). The sense is that of SetAxisRotation; a zero
// direction leaves p where it is. Under the oblique projection the turn
// is taken in model space, as SetAxisRotation's.
void TurnAboutAxis(Point3D& p, const Point3D& a, const Point3D& d, double degrees);
