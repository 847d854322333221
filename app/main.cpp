// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStereonApp.h"
#include "CommandLine.h"

// The headless check comes first, so a command-line run never constructs CStereonApp.
int main(int argc, char** argv) {
    if (CommandLine::IsHeadless(argc, argv)) return CommandLine::Run(argc, argv);
    CStereonApp app(argc, argv);
    if (!app.InitInstance()) return 1;
    return app.exec();
}
