// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The library-wide values a document carries: the free-point coordinate
// registry, the automatic button layout and the projection state. A load
// reads them into a copy and puts the copy in place only once the whole
// figure was read and checked.
#include <list>

#include <boost/shared_ptr.hpp>

#include "geometry/Matrix3.h"
#include "geometry/Point3D.h"

class LibraryState {
public:
    std::list<boost::shared_ptr<Point3D>> registry;
    int buttonHeight = 0;
    int buttonWidth = 0;
    int nextButtonX = 0;
    int nextButtonY = 0;
    float originX = 0.0f;
    float originY = 0.0f;
    Matrix3 inverseViewMatrix = {};
    Matrix3 viewMatrix = {};
    Point3D viewDirection;
    float unitX = 0.0f;
    float unitY = 0.0f;

    // The values in force now.
    static LibraryState Capture();
    // Makes these values the ones in force.
    void Apply() const;
};
