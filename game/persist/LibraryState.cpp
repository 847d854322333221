// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LibraryState.h"

#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/PositionRegistry.h"

// Capture copies the live engine-wide values; Apply overwrites the live ones from such a copy and
// leaves the copy unchanged.
LibraryState LibraryState::Capture() {
    LibraryState s;
    s.registry = PositionRegistry::Records();
    s.buttons = Button::LayoutInForce();
    s.view = ViewInForce();
    return s;
}

void LibraryState::Apply() const {
    PositionRegistry::Replace(registry);
    Button::LayoutInForce() = buttons;
    ViewInForce() = view;
}
