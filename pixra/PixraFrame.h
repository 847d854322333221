// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame as the list of drawing calls that made it. Frames are compared
// call by call so that a frame identical to the one on screen costs no paint.
#include <string>
#include <vector>

#include <QRectF>

#include "PixraStyle.h"

class QPainter;

struct PixraCommand {
    enum Kind { kClear, kLine, kText, kMarker };
    Kind kind;
    int a, b, c, d;   // clear: -; line: x0 y0 x1 y1; text: x y; marker: l t r b
    int colour;
    int style;        // lines only: 0 solid, 1 dashed
    std::string text; // text only

    bool operator==(const PixraCommand& other) const;
};

class PixraFrame {
public:
    void Clear(int colour);
    void Line(int x0, int y0, int x1, int y1, int colour, int style);
    void Text(int x, int y, const char* text, int colour);
    void Marker(int left, int top, int right, int bottom, int colour);

    void Reset() { commands.clear(); }
    bool operator==(const PixraFrame& other) const { return commands == other.commands; }
    bool operator!=(const PixraFrame& other) const { return !(*this == other); }

    // Replays the calls in order on a painter whose coordinates are window
    // pixels (device-independent), in the screen's style.
    void PaintOn(QPainter& painter) const;
    // The same replay in a given style: the one painting path for screen,
    // files and printers.
    void PaintOn(QPainter& painter, const PixraStyle& style) const;
    // Past the last of the dashed lines from `first` on that continue each
    // other: same colour, each starting where the one before ends and
    // bending there by 30° at most (the pieces of a curve, not a corner).
    // first + 1 for a solid line or a call of another kind.
    std::size_t DashedRunEnd(std::size_t first) const;
    // The box the frame's lines, markers and labels cover when painted in
    // `style` (the Clear excluded); null for a frame without them.
    QRectF Extent(const PixraStyle& style) const;

    std::vector<PixraCommand> commands;
};

// 0xRRGGBB in the low 24 bits; -1 (all bits set) is therefore white.
unsigned PixraRgb(int colour);
