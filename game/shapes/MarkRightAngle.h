// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A right-angle mark: at its corner point, two short strokes meeting at a
// corner, drawn in the plane of the directions to its two other points
// (the small square of a textbook, seen in the figure's view). Put on
// (corner, a, b); the foot of a perpendicular gets one by default.
#include "shapes/Mark.h"

class MarkRightAngle : public Mark {
public:
    Kind MarkKind() const override { return kRightAngle; }
    bool Fits() const override;  // three distinct points, no text

protected:
    bool Lay(float scale, Drawing& out) override;
};
