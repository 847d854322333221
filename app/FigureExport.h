// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure as a picture: the library's frame for files (every shape once,
// no selection, buttons or guide lines) recorded at a fine scale, cropped
// to the figure with a margin and replayed in the textbook style on a PNG
// image, an SVG or PDF document or a printer page, or written as TikZ.
#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "AnswerKey.h"
#include "ExportOptions.h"
#include "PixraFrame.h"
#include "PixraStyle.h"

class QImage;
class QPainter;

class FigureExport {
public:
    // The library draws 16 times finer than the screen, so points lie on
    // their lines and dashes meet at corners to 1/16 pixel.
    static constexpr int kFineScale = 16;
    static constexpr double kMargin = 8.0;          // screen pixels round the figure
    static constexpr double kPointsPerPixel = 0.75;  // a screen pixel is 1/96 inch
    static constexpr double kPixelsPerInch = 96.0;
    // A printed figure grows to fill the printable width, but no more than
    // this many times its size on screen.
    static constexpr double kMaxPrintEnlargement = 3.0;
    // Larger PNG pictures are refused: a 16-times export of a figure with
    // its axes would need gigabytes.
    static constexpr qint64 kMaxImagePixels = 64'000'000;

    explicit FigureExport(const ExportOptions& options);

    // A worksheet's answer key, set under the figure in the pictures
    // (PNG, SVG, PDF) of the next Capture; TikZ and the figure page leave
    // it out. Empty: the figure alone.
    void SetAnswerKey(const AnswerKey& key) { answers = key; }

    // Takes the figure from the library as it is now. False before the
    // library is initialised.
    bool Capture();
    const PixraFrame& Frame() const { return frame; }

    // The cropped picture, one unit an output pixel (a screen pixel times
    // the magnification), and the style that paints the frame into it.
    QSizeF Size() const { return layout.size; }
    const PixraStyle& Style() const { return layout.style; }
    // Size rounded up to whole pixels; the longer side is exactly the
    // requested size when the options ask for one.
    QSize PixelSize() const;

    // Paints the picture with its top-left corner at the painter's origin.
    void Paint(QPainter& painter) const;
    // Paints the figure centred in `page` (device units, `devicePerPixel`
    // of them per screen pixel), as large as fits the width and the height
    // but at most kMaxPrintEnlargement times its screen size. Lines, labels
    // and markers keep their screen size (the options' scale is not used).
    void PaintPage(QPainter& painter, const QRectF& page, qreal devicePerPixel) const;

    // True when PixelSize() exceeds kMaxImagePixels; Image() is then null
    // and the PNG bytes empty.
    bool ImageTooLarge() const;
    QImage Image() const;
    // The file's bytes in a format (the writer of its ExportFormat row);
    // empty on failure.
    QByteArray Bytes(ExportOptions::Format format) const;
    QByteArray Png() const;
    QByteArray Svg() const;
    QByteArray Pdf() const;
    // Writes the file in the format of its extension through OutputFile
    // (replaced only once complete). False, with a one-line reason, on
    // failure.
    bool Write(const QString& path, QString* error) const;

private:
    struct Layout {
        PixraStyle style;
        QSizeF size;
        QPointF answersAt;  // the answer key's top-left corner
        qreal answersScale = 1.0;
    };
    // The style and crop at a magnification of the figure's geometry and
    // of its line widths, labels and markers.
    Layout LayoutAt(qreal geometry, qreal sizes) const;

    ExportOptions options;
    PixraFrame frame;
    Layout layout;
    AnswerKey answers;
};
