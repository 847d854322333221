// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a point's model position may lie from the origin: each coordinate
// within ±kModelReach, for free points and the points built on them alike.
// Turned into view space by any view it stays within what a document holds
// (the corner of that cube is √3·kModelReach from the origin).
#include <cmath>

#include "geometry/Point3D.h"

constexpr float kModelReach = 500000.0f;

inline bool WithinModelReach(float x, float y, float z) {
    for (const float v : {x, y, z})
        if (!std::isfinite(v) || std::fabs(v) > kModelReach) return false;
    return true;
}
