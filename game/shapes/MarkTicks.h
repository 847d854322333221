// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Equal-length ticks: one, two or three short strokes across the middle of
// the segment between its two points, square to it on the picture.
#include "shapes/Mark.h"

class MarkTicks : public Mark {
public:
    Kind MarkKind() const override { return kTicks; }
    bool Fits() const override;  // two distinct points, 1 … kMostTicks strokes, no text

protected:
    bool Lay(float scale, Drawing& out) override;
};
