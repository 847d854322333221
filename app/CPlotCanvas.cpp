// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPlotCanvas.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace {
// Draws a sampled function into a frame, for the widget or any other painter. paintEvent passes
// the stored plot to the static Paint, which takes the ends of the value axis from ValueRange and
// sends curve points and dots through Place. Place works out the same range from the same samples,
// so marks and axis numbers agree. It divides by the parameter's span, so plot.high must differ
// from plot.low.
constexpr int kNumberDecimals = 4;
constexpr double kFlatSpan = 1.0;  // the value axis of a constant function: its value ± half of this

// The value axis: the defined samples' least and greatest, a constant
// function centred in a span of its own.
void ValueRange(const PlotData& plot, double& low, double& high) {
    // The ends start crossed over, so the first defined sample sets both, and with none defined
    // low stays above high for the test below.
    low = HUGE_VAL;
    high = -HUGE_VAL;
    for (std::size_t k = 0; k < plot.value.size(); ++k)
        if (plot.defined[k]) {
            low = std::min(low, plot.value[k]);
            high = std::max(high, plot.value[k]);
        }
    if (!(low <= high)) low = high = 0.0;
    // The tolerance scales with the values, so rounding noise still counts as constant. A constant
    // 3 gets the axis 2.5 to 3.5, and no defined sample at all gives -0.5 to 0.5; without this
    // Place would divide by zero.
    if (high - low < 1e-12 * std::max(1.0, std::fabs(high))) {
        low -= kFlatSpan / 2;
        high += kFlatSpan / 2;
    }
}

// The 'g' format counts significant digits, five here, so 12.3456 reads 12.346.
QString Number(double v) { return QString::number(v, 'g', kNumberDecimals + 1); }
}  // namespace

CPlotCanvas::CPlotCanvas(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(kMinimumHeight);
    setObjectName(QStringLiteral("plotCanvas"));
}

void CPlotCanvas::SetPlot(const PlotData& data, bool isShown) {
    plot = data;
    shown = isShown;
    update();
}

// Maps linearly into the frame, with y turned over because pixels grow downwards. In a 272 by 172
// picture the frame is 200 by 100; with t from 0 to 2 and values from 0 to 4, the point (1, 3)
// lands at x = 36 + 100 = 136, y = 36 + 25 = 61.
QPointF CPlotCanvas::Place(const QSize& size, const PlotData& plot, double t, double value) {
    double low = 0.0, high = 1.0;
    ValueRange(plot, low, high);
    const double w = size.width() - 2.0 * kMargin, h = size.height() - 2.0 * kMargin;
    const double x = kMargin + (t - plot.low) / (plot.high - plot.low) * w;
    const double y = kMargin + (high - value) / (high - low) * h;
    return QPointF(x, y);
}

void CPlotCanvas::Paint(QPainter& painter, const QSize& size, const PlotData& plot) {
    // Paired with restore at the end, so the caller's painter gets its pen, brush and hints back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    double low = 0.0, high = 1.0;
    ValueRange(plot, low, high);
    const QRectF frame(kMargin, kMargin, size.width() - 2.0 * kMargin, size.height() - 2.0 * kMargin);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(frame);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    // The axes' ends: t under the frame, the values at its left.
    painter.drawText(QPointF(frame.left(), frame.bottom() + metrics.height()), Number(plot.low));
    const QString tHigh = Number(plot.high);
    // Shifted left by its own width, so the number ends at the frame's right edge.
    painter.drawText(QPointF(frame.right() - metrics.horizontalAdvance(tHigh), frame.bottom() + metrics.height()), tHigh);
    painter.drawText(QPointF(frame.center().x(), frame.bottom() + metrics.height()), QString::fromStdString(plot.parameter));
    painter.drawText(QPointF(2, frame.top() + metrics.ascent()), Number(high));
    painter.drawText(QPointF(2, frame.bottom()), Number(low));
    painter.drawText(QPointF(frame.left(), frame.top() - metrics.descent() - 2), QString::fromStdString(plot.function));
    // The curve, broken where the function is undefined.
    QPainterPath curve;
    // Tells whether the previous sample was defined. After a gap the next point starts a new piece
    // with moveTo, so no line bridges the undefined stretch.
    bool open = false;
    for (std::size_t k = 0; k < plot.t.size(); ++k) {
        if (!plot.defined[k]) {
            open = false;
            continue;
        }
        const QPointF p = Place(size, plot, plot.t[k], plot.value[k]);
        if (open)
            curve.lineTo(p);
        else
            curve.moveTo(p);
        open = true;
    }
    painter.setPen(QPen(QColor(0, 0, 160), 2));
    // Drawn before Paint sets a brush, since a brush would fill the area the curve encloses.
    painter.drawPath(curve);
    // The least and greatest values, then the parameter's value now.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    if (plot.hasMin) painter.drawEllipse(Place(size, plot, plot.minAt, plot.minValue), kDotRadius, kDotRadius);
    painter.setBrush(QColor(200, 100, 0));
    if (plot.hasMax) painter.drawEllipse(Place(size, plot, plot.maxAt, plot.maxValue), kDotRadius, kDotRadius);
    // Only x is wanted, so any value would do. The line appears even where the function is
    // undefined; the dot below needs a value.
    const double x = Place(size, plot, plot.at, low).x();
    painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
    painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
    if (plot.atDefined) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        painter.drawEllipse(Place(size, plot, plot.at, plot.atValue), kDotRadius, kDotRadius);
    }
    painter.restore();
}

void CPlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Without a plot to show, the pane's own background is painted instead of an empty frame.
    if (!shown) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    Paint(painter, size(), plot);
}
