// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphBatch.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

void GlyphBatch::CellsOf(const QRectF& b, int& c0, int& r0, int& c1, int& r1) {
    // Clamped to the grid: a box beyond it shares the border cells, so two
    // boxes that meet always share a cell. NaN counts as the first cell.
    const auto cell = [](qreal v, int last) {
        const qreal c = std::floor(v / kCell);
        return c >= last ? last : c > 0 ? static_cast<int>(c) : 0;
    };
    c0 = cell(b.left(), kColumns - 1);
    c1 = cell(b.right(), kColumns - 1);
    r0 = cell(b.top(), kRows - 1);
    r1 = cell(b.bottom(), kRows - 1);
    if (c1 < c0) std::swap(c0, c1);
    if (r1 < r0) std::swap(r0, r1);
}

bool GlyphBatch::Covers(const Run& run, int c0, int r0, int c1, int r1) {
    const std::uint64_t columns = (c1 - c0 + 1 >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (c1 - c0 + 1)) - 1))
                                  << c0;
    for (int r = r0; r <= r1; ++r)
        if (run.cells[static_cast<std::size_t>(r)] & columns) return true;
    return false;
}

void GlyphBatch::Add(QPainter& painter, const QRawFont& font, QGlyphRun::GlyphRunFlags flags, const quint32* glyphs,
                     const QPointF* positions, int count, const QPointF& corner, const QRectF& bounds) {
    if (count <= 0) return;
    int c0, r0, c1, r1;
    CellsOf(bounds, c0, r0, c1, r1);
    std::size_t at = 0;
    while (at < used_ && (runs_[at].flags != flags || !(runs_[at].font == font))) ++at;
    // Joining its font's run paints these glyphs before those waiting in
    // the runs begun after it: only where none of theirs lies.
    bool clear = at < used_ || used_ < kRuns;
    for (std::size_t later = at + 1; clear && later < used_; ++later)
        clear = !Covers(runs_[later], c0, r0, c1, r1);
    if (!clear) {
        Flush(painter);
        at = 0;
    }
    if (at == used_) {
        runs_[at].font = font;
        runs_[at].flags = flags;
        ++used_;
    }
    Run& run = runs_[at];
    run.glyphs.insert(run.glyphs.end(), glyphs, glyphs + count);
    for (int i = 0; i < count; ++i) run.positions.push_back(corner + positions[i]);
    const std::uint64_t columns = (c1 - c0 + 1 >= 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << (c1 - c0 + 1)) - 1))
                                  << c0;
    for (int r = r0; r <= r1; ++r) run.cells[static_cast<std::size_t>(r)] |= columns;
}

void GlyphBatch::PaintRun(QPainter& painter, Run& run) {
    QGlyphRun glyphRun;
    glyphRun.setRawFont(run.font);
    glyphRun.setFlags(run.flags);
    glyphRun.setRawData(run.glyphs.data(), run.positions.data(), static_cast<int>(run.glyphs.size()));
    // At the origin, so that each position is painted as it was added.
    painter.drawGlyphRun(QPointF(0.0, 0.0), glyphRun);
    run.glyphs.clear();
    run.positions.clear();
    run.cells.fill(0);
    run.font = QRawFont();  // holds no font past the paint
}

void GlyphBatch::Flush(QPainter& painter) {
    for (std::size_t k = 0; k < used_; ++k) PaintRun(painter, runs_[k]);
    used_ = 0;
}
