// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The library keeps some state for the whole process (listed in
// world/LibraryReset.h). Tests and the fuzz target put it back between runs
// so that every new World starts as it would in a fresh process.
#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/ModelPositions.h"
#include "shapes/PositionRegistry.h"
#include "world/LibraryReset.h"
#include "world/World.h"

// Puts every library-wide value back to its value at library load.
inline void ResetLibraryState() { ResetLibraryWideState(); }
