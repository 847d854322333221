// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureExport.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "ExportFormat.h"
#include "GameApi.h"
#include "Messages.h"
#include "OutputFile.h"
#include "PixraRecorder.h"

namespace {

// PDF device units per inch; the painter scales output pixels to them.
constexpr int kPdfResolution = 1200;
// An empty figure still makes a small picture: the margins alone.
constexpr double kEmptyExtent = 1.0;
// Refinements of a magnification asked for by size: the labels' pixel
// sizes are whole numbers, so the crop is not exactly proportional.
constexpr int kFitRounds = 3;
// Qt's PNG quality (higher compresses less): line art on a white ground
// packs almost as small at this setting and writes several times faster
// than at the default.
constexpr int kPngQuality = 80;

int FacadeAxes(ExportOptions::Axes axes) {
    switch (axes) {
    case ExportOptions::Axes::kOn: return GameApi::kFigureAxesOn;
    case ExportOptions::Axes::kOff: return GameApi::kFigureAxesOff;
    case ExportOptions::Axes::kAsShown: break;
    }
    return GameApi::kFigureAxesAsShown;
}

qreal LongerSide(const QSizeF& size) { return std::max(size.width(), size.height()); }

}  // namespace

FigureExport::FigureExport(const ExportOptions& opts) : options(opts) {}

FigureExport::Layout FigureExport::LayoutAt(qreal geometry, qreal sizes) const {
    Layout out;
    out.style = PixraStyle::Textbook(kFineScale, geometry, sizes, options.lineWidth, options.markers);
    out.style.transparentBackground = options.transparent;
    QRectF extent = frame.Extent(out.style);
    if (extent.isNull()) extent = QRectF(0, 0, kEmptyExtent, kEmptyExtent);
    const qreal margin = kMargin * sizes;
    out.style.offset = QPointF(margin - extent.left(), margin - extent.top());
    out.size = extent.size() + QSizeF(2 * margin, 2 * margin);
    if (!answers.IsEmpty()) {
        // The key under the figure, its lines from the left margin.
        const QSizeF key = answers.SizeAt(sizes);
        out.answersAt = QPointF(margin, out.size.height() - margin);
        out.answersScale = sizes;
        out.size = QSizeF(std::max(out.size.width(), key.width() + 2 * margin), out.size.height() + key.height());
    }
    return out;
}

bool FigureExport::Capture() {
    PixraRecorder recorder;
    if (!GetGame().DrawFigure(&recorder, kFineScale, FacadeAxes(options.axes))) return false;
    frame = recorder.Frame();
    qreal magnify = options.scale;
    layout = LayoutAt(magnify, magnify);
    if (options.size > 0) {
        for (int i = 0; i < kFitRounds; ++i) {
            magnify *= options.size / LongerSide(layout.size);
            layout = LayoutAt(magnify, magnify);
        }
    }
    return true;
}

QSize FigureExport::PixelSize() const {
    const QSizeF size = layout.size;
    if (options.size <= 0)
        return QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    const qreal k = options.size / LongerSide(size);
    return QSize(std::max(1, int(std::lround(size.width() * k))),
                 std::max(1, int(std::lround(size.height() * k))));
}

void FigureExport::Paint(QPainter& painter) const {
    frame.PaintOn(painter, layout.style);
    if (!answers.IsEmpty()) answers.Paint(painter, layout.answersAt, layout.answersScale);
}

void FigureExport::PaintPage(QPainter& painter, const QRectF& page, qreal devicePerPixel) const {
    if (page.isEmpty() || devicePerPixel <= 0) return;
    // Geometry grows to the page (in screen pixels); lines, labels and
    // markers keep their screen size, whatever magnification a file export
    // was last given.
    const QSizeF room = page.size() / devicePerPixel;
    const qreal sizes = 1.0;
    qreal geometry = sizes;
    Layout fitted = LayoutAt(geometry, sizes);
    for (int i = 0; i < kFitRounds; ++i) {
        const qreal grow = std::min(room.width() / fitted.size.width(),
                                    room.height() / fitted.size.height());
        geometry = std::min(geometry * grow, kMaxPrintEnlargement * sizes);
        fitted = LayoutAt(geometry, sizes);
    }
    const QSizeF used = fitted.size * devicePerPixel;
    painter.save();
    painter.translate(page.left() + (page.width() - used.width()) / 2,
                      page.top() + (page.height() - used.height()) / 2);
    painter.scale(devicePerPixel, devicePerPixel);
    frame.PaintOn(painter, fitted.style);
    painter.restore();
}

bool FigureExport::ImageTooLarge() const {
    const QSize size = PixelSize();
    return qint64(size.width()) * size.height() > kMaxImagePixels;
}

QImage FigureExport::Image() const {
    if (ImageTooLarge()) return QImage();
    QImage image(PixelSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(options.transparent ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    // With a size asked for, what the whole-pixel label sizes left over is
    // taken up by a last small scaling, so the longer side is exactly that
    // size; otherwise the image is the picture rounded up to whole pixels.
    const QSizeF size = layout.size;
    if (options.size > 0) {
        const qreal k = options.size / LongerSide(size);
        painter.scale(k, k);
    }
    Paint(painter);
    return image;
}

QByteArray FigureExport::Png() const {
    QByteArray bytes;
    if (ImageTooLarge()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image().save(&buffer, "PNG", kPngQuality);
    return bytes;
}

QByteArray FigureExport::Svg() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(int(kPixelsPerInch));
    svg.setSize(PixelSize());
    svg.setViewBox(QRectF(QPointF(0, 0), layout.size));
    svg.setTitle(QStringLiteral("Stereon"));
    QPainter painter(&svg);
    Paint(painter);
    painter.end();
    return bytes;
}

QByteArray FigureExport::Pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Stereon"));
    pdf.setResolution(kPdfResolution);
    pdf.setPageSize(QPageSize(layout.size * kPointsPerPixel, QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    const qreal k = kPdfResolution / kPixelsPerInch;
    painter.scale(k, k);
    Paint(painter);
    painter.end();
    return bytes;
}

QByteArray FigureExport::Bytes(ExportOptions::Format format) const {
    const ExportFormat* row = ExportFormat::Of(format);
    return row ? row->write(*this) : QByteArray();
}

bool FigureExport::Write(const QString& path, QString* error) const {
    const ExportFormat* row = ExportFormat::ForPath(path);
    const auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (!row)
        return fail(Messages::Text(Messages::kUnknownFormat)
                        .arg(path, ExportFormat::SuffixList()));
    if (row->format == ExportOptions::Format::kPng && ImageTooLarge())
        return fail(Messages::Text(Messages::kPngTooLarge)
                        .arg(PixelSize().width())
                        .arg(PixelSize().height())
                        .arg(kMaxImagePixels / 10000));
    const QByteArray bytes = row->write(*this);
    if (bytes.isEmpty()) return fail(Messages::Text(Messages::kCannotRender));
    return OutputFile::Write(path, bytes, OutputFile::Mode::kReplace, error);
}
