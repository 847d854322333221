#include "persist/LibraryState.h"

#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/PositionRegistry.h"

namespace {
void CopyMatrix(const Matrix3 from, Matrix3 to) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) to[r][c] = from[r][c];
}
}  // namespace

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
    PositionRegistry::Records() = registry;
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
