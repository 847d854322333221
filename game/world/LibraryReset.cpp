// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/LibraryReset.h"

#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/ModelPositions.h"
#include "shapes/PositionRegistry.h"
#include "world/World.h"

void ResetFigureWideState() {
    PositionRegistry::Clear();
    ModelPositions::Clear();
    Button::ResetLayout();
    // The view and the unit go back to their start; the origin is the
    // window's and stays where the program put it.
    const float x = ViewInForce().originX, y = ViewInForce().originY;
    ResetProjection();
    ViewInForce().originX = x;
    ViewInForce().originY = y;
}

void ResetLibraryWideState() {
    ResetFigureWideState();
    ResetProjection();
    World::Get().initPending = 1;
    World::Get().loopRunning = 0;
}
