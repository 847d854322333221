// SPDX-License-Identifier: GPL-3.0-or-later
#include "LabelGlyphs.h"

#include <memory>
#include <vector>

#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>

namespace {
// The line width drawText is given (the label box's width); a label is one
// line far shorter than this.
constexpr qreal kLineWidth = 1000.0;
// Pixels of antialiasing and glyph overhang beyond the glyphs' own boxes.
constexpr qreal kBoundsMargin = 4.0;
// Bounds on what a thread keeps: fonts (a style has two; exports at other
// sizes add theirs) and texts per font. Past them it starts afresh.
constexpr std::size_t kMostFonts = 8;
constexpr std::size_t kMostTexts = 1 << 17;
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
    return glyphs;
}

const LabelGlyphs::Shaped& LabelGlyphs::Of(const std::string& text, std::size_t ordinal) {
    if (ordinal < lastFrame_.size() && lastFrame_[ordinal].first == text) return *lastFrame_[ordinal].second;
    if (ordinal >= kMostTexts) return Shape(text);  // not kept in the order
    const Shaped& shaped = Shape(text);  // may start the table afresh
    if (ordinal >= lastFrame_.size()) lastFrame_.resize(ordinal + 1);
    lastFrame_[ordinal] = {text, &shaped};
    return shaped;
}

const LabelGlyphs::Shaped& LabelGlyphs::Shape(const std::string& text) {
    auto found = shaped_.find(text);
    if (found != shaped_.end()) return found->second;
    if (shaped_.size() >= kMostTexts) {
        lastFrame_.clear();  // it points into the table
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
    shaped.runs = layout.glyphRuns();
    for (const QGlyphRun& run : shaped.runs) shaped.bounds = shaped.bounds.united(run.boundingRect());
    shaped.bounds.adjust(-kBoundsMargin, -kBoundsMargin, kBoundsMargin, kBoundsMargin);
    return shaped_.emplace(text, std::move(shaped)).first->second;
}

void LabelGlyphs::Paint(QPainter& painter, const QPointF& corner, const std::string& text, std::size_t ordinal,
                        const QRectF& visible) {
    const Shaped& shaped = Of(text, ordinal);
    if (!visible.intersects(shaped.bounds.translated(corner))) return;
    for (const QGlyphRun& run : shaped.runs) painter.drawGlyphRun(corner, run);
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
