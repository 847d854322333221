// SPDX-License-Identifier: GPL-3.0-or-later
// Which commands are undo steps: only those that change the figure. A
// click that selects, 全选, 全清 and the view are not; the 编辑 menu names
// the step it would take back, with the points of what was built.
#include <string>

#include <QAction>
#include <QTest>

#include "AppFixture.h"
#include "CEditCommands.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameApi.h"

namespace {

// Runs one command or click per table row against the same three-point figure and compares the
// name of the latest undo step before and after. A row with a null step must leave that name as it
// was; the others must show their name in the undo item, then move it to the redo item after a
// single undo. The rows are captureless lambdas that drive the fixture through its public Click,
// Run and Key, which is why the class is declared ahead of the row type.
class UndoSteps;

struct StepRow {
    const char* name;
    void (*act)(UndoSteps& f);  // on points A (200,150), B (400,150), C (300,300), nothing selected
    const char* step;            // the undo item's step name; null: not a step
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in failure
// messages rather than its raw bytes.
void PrintTo(const StepRow& row, std::ostream* os) { *os << row.name; }

class UndoSteps : public AppFixture, public ::testing::WithParamInterface<StepRow> {
public:
    void Click(QPoint at) { QTest::mouseClick(frame->View(), Qt::LeftButton, {}, at); }
    void Run(int id) { Command(id); }
    void Key(Qt::Key key) { QTest::keyClick(frame->View(), key); }
};

TEST_P(UndoSteps, OnlyChangesOfTheFigureAreStepsAndTheyAreNamed) {
    const StepRow& row = GetParam();
    PointAt({200, 150});
    PointAt({400, 150});
    PointAt({300, 300});
    // Placed points stay selected, so the selection is dropped here to give each row the same
    // start.
    Command(cmd::kEditClearSelection);
    const std::string previous = frame->Edit().UndoName();
    ASSERT_EQ(previous, "点 C");
    row.act(*this);
    const std::string now = frame->Edit().UndoName();
    if (!row.step) {
        EXPECT_EQ(now, previous) << "a step was recorded";
        return;
    }
    EXPECT_EQ(now, row.step);
    EXPECT_EQ(frame->Action(cmd::kEditUndo)->text(), QString::fromUtf8("撤消 %1(&U)").arg(QString::fromUtf8(row.step)));
    Command(cmd::kEditUndo);
    EXPECT_EQ(frame->Edit().UndoName(), previous) << "one undo takes the whole step back";
    EXPECT_EQ(frame->Action(cmd::kEditRedo)->text(), QString::fromUtf8("重做 %1(&R)").arg(QString::fromUtf8(row.step)));
}

const StepRow kStepRows[] = {
    {"ClickSelectingAPoint", [](UndoSteps& f) { f.Click({200, 150}); }, nullptr},
    {"ClickOnEmptySpace", [](UndoSteps& f) { f.Click({600, 420}); }, nullptr},
    {"SelectAll", [](UndoSteps& f) { f.Run(cmd::kEditSelectAll); }, nullptr},
    {"ClearSelection", [](UndoSteps& f) {
         // Without this the clear would have no selection to act on.
         f.Run(cmd::kEditSelectAll);
         f.Run(cmd::kEditClearSelection);
     }, nullptr},
    {"TurnTheView", [](UndoSteps& f) { f.Key(Qt::Key_Right); }, nullptr},
    {"SegmentWithNothingSelected", [](UndoSteps& f) { f.Run(cmd::kConstructLine); }, nullptr},
    {"Segment", [](UndoSteps& f) {
         // Clicks add up: A and then C are selected, and the segment takes both letters.
         f.Click({200, 150});
         f.Click({300, 300});
         f.Run(cmd::kConstructLine);
     }, "线段 AC"},
    {"Face", [](UndoSteps& f) {
         f.Run(cmd::kEditSelectAll);
         f.Run(cmd::kConstructFace);
     }, "面 ABC"},
    {"Centroid", [](UndoSteps& f) {
         f.Run(cmd::kEditSelectAll);
         // D is the next letter after A, B and C.
         f.Run(ConstructionCommand(kWeightedCentre));
     }, "重心 D"},
    {"Delete", [](UndoSteps& f) {
         f.Click({400, 150});
         f.Run(cmd::kEditDelete);
     }, "删除"},
    {"Hide", [](UndoSteps& f) {
         f.Run(cmd::kEditSelectAll);
         f.Run(cmd::kViewHide);
     }, "隐藏"},
    {"Axes", [](UndoSteps& f) { f.Run(cmd::kViewAxes); }, "坐标系"},
};

INSTANTIATE_TEST_SUITE_P(Commands, UndoSteps, ::testing::ValuesIn(kStepRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
