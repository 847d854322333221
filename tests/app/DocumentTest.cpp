// Open, save, save-as and New through the document on the real library, and
// what a failed open or save leaves: the figure, the title and the flag.
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "AppFixture.h"
#include "CStereonDoc.h"
#include "CommandIds.h"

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
    if (GetParam().contents) {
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
}

const BadOpen kBadOpens[] = {
    {"MissingFile", nullptr},
    {"NotADocument", [](const QByteArray&) { return QByteArray("hello, not a figure\n"); }},
    // Cut inside the scene: the library has replaced part of it already.
    {"CutShort", [](const QByteArray& doc) { return doc.left(doc.size() * 2 / 3); }},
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
    // Three selected points, each drawn three times a frame, or none.
    EXPECT_EQ(Markers().size(), GetParam().saved ? 9u : 0u);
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

}  // namespace
