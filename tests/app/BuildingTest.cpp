// SPDX-License-Identifier: GPL-3.0-or-later
// Building a figure through the program: what a construction leaves
// selected, clicks that go through the shapes under one spot, naming a
// constructed point in the status bar, and what File→New and the file
// dialogs start from.
#include <set>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include "AppFixture.h"
#include "CEditCommands.h"
#include "CPointNameField.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameApi.h"
#include "ViewMath.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
#include "shapes/Polyhedron.h"
#include "world/World.h"

namespace {

Container& Scene() { return World::Get().scene; }

// Every shape of the scene's kind lists that is selected.
std::set<const Shape*> SelectedShapes() {
    std::set<const Shape*> out;
    Scene().ForEachSelected([&out](Shape& s) { out.insert(&s); });
    return out;
}

std::set<const Shape*> AllShapes() {
    std::set<const Shape*> out;
    for (const auto& s : Scene().allShapes) out.insert(s.get());
    return out;
}

class BuildingTest : public AppFixture {
protected:
    // A tetrahedron's corners A(0,0,0) B(2,0,0) C(0,2,0) D(0,0,2), the
    // segments AB and CD, the face BCD and the solid ABCD; nothing selected.
    void Figure() {
        GameApi& game = GetGame();
        game.CreatePN(0, 0, 0, "A");
        game.CreatePN(2, 0, 0, "B");
        game.ClearSelected();
        game.CreatePN(0, 2, 0, "C");
        game.CreatePN(0, 0, 2, "D");
        Select({0, 1}, {}, {}, {});
        game.ConstructLine();
        Select({2, 3}, {}, {}, {});
        game.ConstructLine();
        Select({1, 2, 3}, {}, {}, {});
        game.ConstructFace();
        Select({0, 1, 2, 3}, {}, {}, {});
        game.CreatePolyhedron();
        game.ClearSelected();
    }
    // Selects shapes of the figure by their places in the kind lists.
    static void Select(std::initializer_list<int> points, std::initializer_list<int> lines,
                       std::initializer_list<int> faces, std::initializer_list<int> solids) {
        Container& c = Scene();
        c.ClearSelected();
        auto pick = [](const auto& kind, auto& selection, std::initializer_list<int> places) {
            for (const int place : places) {
                auto it = kind.begin();
                std::advance(it, place);
                (*it)->SetSelected(1);
                selection.push_back(*it);
            }
        };
        pick(c.points, c.selectedPoints, points);
        pick(c.lines, c.selectedLines, lines);
        pick(c.faces, c.selectedFaces, faces);
        pick(c.polyhedra, c.selectedPolyhedra, solids);
        if (!c.selectedPoints.empty()) c.currentPoint = c.selectedPoints.front();
    }
    CPointNameField& NameField() { return *frame->NameField(); }
    QString CurrentName() {
        float x = 0, y = 0, z = 0;
        std::string name;
        GetGame().CurrentPoint(x, y, z, name);
        return QString::fromStdString(name);
    }
};

// Each construction from the selection leaves exactly what it built
// selected; one that made a point makes it current and offers its name.
struct BuildRow {
    const char* name;
    int command;
    std::initializer_list<int> points, lines, faces, solids;
    bool makesPoint;
};

void PrintTo(const BuildRow& row, std::ostream* os) { *os << row.name; }

class SelectionAfterBuilding : public BuildingTest, public ::testing::WithParamInterface<BuildRow> {};

TEST_P(SelectionAfterBuilding, OnlyTheNewShapesAreSelected) {
    const BuildRow& row = GetParam();
    Figure();
    Select(row.points, row.lines, row.faces, row.solids);
    const std::set<const Shape*> before = AllShapes();
    Command(row.command);
    std::set<const Shape*> added;
    for (const Shape* s : AllShapes())
        if (!before.count(s)) added.insert(s);
    ASSERT_FALSE(added.empty()) << "the selection builds something";
    EXPECT_EQ(SelectedShapes(), added);
    EXPECT_EQ(NameField().isVisible() || !NameField().isHidden(), row.makesPoint);
    if (row.makesPoint) {
        EXPECT_TRUE(added.count(Scene().currentPoint.get()));
        EXPECT_EQ(NameField().Edit()->text(), CurrentName());
    }
}

const BuildRow kBuildRows[] = {
    {"Segments", cmd::kConstructLine, {0, 1, 2}, {}, {}, {}, false},
    {"Face", cmd::kConstructFace, {0, 1, 2}, {}, {}, {}, false},
    {"Solid", cmd::kConstructPolyhedron, {0, 1, 2, 3}, {}, {}, {}, false},
    {"PointOnSegment", cmd::kConstructPointOnLine, {}, {0}, {}, {}, true},
    {"PointPlusVectors", ConstructionCommand(kPointPlusVectors), {2}, {0}, {}, {}, true},
    {"LineFace", ConstructionCommand(kLineFaceIntersection), {}, {0}, {0}, {}, true},
    {"LineLine", ConstructionCommand(kLineLineIntersection), {}, {0, 1}, {}, {}, true},
    {"Centroid", ConstructionCommand(kWeightedCentre), {1, 2, 3}, {}, {}, {}, true},
    {"Circumcentre", ConstructionCommand(kCircumcentre), {1, 2, 3}, {}, {}, {}, true},
    {"Orthocentre", ConstructionCommand(kOrthocentre), {3, 2, 1}, {}, {}, {}, true},
    {"FootOnASegment", cmd::kConstructFoot, {2}, {0}, {}, {}, true},
    {"FootOnAFace", cmd::kConstructFoot, {0}, {}, {0}, {}, true},
    {"Section", cmd::kConstructSection, {1, 2, 3}, {}, {}, {0}, false},
    {"StraightLine", cmd::kConstructStraightLine, {0, 1}, {}, {}, {}, false},
    {"RayAlongASegment", cmd::kConstructRay, {}, {0}, {}, {}, false},
    {"PlaneThroughThreePoints", cmd::kConstructPlane, {0, 1, 2}, {}, {}, {}, false},
    {"ParallelLine", cmd::kConstructParallelLine, {2}, {0}, {}, {}, false},
    {"PerpendicularToAFace", cmd::kConstructPerpendicular, {0}, {}, {0}, {}, false},
    {"PerpendicularToASegment", cmd::kConstructPerpendicular, {2}, {0}, {}, {}, true},
    {"ParallelPlane", cmd::kConstructParallelPlane, {0}, {}, {0}, {}, false},
    {"PerpendicularPlane", cmd::kConstructPerpendicularPlane, {2}, {0}, {}, {}, false},
    {"CommonPerpendicular", cmd::kConstructCommonPerpendicular, {}, {0, 1}, {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Constructions, SelectionAfterBuilding, ::testing::ValuesIn(kBuildRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The 标注 commands mark the selection, which stays selected, each mark one
// undo step; a selection that takes no mark reports it and changes nothing.
TEST_F(BuildingTest, MarksAreBuiltOnTheSelectionAsUndoSteps) {
    Figure();
    Container& c = Scene();
    Select({1, 0, 2}, {}, {}, {});
    const std::set<const Shape*> selected = SelectedShapes();
    Command(cmd::kMarkArcValue);
    ASSERT_EQ(c.marks.size(), 1u);
    EXPECT_EQ(c.marks.back()->count, 1);
    EXPECT_EQ(SelectedShapes(), selected);
    Command(cmd::kMarkRightAngle);
    EXPECT_EQ(c.marks.size(), 2u);
    EXPECT_EQ(frame->Edit().UndoName(), "直角标记");
    Command(cmd::kEditUndo);
    EXPECT_EQ(c.marks.size(), 1u);

    frame->Edit().askTicks = [](int& n) {
        n = 3;
        return true;
    };
    frame->Edit().askMarkText = [](QString& text) {
        text = QString::fromUtf8("图1");
        return true;
    };
    Select({}, {0, 1}, {}, {});
    Command(cmd::kMarkTicks);
    ASSERT_EQ(c.marks.size(), 3u);  // one on each segment
    EXPECT_EQ(c.marks.back()->count, 3);
    Command(cmd::kMarkText);
    ASSERT_EQ(c.marks.size(), 4u);
    EXPECT_EQ(c.marks.back()->Text(), "图1");
    EXPECT_TRUE(errors.isEmpty());

    GetGame().ClearSelected();
    const std::string before = [] {
        std::string out;
        GetGame().SaveToBuffer(out);
        return out;
    }();
    Command(cmd::kMarkTicks);
    Command(cmd::kMarkText);
    Command(cmd::kMarkRightAngle);
    EXPECT_EQ(c.marks.size(), 4u);
    EXPECT_EQ(errors.size(), 2);
    std::string after;
    GetGame().SaveToBuffer(after);
    EXPECT_EQ(after, before);
}

// A free point placed with "点" joins the selection, so points placed in a
// row can be joined at once.
TEST_F(BuildingTest, PlacedPointsJoinTheSelection) {
    PointAt({200, 150});
    PointAt({400, 150});
    PointAt({300, 300});
    EXPECT_EQ(Scene().selectedPoints.size(), 3u);
    EXPECT_TRUE(NameField().isHidden());
    Command(cmd::kConstructFace);
    EXPECT_EQ(SelectedShapes(), std::set<const Shape*>{static_cast<const Shape*>(Scene().faces.front().get())});
}

// The base of a cube lies behind its top: clicks on the middle of the
// picture go through the top, the base and then the cube, and the status
// bar names each.
TEST_F(BuildingTest, ClicksOnOneSpotReachTheCubesBase) {
    frame->View()->askSolid = [](SolidParams& params) {
        params = SolidParams{kSolidPrism, 4, 1, 2, 2, 0, 0, 0, 0};
        return true;
    };
    Command(cmd::kConstructSolid);
    Command(cmd::kEditClearSelection);
    Frame();
    // Inside the base (its centre is at the origin), away from its corners
    // and edges and from the axes.
    const QPoint middle = PixelOfModel(0.3f, 0.2f, 0.0f);
    std::vector<QString> said;
    for (int click = 0; click < 8; ++click) {
        Click(middle);
        said.push_back(frame->statusBar()->currentMessage());
        if (!Scene().HasSelection()) break;
    }
    ASSERT_GE(said.size(), 3u);
    EXPECT_TRUE(said.front().startsWith(QString::fromUtf8("已选中面 "))) << said.front().toStdString();
    EXPECT_TRUE(said.front().contains(QString::fromUtf8("第 1 个"))) << said.front().toStdString();
    const QString solid = said[said.size() - 2];
    EXPECT_TRUE(solid.startsWith(QString::fromUtf8("已选中多面体 ABCDA₁B₁C₁D₁"))) << solid.toStdString();
    EXPECT_TRUE(solid.contains(QString::fromUtf8("取消选择"))) << "the last one says what comes next";
    EXPECT_TRUE(said.back().contains(QString::fromUtf8("没有选中"))) << said.back().toStdString();
    // The base ABCD (named in its outline's order) is among them, alone
    // selected while it is named.
    const QRegularExpression base(QString::fromUtf8("^已选中面 [ABCD]{4}（"));
    int baseAt = -1;
    for (int i = 0; i < static_cast<int>(said.size()); ++i)
        if (base.match(said[i]).hasMatch()) baseAt = i;
    ASSERT_GT(baseAt, 0) << "the base is behind the front face";
    for (int click = 0; click <= baseAt; ++click) Click(middle);
    EXPECT_EQ(Scene().selectedFaces.size(), 1u);
    EXPECT_EQ(SelectedShapes().size(), 1u);
}

// The dihedral angle between a side of a cube and its base needs no helper
// shapes: a side is clicked, then the base is reached by clicking on one
// spot of the picture where the side is not in front.
TEST_F(BuildingTest, ASideAndTheBaseOfACubeGiveTheirDihedralAngle) {
    frame->View()->askSolid = [](SolidParams& params) {
        params = SolidParams{kSolidPrism, 4, 1, 2, 2, 0, 0, 0, 0};
        return true;
    };
    Command(cmd::kConstructSolid);
    Frame();
    const QRegularExpression base(QString::fromUtf8("^已选中面 [ABCD]{4}（"));
    const QPoint side = PixelOfModel(0.3f, 0.2f, 0.0f);
    bool measured = false;
    for (const QPointF spot : {QPointF(-0.5, -0.5), QPointF(0.5, -0.5), QPointF(-0.5, 0.5), QPointF(0.5, 0.5)}) {
        Command(cmd::kEditClearSelection);
        Click(side);
        ASSERT_EQ(Scene().selectedFaces.size(), 1u);
        const boost::shared_ptr<Face> sideFace = Scene().selectedFaces.front();
        const QPoint at = PixelOfModel(static_cast<float>(spot.x()), static_cast<float>(spot.y()), 0.0f);
        Click(at);
        if (!Contains(Scene().selectedFaces, sideFace)) continue;  // the side is in front here: taken back
        for (int click = 0; click < 6 && !base.match(frame->statusBar()->currentMessage()).hasMatch(); ++click)
            Click(at);
        ASSERT_TRUE(base.match(frame->statusBar()->currentMessage()).hasMatch());
        ASSERT_EQ(Scene().selectedFaces.size(), 2u);
        MeasureItem items[4];
        const int n = GetGame().MeasureSelection(items, 4);
        ASSERT_GE(n, 1);
        EXPECT_EQ(items[0].kind, kMeasureDihedral);
        EXPECT_NEAR(items[0].value, 90.0, 1e-6);
        EXPECT_STREQ(items[0].exact, "90°");
        measured = true;
        break;
    }
    EXPECT_TRUE(measured) << "a spot of the base lies where the side is not in front";
}

// Naming a constructed point is typing its name and Enter; a name in use
// is refused as the dialog refuses it, and the field stays for another.
TEST_F(BuildingTest, AConstructedPointIsNamedInOneAction) {
    PointAt({200, 150});
    PointAt({400, 150});
    Command(cmd::kConstructLine);
    Command(cmd::kConstructPointOnLine);
    ASSERT_FALSE(NameField().isHidden());
    EXPECT_EQ(NameField().Edit()->text(), QStringLiteral("C"));
    EXPECT_TRUE(NameField().Edit()->hasSelectedText());
    frame->statusBar()->showMessage(QStringLiteral("a hint"));  // does not hide the field
    EXPECT_TRUE(NameField().isVisibleTo(frame.get()));

    QTest::keyClicks(NameField().Edit(), QStringLiteral("A"));
    QTest::keyClick(NameField().Edit(), Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QString::fromUtf8("已被图中另一个点使用")));
    EXPECT_EQ(CurrentName(), QStringLiteral("C"));
    EXPECT_FALSE(NameField().isHidden());

    QTest::keyClicks(NameField().Edit(), QStringLiteral("O"));
    QTest::keyClick(NameField().Edit(), Qt::Key_Return);
    EXPECT_EQ(CurrentName(), QStringLiteral("O"));
    EXPECT_TRUE(NameField().isHidden());
    EXPECT_TRUE(frame->Document()->IsModified());
    // The renaming is a step of its own: undo gives the offered name back.
    Command(cmd::kEditUndo);
    EXPECT_TRUE(GetGame().IsPointNameUsed("C"));
    EXPECT_FALSE(GetGame().IsPointNameUsed("O"));
}

// Esc in the field, or a click in the figure, keeps the offered name and
// leaves the selection alone.
TEST_F(BuildingTest, EscOrAClickKeepsTheOfferedName) {
    PointAt({200, 150});
    PointAt({400, 150});
    Command(cmd::kConstructLine);
    Command(cmd::kConstructPointOnLine);
    const std::set<const Shape*> selected = SelectedShapes();
    QTest::keyClicks(NameField().Edit(), QStringLiteral("M"));
    QTest::keyClick(NameField().Edit(), Qt::Key_Escape);
    EXPECT_TRUE(NameField().isHidden());
    EXPECT_EQ(CurrentName(), QStringLiteral("C"));
    EXPECT_EQ(SelectedShapes(), selected);
    Command(cmd::kEditClearSelection);
    Click({250, 150});  // on the segment
    Command(cmd::kConstructPointOnLine);
    ASSERT_FALSE(NameField().isHidden());
    Click({500, 350});
    EXPECT_TRUE(NameField().isHidden());
    EXPECT_EQ(CurrentName(), QStringLiteral("D"));
}

// File→New puts the cursor back at height 0, the status bar too.
TEST_F(BuildingTest, NewStartsAtHeightZero) {
    const QPoint at(300, 200);
    QTest::mousePress(frame->View(), Qt::RightButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at.x(), at.y() - 80), frame->View()->mapToGlobal(QPointF(at.x(), at.y() - 80)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->View(), &move);
    QTest::mouseRelease(frame->View(), Qt::RightButton, {}, QPoint(at.x(), at.y() - 80));
    ASSERT_GT(World::Get().cursorZ, 0.5f);
    frame->newFile();
    EXPECT_EQ(World::Get().cursorZ, 0.0f);
    const auto* cursor = frame->statusBar()->findChild<QLabel*>(QStringLiteral("cursorPosition"));
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(cursor->text().endsWith(QStringLiteral("z 0.00"))) << cursor->text().toStdString();
    PointAt(at);
    float x = 0, y = 0, z = 1;
    std::string name;
    GetGame().CurrentPoint(x, y, z, name);
    EXPECT_EQ(z, 0.0f);
}

// The file dialogs start in the document's folder, else in the last one
// used, else in the user's documents.
TEST_F(BuildingTest, FileDialogsStartInTheLastFolderUsed) {
    EXPECT_EQ(frame->dialogFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QDir(dir.path()).mkdir(QStringLiteral("figures"));
    const QString path = TempPath("figures/cube.stn");
    ASSERT_TRUE(frame->saveFile(path));
    EXPECT_EQ(frame->dialogFolder(), QFileInfo(path).absolutePath());
    frame->newFile();
    EXPECT_EQ(frame->dialogFolder(), QFileInfo(path).absolutePath());
}

}  // namespace
