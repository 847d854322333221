// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model position behind every view-space position the figure stores:
// the free-point records of the PositionRegistry and the start of every
// motion. Each is anchored at the value it had under some view matrix; a
// change of view gives it the anchored value again when that matrix
// returns, and otherwise the model position turned by the new matrix.
// Turning the view therefore never drifts a figure, and one change of view
// gives exactly the unrotate-then-rotate result.
#include <functional>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class ModelPositions {
public:
    // A view-space position stored inside an object other than a registry
    // record (a motion's start), with the object that holds it.
    struct Held {
        Point3D* value;
        boost::shared_ptr<void> owner;
    };

    // Re-expresses every record of the PositionRegistry, and `others`,
    // across the change of view that `install` makes to the engine's view
    // matrices. A position written since the last change (motion, rotation,
    // edits, loading) is anchored afresh at its current value first.
    static void ChangeView(const std::function<void()>& install, const std::vector<Held>& others = {});
    // Forgets every anchor (the positions then anchor at their next change).
    static void Clear();

    // The anchors of one engine.
    struct Table;
    static Table* NewTable();
    static void DeleteTable(Table* table);
};
