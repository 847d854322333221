// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/MarkTicks.h"

#include <cmath>

#include "draw/DC.h"
#include "shapes/Point.h"

namespace {
constexpr float kLeastLength = 0.5f;  // pixels: a shorter segment has no direction
}  // namespace

bool MarkTicks::Fits() const {
    return on.size() == 2 && PointAt(0) && PointAt(1) && on[0] != on[1] && count >= 1 && count <= kMostTicks &&
           !text;
}

void MarkTicks::Draw(DC* dc, int selectionColour) {
    if (!Fits() || !Shown()) return;
    const Pixel a = ToPixel(PointAt(0)->Position()), b = ToPixel(PointAt(1)->Position());
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    const float scale = static_cast<float>(dc->frameScale);
    if (!(length > kLeastLength * scale)) return;
    const float ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;  // along
    const float half = 0.5f * kTickLength * scale, gap = kTickGap * scale;
    const int colour = DrawColour(selectionColour);
    for (int k = 0; k < count; ++k) {
        const float along = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * gap;
        const Pixel m{0.5f * (a.x + b.x) + along * ux, 0.5f * (a.y + b.y) + along * uy};
        LineBetween(dc, Pixel{m.x - half * uy, m.y + half * ux}, Pixel{m.x + half * uy, m.y - half * ux}, colour);
    }
}
