// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs of consecutive labels gathered into one run while they share a
// font and flags, then painted with a single drawGlyphRun: one painter call
// for many labels instead of one each. The glyphs keep their order and
// their positions to the bit (each is its label's corner plus its place in
// the label, as drawGlyphRun adds them), so the pixels are those of the
// runs painted one by one. The painter's pen and hints must stay as they
// were when the glyphs were added until Flush.
#include <vector>

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>

class QPainter;

class GlyphBatch {
public:
    // Adds `count` glyphs placed at corner + positions[i]; glyphs of another
    // font or flags paint what was gathered first.
    void Add(QPainter& painter, const QRawFont& font, QGlyphRun::GlyphRunFlags flags, const quint32* glyphs,
             const QPointF* positions, int count, const QPointF& corner);
    // Paints what was gathered.
    void Flush(QPainter& painter);

private:
    QRawFont font_;
    QGlyphRun::GlyphRunFlags flags_;
    std::vector<quint32> glyphs_;
    std::vector<QPointF> positions_;
};
