// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFormat.h"

#include <iterator>

#include <QFileInfo>

#include "FigureExport.h"
#include "GameApi.h"
#include "HtmlFigurePage.h"
#include "TikzWriter.h"

namespace {

QByteArray WritePng(const FigureExport& figure) { return figure.Png(); }
QByteArray WriteSvg(const FigureExport& figure) { return figure.Svg(); }
QByteArray WritePdf(const FigureExport& figure) { return figure.Pdf(); }
QByteArray WriteTikz(const FigureExport& figure) {
    return TikzWriter::Picture(figure.Frame(), figure.Style(), figure.Size());
}
// The figure page holds the document itself, as the library has it now
// (the view the export was asked for included), not the captured frame.
QByteArray WriteHtml(const FigureExport&) {
    std::string document;
    if (GetGame().SaveToBuffer(document) != 1) return {};
    return HtmlFigurePage::Page(QByteArray(document.data(), static_cast<int>(document.size())));
}

const ExportFormat kFormats[] = {
    {ExportOptions::Format::kPng, "png", "PNG 图像", "PNG image", WritePng},
    {ExportOptions::Format::kSvg, "svg", "SVG 矢量图", "SVG drawing", WriteSvg},
    {ExportOptions::Format::kPdf, "pdf", "PDF 文档", "PDF document", WritePdf},
    {ExportOptions::Format::kTikz, "tex", "TikZ 图（LaTeX）", "TikZ picture (LaTeX)", WriteTikz},
    {ExportOptions::Format::kHtml, "html", "网页（在浏览器中转动）", "web page (turns in a browser)", WriteHtml},
};

}  // namespace

ExportFormat::Rows ExportFormat::All() { return Rows{std::begin(kFormats), std::end(kFormats)}; }

const ExportFormat* ExportFormat::Of(ExportOptions::Format format) {
    for (const ExportFormat& row : kFormats)
        if (row.format == format) return &row;
    return nullptr;
}

const ExportFormat* ExportFormat::ForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExportFormat& row : kFormats)
        if (suffix == QLatin1String(row.suffix)) return &row;
    return nullptr;
}

QString ExportFormat::SuffixList(bool chinese) {
    QString list;
    const int count = int(std::size(kFormats));
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            list += i + 1 < count ? (chinese ? QStringLiteral("、") : QStringLiteral(", "))
                                  : (chinese ? QStringLiteral(" 或 ") : QStringLiteral(" or "));
        list += QLatin1Char('.') + QLatin1String(kFormats[i].suffix);
    }
    return list;
}
