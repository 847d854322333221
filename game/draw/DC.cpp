// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/DC.h"

#include "draw/LabelLayout.h"
#include "geometry/Projection.h"

DC::DC() {
    // Starting from the stored direction; the initial (0, 0, 0, 1) has no
    // length and leaves the matrices as they are.
    SetViewFromDirection(ViewInForce().viewDirection);
}

DC::~DC() = default;

// The pen is stored in whole window pixels, so the next line-to starts exactly on this pixel, and
// a later SetOrigin does not move it.
int DC::MoveTo(float, float y, float z) {
    penX = WindowX(y);
    penY = WindowY(z);
    return 1;
}

int DC::LineToStyled(float y, float z, int colour, int style) {
    const int nx = WindowX(y), ny = WindowY(z);
    // Both calls need the old pen as the line's start, so the pen advances only after them. Line's
    // own result is dropped.
    Line(penX, penY, nx, ny, colour, style);
    if (layout_) layout_->AddLine(penX, penY, nx, ny);
    penX = nx;
    penY = ny;
    return 1;
}

int DC::LineTo(float, float y, float z, int colour) { return LineToStyled(y, z, colour, kSolid); }

int DC::DashedLineTo(float, float y, float z, int colour) { return LineToStyled(y, z, colour, kDashed); }

void DC::SetOrigin(int x, int y) {
    ViewInForce().originX = static_cast<float>(x);
    ViewInForce().originY = static_cast<float>(y);
}

int DC::SetViewDirection(Point3D d) {
    SetViewFromDirection(d);
    return 1;
}

// The :: selects the free function; without it the name would find this three-argument member and
// the call would not compile.
int DC::SetViewAngles(int a, int b, float) { return ::SetViewAngles(a, b); }

void DC::QueueLabel(Label* owner, float y, float z, const std::string& text, int colour) {
    if (layout_ && layout_->Active()) {
        layout_->AddLabel(owner, WindowX(y), WindowY(z), text, colour);
        return;
    }
    DrawLabel(0.0f, y, z, text.c_str(), colour);
}

void DC::QueueLabelChoices(Label* owner, float y, float z, const std::string& text, int colour, const float* choiceX,
                           const float* choiceY, int choices) {
    if (layout_ && layout_->Active()) {
        layout_->AddLabelChoices(owner, WindowX(y), WindowY(z), text, colour, choiceX, choiceY, choices);
        return;
    }
    // With no active layout to test them, the choices are dropped and the label takes the virtual
    // QueueLabel path.
    QueueLabel(owner, y, z, text, colour);
}
