// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine-wide values a document carries: the free-point coordinate
// registry, the automatic button layout and the view. A load
// reads them into a copy and puts the copy in place only once the whole
// figure was read and checked.
#include <list>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"
#include "geometry/Projection.h"
#include "shapes/Button.h"

class LibraryState {
public:
    std::list<boost::shared_ptr<Point3D>> registry;
    Button::Layout buttons;
    ViewState view;

    // The values in force now.
    static LibraryState Capture();
    // Makes these values the ones in force.
    void Apply() const;
};
