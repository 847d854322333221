// SPDX-License-Identifier: GPL-3.0-or-later
// Delete with dependants: what is built on a deleted shape goes with it,
// groups lose what they acted on, and every figure saves and loads back.
#include <gtest/gtest.h>

#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"
#include "support/FlatView.h"

namespace {

class CascadeDeleteTest : public FlatViewTest {
protected:
    Container& scene() { return world->scene; }
    void Select(const boost::shared_ptr<Point>& p) {
        scene().ClearSelected();
        scene().selectedPoints.push_back(p);
    }
    // The figure goes through a snapshot and back, and is the same after.
    void ExpectSavesAndLoadsBack() {
        std::string bytes, again;
        ASSERT_EQ(world->SaveToBuffer(bytes), 1);
        State state{};
        ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
        ASSERT_EQ(world->SaveToBuffer(again), 1);
        EXPECT_EQ(bytes, again);
    }
    void SetUp() override {
        FlatViewTest::SetUp();
        axesLines = Lines();
    }
    int Lines() { return static_cast<int>(RecordingPixra::Only(Frame(), PixraCall::kLine).size()); }
    // Lines drawn in a frame beyond those of the axes.
    int FigureLines() { return Lines() - axesLines; }
    int axesLines = 0;
    bool InAll(const Shape* s) {
        for (const auto& e : scene().allShapes)
            if (e.get() == s) return true;
        return false;
    }
};

TEST_F(CascadeDeleteTest, VertexOfAFaceTakesTheFaceItsEdgesAndTheSegmentsOnIt) {
    const auto a = Free(0, 0, 0, "A");
    const auto b = Free(0, 1, 0, "B");
    const auto c = Free(0, 0, 1, "C");
    scene().ConstructFace();
    scene().ClearSelected();
    scene().selectedPoints = {a, b};
    scene().ConstructLine();
    ASSERT_EQ(scene().faces.size(), 1u);
    ASSERT_GT(FigureLines(), 0);

    Select(a);
    scene().DeleteWithDependants();
    EXPECT_TRUE(scene().faces.empty());
    EXPECT_TRUE(scene().lines.empty());
    EXPECT_EQ(scene().points.size(), 2u);
    EXPECT_FALSE(InAll(a.get()));
    EXPECT_EQ(FigureLines(), 0);  // no ghost face left on screen
    EXPECT_TRUE(scene().selectedPoints.empty());
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, VertexOfASolidTakesTheSolidAndPointsBuiltOnItsEdges) {
    const auto a = Free(0, 0, 0, "A");
    Free(0, 1, 0, "B");
    Free(0, 0, 1, "C");
    Free(1, 0, 0, "D");
    scene().CreatePolyhedron();
    ASSERT_EQ(scene().polyhedra.size(), 1u);
    const auto solid = scene().polyhedra.front();
    scene().ClearSelected();
    scene().selectedLines.push_back(solid->edges.front());
    scene().ConstructPointOnSegment(0.25f);
    ASSERT_EQ(scene().points.size(), 5u);

    Select(a);
    scene().DeleteWithDependants();
    EXPECT_TRUE(scene().polyhedra.empty());
    EXPECT_EQ(scene().points.size(), 3u);  // B, C, D; the point on an edge went
    EXPECT_EQ(FigureLines(), 0);
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, AxisOfARotationTakesTheRotationAndItsButton) {
    Free(0, 0, 0, "A");
    const auto b = Free(0, 1, 0, "B");
    scene().ConstructLine();
    const auto c = Free(0, 0, 1, "C");
    scene().RotationCommand(kGroupButton);
    ASSERT_EQ(scene().rotationGroups.size(), 1u);
    const auto button = scene().rotationGroups.front();
    ASSERT_TRUE(InAll(button.get()));

    Select(b);
    scene().DeleteWithDependants();
    EXPECT_TRUE(scene().rotationGroups.empty());
    EXPECT_FALSE(InAll(button.get()));
    EXPECT_EQ(scene().otherShapes.size(), 1u);  // the axes alone
    EXPECT_EQ(scene().points.size(), 2u);       // A and C stay
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, GroupsLoseWhatGoesAndGoWhenNothingIsLeft) {
    // A motion of a point sliding on AB, a rotation of C about AB, and C
    // hidden by a hiding button.
    SelectedSlider();
    Container& c = scene();
    c.MotionCommand(kGroupStart);
    const auto pointC = Free(0, 0, 1, "C");
    const auto axis = c.lines.front();
    c.ClearSelected();
    c.selectedLines.push_back(axis);
    c.selectedPoints.push_back(pointC);
    c.RotationCommand(kGroupStart);
    c.ClearSelected();
    c.selectedPoints.push_back(pointC);
    c.HideCommand(kGroupButton);
    ASSERT_EQ(c.motionGroups.size(), 1u);

    Select(pointC);  // the rotation keeps its axis; the hiding button is left empty
    c.DeleteWithDependants();
    ASSERT_EQ(c.rotationGroups.size(), 1u);
    EXPECT_TRUE(c.rotationGroups.front()->rotaters.front()->targets.empty());
    EXPECT_EQ(c.otherShapes.size(), 1u);
    ExpectSavesAndLoadsBack();  // the figure is now the one read back

    c.ClearSelected();
    c.selectedLines.push_back(c.lines.front());  // the path of the slider and the rotation's axis
    c.DeleteWithDependants();
    EXPECT_TRUE(c.motionGroups.empty());
    EXPECT_TRUE(c.rotationGroups.empty());
    EXPECT_EQ(c.points.size(), 2u);  // A and B; the slider went with its segment
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, AFaceOfASolidSelectedAsAPartTakesTheSolid) {
    Free(0, 0, 0, "A");
    Free(0, 1, 0, "B");
    Free(0, 0, 1, "C");
    Free(-1, 0, 0, "D");
    scene().CreatePolyhedron();
    const auto solid = scene().polyhedra.front();
    scene().ClearSelected();
    scene().selectedFaces.push_back(solid->faces.front());
    scene().DeleteWithDependants();
    EXPECT_TRUE(scene().polyhedra.empty());
    EXPECT_EQ(scene().points.size(), 4u);
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, EverythingButTheAxesGoesAfterSelectAll) {
    SelectedSlider();
    scene().MotionCommand(kGroupButton);
    scene().SelectAll();
    scene().DeleteWithDependants();
    EXPECT_TRUE(scene().points.empty());
    EXPECT_TRUE(scene().lines.empty());
    EXPECT_TRUE(scene().motionGroups.empty());
    ASSERT_EQ(scene().otherShapes.size(), 1u);
    EXPECT_EQ(scene().otherShapes.front(), scene().axes);
    EXPECT_EQ(FigureLines(), 0);
    ExpectSavesAndLoadsBack();
}

TEST_F(CascadeDeleteTest, NothingSelectedDeletesNothing) {
    SelectedSlider();
    scene().ClearSelected();
    std::string before, after;
    world->SaveToBuffer(before);
    scene().DeleteWithDependants();
    world->SaveToBuffer(after);
    EXPECT_EQ(before, after);
}

}  // namespace
