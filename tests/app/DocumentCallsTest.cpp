// SPDX-License-Identifier: GPL-3.0-or-later
// How the document drives the library's SaveFile and LoadFile, seen on the
// recording stand-in: one library call each, and the document's path and
// modified flag change only when the library reports success.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CStereonDoc.h"
#include "FakeGameApi.h"
#include "GameApi.h"

namespace {

using Calls = std::vector<std::string>;

class DocumentCalls : public ::testing::Test {
protected:
    void SetUp() override { FakeGameCalls().clear(); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Writes a file of the test folder and returns its path.
    QString WriteFile(const char* name, const char* contents) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(contents);
        return file.fileName();
    }
    QTemporaryDir dir;
    CStereonDoc doc;
};

TEST_F(DocumentCalls, FailedOpenKeepsPathAndFlag) {
    const QString bad = WriteFile("bad.stn", "garbage\n");
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnOpenDocument(bad));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.PathName().isEmpty());
}

TEST_F(DocumentCalls, SuccessfulOpenKeepsTheLoadedFigure) {
    const QString good = WriteFile("good.stn", "figure\n");
    EXPECT_TRUE(doc.OnOpenDocument(good));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_EQ(doc.PathName(), good);
}

TEST_F(DocumentCalls, SaveGoesToTheLibraryOnceAndClearsTheFlag) {
    const QString path = WriteFile("doc.stn", "old contents\n");
    QFile old(path);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(FakeGameCalls(), Calls{"SaveFile(document,0)"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("figure\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.stn"});
    EXPECT_FALSE(doc.IsModified());
}

// The modified rule on snapshots: each row starts from a saved figure
// "saved", puts the document in a state, runs one command that leaves the
// figure as `after`, and names the flag it must leave.
struct ModifiedRow {
    const char* name;
    bool modifiedBefore;  // the document was already modified
    const char* current;  // the figure when the command starts
    const char* after;    // the figure the command leaves
    bool modifiedAfter;
};

void PrintTo(const ModifiedRow& row, std::ostream* os) { *os << row.name; }

class ModifiedRule : public DocumentCalls, public ::testing::WithParamInterface<ModifiedRow> {};

TEST_P(ModifiedRule, FlagFollowsWhatTheCommandChanged) {
    const ModifiedRow& row = GetParam();
    FakeFigureBytes() = "saved";
    doc.TakeSavedSnapshot();
    doc.SetModifiedFlag(row.modifiedBefore);
    FakeFigureBytes() = row.current;
    int changes = 0;
    QObject::connect(&doc, &CStereonDoc::figureChanged,
                     [&](const std::string&, const std::string& before, const std::string& after) {
                         EXPECT_EQ(before, row.current);
                         EXPECT_EQ(after, row.after);
                         ++changes;
                     });
    doc.RunFigureCommand([&] { FakeFigureBytes() = row.after; });
    EXPECT_EQ(doc.IsModified(), row.modifiedAfter);
    EXPECT_EQ(changes, std::string(row.current) == row.after ? 0 : 1);
}

const ModifiedRow kModifiedRows[] = {
    {"ChangeMarksModified", false, "saved", "changed", true},
    {"NoChangeStaysClean", false, "saved", "saved", false},
    {"NoChangeStaysModified", true, "changed", "changed", true},
    {"BackToTheSavedFigureIsClean", true, "changed", "saved", false},
    // A running motion moved points since the save: a command that changes
    // nothing leaves the document clean, and the moved figure counts as saved.
    {"AnimationDriftIsNotAChange", false, "moved", "moved", false},
    {"ChangeAfterDriftMarksModified", false, "moved", "moved+point", true},
};

INSTANTIATE_TEST_SUITE_P(Documents, ModifiedRule, ::testing::ValuesIn(kModifiedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Two commands in a row: the second takes the first one's "after" as its
// "before" unless something may have changed the figure in between.
struct ReuseRow {
    const char* name;
    void (*between)();
    int snapshots;  // SaveToBuffer calls of the second command
};

void PrintTo(const ReuseRow& row, std::ostream* os) { *os << row.name; }

class SnapshotReuse : public DocumentCalls, public ::testing::WithParamInterface<ReuseRow> {};

TEST_P(SnapshotReuse, SecondCommandSnapshotsOnlyWhatItMustRetake) {
    const ReuseRow& row = GetParam();
    FakeFigureBytes() = "saved";
    doc.TakeSavedSnapshot();
    doc.RunFigureCommand([] { FakeFigureBytes() = "first"; });
    row.between();
    const std::string current = FakeFigureBytes();
    std::string seenBefore;
    QObject::connect(&doc, &CStereonDoc::figureChanged,
                     [&](const std::string&, const std::string& before, const std::string&) { seenBefore = before; });
    const int snapshots = FakeSnapshotCount();
    doc.RunFigureCommand([] { FakeFigureBytes() = "second"; });
    EXPECT_EQ(FakeSnapshotCount() - snapshots, row.snapshots);
    EXPECT_EQ(seenBefore, current);
    EXPECT_TRUE(doc.IsModified());
}

const ReuseRow kReuseRows[] = {
    {"NothingBetween", [] {}, 1},
    {"ALibraryCallBetween", [] { GetGame().SetView(10, 20, 0); }, 2},
    {"FigureMovedBetween", [] { FakeFigureBytes() = "moved"; }, 2},
};

INSTANTIATE_TEST_SUITE_P(Documents, SnapshotReuse, ::testing::ValuesIn(kReuseRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentCalls, UndoBackToTheSavedFigureClearsTheFlag) {
    FakeGameCalls().clear();
    FakeFigureBytes() = "saved";
    doc.TakeSavedSnapshot();
    doc.RunFigureCommand([] { FakeFigureBytes() = "changed"; });
    ASSERT_TRUE(doc.IsModified());
    FakeFigureBytes() = "saved";  // what an undo puts back
    doc.CompareWithSaved();
    EXPECT_FALSE(doc.IsModified());
    FakeFigureBytes() = "other";
    doc.CompareWithSaved();
    EXPECT_TRUE(doc.IsModified());
}

}  // namespace
