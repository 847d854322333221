// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a figure through the real program classes on the real library:
// point names, the point dialog, exact points, the cursor grid, and undo
// and redo over whole-figure snapshots.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QTest>

#include "AppFixture.h"
#include "CStereonView.h"
#include "ViewMath.h"
#include "CEditCommands.h"
#include "CStereonDoc.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameApi.h"

namespace {

class EditingTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The dialogs answer from these fields instead of a window.
        frame->Edit().askPoint = [this](const QString&, PointFields& fields, const CPointDialog::Check&) {
            shown = fields;
            if (!answer) return false;
            fields = *answer;
            return true;
        };
        frame->Edit().askRatio = [this](double& ratio) {
            shownRatio = ratio;
            ratio = nextRatio;
            return true;
        };
        frame->Edit().askColour = [](int& colour) {
            colour = 0x00AA00;
            return true;
        };
    }
    std::string Bytes() {
        std::string bytes;
        GetGame().SaveToBuffer(bytes);
        return bytes;
    }
    // The names drawn, each once, in drawing order (a selected point is
    // drawn more than once per frame).
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const PixraCall& t : RecordingPixra::Only(Frame(), PixraCall::kText))
            if (std::find(names.begin(), names.end(), t.text) == names.end()) names.push_back(t.text);
        return names;
    }
    // The current point as the properties dialog would show it.
    PointFields Current() {
        PointFields f;
        float x = 0, y = 0, z = 0;
        std::string name;
        f.hasCoordinates = GetGame().CurrentPoint(x, y, z, name) == 1;
        f.name = QString::fromStdString(name);
        f.x = x;
        f.y = y;
        f.z = z;
        return f;
    }
    void Typed(const char* name, double x = 0, double y = 0, double z = 0) {
        answer = PointFields{QString::fromUtf8(name), x, y, z, true};
    }
    // A small triangle ABC chained into AB and BC.
    void Triangle() {
        PointAt({200, 150});
        PointAt({400, 150});
        PointAt({300, 300});
        Command(cmd::kConstructLine);
    }

    std::optional<PointFields> answer;
    PointFields shown;
    double shownRatio = 0.0;
    double nextRatio = 0.5;
};

TEST_F(EditingTest, PointsAreNamedInTurnAndAFreedNameIsGivenAgain) {
    PointAt({200, 150});
    PointAt({400, 150});
    PointAt({300, 300});
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));

    QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(300, 300));  // C off
    QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(200, 150));  // A off
    Command(cmd::kEditDelete);  // B, the one still selected
    PointAt({100, 100});
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "B"}));
}

