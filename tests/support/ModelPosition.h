// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a point stands in model coordinates (the view rotation undone), and
// the expectation that it stands at given ones.
#include <array>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "shapes/Point.h"

inline std::array<float, 3> ModelCoordinates(Point& p) {
    Point3D at = p.Position();
    Unrotate(at);
    return {at.x, at.y, at.z};
}

// Expects `p` within `roundOff` of `m` on each axis; the message names the axis.
inline void ExpectAtModel(Point& p, const std::array<float, 3>& m, double roundOff) {
    const std::array<float, 3> at = ModelCoordinates(p);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], m[i], roundOff) << "axis " << i;
}
