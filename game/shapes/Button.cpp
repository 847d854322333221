// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Button.h"

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "geometry/ThreadBinding.h"
#include "shapes/CLine.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"

// Keeps a clickable rectangle in window pixels and passes its state on to the shapes it controls.
// Pick flips the on flag and shows or hides the targets accordingly, while Run, called once per
// animation step, moves the motions and rotations only when the flag is set. Buttons placed
// without a position share one layout record, taken from the engine bound to the thread or else
// from a process-wide default.
Button::Layout& Button::LayoutInForce() {
    static Layout processLayout;  // the default engine's
    void* bound = ThreadBinding::Get(ThreadBinding::kButtons);
    return bound ? *static_cast<Layout*>(bound) : processLayout;
}

void Button::ResetLayout() { LayoutInForce() = Layout(); }

void Button::Place(int x, int y, int width, int height) {
    // Here y, width and height are ignored and the layout's own size is used. With the default
    // layout the first button spans 5 to 45 across and 5 to 25 down, and the next starts at 5 + 20
    // + 4 = 29. An explicit position leaves the layout unchanged.
    if (x <= 0) {
        Layout& layout = LayoutInForce();
        left = layout.nextX;
        top = layout.nextY;
        right = left + layout.width;
        bottom = top + layout.height;
        layout.nextY = layout.nextY + layout.height + kButtonGap;
        return;
    }
    left = x;
    right = x + width;
    top = y;
    bottom = y + height;
}

int Button::Pick(Point3D position, int) {
    if (!visible) return kNoHit;
    // Scene y and z map to the window's horizontal and vertical; x plays no part.
    const int sx = WindowX(position.y), sy = WindowY(position.z);
    if (!(left < sx && sx < right && top < sy && sy < bottom)) return kNoHit;
    // Flips between 0 and 1, so on must hold no other value.
    on = 1 - on;
    if (!targets.empty()) SetTargetsVisible(on);
    return kHitPoint;
}

void Button::Draw(DC* dc, int selectionColour) {
    if (!visible) return;
    const int colour = DrawColour(selectionColour);
    // The first corner is repeated at the end so that four sides come from consecutive pairs.
    const int corners[5][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        dc->penX = corners[i][0];
        dc->penY = corners[i][1];
        dc->Line(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], colour, DC::kSolid);
    }
    dc->penX = left;
    dc->penY = top;
}

void Button::SetSelected(unsigned char value) {
    selected = value;
    for (const auto& target : targets)
        if (target) target->SetSelected(value);
}

void Button::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& target : targets) visit(target.get());
    for (const auto& move : moves) {
        if (move->slider) visit(move->slider.get());
        if (move->mover) visit(move->mover.get());
        if (move->path) visit(move->path.get());
    }
    for (const auto& rotater : rotaters) {
        visit(rotater->axis.get());
        for (const auto& target : rotater->targets) visit(target.get());
    }
}

Button::~Button() = default;

void Button::SetTargetsVisible(int value) {
    for (const auto& target : targets)
        if (target) target->SetVisible(value);
}

void Button::Run() {
    if (!on) return;
    for (const auto& move : moves)
        if (move) move->Step();
    for (const auto& rotater : rotaters)
        if (rotater) rotater->Step();
}

// Any motion in the list counts as running; only rotations are asked whether they are at rest. The
// on flag is not consulted here, Run checks it.
bool Button::Running() const {
    if (!moves.empty()) return true;
    for (const auto& rotater : rotaters)
        if (rotater && rotater->Running()) return true;
    return false;
}

// Gives up the button's share in the shapes it refers to; the rectangle and on stay.
void Button::ReleaseLinks() {
    Shape::ReleaseLinks();
    targets.clear();
    moves.clear();
    rotaters.clear();
}

void Button::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    // The order is left, top, bottom, right, unlike the order in which Place fills them.
    for (int edge : {left, top, bottom, right}) visit(static_cast<float>(edge));
}
