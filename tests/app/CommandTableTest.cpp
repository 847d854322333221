// SPDX-License-Identifier: GPL-3.0-or-later
// The geometry commands, checked against a recording stand-in of the game
// library: which facade call each menu item makes, and whether it runs
// between two snapshots of the document (which decide the modified flag;
// DocumentTest checks the flag against the real library's bytes).
#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>
#include <QTest>

#include "CEditCommands.h"
#include "CMainFrame.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "FakeGameApi.h"
#include "support/NullPixra.h"

namespace {

using Calls = std::vector<std::string>;

class CommandFixture : public ::testing::Test {
protected:
    void SetUp() override {
        frame.View()->SetRendererFactory([](void*) { return nullptr; });
        // The dialogs answer at once: the offered ratio, a colour, a point.
        frame.Edit().askRatio = [](double&) { return true; };
        frame.Edit().askColour = [](int& colour) {
            colour = 0x0000FF;
            return true;
        };
        frame.Edit().askPoint = [](const QString&, PointFields& fields, const CPointDialog::Check&) {
            fields.x = 1;
            fields.y = 2;
            fields.z = 3;
            return true;
        };
        FakeGameCalls().clear();
    }
    // Triggers the menu action of a command and returns the calls it made.
    Calls Trigger(int id) {
        FakeGameCalls().clear();
        QAction* action = frame.Action(id);
        EXPECT_NE(action, nullptr) << id;
        if (action) action->trigger();
        return FakeGameCalls();
    }
    CMainFrame frame;
};

struct CommandRow {
    const char* name;
    int id;
    const char* call;
    Effect effect;
};

void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }

class CommandTable : public CommandFixture, public ::testing::WithParamInterface<CommandRow> {};

// A command that may change the figure names the points it built and
// takes the snapshot its undo step would start from; the stand-in's figure
// never changes, so no snapshot after it is taken and nothing is modified.
// A selecting command takes no snapshot at all.
TEST_P(CommandTable, CallsItsFacadeMethodWithTheSnapshotsItsEffectNeeds) {
    const CommandRow& row = GetParam();
    const int snapshots = FakeSnapshotCount();
    const bool may = row.effect == Effect::kMayChangeFigure;
    const Calls expected = may ? Calls{row.call, "NameUnnamedPoints()"} : Calls{row.call};
    EXPECT_EQ(Trigger(row.id), expected);
    EXPECT_EQ(FakeSnapshotCount() - snapshots, may ? 1 : 0);
    EXPECT_FALSE(frame.Document()->IsModified());
    EXPECT_EQ(FindCommand(row.id)->effect, row.effect);
}

constexpr Effect kMay = Effect::kMayChangeFigure;
constexpr Effect kKeeps = Effect::kKeepsFigure;
constexpr Effect kSelects = Effect::kSelects;

