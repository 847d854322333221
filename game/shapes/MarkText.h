// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A free text (α, l, "图1", a short note) anchored to a point, a segment's
// middle or a face's or plane's centre, drawn in the labels' fonts. The
// frame's labels place it as they place a point's name, where no line
// passes, until it is dragged; then it keeps its offset from the anchor. Put on one point, segment
// or face, or on several points (an edge's or a face's corners: the text
// goes by their centre).
#include "shapes/Mark.h"

class MarkText : public Mark {
public:
    Kind MarkKind() const override { return kText; }
    // One point, segment or face (planes are faces), or two or more
    // points; a text; count 0.
    bool Fits() const override;
    // The anchor's view position; false while it has none.
    bool Anchor(Point3D& view) const;

protected:
    bool Lay(float scale, Drawing& out) override;  // the text alone, never hidden
};