TEST_F(EditingTest, ConstructedPointsAreNamedToo) {
    Triangle();
    Command(cmd::kEditClearSelection);
    QTest::mouseClick(frame->View(), Qt::LeftButton, {}, QPoint(300, 150));  // the segment AB
    Command(cmd::kConstructPointOnLine);
    EXPECT_DOUBLE_EQ(shownRatio, 0.5);  // the midpoint is offered
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST_F(EditingTest, RenamingToAUsedNameIsRefusedAndChangesNothing) {
    Triangle();
    const std::string before = Bytes();
    Typed("A");  // C is current; A is taken
    Command(cmd::kEditProperties);
    EXPECT_EQ(shown.name, QStringLiteral("C"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("A")));
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C"}));

    answer.reset();  // cancelled: what the dialog shows
    Command(cmd::kEditProperties);
    const PointFields c = Current();
    Typed("C1", shown.x, shown.y, shown.z);  // a free name, the coordinates as shown
    Command(cmd::kEditProperties);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C\u2081"}));
    const PointFields renamed = Current();
    EXPECT_EQ(renamed.x, c.x);  // renaming does not move the point
    EXPECT_EQ(renamed.y, c.y);
    EXPECT_EQ(renamed.z, c.z);
}

TEST_F(EditingTest, CoordinatePointLandsOnTheTypedCoordinates) {
    Typed("P", 1, 2, 3);
    Command(cmd::kConstructCoordinatePoint);
    const QString path = TempPath("exact.stn");
    ASSERT_TRUE(frame->saveFile(path));
    frame->newFile();
    ASSERT_TRUE(frame->loadFile(path));
    const QPoint at = PixelOfModel(1, 2, 3);
    ASSERT_EQ(GetGame().PointAtPixel(at.x(), at.y()), 1);  // as a double-click finds it
    const PointFields p = Current();
    EXPECT_EQ(p.name, QStringLiteral("P"));
    // Stored in view coordinates; back in model units to float precision.
    EXPECT_NEAR(p.x, 1.0, 1e-5);
    EXPECT_NEAR(p.y, 2.0, 1e-5);
    EXPECT_NEAR(p.z, 3.0, 1e-5);
    EXPECT_EQ(QString::number(p.x, 'g', 6), QStringLiteral("1"));
    EXPECT_EQ(QString::number(p.z, 'g', 6), QStringLiteral("3"));
}

TEST_F(EditingTest, ClickedPointsLandOnTheGridWhileSnappingIsOn) {
    ASSERT_TRUE(frame->Action(cmd::kSnapToGrid)->isChecked());
    for (QPoint click : {QPoint(213, 157), QPoint(377, 241), QPoint(301, 333)}) {
        PointAt(click);
        const PointFields p = Current();
        for (double v : {p.x, p.y, p.z})
            EXPECT_NEAR(v * 10, std::round(v * 10), 1e-3) << v << " at " << click.x() << "," << click.y();
    }
}

// Every command that changes what is saved, each undone and redone.
struct UndoRow {
    const char* name;
    int id;
};

class UndoTable : public EditingTest, public ::testing::WithParamInterface<UndoRow> {};

TEST_P(UndoTable, UndoGivesTheBytesBeforeAndRedoTheBytesAfter) {
    Triangle();
    Command(cmd::kEditSelectAll);  // A, B, C, AB and BC: input for every command
    Typed("Q", 0.5, 0.5, 0.5);
    const std::string before = Bytes();
    Command(GetParam().id);
    const std::string after = Bytes();
    ASSERT_NE(before, after) << "the command changed nothing";
    Command(cmd::kEditUndo);
    EXPECT_EQ(Bytes(), before);
    Command(cmd::kEditRedo);
    EXPECT_EQ(Bytes(), after);
}

const UndoRow kUndoRows[] = {
    {"Point", cmd::kConstructPoint},          {"CoordinatePoint", cmd::kConstructCoordinatePoint},
    {"Segment", cmd::kConstructLine},         {"Face", cmd::kConstructFace},
    {"PointOnLine", cmd::kConstructPointOnLine}, {"Centroid", ConstructionCommand(kWeightedCentre)},
    {"Delete", cmd::kEditDelete},             {"Rename", cmd::kEditProperties},
    {"Colour", cmd::kEditColour},             {"Hide", cmd::kViewHide},
    {"Move", cmd::kViewMove},                 {"Rotate", cmd::kViewRotate},
    {"RotateButton", cmd::kViewRotateButton}, {"HideButton", cmd::kViewHideButton},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoTable, ::testing::ValuesIn(kUndoRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A click between two commands is not a step of its own: undoing a
// command gives the figure as it was when the command began.
TEST_F(EditingTest, HundredStepsBackAndForthEndWhereTheyStarted) {
    std::vector<std::string> before, after;
    for (int i = 0; i < 100; ++i) {
        const QPoint at(100 + 4 * i, 100 + (i % 7) * 30);
        QTest::mouseClick(frame->View(), Qt::LeftButton, {}, at);
        before.push_back(Bytes());
        Command(cmd::kConstructPoint);
        after.push_back(Bytes());
    }
    for (int i = 99; i >= 0; --i) {
        Command(cmd::kEditUndo);
        ASSERT_EQ(Bytes(), before[i]) << "undo of step " << i;
    }
    Command(cmd::kEditUndo);  // nothing left to undo
    EXPECT_EQ(Bytes(), before.front());
    for (int i = 0; i < 100; ++i) Command(cmd::kEditRedo);
    EXPECT_EQ(Bytes(), after.back());
}

// Steps kept as the engine's records around steps kept as snapshots (a
// colour, a deletion): undone to the start and redone to the end, every
// figure on the way is the one the step left, and again after undoing back
// over a deletion, turning the view and redoing (the records after a
// snapshot step are found again in the figure read back).
TEST_F(EditingTest, RecordsAndSnapshotsUndoAndRedoThroughEachOther) {
    // Each step's figure before it (a click or 全选 first is no step of its
    // own, so the undo comes back to the figure after it) and after it.
    std::vector<std::string> before, after;
    const auto step = [&](const std::function<void()>& prepare, int command) {
        prepare();
        before.push_back(Bytes());
        Command(command);
        after.push_back(Bytes());
    };
    const auto click = [&](QPoint at) { return [this, at] { QTest::mouseClick(frame->View(), Qt::LeftButton, {}, at); }; };
    const auto selectAll = [&] { Command(cmd::kEditSelectAll); };
    step(click({120, 140}), cmd::kConstructPoint);
    step(click({260, 150}), cmd::kConstructPoint);
    step(selectAll, cmd::kConstructLine);
    step(selectAll, cmd::kEditColour);
    step(click({200, 260}), cmd::kConstructPoint);
    step(click({320, 240}), cmd::kConstructPoint);
    step(selectAll, cmd::kEditDelete);
    step(click({150, 300}), cmd::kConstructPoint);
    step(click({350, 320}), cmd::kConstructPoint);
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = before.size(); i-- > 0;) {
            Command(cmd::kEditUndo);
            ASSERT_EQ(Bytes(), before[i]) << "round " << round << ", undo of step " << i;
        }
        for (std::size_t i = 0; i < after.size(); ++i) {
            Command(cmd::kEditRedo);
            ASSERT_EQ(Bytes(), after[i]) << "round " << round << ", redo of step " << i;
        }
    }
    // Back over the deletion, a turn of the view, and forward again: the
    // figure is the one the steps leave, in the turned view.
    for (int i = 0; i < 4; ++i) Command(cmd::kEditUndo);
    QTest::keyClick(frame->View(), Qt::Key_Left);
    for (int i = 0; i < 4; ++i) Command(cmd::kEditRedo);
    const std::string turned = Bytes();
    State state{};
    ASSERT_EQ(GetGame().LoadFromBuffer(after.back(), state), 1);
    QTest::keyClick(frame->View(), Qt::Key_Left);
    EXPECT_EQ(Bytes(), turned);
}

// Undo restores the figure and keeps the view exactly: a zoom about a point
// leaves the origin between pixels, and the whole pixels of the view's state
// would put the figure up to a pixel off.
TEST_F(EditingTest, UndoAndRedoKeepAnOriginBetweenPixels) {
    Triangle();
    PointAt({120, 120});
    GetGame().ZoomAbout(333, 217, 137, 137);
    float x = 0, y = 0;
    GetGame().GetOriginExact(x, y);
    ASSERT_NE(x, std::floor(x)) << "the zoom should leave the origin between pixels";
    for (const int command : {cmd::kEditUndo, cmd::kEditRedo}) {
        Command(command);
        float afterX = 0, afterY = 0;
        GetGame().GetOriginExact(afterX, afterY);
        EXPECT_EQ(afterX, x) << command;
        EXPECT_EQ(afterY, y) << command;
    }
}

TEST_F(EditingTest, UndoBackToTheSavedFigureClearsTheModifiedMark) {
    Triangle();
    ASSERT_TRUE(frame->saveFile(TempPath("saved.stn")));
    PointAt({120, 120});
    EXPECT_TRUE(frame->Document()->IsModified());
    Command(cmd::kEditUndo);
    EXPECT_FALSE(frame->Document()->IsModified());
    Command(cmd::kEditRedo);
    EXPECT_TRUE(frame->Document()->IsModified());
}

}  // namespace
