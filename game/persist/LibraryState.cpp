// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/LibraryState.h"

#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/PositionRegistry.h"

LibraryState LibraryState::Capture() {
    LibraryState s;
    s.registry = PositionRegistry::Records();
    s.buttonHeight = Button::ButtonHeight;
    s.buttonWidth = Button::ButtonWidth;
    s.nextButtonX = Button::NextButtonX;
    s.nextButtonY = Button::NextButtonY;
    s.originX = ::originX;
    s.originY = ::originY;
    CopyMatrix(::inverseViewMatrix, s.inverseViewMatrix);
    CopyMatrix(::viewMatrix, s.viewMatrix);
    s.viewDirection = ::viewDirection;
    s.unitX = ::unitX;
    s.unitY = ::unitY;
    return s;
}

void LibraryState::Apply() const {
    PositionRegistry::Replace(registry);
    Button::ButtonHeight = buttonHeight;
    Button::ButtonWidth = buttonWidth;
    Button::NextButtonX = nextButtonX;
    Button::NextButtonY = nextButtonY;
    ::originX = originX;
    ::originY = originY;
    CopyMatrix(inverseViewMatrix, ::inverseViewMatrix);
    CopyMatrix(viewMatrix, ::viewMatrix);
    ::viewDirection = viewDirection;
    ::unitX = unitX;
    ::unitY = unitY;
}
