// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStereonApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QStringList>

#include "AppLanguage.h"
#include "CMainFrame.h"
#include "CommandLine.h"
#include "ToolbarIcons.h"
#include "Version.h"

// The program's resources live in a static library, whose resource
// initialiser the linker would drop unless something refers to it. (The
// macro declares a global function, so this stays outside any namespace.)
static void LoadResources() { Q_INIT_RESOURCE(stereon); }

const char* const CStereonApp::kOrganisation = "io.github.stereon";
const char* const CStereonApp::kOldOrganisation = "应用程序向导生成的本地应用程序";
namespace {
const char* const kApplication = "Stereon";
}  // namespace

CStereonApp::CStereonApp(int& argc, char** argv) : QApplication(argc, argv) {}

CStereonApp::~CStereonApp() = default;

void CStereonApp::SetApplicationIdentity() {
    // The view turns itself into a native window for the renderer; keep its
    // siblings (toolbar, status bar) ordinary widgets.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganisation));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
    QCoreApplication::setApplicationVersion(QStringLiteral(STEREON_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Stereon"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stereon.Stereon"));
    LoadResources();
    QApplication::setWindowIcon(ProgramIcon());
    MoveOldSettings();
    AppLanguage::Install(AppLanguage::ForWindow());
}

bool CStereonApp::MoveOldSettings() {
    QSettings settings;
    if (!settings.allKeys().isEmpty()) return false;
    QSettings old(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(kOldOrganisation),
                  QString::fromLatin1(kApplication));
    const QString oldFile = old.fileName();
    if (!QFileInfo::exists(oldFile)) return false;
    const QStringList keys = old.allKeys();
    for (const QString& key : keys) settings.setValue(key, old.value(key));
    settings.sync();
    if (settings.status() != QSettings::NoError) return false;  // the old file stays for the next start
    QFile::remove(oldFile);
    QDir().rmdir(QFileInfo(oldFile).path());  // only when nothing else is left there
    return true;
}

bool CStereonApp::InitInstance() {
    SetApplicationIdentity();
    frame = std::make_unique<CMainFrame>();
    // A document that cannot be opened is reported, and the program starts
    // with an empty figure instead of quitting.
    const QString document = CommandLine::DocumentToOpen(arguments());
    if (!document.isEmpty()) frame->loadFile(document);
    // Fill the screen first: without a window manager (a bare X server) the
    // maximised state alone would leave the window at its default size.
    if (QScreen* screen = frame->screen()) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
    return true;
}
