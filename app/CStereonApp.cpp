#include "CStereonApp.h"

#include <QScreen>
#include <QStringList>

#include "CMainFrame.h"
#include "ToolbarIcons.h"
#include "Version.h"

// The program's resources live in a static library, whose resource
// initialiser the linker would drop unless something refers to it. (The
// macro declares a global function, so this stays outside any namespace.)
static void LoadResources() { Q_INIT_RESOURCE(stereon); }

const char* const CStereonApp::kSettingsKey = "应用程序向导生成的本地应用程序";

CStereonApp::CStereonApp(int& argc, char** argv) : QApplication(argc, argv) {}

CStereonApp::~CStereonApp() = default;

void CStereonApp::SetApplicationIdentity() {
    // The view turns itself into a native window for the renderer; keep its
    // siblings (toolbar, status bar) ordinary widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setOrganizationName(QString::fromUtf8(kSettingsKey));
    QCoreApplication::setApplicationName(QStringLiteral("Stereon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(STEREON_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Stereon"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stereon.Stereon"));
    LoadResources();
    QApplication::setWindowIcon(ProgramIcon());
}

bool CStereonApp::InitInstance() {
    SetApplicationIdentity();
    frame = std::make_unique<CMainFrame>();
    const QStringList args = arguments();
    // A document that cannot be opened is reported, and the program starts
    // with an empty figure instead of quitting.
    if (args.size() > 1) frame->loadFile(args.at(1));
    // Fill the screen first: without a window manager (a bare X server) the
    // maximised state alone would leave the window at its default size.
    if (QScreen* screen = frame->screen()) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    return true;
}
