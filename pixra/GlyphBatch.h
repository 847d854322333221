// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Glyphs of consecutive labels gathered into runs, one per font and flags,
// then painted with one drawGlyphRun each: a few painter calls for many
// labels instead of one or more each (a name with a subscript takes its
// digits from another font than its letter). The glyphs of a run keep their
// order and their positions to the bit (each is its label's corner plus its
// place in the label, as drawGlyphRun adds them). A label's glyphs join the
// run of their font, painted before the runs begun after it, only where
// they cover no pixel of a glyph waiting in one of those: elsewhere the runs
// are painted first. So the pixels are those of the labels painted one by
// one. The painter's pen and hints must stay as they were when the glyphs
// were added until Flush.
#include <array>
#include <cstdint>
#include <vector>

#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QRectF>

class QPainter;

class GlyphBatch {
public:
    // Adds `count` glyphs placed at corner + positions[i], all within
    // `bounds` (painter coordinates).
    void Add(QPainter& painter, const QRawFont& font, QGlyphRun::GlyphRunFlags flags, const quint32* glyphs,
             const QPointF* positions, int count, const QPointF& corner, const QRectF& bounds);
    // Paints what was gathered, run by run in the order they were begun.
    void Flush(QPainter& painter);

    // Runs waiting at once; a glyph of yet another font paints them first.
    static constexpr std::size_t kRuns = 3;
    // The coarse grid of painter pixels that tells where a run's glyphs
    // lie: cells of kCell pixels, kColumns × kRows of them from the origin
    // (what lies beyond counts in the last cell of its row or column).
    static constexpr int kCell = 32;
    static constexpr int kColumns = 64;
    static constexpr int kRows = 64;

private:
    struct Run {
        QRawFont font;
        QGlyphRun::GlyphRunFlags flags;
        std::vector<quint32> glyphs;
        std::vector<QPointF> positions;
        std::array<std::uint64_t, kRows> cells{};  // a bit per column, a word per row
    };
    // The cells `bounds` covers: columns c0 … c1 and rows r0 … r1.
    static void CellsOf(const QRectF& bounds, int& c0, int& r0, int& c1, int& r1);
    static bool Covers(const Run& run, int c0, int r0, int c1, int r1);
    void PaintRun(QPainter& painter, Run& run);

    std::array<Run, kRuns> runs_;
    std::size_t used_ = 0;  // runs_[0 .. used_) wait, in the order begun
};
