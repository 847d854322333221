// SPDX-License-Identifier: GPL-3.0-or-later
// The modified flag on the real library: a command or a click marks the
// document modified exactly when it changes what SaveFile writes. Each row builds a
// figure, saves it (clean), runs one command and compares the flag with
// the bytes SaveFile writes before and after.
#include <functional>
#include <string>

#include <QFile>
#include <QStatusBar>
#include <QTest>

#include "AppFixture.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameApi.h"

namespace {

// Beyond the document's idle delay, for the timer to have fired.
constexpr int kIdleMarginMs = 100;

class ModifiedTest : public AppFixture {
protected:
    QByteArray SavedBytes(const char* name) {
        const QString path = TempPath(name);
        EXPECT_EQ(1, GetGame().SaveFile(QFile::encodeName(path).constData(), 0));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Saves through the document, so the figure on disk is the clean one.
    void SaveClean() {
        ASSERT_TRUE(frame->saveFile(TempPath("clean.stn")));
        ASSERT_FALSE(frame->Document()->IsModified());
    }
};

// The figures the rows start from.
enum class Start { kEmpty, kTwoPoints, kTriangle, kNothingSelected, kHiddenGroup };

struct ModifiedRow {
    const char* name;
    Start start;
    int command;
    bool modified;
};

void PrintTo(const ModifiedRow& row, std::ostream* os) { *os << row.name; }

class ModifiedRule : public ModifiedTest, public ::testing::WithParamInterface<ModifiedRow> {
protected:
    void Build(Start start) {
        if (start == Start::kEmpty) return;
        PointAt({200, 150});
        PointAt({400, 150});
        if (start == Start::kTwoPoints) return;
        PointAt({300, 300});
        Command(cmd::kConstructLine);  // the two segments, alone selected
        // Three points and two segments, all selected.
        for (const QPoint pixel : {QPoint(200, 150), QPoint(400, 150), QPoint(300, 300)}) Click(pixel);
        if (start == Start::kNothingSelected) Command(cmd::kEditClearSelection);
        if (start == Start::kHiddenGroup) Command(cmd::kViewHide);
    }
};

TEST_P(ModifiedRule, FlagSaysWhetherSaveFileWouldWriteSomethingElse) {
    const ModifiedRow& row = GetParam();
    Build(row.start);
    SaveClean();
    const QByteArray before = SavedBytes("before.stn");
    Command(row.command);
    const QByteArray after = SavedBytes("after.stn");
    EXPECT_EQ(frame->Document()->IsModified(), row.modified);
    EXPECT_EQ(frame->Document()->IsModified(), before != after);
    EXPECT_EQ(frame->isWindowModified(), row.modified) << "the title's *";
}

const ModifiedRow kModifiedRows[] = {
    {"Point", Start::kEmpty, cmd::kConstructPoint, true},
    {"SegmentOnTwoPoints", Start::kTwoPoints, cmd::kConstructLine, true},
    {"SegmentWithNothingSelected", Start::kNothingSelected, cmd::kConstructLine, false},
    {"FaceOnTheTriangle", Start::kTriangle, cmd::kConstructFace, true},
    {"DeleteTheSelection", Start::kTriangle, cmd::kEditDelete, true},
    {"DeleteWithNothingSelected", Start::kNothingSelected, cmd::kEditDelete, false},
    {"ClearTheSelection", Start::kTriangle, cmd::kEditClearSelection, true},
    {"ClearWithNothingSelected", Start::kNothingSelected, cmd::kEditClearSelection, false},
    {"SelectAll", Start::kNothingSelected, cmd::kEditSelectAll, true},
    {"Hide", Start::kTriangle, cmd::kViewHide, true},
    {"HideWithNothingSelected", Start::kNothingSelected, cmd::kViewHide, false},
    {"Show", Start::kHiddenGroup, cmd::kViewShow, true},
    {"ShowAll", Start::kHiddenGroup, cmd::kViewShowAll, true},
    {"ShowAllWithNothingHidden", Start::kNothingSelected, cmd::kViewShowAll, false},
    {"HideButton", Start::kTriangle, cmd::kViewHideButton, true},
    {"Move", Start::kTriangle, cmd::kViewMove, true},
    {"MoveButton", Start::kTriangle, cmd::kViewMoveButton, true},
    {"StopAllMovesWithNoneRunning", Start::kTriangle, cmd::kViewStopAllMoves, false},
    {"Rotate", Start::kTriangle, cmd::kViewRotate, true},
    {"RotateButton", Start::kTriangle, cmd::kViewRotateButton, true},
    {"StopRotateWithNoneRunning", Start::kTriangle, cmd::kViewStopRotate, false},
    {"Axes", Start::kEmpty, cmd::kViewAxes, true},
    {"DrawPoint", Start::kEmpty, cmd::kDrawPoint, false},
};

INSTANTIATE_TEST_SUITE_P(Commands, ModifiedRule, ::testing::ValuesIn(kModifiedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What a running motion moves between commands is not a change: the
// document saved while it runs stays clean as frames go by, and a command
// that changes nothing leaves it clean. Stopping the motion is a change.
TEST_F(ModifiedTest, RunningMotionMovesPointsWithoutMarkingTheDocument) {
    PointAt({200, 150});
    PointAt({400, 150});
    Command(cmd::kConstructLine);
    Click({200, 150});  // a point and the segment it moves along
    Command(cmd::kViewMove);
    Command(cmd::kEditClearSelection);
    Frame();
    SaveClean();
    const QByteArray saved = SavedBytes("saved.stn");
    Frame();
    Frame();
    ASSERT_NE(SavedBytes("moved.stn"), saved) << "the motion moves a saved position";
    EXPECT_FALSE(frame->Document()->IsModified());
    Command(cmd::kEditDelete);  // nothing is selected: changes nothing
    EXPECT_FALSE(frame->Document()->IsModified());
    Command(cmd::kViewStopAllMoves);
    EXPECT_TRUE(frame->Document()->IsModified());
}

// A left click runs through the same rule: picking stores the selection,
// and a click on an on-screen button hides or shows its shapes.
TEST_F(ModifiedTest, ClicksMarkTheDocumentWhenTheyChangeWhatIsSaved) {
    PointAt({200, 150});
    PointAt({400, 150});
    Command(cmd::kConstructLine);
    Command(cmd::kViewHideButton);  // the first button sits at the top left
    struct Click {
        const char* what;
        QPoint at;
        bool modified;
    };
    const Click clicks[] = {
        {"empty space, nothing selected", {550, 380}, false},
        {"a point, which it selects", {200, 150}, true},
        {"the hide button", {20, 15}, true},
    };
    for (const Click& click : clicks) {
        SaveClean();
        const QByteArray before = SavedBytes("before.stn");
        QTest::mouseClick(frame->View(), Qt::LeftButton, {}, click.at);
        const QByteArray after = SavedBytes("after.stn");
        EXPECT_EQ(frame->Document()->IsModified(), click.modified) << click.what;
        EXPECT_EQ(before != after, click.modified) << click.what;
    }
}

// A command that builds from the selection says so in the status bar when
// the selection did not fit and it built nothing.
struct HintRow {
    const char* name;
    bool segment;  // two points and their segment are selected first
    int command;
    bool hint;
};

void PrintTo(const HintRow& row, std::ostream* os) { *os << row.name; }

class UnchangedHint : public ModifiedTest, public ::testing::WithParamInterface<HintRow> {};

TEST_P(UnchangedHint, ShownOnlyWhenNothingWasBuilt) {
    const HintRow& row = GetParam();
    if (row.segment) {
        PointAt({200, 150});
        PointAt({400, 150});
        Command(cmd::kConstructLine);
        Click({200, 150});
    }
    frame->statusBar()->clearMessage();
    Command(row.command);
    EXPECT_EQ(frame->statusBar()->currentMessage().startsWith(QString::fromUtf8("没有作出")), row.hint);
}

const HintRow kHintRows[] = {
    {"FootOfNothing", false, cmd::kConstructFoot, true},
    {"SectionOfNothing", false, cmd::kConstructSection, true},
    {"SectionWithoutASolid", true, cmd::kConstructSection, true},
    {"FootOnASegment", true, cmd::kConstructFoot, false},
    {"SegmentOfNothing", false, cmd::kConstructLine, true},
    {"FaceOnTwoPoints", true, cmd::kConstructFace, true},
    {"CentreOfTwoPoints", true, ConstructionCommand(kWeightedCentre), false},
};

INSTANTIATE_TEST_SUITE_P(Commands, UnchangedHint, ::testing::ValuesIn(kHintRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The document keeps the snapshot after a command for the next one, and
// takes one while idle after a click; along a session of commands, clicks,
// idle spells, view turns, a running motion and an undo, every undo step it
// reports starts from the bytes the figure really had.
TEST_F(ModifiedTest, KeptSnapshotsAreTheFigureAsItIs) {
    std::string expected;
    const char* current = "";
    int reported = 0;
    QObject::connect(frame->Document(), &CStereonDoc::figureChanged,
                     [&](const std::string&, const std::string& before, const std::string&) {
                         EXPECT_EQ(before, expected) << "change " << reported << " (" << current << ")";
                         ++reported;
                     });
    // Steps that only add shapes are the engine's records, with no bytes.
    int recorded = 0;
    QObject::connect(frame->Document(), &CStereonDoc::figureStepped,
                     [&](const std::string&, const std::shared_ptr<FigureStep>& step, unsigned long long,
                         unsigned long long) {
                         EXPECT_TRUE(step) << "change " << reported + recorded << " (" << current << ")";
                         ++recorded;
                     });
    QWidget* view = frame->View();
    const auto click = [view](QPoint at) { QTest::mouseClick(view, Qt::LeftButton, {}, at); };
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    const auto idle = [] { QTest::qWait(CStereonDoc::kIdleSnapshotMs + kIdleMarginMs); };
    const Step steps[] = {
        {"click", [&] { click({200, 150}); }},
        {"idle", idle},
        {"point", [&] { Command(cmd::kConstructPoint); }},
        {"click", [&] { click({400, 150}); }},
        {"idle", idle},
        {"turn the view", [&] { QTest::keyClick(view, Qt::Key_Left); }},
        {"point", [&] { Command(cmd::kConstructPoint); }},
        {"segment", [&] { Command(cmd::kConstructLine); }},
        {"save", [&] { SaveClean(); }},
        {"turn the view", [&] { QTest::keyClick(view, Qt::Key_Right); }},
        {"clear the selection", [&] { Command(cmd::kEditClearSelection); }},
        {"select all", [&] { Command(cmd::kEditSelectAll); }},
        {"idle", idle},
        {"move", [&] { Command(cmd::kViewMove); }},
        {"frames", [&] {
             Frame();
             Frame();
         }},
        {"delete", [&] { Command(cmd::kEditDelete); }},
        {"stop", [&] { Command(cmd::kViewStopAllMoves); }},
        {"undo", [&] { Command(cmd::kEditUndo); }},
        {"idle", idle},
        {"clear the selection", [&] { Command(cmd::kEditClearSelection); }},
        {"zoom", [&] { QTest::keyClick(view, Qt::Key_Plus); }},
        {"select all", [&] { Command(cmd::kEditSelectAll); }},
    };
    for (const Step& step : steps) {
        current = step.what;
        ASSERT_EQ(GetGame().SaveToBuffer(expected), 1);
        step.run();
    }
    // Only the commands that changed the figure are steps: two points and
    // the segment (records), the motion and the delete (which takes the
    // motion with it, so stopping changes nothing).
    EXPECT_EQ(recorded, 3);
    EXPECT_EQ(reported, 2);
}

}  // namespace
