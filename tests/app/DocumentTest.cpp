// SPDX-License-Identifier: GPL-3.0-or-later
// Open, save, save-as and New through the document on the real library,
// what a failed open or save leaves (the figure, the title and the flag),
// and the state the view and the dialogs show around them.
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "AppFixture.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "world/World.h"

namespace {

class DocumentTest : public AppFixture {
protected:
    // Three points chained into two segments: a figure with a known frame.
    void BuildFigure() {
        PointAt({200, 150});
        PointAt({400, 150});
        PointAt({300, 300});
        Command(cmd::kConstructLine);
    }
    CStereonDoc& Doc() { return *frame->Document(); }
};

TEST_F(DocumentTest, SaveNewAndOpenRoundTripTheFigure) {
    BuildFigure();
    ASSERT_TRUE(Doc().IsModified());
    const std::vector<PixraCall> built = Frame();
    const QString path = TempPath("figure.stn");

    ASSERT_TRUE(frame->saveFile(path));
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(Doc().PathName(), path);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("figure.stn[*] - Stereon"));

    frame->newFile();
    EXPECT_TRUE(Markers().empty()) << "File→New starts an empty figure";
    EXPECT_EQ(Doc().Title(), QStringLiteral("无标题"));
    EXPECT_FALSE(Doc().IsModified());

    ASSERT_TRUE(frame->loadFile(path));
    EXPECT_EQ(Frame(), built);
    EXPECT_EQ(Doc().PathName(), path);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DocumentTest, SaveAsMovesTheDocumentToTheNewName) {
    BuildFigure();
    const std::vector<PixraCall> first = Frame();
    ASSERT_TRUE(frame->saveFile(TempPath("first.stn")));
    PointAt({100, 100});
    ASSERT_TRUE(frame->saveFile(TempPath("second.stn")));
    EXPECT_EQ(Doc().Title(), QStringLiteral("second.stn"));
    EXPECT_EQ(frame->RecentFiles(), (QStringList{TempPath("second.stn"), TempPath("first.stn")}));
    // The first file still holds the figure as it was when saved there.
    ASSERT_TRUE(frame->loadFile(TempPath("first.stn")));
    EXPECT_EQ(Frame(), first);
}

struct BadOpen {
    const char* name;
    QByteArray (*contents)(const QByteArray& goodDocument);  // null: no file at all
    bool (*make)(const QString& path) = nullptr;  // makes something else there
    const char* reason = "无法打开";               // what the message must say
};

void PrintTo(const BadOpen& row, std::ostream* os) { *os << row.name; }

class FailedOpen : public DocumentTest, public ::testing::WithParamInterface<BadOpen> {};

TEST_P(FailedOpen, KeepsTheFigureTitleAndModifiedFlagAndSaysWhy) {
    BuildFigure();
    const QString good = TempPath("good.stn");
    ASSERT_TRUE(frame->saveFile(good));
    PointAt({500, 100});  // unsaved change
    const std::vector<PixraCall> before = Frame();

    QString bad = TempPath("missing.stn");
    if (GetParam().make) {
        bad = TempPath("other.stn");
        ASSERT_TRUE(GetParam().make(bad));
    } else if (GetParam().contents) {
        QFile in(good);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        bad = TempPath("bad.stn");
        QFile out(bad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(GetParam().contents(in.readAll()));
    }
    EXPECT_FALSE(frame->loadFile(bad));
    EXPECT_EQ(Frame(), before);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().PathName(), good);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(bad)) << errors.front().toStdString();
    EXPECT_TRUE(errors.front().contains(QStringLiteral("无法打开")));
    EXPECT_TRUE(errors.front().contains(QString::fromUtf8(GetParam().reason))) << errors.front().toStdString();
}

