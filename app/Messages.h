// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the program prints without a window (the command line's
// errors) and the export's reasons for failing, which the window shows
// too: each once, in Chinese, translated by the translations AppLanguage
// installs (translations/, context "Messages").
#include <QString>

class Messages {
public:
    enum Id {
        kUnknownOption,      // %1 the option
        kStrayArgument,      // %1 the argument
        kMissingOperands,    // %1 the option, %2 its operands
        kTwoModes,           // %1, %2 the two modes
        kNoMode,
        kBadScale,           // %1 low, %2 high, %3 the value given
        kBadSize,            // %1 low, %2 high, %3 the value given
        kBadAxes,            // %1 the value given
        kBadView,            // %1 the value given
        kUnknownFormat,      // %1 the file, %2 the list of suffixes
        kOutputIsDocument,   // %1 the output
        kCannotDraw,         // %1 the document
        kDocumentUnreadable, // %1 the document
        kDocumentInvalid,    // %1 the document
        kDocumentTooLarge,   // %1 the document, %2 the bound in MiB
        kNameTooLong,        // %1 the document, %2 the bound in characters
        kPngTooLarge,        // %1 width, %2 height, %3 the bound in units of 10 000 pixels
        kCannotRender,
        kCannotWrite,        // %1 the file, %2 the reason
        kNotRegularFile,     // the reason: a device, FIFO or folder in the way
        kDiskFull,           // the reason: ENOSPC or a quota
        kStandardOutput,     // %1 the reason
        kScriptUnreadable,   // %1 the script
        kUnknownRunFormat,   // %1 the file, %2 the list of suffixes
        kAnswersNeedPicture, // %1 the file
    };

    // The text in the language in force, with its %1… placeholders.
    static QString Text(Id id);
    // Why a write failed, from its errno: the disk being full says so.
    static QString ErrorText(int error);

    // The language in force (set by AppLanguage::Install): Chinese until
    // English is installed; an error's reason in English is the system's.
    static bool Chinese();
    static void SetChinese(bool chinese);
};
