// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box of view positions on the screen plane (view y, z) met so far.
#include <algorithm>

#include "geometry/Point3D.h"

struct ScreenBox {
    bool any = false;  // no position met yet
    float minY = 0.0f, maxY = 0.0f, minZ = 0.0f, maxZ = 0.0f;

    void Add(const Point3D& p) {
        if (!any) {
            minY = maxY = p.y;
            minZ = maxZ = p.z;
            any = true;
        }
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
};
