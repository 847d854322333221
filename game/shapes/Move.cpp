// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Move.h"

#include "shapes/CLine.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"

// Step advances a slider by its parameter and a mover by distance along a path; both run in one
// call when both are set.
Move::~Move() = default;

void Move::Step() {
    if (slider) {
        // Turning before moving lets t pass an end by up to a step: 1.002 at speed 0.004 comes
        // back to 0.998.
        if (slider->t < 0.0f || slider->t > 1.0f) slider->speed = -slider->speed;
        slider->t += slider->speed;
    }
    if (mover && path) {
        const Point3D D = path->Direction();
        const float L = Length(D);
        // A path without length gives no direction: the point stays put.
        if (!(L > 0.0f)) return;
        const Point3D u = Normalize(D);
        const Point3D p = mover->Position();
        // Measured from origin, not from the path's start, so the swing begins where the mover
        // stood.
        const float a = Dot(u, Subtract(p, origin));
        if (a < 0.0f || a > L) step = -step;
        travelled += step;
        const Point3D next = Add(p, Scale(u, step));
        mover->SetXYZ(next.x, next.y, next.z, next.w);
    }
}

void Move::ReleaseLinks() {
    slider.reset();
    mover.reset();
    path.reset();
}
