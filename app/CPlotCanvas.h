// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plot's picture: the curve of a measure over its parameter's range in
// a frame with the ends of both axes written at its corners, the current
// value marked by a line and a dot, the least and greatest values by
// dots. The same painting serves the pane and the SVG and PNG files.
#include <QWidget>

#include "GameApi.h"

class QPainter;

class CPlotCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 36;  // pixels around the frame, for the axes' numbers
    static constexpr int kDotRadius = 4;
    static constexpr int kMinimumHeight = 180;

    explicit CPlotCanvas(QWidget* parent = nullptr);

    void SetPlot(const PlotData& data, bool shown);
    const PlotData& Plot() const { return plot; }
    // Paints the plot into `size` pixels on any painter.
    static void Paint(QPainter& painter, const QSize& size, const PlotData& plot);
    // Where a sample lands in a picture of `size`: for tests and the marks.
    static QPointF Place(const QSize& size, const PlotData& plot, double t, double value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlotData plot;
    bool shown = false;
};
