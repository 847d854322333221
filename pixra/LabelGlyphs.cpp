// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelGlyphs.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

#include "GlyphBatch.h"

namespace {
// The line width drawText is given (the label box's width); a label is one
// line far shorter than this.
constexpr qreal kLineWidth = 1000.0;
// Pixels of antialiasing and glyph overhang beyond the glyphs' own boxes.
constexpr qreal kBoundsMargin = 4.0;
// How many times a line's height (or the widest glyph) a label's glyphs may
// reach at most, for the test that leaves out labels far from the view.
constexpr qreal kReachFactor = 2.0;
// Bounds on what a thread keeps: fonts (a style has two; exports at other
// sizes add theirs) and texts per font. Past them it starts afresh.
constexpr std::size_t kMostFonts = 8;
constexpr std::size_t kMostTexts = 1 << 17;
// How far ahead in the last frame's order a text is looked for: past the
// labels a frame leaves out that the last one drew.
constexpr std::size_t kLookAhead = 8;
}  // namespace

LabelGlyphs::LabelGlyphs(const QFont& font, int dpi) : requested_(font), dpi_(dpi) {}

LabelGlyphs& LabelGlyphs::For(const QFont& font, const QPaintDevice* device) {
    thread_local std::vector<std::unique_ptr<LabelGlyphs>> kept;
    const int dpi = device ? device->logicalDpiY() : 0;
    for (const auto& glyphs : kept)
        if (glyphs->dpi_ == dpi && glyphs->requested_ == font) return *glyphs;
    if (kept.size() >= kMostFonts) kept.clear();
    kept.emplace_back(new LabelGlyphs(font, dpi));
    LabelGlyphs& glyphs = *kept.back();
    glyphs.font_ = device ? QFont(font, device) : font;
    // Generous: a glyph of a fallback font may be wider than this font's
    // widest, and italics lean out.
    const QFontMetricsF metrics(glyphs.font_);
    glyphs.reachAround_ = kReachFactor * metrics.height() + kBoundsMargin;
    glyphs.reachDown_ = 2 * kReachFactor * metrics.height() + kBoundsMargin;
    glyphs.reachPerByte_ = kReachFactor * std::max(metrics.maxWidth(), metrics.height());
    return glyphs;
}

const LabelGlyphs::Shaped& LabelGlyphs::Of(const std::string& text, std::size_t ordinal) {
    if (ordinal == 0) {
        lastFrame_.swap(thisFrame_);
        thisFrame_.clear();
        cursor_ = 0;
    }
    const Entry* entry = nullptr;
    const std::size_t end = std::min(lastFrame_.size(), cursor_ + kLookAhead);
    for (std::size_t k = cursor_; k < end; ++k)
        if (lastFrame_[k]->first == text) {
            entry = lastFrame_[k];
            cursor_ = k + 1;
            break;
        }
    if (!entry) entry = &Shape(text);  // may start the table afresh
    if (ordinal < kMostTexts) thisFrame_.push_back(entry);
    return entry->second;
}

const LabelGlyphs::Entry& LabelGlyphs::Shape(const std::string& text) {
    auto found = shaped_.find(text);
    if (found != shaped_.end()) return *found;
    if (shaped_.size() >= kMostTexts) {
        // The frames' orders point into the table.
        lastFrame_.clear();
        thisFrame_.clear();
        cursor_ = 0;
        shaped_.clear();
    }
    QTextLayout layout(QString::fromUtf8(text.c_str()), font_);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(kLineWidth);
        line.setPosition(QPointF(0.0, 0.0));
    }
    layout.endLayout();
    Shaped shaped;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        shaped.bounds = shaped.bounds.united(run.boundingRect());
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype count = std::min(glyphs.size(), positions.size());
        shaped.pieces.push_back({run.rawFont(), run.flags(), std::vector<quint32>(glyphs.begin(), glyphs.begin() + count),
                                 std::vector<QPointF>(positions.begin(), positions.begin() + count)});
    }
    shaped.bounds.adjust(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
    return *shaped_.emplace(text, std::move(shaped)).first;
}

void LabelGlyphs::Paint(GlyphBatch& batch, QPainter& painter, const QPointF& corner, const std::string& text,
                        std::size_t& ordinal, const QRectF& visible) {
    if (corner.x() - reachAround_ > visible.right() || corner.y() - reachAround_ > visible.bottom() ||
        corner.x() + reachAround_ + reachPerByte_ * static_cast<qreal>(text.size()) < visible.left() ||
        corner.y() + reachDown_ < visible.top())
        return;
    const Shaped& shaped = Of(text, ordinal++);
    const QRectF bounds = shaped.bounds.translated(corner);
    if (!visible.intersects(bounds)) return;
    for (const Piece& piece : shaped.pieces)
        batch.Add(painter, piece.font, piece.flags, piece.glyphs.data(), piece.positions.data(),
                  static_cast<int>(piece.glyphs.size()), corner, bounds);
}

QRectF LabelGlyphs::Visible(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    QRectF area = painter.deviceTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter.hasClipping()) area &= painter.clipBoundingRect();
    return area;
}

bool LabelGlyphs::Applies(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    // Under a scaling device transform (two device pixels per pixel)
    // drawText shapes some texts otherwise (ligatures), so it stays there.
    return engine && engine->type() == QPaintEngine::Raster &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}
