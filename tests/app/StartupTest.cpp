// SPDX-License-Identifier: GPL-3.0-or-later
// The program started the way the desktop entry starts it ("Stereon %f"):
// the document is the first argument, read before the first frame tick.
// The test process is the program: it makes the application object with
// that command line and runs the program's own start-up, so the library is
// still uninitialised when the document is opened, as in a real start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CMainFrame.h"
#include "CStereonApp.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "support/RecordingPixra.h"

namespace {

const char* const kExample = "cube-diagonals.stn";
constexpr int kTicksWaitMs = 2000;  // the longest wait for the first frame
// The view the examples were made in: projection origin (300, 300).
const QSize kSavedViewSize(600, 600);

struct Started {
    CStereonApp* app = nullptr;
    RecordingPixra pixra;
    QString original;  // the example in the source tree
    QString opened;    // the copy named on the command line
    std::vector<PixraCall> firstFrame;
};

Started& Start() {
    static Started started;
    return started;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StartedWithADocument, SavedUnmodifiedItKeepsItsBytes) {
    CMainFrame* frame = Start().app->MainFrame();
    ASSERT_FALSE(Start().firstFrame.empty()) << "no frame was drawn";
    EXPECT_EQ(frame->Document()->PathName(), Start().opened);
    EXPECT_FALSE(frame->Document()->IsModified());
    ASSERT_TRUE(frame->save());
    EXPECT_TRUE(Bytes(Start().opened) == Bytes(Start().original)) << "the saved document differs from the one opened";
}

TEST(StartedWithADocument, FirstFrameIsFileOpensFirstFrame) {
    CMainFrame* frame = Start().app->MainFrame();
    frame->newFile();
    ASSERT_TRUE(frame->loadFile(Start().original));  // what File→Open does after its dialog
    Start().pixra.Reset();
    frame->View()->RenderTick();
    EXPECT_EQ(Start().pixra.LastFrame(), Start().firstFrame);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir dir;
    Started& started = Start();
    started.original = QStringLiteral(STEREON_SOURCE_DIR "/examples/") + QLatin1String(kExample);
    started.opened = QDir(dir.path()).filePath(QLatin1String(kExample));
    if (!QFile::copy(started.original, started.opened)) return 2;

    QByteArray program(argv[0]);
    QByteArray document = QFile::encodeName(started.opened);
    char* args[] = {program.data(), document.data(), nullptr};
    int count = 2;
    CStereonApp app(count, args);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    started.app = &app;
    if (!app.InitInstance()) return 2;
    // The renderer is taken on the first tick, which has not run yet.
    CMainFrame* frame = app.MainFrame();
    frame->View()->SetRendererFactory([](void*) { return &Start().pixra; });
    // Every tick puts the projection origin, which the document stores, at
    // the view's centre: a view of the size the example was saved from
    // keeps it, so the bytes compare the figure and nothing else.
    frame->showNormal();
    frame->resize(frame->size() + kSavedViewSize - frame->View()->size());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (frame->View()->size() != kSavedViewSize) return 2;
    for (int waited = 0; started.pixra.LastFrame().empty() && waited < kTicksWaitMs; waited += 10)
        QTest::qWait(10);
    started.firstFrame = started.pixra.LastFrame();
    const int result = RUN_ALL_TESTS();
    app.MainFrame()->Document()->SetModifiedFlag(false);
    return result;
}
