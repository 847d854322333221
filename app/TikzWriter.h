// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded frame as a LaTeX TikZ picture: one \draw per line (dashed for
// hidden stretches), one \fill per point marker, one \node per label, at
// the coordinates the style paints them at (one unit a screen pixel, 1/96
// inch, y downward as on screen).
#include <QByteArray>
#include <QSizeF>

class PixraFrame;
struct PixraStyle;

class TikzWriter {
public:
    static QByteArray Picture(const PixraFrame& frame, const PixraStyle& style, const QSizeF& size);
    // The text with TeX's special characters made literal.
    static QString Escape(const QString& text);
};
