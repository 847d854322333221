#pragma once
// The application object: settings key, main window, the document named on
// the command line, maximised start.
#include <memory>

#include <QApplication>

class CMainFrame;

class CStereonApp : public QApplication {
    Q_OBJECT
public:
    // Settings (the recent-file list) are stored under this name.
    static const char* const kSettingsKey;

    CStereonApp(int& argc, char** argv);
    ~CStereonApp() override;

    // Creates and shows the main window; opens a document given as the first
    // argument. False when start-up cannot go on.
    bool InitInstance();
    CMainFrame* MainFrame() const { return frame.get(); }

    // Names the program and its settings; also used by tests.
    static void SetApplicationIdentity();
    // Loads Qt's Simplified Chinese translations once (part of the above).
    static void InstallQtTranslations();

private:
    std::unique_ptr<CMainFrame> frame;
};
