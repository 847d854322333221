// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: settings key, main window, the document named on
// the command line, maximised start.
#include <memory>

#include <QApplication>

class CMainFrame;

class CStereonApp : public QApplication {
    Q_OBJECT
public:
    // Settings (the recent-file list, the export's options) are stored
    // under this organisation, the reverse-DNS id of the desktop entry, and
    // the application name: ~/.config/io.github.stereon/Stereon.conf.
    static const char* const kOrganisation;
    // Where versions before it kept them, a name left from a wizard.
    static const char* const kOldOrganisation;

    CStereonApp(int& argc, char** argv);
    ~CStereonApp() override;

    // Creates and shows the main window; opens a document given as the first
    // argument. False when start-up cannot go on.
    bool InitInstance();
    CMainFrame* MainFrame() const { return frame.get(); }

    // Names the program and its settings, moves the old settings over
    // (MoveOldSettings) and installs the language (AppLanguage::ForWindow);
    // also used by tests.
    static void SetApplicationIdentity();
    // Once: when the settings hold nothing yet and the old place has a file,
    // its values are copied to the settings and the old file is removed.
    // True when something was moved.
    static bool MoveOldSettings();

private:
    std::unique_ptr<CMainFrame> frame;
};