const BadOpen kBadOpens[] = {
    {"MissingFile", nullptr},
    {"NotADocument", [](const QByteArray&) { return QByteArray("hello, not a figure\n"); }},
    // Cut inside the scene: the library has replaced part of it already.
    {"CutShort", [](const QByteArray& doc) { return doc.left(doc.size() * 2 / 3); }},
    // Opening a FIFO for reading would wait for a writer: refused at once.
    {"Fifo", nullptr,
     [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
    {"Directory", nullptr, [](const QString& path) { return QDir().mkdir(path); }},
    // Past the size bound the reader refuses the file unread, and says so.
    {"TooLarge",
     [](const QByteArray& doc) {
         return doc + QByteArray(GameApi::kMaxDocumentMegabytes * 1024 * 1024, ' ');
     },
     nullptr, "文件过大"},
};

INSTANTIATE_TEST_SUITE_P(Documents, FailedOpen, ::testing::ValuesIn(kBadOpens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, FailedSaveKeepsTheFlagThePathAndSaysWhy) {
    BuildFigure();
    const QString bad = TempPath("no-such-folder/figure.stn");
    EXPECT_FALSE(frame->saveFile(bad));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Doc().PathName().isEmpty());
    EXPECT_EQ(Doc().Title(), QStringLiteral("无标题"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(bad));
    EXPECT_TRUE(frame->RecentFiles().isEmpty());
}

TEST_F(DocumentTest, SaveReplacesAnExistingDocumentOnlyWhenComplete) {
    BuildFigure();
    const QString path = TempPath("figure.stn");
    ASSERT_TRUE(frame->saveFile(path));
    ASSERT_TRUE(frame->saveFile(path));
    // No temporary file is left beside the document.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

struct PromptRow {
    const char* name;
    QMessageBox::StandardButton answer;
    bool figureKept;
    bool saved;
};

void PrintTo(const PromptRow& row, std::ostream* os) { *os << row.name; }

class SavePrompt : public DocumentTest, public ::testing::WithParamInterface<PromptRow> {};

TEST_P(SavePrompt, NewOnAModifiedDocumentAsksFirst) {
    const QString path = TempPath("asked.stn");
    ASSERT_TRUE(frame->saveFile(path));
    BuildFigure();
    int asked = 0;
    frame->askToSave = [&](const QString& title) {
        ++asked;
        EXPECT_EQ(title, QStringLiteral("asked.stn"));
        return GetParam().answer;
    };
    frame->newFile();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(!Markers().empty(), GetParam().figureKept);
    ASSERT_TRUE(frame->loadFile(path));
    // Three points, not selected (the segments on them are), or none.
    EXPECT_EQ(Markers().size(), GetParam().saved ? 3u : 0u);
}

const PromptRow kPromptRows[] = {
    {"Cancel", QMessageBox::Cancel, true, false},
    {"DoNotSave", QMessageBox::No, false, false},
    {"Save", QMessageBox::Yes, false, true},
};

INSTANTIATE_TEST_SUITE_P(Documents, SavePrompt, ::testing::ValuesIn(kPromptRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, RecentFileListKeepsTheLastFourNewestFirst) {
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths.prepend(TempPath(("f" + std::to_string(i) + ".stn").c_str()));
        ASSERT_TRUE(frame->saveFile(paths.front()));
    }
    EXPECT_EQ(frame->RecentFiles(), paths.mid(0, 4));
}

TEST_F(DocumentTest, DroppedFileIsOpened) {
    BuildFigure();
    const std::vector<PixraCall> built = Frame();
    const QString path = TempPath("dropped.stn");
    ASSERT_TRUE(frame->saveFile(path));
    frame->newFile();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // Qt delivers a drop only after the drag entered and was accepted.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    EXPECT_EQ(frame->Document()->PathName(), path);
    EXPECT_EQ(Frame(), built);
}

TEST_F(DocumentTest, RecentFileThatCannotBeOpenedLeavesTheList) {
    ASSERT_TRUE(frame->saveFile(TempPath("kept.stn")));
    ASSERT_TRUE(frame->saveFile(TempPath("gone.stn")));
    ASSERT_TRUE(QFile::remove(TempPath("gone.stn")));
    QAction* newest = nullptr;
    for (QAction* a : frame->findChildren<QAction*>())
        if (a->data().toInt() == cmd::kFileMru1 && a->isVisible() && a->text().contains(QStringLiteral("gone")))
            newest = a;
    ASSERT_NE(newest, nullptr);
    newest->trigger();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(frame->RecentFiles(), QStringList{TempPath("kept.stn")});
    EXPECT_FALSE(newest->isVisible() && newest->text().contains(QStringLiteral("gone")));
}

// After any open the "坐标系" check mark shows the document's axes, and the
// next toggle turns them the other way.
TEST_F(DocumentTest, AxesCheckMarkFollowsTheOpenedDocument) {
    QAction* axes = frame->Action(cmd::kViewAxes);
    Command(cmd::kViewAxes);  // hidden
    ASSERT_TRUE(frame->saveFile(TempPath("hidden.stn")));
    Command(cmd::kViewAxes);  // shown
    ASSERT_TRUE(frame->saveFile(TempPath("shown.stn")));

    ASSERT_TRUE(frame->loadFile(TempPath("hidden.stn")));
    EXPECT_FALSE(axes->isChecked());
    EXPECT_EQ(GetGame().AxesShown(), 0);
    Command(cmd::kViewAxes);
    EXPECT_TRUE(axes->isChecked());
    EXPECT_EQ(GetGame().AxesShown(), 1);

    ASSERT_TRUE(frame->loadFile(TempPath("hidden.stn")));
    ASSERT_TRUE(frame->loadFile(TempPath("shown.stn")));
    EXPECT_TRUE(axes->isChecked());
    EXPECT_EQ(GetGame().AxesShown(), 1);
}

// File→New puts the library's cursor back at the origin; "点" must use the
// origin too, not the last point of the old figure.
TEST_F(DocumentTest, PointAfterNewIsAtTheOrigin) {
    QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(100, 80));
    frame->newFile();
    Command(cmd::kConstructPoint);
    const auto& point = World::Get().scene.currentPoint;
    ASSERT_TRUE(point);
    const Point3D at = point->Position();
    EXPECT_EQ(at.x, 0.0f);
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.z, 0.0f);
}

// The events of a real double-click: press, release, double-click, release.
// The selection is what the first click made of it.
TEST_F(DocumentTest, DoubleClickLeavesTheSelectionAsTheFirstClickLeftIt) {
    PointAt({200, 150});
    Command(cmd::kEditClearSelection);
    ASSERT_TRUE(World::Get().scene.selectedPoints.empty());
    CStereonView* view = frame->View();
    const QPointF at(200, 150);
    const QPointF global = view->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    EXPECT_EQ(World::Get().scene.selectedPoints.size(), 1u);
}

// Runs `inspect` on the modal dialog that `open` shows, which it must close.
template <typename Dialog>
void WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& inspect) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        inspect(*dialog);
    });
    open();
    EXPECT_TRUE(seen);
}

