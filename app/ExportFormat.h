// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of export formats: the enum value, the file suffix, the
// names the dialog and --help show, and the writer that makes the bytes.
// The export dialog, the command line and FigureExport all read it, so a
// new format is one row here.
#include <QByteArray>
#include <QString>

#include "ExportOptions.h"

class FigureExport;

struct ExportFormat {
    ExportOptions::Format format;
    const char* suffix;        // without the dot, lower case
    const char* label;  // the dialog's name of the format, untranslated (UTF-8)
    QByteArray (*write)(const FigureExport& figure);  // empty bytes on failure
    bool answerKey;     // the picture can hold a worksheet's answer key under the figure

    // Every format, in the order the dialog lists them.
    struct Rows {
        const ExportFormat* first;
        const ExportFormat* last;  // one past the end
        const ExportFormat* begin() const { return first; }
        const ExportFormat* end() const { return last; }
    };
    static Rows All();
    // The row of a format, or of a file name's suffix (case ignored);
    // null for kNone and for any other suffix.
    static const ExportFormat* Of(ExportOptions::Format format);
    static const ExportFormat* ForPath(const QString& path);
    // True when the file name's format can hold the answer key.
    static bool TakesAnswerKey(const QString& path);
    // The name of the format in the language in force.
    QString Label() const;
    // ".png、.svg、.pdf 或 .tex" in the language in force, for messages.
    static QString SuffixList();
};
