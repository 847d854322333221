// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing context that forwards its primitives to the renderer. Without
// a renderer every primitive silently does nothing.
#include "draw/DC.h"
#include "draw/LabelLayout.h"

class IPixra;

class DDC : public DC {
public:
    IPixra* renderer = nullptr;  // not owned

    int Line(int x0, int y0, int x1, int y1, int colour, int style) override;
    ~DDC() override;
    void ClearFrame(int colour) override;
    void DrawPoint(float x, float y, float z, float size, int colour) override;
    // The text's top-left corner kLabelRight pixels right of and kLabelUp
    // pixels above the point's pixel: the text (about 17 pixels high) then
    // ends just above the marker, clear of it and of its right side.
    int DrawLabel(float x, float y, float z, const char* text, int colour) override;
    static constexpr int kLabelRight = 5;
    static constexpr int kLabelUp = 20;

    // Stores r and returns the renderer held before.
    IPixra* SetRenderer(IPixra* r);

    // A frame whose labels are placed clear of its lines: BeginLabels at
    // the frame's scale, the figure drawn between TakeObstacles(true) and
    // (false), then PlaceLabels draws them (see LabelLayout).
    void BeginLabels(int scale);
    void TakeObstacles(bool on);
    void PlaceLabels();

private:
    LabelLayout labels_;
};
