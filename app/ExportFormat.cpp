// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFormat.h"

#include <iterator>

#include <QCoreApplication>
#include <QFileInfo>

#include "FigureExport.h"
#include "GameApi.h"
#include "HtmlFigurePage.h"
#include "TikzWriter.h"

namespace {

// Finds the table row for a format value or a file name, and holds the writers those rows point
// to. FigureExport's Bytes and Write look up a row and call its write pointer, which leads back
// into the same FigureExport for PNG, SVG and PDF, or on to the TikZ and HTML writers. Lookups
// return pointers into one constant static array, so callers may keep them and must not free them.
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
    // Any result but 1 gives empty bytes, which FigureExport::Write reports as kCannotRender.
    if (GetGame().SaveToBuffer(document) != 1) return {};
    return HtmlFigurePage::Page(QByteArray(document.data(), static_cast<int>(document.size())));
}

// Suffixes must stay lower case, because ForPath lowers only the file name's side of the
// comparison.
const ExportFormat kFormats[] = {
    {ExportOptions::Format::kPng, "png", QT_TRANSLATE_NOOP("ExportFormat", "PNG 图像"), WritePng, true},
    {ExportOptions::Format::kSvg, "svg", QT_TRANSLATE_NOOP("ExportFormat", "SVG 矢量图"), WriteSvg, true},
    {ExportOptions::Format::kPdf, "pdf", QT_TRANSLATE_NOOP("ExportFormat", "PDF 文档"), WritePdf, true},
    {ExportOptions::Format::kTikz, "tex", QT_TRANSLATE_NOOP("ExportFormat", "TikZ 图（LaTeX）"), WriteTikz, false},
    {ExportOptions::Format::kHtml, "html", QT_TRANSLATE_NOOP("ExportFormat", "网页（在浏览器中转动）"), WriteHtml, false},
};

}  // namespace

ExportFormat::Rows ExportFormat::All() { return Rows{std::begin(kFormats), std::end(kFormats)}; }

bool ExportFormat::TakesAnswerKey(const QString& path) {
    const ExportFormat* row = ForPath(path);
    return row && row->answerKey;
}

const ExportFormat* ExportFormat::Of(ExportOptions::Format format) {
    for (const ExportFormat& row : kFormats)
        if (row.format == format) return &row;
    return nullptr;
}

const ExportFormat* ExportFormat::ForPath(const QString& path) {
    // Only the part after the last dot counts: "a.b.PNG" gives "png", while a name without a dot
    // gives an empty suffix that matches no row.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExportFormat& row : kFormats)
        if (suffix == QLatin1String(row.suffix)) return &row;
    return nullptr;
}

QString ExportFormat::Label() const { return QCoreApplication::translate("ExportFormat", label); }

QString ExportFormat::SuffixList() {
    QString list;
    const int count = int(std::size(kFormats));
    for (int i = 0; i < count; ++i) {
        // With five rows, items 1 to 3 get the comma and item 4 the "or", so the untranslated list
        // reads ".png、.svg、.pdf、.tex 或 .html".
        if (i > 0)
            list += i + 1 < count ? QCoreApplication::translate("ExportFormat", "、")
                                  : QCoreApplication::translate("ExportFormat", " 或 ");
        list += QLatin1Char('.') + QLatin1String(kFormats[i].suffix);
    }
    return list;
}
