// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixraFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QString>

#include "GlyphBatch.h"
#include "LabelGlyphs.h"
#include "PixelLines.h"

namespace {

// Generous bounds for a label; text is anchored at its top-left corner.
constexpr int kTextBoxWidth = 1000;
constexpr int kTextBoxHeight = 100;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// From this many lines on, a frame painted on screen draws them as plain
// one-pixel lines (PixelLines) instead of antialiased paths: 10 000 lines
// then paint in a few milliseconds instead of fifty. Figures below this
// keep the antialiased look.
constexpr long kPixelLinesFrom = 2000;

// The screen's own line geometry: one pixel wide through pixel centres,
// frame coordinates unscaled, the plain 4-on-3-off pattern.
bool PlainPixelStyle(const PixraStyle& style) {
    return style.scale == 1.0 && style.offset.isNull() && style.lineCentre == 0.5 && style.lineWidth == 1.0 &&
           style.dashPattern == QVector<qreal>{4.0, 3.0} && !style.fitDashes;
}

QColor ToColour(int colour) { return QColor::fromRgb(PixraRgb(colour)); }

QPointF Map(const PixraStyle& style, qreal x, qreal y) {
    return QPointF(x * style.scale + style.offset.x(), y * style.scale + style.offset.y());
}

QPointF LineEnd(const PixraStyle& style, int x, int y) {
    return Map(style, x, y) + QPointF(style.lineCentre, style.lineCentre);
}

// The centre of a marker's square.
QPointF MarkerCentre(const PixraStyle& style, const PixraCommand& cmd) {
    return Map(style, (cmd.a + cmd.c) / 2.0, (cmd.b + cmd.d) / 2.0);
}

// Consecutive dashed lines turning by at most this (degrees) at their
// common end continue each other, like the pieces of a drawn circle.
constexpr qreal kLongestBend = 30.0;
constexpr qreal kFullCircle = 360.0;

// Shorter dashed lines are drawn solid: a gap would leave only specks.
constexpr qreal kShortestDashedLine = 3.0;  // line widths

// The dash pattern stretched (or, on a short line, shrunk) so that the line
// holds n whole periods and one more dash: it starts and ends with a dash.
// An empty pattern (solid) for lines too short to show a gap.
QVector<qreal> FittedDashes(const PixraStyle& style, qreal length) {
    const qreal on = style.dashPattern.value(0) * style.lineWidth;
    const qreal off = style.dashPattern.value(1) * style.lineWidth;
    if (on <= 0.0 || off <= 0.0 || length < kShortestDashedLine * style.lineWidth) return {};
    const qreal periods = std::max<qreal>(1.0, std::round((length - on) / (on + off)));
    const qreal stretch = length / (periods * (on + off) + on);
    return {style.dashPattern[0] * stretch, style.dashPattern[1] * stretch};
}

QPen LinePen(const PixraStyle& style, const PixraCommand& cmd, qreal length) {
    QPen pen(ToColour(cmd.colour), style.lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    if (cmd.style == 1) {
        if (!style.fitDashes) {
            pen.setDashPattern(style.dashPattern);
        } else {
            const QVector<qreal> dashes = FittedDashes(style, length);
            if (!dashes.isEmpty()) pen.setDashPattern(dashes);
        }
    }
    return pen;
}

QRectF TextBox(const PixraStyle& style, const PixraCommand& cmd) {
    return QRectF(Map(style, cmd.a, cmd.b) + style.labelOffset, QSizeF(kTextBoxWidth, kTextBoxHeight));
}

}  // namespace

unsigned PixraRgb(int colour) { return static_cast<unsigned>(colour) & 0xFFFFFFu; }

bool PixraCommand::operator==(const PixraCommand& o) const {
    return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d &&
           colour == o.colour && style == o.style && text == o.text;
}

void PixraFrame::Clear(int colour) {
    commands.push_back({PixraCommand::kClear, 0, 0, 0, 0, colour, 0, {}});
}

void PixraFrame::Line(int x0, int y0, int x1, int y1, int colour, int style) {
    commands.push_back({PixraCommand::kLine, x0, y0, x1, y1, colour, style, {}});
}

void PixraFrame::Text(int x, int y, const char* text, int colour) {
    commands.push_back({PixraCommand::kText, x, y, 0, 0, colour, 0, text ? text : ""});
}

void PixraFrame::Marker(int left, int top, int right, int bottom, int colour) {
    commands.push_back({PixraCommand::kMarker, left, top, right, bottom, colour, 0, {}});
}

void PixraFrame::PaintOn(QPainter& painter) const { PaintOn(painter, PixraStyle::Screen()); }

void PixraFrame::PaintOn(QPainter& painter, const PixraStyle& style) const {
    // On the raster engine labels are painted from glyphs shaped in an
    // earlier frame; vector engines keep drawText, which they turn into text
    // of their own. The two fonts a style gives are looked up once a frame.
    const bool shapedLabels = LabelGlyphs::Applies(painter);
    LabelGlyphs* glyphs[2] = {nullptr, nullptr};  // slanted as the style says, upright
    std::size_t ordinals[2] = {0, 0};
    const QRectF visible = shapedLabels ? LabelGlyphs::Visible(painter) : QRectF();
    const long lines = std::count_if(commands.begin(), commands.end(),
                                     [](const PixraCommand& c) { return c.kind == PixraCommand::kLine; });
    QImage* pixels = lines >= kPixelLinesFrom && PlainPixelStyle(style) ? PixelLines::Target(painter) : nullptr;
    // The colour of the pen the last label set, while no other call has set
    // one since (markers filled as squares and plain pixel lines set none).
    constexpr long kNoTextPen = std::numeric_limits<long>::min();
    long textPen = kNoTextPen;
    // Consecutive labels in one pen are painted together; anything else
    // paints them first.
    // The thread's batch, whose room stays from frame to frame.
    thread_local GlyphBatch batch;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const PixraCommand& cmd = commands[i];
        if (cmd.kind != PixraCommand::kText) batch.Flush(painter);
        if (pixels && cmd.kind == PixraCommand::kLine) {
            PixelLines::Draw(*pixels, cmd.a, cmd.b, cmd.c, cmd.d, PixraRgb(cmd.colour), cmd.style == 1);
            continue;
        }
        switch (cmd.kind) {
        case PixraCommand::kClear: {
            if (style.transparentBackground) break;
            painter.save();
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(painter.window(), ToColour(cmd.colour));
            painter.restore();
            break;
        }
        case PixraCommand::kLine: {
            textPen = kNoTextPen;
            painter.setRenderHint(QPainter::Antialiasing, true);
            const std::size_t end = style.joinDashedRuns ? DashedRunEnd(i) : i + 1;
            if (end > i + 1) {
                // One polyline, so the dashes run on round the run's bends.
                QPolygonF run{LineEnd(style, cmd.a, cmd.b)};
                qreal length = 0.0;
                for (std::size_t k = i; k < end; ++k) {
                    const QPointF next = LineEnd(style, commands[k].c, commands[k].d);
                    if (next == run.back()) continue;  // a piece of no length
                    length += QLineF(run.back(), next).length();
                    run << next;
                }
                painter.setPen(LinePen(style, cmd, length));
                painter.drawPolyline(run);
                i = end - 1;
                break;
            }
            const QPointF from = LineEnd(style, cmd.a, cmd.b), to = LineEnd(style, cmd.c, cmd.d);
            painter.setPen(LinePen(style, cmd, QLineF(from, to).length()));
            painter.drawLine(from, to);
            break;
        }
        case PixraCommand::kText: {
            if (cmd.colour != textPen) {
                batch.Flush(painter);
                painter.setPen(ToColour(cmd.colour));
            }
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            textPen = cmd.colour;
            if (shapedLabels) {
                const bool upright = style.UprightLabel(cmd.text);
                LabelGlyphs*& shaped = glyphs[upright];
                if (!shaped)
                    shaped = &LabelGlyphs::For(style.LabelFontFor(QString::fromUtf8(cmd.text.c_str())), painter.device());
                shaped->Paint(batch, painter, TextBox(style, cmd).topLeft(), cmd.text, ordinals[upright], visible);
                break;
            }
            const QString text = QString::fromUtf8(cmd.text.c_str());
            painter.setFont(style.LabelFontFor(text));
            painter.drawText(TextBox(style, cmd), kTextFlags, text);
            break;
        }
        case PixraCommand::kMarker: {
            if (style.markerRadius == 0.0) break;
            if (style.markerRadius > 0.0) {
                // A round dot of the style's size on the square's centre.
                const QPointF centre = MarkerCentre(style, cmd);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(Qt::NoPen);
                textPen = kNoTextPen;
                painter.setBrush(ToColour(cmd.colour));
                painter.drawEllipse(centre, style.markerRadius, style.markerRadius);
                painter.setBrush(Qt::NoBrush);
                break;
            }
            // Both corners belong to the square: a marker of radius r around
            // (x, y) covers x-r..x+r and is centred on its pixel.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(QRect(QPoint(cmd.a, cmd.b), QPoint(cmd.c, cmd.d)),
                             ToColour(cmd.colour));
            break;
        }
        }
    }
    batch.Flush(painter);
}

