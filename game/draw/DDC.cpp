// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/DDC.h"

#include "IPixra.h"
#include "geometry/Projection.h"

namespace {
constexpr double kMarkerScale = 100.0;  // marker radius in pixels per unit of size
}  // namespace

DDC::~DDC() = default;

int DDC::Line(int x0, int y0, int x1, int y1, int colour, int style) {
    if (!renderer) return 0;
    return renderer->DrawLine(x0, y0, x1, y1, colour, style);
}

void DDC::ClearFrame(int colour) {
    if (renderer) renderer->Clear(colour);
}

void DDC::DrawPoint(float, float y, float z, float size, int colour) {
    const int sx = WindowX(y), sy = WindowY(z);
    // The product is formed in double from the float size: 0.03f × 100 is
    // then just below 3 and the radius is 2 (in float it would round to 3).
    const double product = static_cast<double>(size) * kMarkerScale;
    const int r = static_cast<int>(product);
    if (renderer) renderer->DrawMarker(sx - r, sy - r, sx + r, sy + r, colour);
    if (layout_) layout_->AddMarker(sx - r, sy - r, sx + r, sy + r);
}

int DDC::DrawLabel(float, float y, float z, const char* text, int colour) {
    if (renderer) renderer->DrawText(WindowX(y) + kLabelRight, WindowY(z) - kLabelUp, text, colour);
    return 1;
}

IPixra* DDC::SetRenderer(IPixra* r) {
    IPixra* previous = renderer;
    renderer = r;
    return previous;
}

void DDC::BeginLabels(int scale) {
    frameScale = scale;
    labels_.Begin(scale);
    layout_ = &labels_;
}

void DDC::TakeObstacles(bool on) { labels_.TakeObstacles(on); }

void DDC::PlaceLabels() {
    layout_ = nullptr;
    labels_.Place([this](int x, int y, const char* text, int colour) {
        if (renderer) renderer->DrawText(x, y, text, colour);
    });
}
