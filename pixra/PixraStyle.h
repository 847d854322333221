// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a recorded frame is painted: the screen's look, or the textbook look
// of files and printouts. Coordinates of the frame map to the painter's as
// p · scale + offset (line ends also move by lineCentre); widths and sizes
// are in the painter's units.
#include <string>

#include <QFont>
#include <QPointF>
#include <QVector>

struct PixraStyle {
    qreal scale = 1.0;
    QPointF offset{0.0, 0.0};
    // Lines run through pixel centres on screen, so a 1-pixel line on
    // integer coordinates covers one row instead of smearing over two.
    qreal lineCentre = 0.5;
    qreal lineWidth = 1.0;
    QVector<qreal> dashPattern{4.0, 3.0};  // in line widths: 4 on, 3 off
    // Stretch each dashed line's pattern a little so that it starts and
    // ends with a whole dash: hidden edges then meet at their corners.
    bool fitDashes = false;
    // Paint each run of dashed lines that continue each other (the pieces
    // of a curve) as one polyline, so its pattern does not start again on
    // every piece (PixraFrame::DashedRunEnd).
    bool joinDashedRuns = false;
    // Radius of the round point markers; 0 leaves them out. Below 0 the
    // recorded square itself is filled (the screen's marker).
    qreal markerRadius = -1.0;
    QFont labelFont;
    // Moves every label's top-left corner by this much, in the painter's
    // units. None in either style: the figure places each label itself, at
    // the same offset from its point on screen and in files.
    QPointF labelOffset{0.0, 0.0};
    // Italic only for names in Latin letters (A, B₁, M'): Chinese names
    // stand upright, as in print.
    bool uprightNonLatin = false;
    // The font a label is painted in: labelFont, or labelFont made upright
    // when UprightLabel(text).
    QFont LabelFontFor(const QString& text) const;
    bool UprightLabel(const QString& text) const;
    // The same for UTF-8 text, converted only when the style may set a
    // label upright at all.
    bool UprightLabel(const std::string& utf8) const;
    // The frame's Clear fills with its colour; a transparent background
    // leaves the device as it is instead.
    bool transparentBackground = false;

    // The look on screen: 1-pixel lines, 14-pixel sans-serif labels.
    static PixraStyle Screen();
    // Line art for files and printers: fine frame coordinates divided by
    // `fineScale` and multiplied by `magnify`; line width (given in screen
    // pixels), label size and marker radius multiplied by `sizes`.
    static PixraStyle Textbook(int fineScale, qreal magnify, qreal sizes, qreal lineWidth,
                               bool markers);
};