const CommandRow kCommandRows[] = {
    {"Point", cmd::kConstructPoint, "CreatePN(0,0,0,A)", kMay},
    {"Segment", cmd::kConstructLine, "ConstructLine()", kMay},
    {"Face", cmd::kConstructFace, "ConstructFace()", kMay},
    {"Polyhedron", cmd::kConstructPolyhedron, "CreatePolyhedron()", kMay},
    {"PointOnLine", cmd::kConstructPointOnLine, "ConstructPointOnSegment(0.5)", kMay},
    {"CoordinatePoint", cmd::kConstructCoordinatePoint, "CreatePN(1,2,3,A)", kMay},
    {"Colour", cmd::kEditColour, "SetColor(255)", kMay},
    {"SnapToGrid", cmd::kSnapToGrid, "SetSnapStep(0)", kKeeps},
    {"PointPlusVectors", ConstructionCommand(kPointPlusVectors), "ConstructPoint(3)", kMay},
    {"Centroid", ConstructionCommand(kWeightedCentre), "ConstructPoint(5)", kMay},
    {"LineFace", ConstructionCommand(kLineFaceIntersection), "ConstructPoint(6)", kMay},
    {"LineLine", ConstructionCommand(kLineLineIntersection), "ConstructPoint(7)", kMay},
    {"Foot", cmd::kConstructFoot, "ConstructFoot()", kMay},
    {"Section", cmd::kConstructSection, "ConstructSection()", kMay},
    {"StraightLine", cmd::kConstructStraightLine, "ConstructStraightLine(0)", kMay},
    {"Ray", cmd::kConstructRay, "ConstructStraightLine(1)", kMay},
    {"Plane", cmd::kConstructPlane, "ConstructPlane()", kMay},
    {"ParallelLine", cmd::kConstructParallelLine, "ConstructIncidence(1)", kMay},
    {"Perpendicular", cmd::kConstructPerpendicular, "ConstructIncidence(2)", kMay},
    {"ParallelPlane", cmd::kConstructParallelPlane, "ConstructIncidence(3)", kMay},
    {"PerpendicularPlane", cmd::kConstructPerpendicularPlane, "ConstructIncidence(4)", kMay},
    {"CommonPerpendicular", cmd::kConstructCommonPerpendicular, "ConstructIncidence(5)", kMay},
    {"PlanesMeet", cmd::kConstructPlanesMeet, "ConstructIncidence(6)", kMay},
    {"Unfold", cmd::kConstructUnfold, "UnfoldSelection()", kMay},
    {"CircleThrough", cmd::kConstructCircleThrough, "ConstructRoundThrough(1)", kMay},
    {"SphereThrough", cmd::kConstructSphereThrough, "ConstructRoundThrough(2)", kMay},
    {"Insphere", cmd::kConstructInsphere, "ConstructRoundThrough(3)", kMay},
    {"ReflectInPoint", cmd::kConstructReflectPoint, "ConstructImage(1,0)", kMay},
    {"ReflectInLine", cmd::kConstructReflectLine, "ConstructImage(2,0)", kMay},
    {"ReflectInPlane", cmd::kConstructReflectPlane, "ConstructImage(3,0)", kMay},
    {"Translate", cmd::kConstructTranslate, "ConstructImage(4,0)", kMay},
    {"OnFace", cmd::kConstructOnFace, "ConstructOnFace(0)", kMay},
    {"Delete", cmd::kEditDelete, "DeleteWithDependants()", kMay},
    {"SelectAll", cmd::kEditSelectAll, "SelectAll()", kSelects},
    {"ClearSelection", cmd::kEditClearSelection, "ClearSelected()", kSelects},
    {"DrawPoint", cmd::kDrawPoint, "HelpLine(1)", kKeeps},
    {"Axes", cmd::kViewAxes, "SetCDTShow(0)", kMay},
    {"Hide", cmd::kViewHide, "Hide(1)", kMay},
    {"Show", cmd::kViewShow, "Hide(2)", kMay},
    {"ShowAll", cmd::kViewShowAll, "Hide(3)", kMay},
    {"HideButton", cmd::kViewHideButton, "Hide(4)", kMay},
    {"Move", cmd::kViewMove, "Move(1)", kMay},
    {"StopMove", cmd::kViewStopMove, "Move(2)", kMay},
    {"StopAllMoves", cmd::kViewStopAllMoves, "Move(3)", kMay},
    {"MoveButton", cmd::kViewMoveButton, "Move(4)", kMay},
    {"Rotate", cmd::kViewRotate, "Rotator(1)", kMay},
    {"StopRotate", cmd::kViewStopRotate, "Rotator(2)", kMay},
    {"StopAllRotations", cmd::kViewStopAllRotations, "Rotator(3)", kMay},
    {"RotateButton", cmd::kViewRotateButton, "Rotator(4)", kMay},
    {"TurnBack", cmd::kViewTurnBack, "TurnBack()", kMay},
};

INSTANTIATE_TEST_SUITE_P(ViewCommands, CommandTable, ::testing::ValuesIn(kCommandRows),
                         [](const auto& info) { return std::string(info.param.name); });

// "转动到…" folds by the angle asked for; a cancelled dialog calls nothing.
TEST_F(CommandFixture, FoldToAsksForTheAngle) {
    frame.askFoldAngle = [](double& degrees) {
        degrees = 109.47;
        return true;
    };
    EXPECT_EQ(Trigger(cmd::kViewFoldTo), (Calls{"FoldBy(109.47)", "NameUnnamedPoints()"}));
    frame.askFoldAngle = [](double&) { return false; };
    EXPECT_EQ(Trigger(cmd::kViewFoldTo), Calls{"NameUnnamedPoints()"});
}

TEST_F(CommandFixture, DeleteKeyDeletes) {
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    FakeGameCalls().clear();
    QTest::keyClick(frame.View(), Qt::Key_Delete);
    EXPECT_EQ(FakeGameCalls(), (Calls{"DeleteWithDependants()", "NameUnnamedPoints()"}));
}

TEST_F(CommandFixture, DrawPointTogglesHelpLineAndItsCheckMarkFollows) {
    QAction* drawPoint = frame.Action(cmd::kDrawPoint);
    ASSERT_TRUE(drawPoint->isCheckable());
    EXPECT_FALSE(drawPoint->isChecked());
    EXPECT_EQ(Trigger(cmd::kDrawPoint), Calls{"HelpLine(1)"});
    EXPECT_TRUE(drawPoint->isChecked());
    EXPECT_EQ(Trigger(cmd::kDrawPoint), Calls{"HelpLine(0)"});
    EXPECT_FALSE(drawPoint->isChecked());
}

TEST_F(CommandFixture, AxesStartShownSoTheFirstToggleHidesThem) {
    QAction* axes = frame.Action(cmd::kViewAxes);
    EXPECT_TRUE(axes->isChecked());
    EXPECT_EQ(Trigger(cmd::kViewAxes), (Calls{"SetCDTShow(0)", "NameUnnamedPoints()"}));
    EXPECT_FALSE(axes->isChecked());
    EXPECT_EQ(Trigger(cmd::kViewAxes), (Calls{"SetCDTShow(1)", "NameUnnamedPoints()"}));
    EXPECT_TRUE(axes->isChecked());
}

