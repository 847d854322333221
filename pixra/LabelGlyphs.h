// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Label texts shaped once: the glyph runs QPainter::drawText lays out for a
// single-line label anchored at its box's top-left corner, kept per font and
// text and painted again as they are. Shaping is most of a label's cost, and
// a large figure draws the same thousands of names in every frame.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPaintDevice;

class LabelGlyphs {
public:
    struct Shaped {
        QList<QGlyphRun> runs;  // positions relative to the box's corner
        QRectF bounds;          // what the glyphs may cover, from that corner
    };

    // The thread's shapes of labels in `font` on `device` (painting runs on
    // one thread at a time per renderer, exports on their own).
    static LabelGlyphs& For(const QFont& font, const QPaintDevice* device);

    // The runs of `text`, shaped on the first call and kept while the font
    // is. `ordinal` counts the texts of this font in the frame: frames draw
    // the same labels in the same order, so the text the last frame had at
    // that place is tried before the table.
    const Shaped& Of(const std::string& text, std::size_t ordinal);
    // Paints `text` with its box's corner at `corner` in the painter's pen,
    // unless it falls wholly outside `visible` (painter coordinates).
    void Paint(QPainter& painter, const QPointF& corner, const std::string& text, std::size_t ordinal,
               const QRectF& visible);
    // What of the painter's device can be painted, in its coordinates.
    static QRectF Visible(const QPainter& painter);

    // True when painting the runs gives the pixels drawText gives: on the
    // raster engine at one device pixel per pixel; elsewhere (vector files,
    // scaled devices) drawText stays.
    static bool Applies(const QPainter& painter);

private:
    LabelGlyphs(const QFont& font, int dpi);
    const Shaped& Shape(const std::string& text);

    QFont font_;  // as resolved for the device
    QFont requested_;
    int dpi_;
    std::unordered_map<std::string, Shaped> shaped_;
    // The texts in the order the last frame asked for them.
    std::vector<std::pair<std::string, const Shaped*>> lastFrame_;
};
