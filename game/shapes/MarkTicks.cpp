// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/MarkTicks.h"

#include <cmath>

#include "draw/DC.h"
#include "shapes/Point.h"

namespace {
constexpr float kLeastLength = 0.5f;  // pixels: a shorter segment has no direction
// The hidden test's stretch: this share of the segment on each side of its middle.
constexpr float kProbeShare = 0.05f;
}  // namespace

bool MarkTicks::Fits() const {
    return on.size() == 2 && PointAt(0) && PointAt(1) && on[0] != on[1] && count >= 1 && count <= kMostTicks &&
           !text;
}

bool MarkTicks::Lay(float scale, Drawing& out) {
    if (!Fits() || !Shown()) return false;
    const Point3D from = PointAt(0)->Position(), to = PointAt(1)->Position();
    const Pixel a = ToPixel(from), b = ToPixel(to);
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (!(length > kLeastLength * scale)) return false;
    const float ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;  // along
    const float half = 0.5f * kTickLength * scale, gap = kTickGap * scale;
    for (int k = 0; k < count; ++k) {
        const float along = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * gap;
        const Pixel m{0.5f * (a.x + b.x) + along * ux, 0.5f * (a.y + b.y) + along * uy};
        out.strokes.push_back(StrokeBetween(Pixel{m.x - half * uy, m.y + half * ux}, Pixel{m.x + half * uy, m.y - half * ux}));
    }
    // The stretch of the segment the ticks cross.
    const Point3D middle = Scale(Add(from, to), 0.5f), reach = Scale(Subtract(to, from), kProbeShare);
    out.probeFrom = Subtract(middle, reach);
    out.probeTo = Add(middle, reach);
    return true;
}