// Mouse forwarding: each button message reaches its facade method with the
// client pixel; the button calls (not moves) set the point that "点" uses.
TEST_F(CommandFixture, ButtonMessagesSetThePointThatPointUsesAndMovesDoNot) {
    CStereonView* view = frame.View();
    view->resize(400, 300);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseMove(view, QPoint(30, 40));
    EXPECT_EQ(Trigger(cmd::kConstructPoint), (Calls{"CreatePN(10,20,1,A)", "NameUnnamedPoints()"}));

    FakeGameCalls().clear();
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(11, 21));
    QTest::mousePress(view, Qt::RightButton, {}, QPoint(50, 60));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(52, 62));
    const Calls& mouse = FakeGameCalls();
    EXPECT_EQ(mouse, (Calls{"OnLButtonUp(11,21)", "OnRButtonDown(50,60)", "OnRButtonUp(52,62)"}));
    EXPECT_EQ(Trigger(cmd::kConstructPoint), (Calls{"CreatePN(52,62,5,A)", "NameUnnamedPoints()"}));
}

// The press asks for the program's click order first: point, segment,
// face, solid.
TEST_F(CommandFixture, LeftPressAsksForTheClickOrderAndPassesTheNameA) {
    frame.View()->resize(400, 300);
    QTest::mousePress(frame.View(), Qt::LeftButton, {}, QPoint(7, 8));
    ASSERT_GE(FakeGameCalls().size(), 2u);
    EXPECT_EQ(FakeGameCalls()[0], "SetSelType(5)");
    EXPECT_EQ(FakeGameCalls()[1], "OnLButtonDown(7,8,A)");
    QTest::mouseRelease(frame.View(), Qt::LeftButton, {}, QPoint(7, 8));
}

// One tick, in order: Init once, then viewport (on the renderer),
// SetPixra, Origin at the window centre, Go.
TEST_F(CommandFixture, TickInitialisesOnceThenHandsOverTheRendererAndRendersOneFrame) {
    static NullPixra renderer;  // outlives the frame, which releases it
    CStereonView* view = frame.View();
    view->SetRendererFactory([](void* handle) { return handle ? &renderer : nullptr; });
    view->resize(401, 301);
    view->RenderTick();
    // Init runs on the first tick of the run, which may belong to an
    // earlier test; either way it comes first and only once.
    Calls first = FakeGameCalls();
    if (!first.empty() && first.front() == "Init()") first.erase(first.begin());
    EXPECT_EQ(first, (Calls{"SetPixra(renderer)", "Origin(200,150)", "Go()"}));
    FakeGameCalls().clear();
    view->RenderTick();
    EXPECT_EQ(FakeGameCalls(), (Calls{"SetPixra(renderer)", "Origin(200,150)", "Go()"}));
    EXPECT_EQ(FakeInitCount(), 1);
}

// A still figure: the tick still hands over the renderer and the origin,
// but renders no frame until the library needs one or the window resizes.
TEST_F(CommandFixture, TickSkipsTheFrameWhileTheLibraryNeedsNoneAndTheSizeStays) {
    static NullPixra renderer;
    CStereonView* view = frame.View();
    view->SetRendererFactory([](void* handle) { return handle ? &renderer : nullptr; });
    view->resize(401, 301);
    view->RenderTick();
    FakeNeedsFrame() = 0;
    FakeGameCalls().clear();
    view->RenderTick();
    EXPECT_EQ(FakeGameCalls(), (Calls{"SetPixra(renderer)", "Origin(200,150)"}));
    FakeGameCalls().clear();
    view->resize(421, 301);
    view->RenderTick();
    EXPECT_EQ(FakeGameCalls(), (Calls{"SetPixra(renderer)", "Origin(210,150)", "Go()"}));
    FakeNeedsFrame() = 1;
    FakeGameCalls().clear();
    view->RenderTick();
    EXPECT_EQ(FakeGameCalls(), (Calls{"SetPixra(renderer)", "Origin(210,150)", "Go()"}));
}

TEST_F(CommandFixture, TickWithoutRendererDrawsNothingAndTicksAreSixtyAHertz) {
    frame.View()->resize(200, 100);
    frame.View()->RenderTick();
    for (const std::string& call : FakeGameCalls()) EXPECT_NE(call, "Go()");
    EXPECT_EQ(frame.View()->FrameTimer().interval(), 16);
}

TEST_F(CommandFixture, NewStartsAnEmptyFigureAndKeepsTheViewToggles) {
    Trigger(cmd::kDrawPoint);
    EXPECT_EQ(Trigger(cmd::kFileNew), (Calls{"NewFigure()", "HelpLine(1)", "SetCDTShow(1)"}));
    EXPECT_FALSE(frame.Document()->IsModified());
}

}  // namespace
