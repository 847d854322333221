// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphBatch.h"

#include <QPainter>

void GlyphBatch::Add(QPainter& painter, const QRawFont& font, QGlyphRun::GlyphRunFlags flags, const quint32* glyphs,
                     const QPointF* positions, int count, const QPointF& corner) {
    if (count <= 0) return;
    if (!glyphs_.empty() && (flags != flags_ || !(font == font_))) Flush(painter);
    if (glyphs_.empty()) {
        font_ = font;
        flags_ = flags;
    }
    glyphs_.insert(glyphs_.end(), glyphs, glyphs + count);
    for (int i = 0; i < count; ++i) positions_.push_back(corner + positions[i]);
}

void GlyphBatch::Flush(QPainter& painter) {
    if (glyphs_.empty()) return;
    QGlyphRun run;
    run.setRawFont(font_);
    run.setFlags(flags_);
    run.setRawData(glyphs_.data(), positions_.data(), static_cast<int>(glyphs_.size()));
    // At the origin, so that each position is painted as it was added.
    painter.drawGlyphRun(QPointF(0.0, 0.0), run);
    glyphs_.clear();
    positions_.clear();
    font_ = QRawFont();  // holds no font past the paint
}
