// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-pixel lines written straight into a 32-bit image, without
// antialiasing: the renderer's choice for frames with so many lines that
// painting each through QPainter would take longer than a display frame.
// Small frames never take this path, so their look stays as it is.
#include <QImage>

class QPainter;

class PixelLines {
public:
    // The image `painter` paints on when its pixels can be written directly
    // (a 32-bit image, no transform, no clip); null otherwise (SVG, PDF,
    // printers, high-density buffers).
    static QImage* Target(QPainter& painter);
    // The line from pixel (x0, y0) to (x1, y1), both ends included, in the
    // 0xRRGGBB colour; dashed: 4 pixels on, 3 off along the longer axis,
    // counted from (x0, y0). Only the part inside the image is visited, so
    // far-off ends cost nothing.
    static void Draw(QImage& image, int x0, int y0, int x1, int y1, unsigned rgb, bool dashed);
};
