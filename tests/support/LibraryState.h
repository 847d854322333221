#pragma once
// The library keeps some state for the whole process (projection, angle
// tables, position registry, button layout, World's once-only flags). Tests
// and the fuzz target put it back between runs so that every new World
// starts as it would in a fresh process.
#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/ModelPositions.h"
#include "shapes/PositionRegistry.h"
#include "world/World.h"

// Puts every library-wide value back to its value at library load.
inline void ResetLibraryState() {
    ResetProjection();
    PositionRegistry::Clear();
    ModelPositions::Clear();
    Button::ResetLayout();
    World::initPending = 1;
    World::loopRunning = 0;
}