TEST_F(DocumentTest, SavePromptButtonsReadQtsChineseTexts) {
    PointAt({200, 150});
    std::vector<std::string> texts;
    WithModal<QMessageBox>([&] { EXPECT_FALSE(frame->maybeSave()); },
                           [&](QMessageBox& box) {
                               for (QAbstractButton* b : box.buttons()) texts.push_back(b->text().toStdString());
                               box.button(QMessageBox::Cancel)->click();
                           });
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"取消", "否(&N)", "是(&Y)"}));
}

TEST_F(DocumentTest, SaveAsProposesUntitledStn) {
    WithModal<QFileDialog>([&] { EXPECT_FALSE(frame->saveAs()); },
                           [&](QFileDialog& dialog) {
                               ASSERT_FALSE(dialog.selectedFiles().isEmpty());
                               EXPECT_EQ(QFileInfo(dialog.selectedFiles().constFirst()).fileName(),
                                         QStringLiteral("无标题.stn"));
                               dialog.reject();
                           });
}

// A message shown before the window (a document opened from the command
// line) replaces "就绪" instead of being drawn over it, and "就绪" is back
// once it goes.
TEST_F(DocumentTest, StatusBarShowsOneMessageAtATime) {
    const QString path = TempPath("start.stn");
    ASSERT_TRUE(frame->saveFile(path));
    CMainFrame starting;
    starting.View()->SetRendererFactory([](void*) { return nullptr; });
    ASSERT_TRUE(starting.loadFile(path));
    starting.show();
    auto* ready = starting.statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(starting.statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(ready->isVisible());
    starting.statusBar()->clearMessage();
    EXPECT_TRUE(ready->isVisible());
}

}  // namespace
