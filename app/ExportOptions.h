// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an export looks like: the file format (from the file name's
// extension), magnification, line width, background, axes and markers.
// The export dialog remembers them in the program's settings.
#include <QString>

class QSettings;

struct ExportOptions {
    enum class Format { kNone, kPng, kSvg, kPdf, kTikz, kHtml };
    enum class Axes { kAsShown, kOn, kOff };

    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 16.0;
    static constexpr double kMinLineWidth = 0.1;  // screen pixels
    static constexpr double kMaxLineWidth = 10.0;
    static constexpr int kMinSize = 16;           // pixels, longer side
    static constexpr int kMaxSize = 10000;

    double scale = 1.0;        // 1: the figure's size on screen
    int size = 0;              // > 0: the longer side in pixels, instead of scale
    double lineWidth = 1.0;    // in screen pixels, magnified with the figure
    bool transparent = false;  // PNG only: no white background
    Axes axes = Axes::kAsShown;
    bool markers = true;       // small round point markers, or none

    // The format a file name asks for by its extension (case ignored);
    // kNone for any other.
    static Format FormatOf(const QString& path);
    // The extension of a format, without the dot.
    static QString SuffixOf(Format format);

    // Reads and writes the remembered options; values out of range read
    // as the defaults.
    void Load(const QSettings& settings);
    void Save(QSettings& settings) const;
};
