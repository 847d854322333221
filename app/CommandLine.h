#pragma once
// The program's command line without a window: a table of options, each
// either a mode (--export, --help) or a setting a mode reads (--scale,
// --axes, ...). Every failure prints one line on standard error and gives
// a non-zero exit status; success prints nothing unless the mode prints
// its result.
#include <QString>
#include <QStringList>

class QTextStream;

class CommandLine {
public:
    enum Exit {
        kExitOk = 0,
        kExitUsage = 2,     // unknown option, missing or bad value
        kExitDocument = 3,  // the document cannot be read or is not a figure
        kExitOutput = 4,    // the output cannot be written
    };

    // True when the arguments ask for a run without a window: one of them
    // begins with "--". A plain document path opens the window.
    static bool IsHeadless(int argc, char** argv);
    // Picks Qt's offscreen platform, makes the application object and runs
    // the arguments; returns the exit status.
    static int Run(int argc, char** argv);
    // Parses and runs the arguments (without the program's name) in an
    // application that already exists.
    static int Execute(const QStringList& args, QTextStream& out, QTextStream& err);
};