std::size_t PixraFrame::DashedRunEnd(std::size_t first) const {
    const PixraCommand& head = commands[first];
    if (head.kind != PixraCommand::kLine || head.style != 1) return first + 1;
    std::size_t k = first + 1;
    for (; k < commands.size(); ++k) {
        const PixraCommand& prev = commands[k - 1];
        const PixraCommand& next = commands[k];
        if (next.kind != PixraCommand::kLine || next.style != 1 || next.colour != head.colour ||
            next.a != prev.c || next.b != prev.d)
            break;
        // A bend sharper than a curve's is a corner, where dashes should
        // meet: the run ends there.
        const QLineF in(prev.a, prev.b, prev.c, prev.d), out(next.a, next.b, next.c, next.d);
        if (in.length() > 0 && out.length() > 0 && in.angleTo(out) > kLongestBend &&
            in.angleTo(out) < kFullCircle - kLongestBend)
            break;
    }
    return k;
}

QRectF PixraFrame::Extent(const PixraStyle& style) const {
    QRectF box;
    const auto add = [&box](const QRectF& r) { box = box.isNull() ? r : box.united(r); };
    const qreal pen = style.lineWidth / 2;
    for (const PixraCommand& cmd : commands) {
        switch (cmd.kind) {
        case PixraCommand::kClear: break;
        case PixraCommand::kLine: {
            const QPointF from = LineEnd(style, cmd.a, cmd.b), to = LineEnd(style, cmd.c, cmd.d);
            add(QRectF(from, to).normalized().adjusted(-pen, -pen, pen, pen));
            break;
        }
        case PixraCommand::kText: {
            const QString text = QString::fromUtf8(cmd.text.c_str());
            const QFontMetricsF metrics(style.LabelFontFor(text));
            add(metrics.boundingRect(TextBox(style, cmd), kTextFlags, text));
            break;
        }
        case PixraCommand::kMarker: {
            if (style.markerRadius == 0.0) break;
            const QPointF centre = MarkerCentre(style, cmd);
            const qreal r = style.markerRadius > 0.0 ? style.markerRadius
                                                     : (cmd.c - cmd.a + 1) * style.scale / 2;
            add(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)));
            break;
        }
        }
    }
    return box;
}
