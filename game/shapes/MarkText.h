// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A free text (α, l, "图1", a short note) anchored to a point, a segment's
// middle or a face's or plane's centre, drawn in the labels' fonts at its
// offset from the anchor, which a drag changes. Put on one point, segment
// or face, or on several points (an edge's or a face's corners: the text
// goes by their centre).
#include "shapes/Mark.h"

class MarkText : public Mark {
public:
    // Where a new text sits: up and right of its anchor, as a point's name.
    static constexpr float kStartX = 5.0f;
    static constexpr float kStartY = -20.0f;

    Kind MarkKind() const override { return kText; }
    // One point, segment or face (planes are faces), or two or more
    // points; a text; count 0.
    bool Fits() const override;
    void Draw(DC* dc, int selectionColour) override;
    // The anchor's view position; false while it has none.
    bool Anchor(Point3D& view) const;
};
