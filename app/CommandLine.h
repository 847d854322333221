// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line without a window: a table of options, each
// either a mode (--export, --help) or a setting a mode reads (--scale,
// --axes, ...), parsed by QCommandLineParser: options and operands in any
// order, "--" ends the options, Qt's own options (--style, -platform) are
// left to Qt. Every failure prints one line on standard error (in the
// locale's language, as --help) and gives a non-zero exit status; success
// prints nothing unless the mode prints its result.
#include <QString>
#include <QStringList>

class QTextStream;

class CommandLine {
public:
    enum Exit {
        kExitOk = 0,
        kExitUsage = 2,     // unknown option, missing or bad value
        kExitDocument = 3,  // the document cannot be read or is not a figure
        kExitOutput = 4,    // the output (a file, standard output) cannot be written
    };

    // True when the arguments ask for a run without a window: one of the
    // program's options, or an option neither it nor Qt knows (reported
    // by the run). A document path and Qt's own options open the window.
    static bool IsHeadless(int argc, char** argv);
    // The document a window run opens: the first plain argument (after
    // "--" too), or empty.
    static QString DocumentToOpen(const QStringList& arguments);
    // Picks Qt's offscreen platform, makes the application object and runs
    // the arguments; returns the exit status.
    static int Run(int argc, char** argv);
    // Parses and runs the arguments (without the program's name) in an
    // application that already exists.
    static int Execute(const QStringList& args, QTextStream& out, QTextStream& err);
};
