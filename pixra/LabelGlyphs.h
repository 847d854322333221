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
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

class GlyphBatch;
class QPainter;
class QPaintDevice;

class LabelGlyphs {
public:
    // One glyph run of a label, held as the painter takes it.
    struct Piece {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;  // relative to the box's corner
    };
    struct Shaped {
        std::vector<Piece> pieces;
        QRectF bounds;  // what the glyphs may cover, from that corner
    };

    // The thread's shapes of labels in `font` on `device` (painting runs on
    // one thread at a time per renderer, exports on their own).
    static LabelGlyphs& For(const QFont& font, const QPaintDevice* device);

    // The runs of `text`, shaped on the first call and kept while the font
    // is. `ordinal` counts the texts of this font in the frame (0 starts a
    // frame): frames draw much the same labels in the same order, some left
    // out or new, so the next few texts of the last frame are tried before
    // the table.
    const Shaped& Of(const std::string& text, std::size_t ordinal);
    // Paints `text` with its box's corner at `corner` in the painter's pen,
    // through `batch` (painted when it is flushed), unless it falls wholly
    // outside `visible` (painter coordinates). A text looked up counts one
    // in `ordinal` (see Of); one far outside is not looked up at all.
    void Paint(GlyphBatch& batch, QPainter& painter, const QPointF& corner, const std::string& text,
               std::size_t& ordinal, const QRectF& visible);
    // What of the painter's device can be painted, in its coordinates.
    static QRectF Visible(const QPainter& painter);

    // True when painting the runs gives the pixels drawText gives: on the
    // raster engine at one device pixel per pixel; elsewhere (vector files,
    // scaled devices) drawText stays.
    static bool Applies(const QPainter& painter);

private:
    using Entry = std::pair<const std::string, Shaped>;
    LabelGlyphs(const QFont& font, int dpi);
    const Entry& Shape(const std::string& text);

    QFont font_;  // as resolved for the device
    QFont requested_;
    int dpi_;
    // Bounds on what any text's glyphs cover from its corner: above and to
    // the left, below, and to the right per byte of UTF-8.
    qreal reachAround_ = 0.0, reachDown_ = 0.0, reachPerByte_ = 0.0;
    std::unordered_map<std::string, Shaped> shaped_;
    // The texts in the order the last frame asked for them, those of this
    // frame so far, and where this frame has got to in the last one.
    std::vector<const Entry*> lastFrame_, thisFrame_;
    std::size_t cursor_ = 0;
};
