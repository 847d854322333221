// SPDX-License-Identifier: GPL-3.0-or-later
// The program's click order: a point, else a segment, else the frontmost
// face under the cursor, else that face's solid; each a toggle.
#include <gtest/gtest.h>

#include "shapes/Face.h"
#include "shapes/PointLF.h"
#include "shapes/Polyhedron.h"
#include "support/FlatView.h"

namespace {

class ClickInOrderTest : public FlatViewTest {
protected:
    void SetUp() override {
        FlatViewTest::SetUp();
        world->scene.selType = kPickInOrder;
    }
    Container& scene() { return world->scene; }
    // The unit cube's corners; in this view x is depth, so the face x = 1
    // is in front and the face x = 0 behind it.
    boost::shared_ptr<Polyhedron> Cube() {
        for (int i = 0; i < 8; ++i) Free(static_cast<float>(i & 1), static_cast<float>((i >> 1) & 1), static_cast<float>(i >> 2));
        scene().CreatePolyhedron();
        scene().ClearSelected();
        return scene().polyhedra.front();
    }
    float FaceDepth(const boost::shared_ptr<Face>& f) {
        float sum = 0;
        for (const auto& v : f->vertices) sum += v->Position().x;
        return sum / static_cast<float>(f->vertices.size());
    }
};

// Clicks on one spot go through what is under it, front to back: each
// takes back what the last one selected; after the solid comes nothing,
// and the next click starts again at the front.
TEST_F(ClickInOrderTest, RepeatedClicksGoThroughTheFacesFrontToBackThenTheSolid) {
    const auto cube = Cube();
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);
        ASSERT_EQ(scene().selectedFaces.size(), 1u);
        EXPECT_FLOAT_EQ(FaceDepth(scene().selectedFaces.front()), 1.0f);  // the front one

        ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);
        ASSERT_EQ(scene().selectedFaces.size(), 1u);
        EXPECT_FLOAT_EQ(FaceDepth(scene().selectedFaces.front()), 0.0f);  // the one behind it
        EXPECT_TRUE(scene().selectedPolyhedra.empty());

        EXPECT_EQ(ClickAt(0.5f, 0.5f), kHitWhole);
        EXPECT_TRUE(scene().selectedFaces.empty());
        ASSERT_EQ(scene().selectedPolyhedra.size(), 1u);
        EXPECT_EQ(scene().selectedPolyhedra.front(), cube);

        EXPECT_EQ(ClickAt(0.5f, 0.5f), 1);
        EXPECT_FALSE(scene().HasSelection());
    }
    EXPECT_EQ(ClickAt(3.0f, 3.0f), kNoHit);  // empty space
}

// A point on a segment in front of a face: the point, the segment, the
// face; a face's edge over the scene's own segment is met once. Shapes the
// cycle passed over keep no selection mark.
TEST_F(ClickInOrderTest, PointThenSegmentThenFaceUnderOneSpot) {
    const auto a = Free(1, 0, 1, "A");
    const auto b = Free(1, 2, 1, "B");
    scene().ConstructLine();
    const auto ab = scene().lines.front();
    Free(0, 0, 3, "C");
    scene().ClearSelected();
    scene().selectedPoints = {a, b, scene().points.back()};
    scene().ConstructFace();
    const auto face = scene().faces.front();
    scene().ClearSelected();
    const auto m = Free(1, 1, 1.02f, "M");  // near AB's middle, inside the face
    scene().ClearSelected();

    EXPECT_EQ(ClickAt(1.0f, 1.02f), 1);
    EXPECT_EQ(scene().selectedPoints, std::list<boost::shared_ptr<Point>>{m});
    EXPECT_FALSE(ab->selected);
    EXPECT_EQ(ClickAt(1.0f, 1.02f), kHitSegment);
    EXPECT_TRUE(scene().selectedPoints.empty());
    EXPECT_FALSE(m->selected);
    EXPECT_EQ(scene().selectedLines, std::list<boost::shared_ptr<CLine>>{ab});
    EXPECT_EQ(ClickAt(1.0f, 1.02f), kHitFace);
    EXPECT_TRUE(scene().selectedLines.empty());
    EXPECT_EQ(scene().selectedFaces, std::list<boost::shared_ptr<Face>>{face});
    EXPECT_FALSE(ab->selected);
    EXPECT_EQ(ClickAt(1.0f, 1.02f), 1);
    EXPECT_FALSE(scene().HasSelection());
}

// A fresh click on a selected shape takes it back, as before; a click
// elsewhere in between ends the cycle.
TEST_F(ClickInOrderTest, AClickElsewhereEndsTheCycle) {
    const auto a = Free(0, 0, 0, "A");
    const auto b = Free(0, 2, 0, "B");
    scene().ConstructLine();
    scene().ClearSelected();
    ASSERT_EQ(ClickAt(0.0f, 0.0f), 1);  // A
    ASSERT_EQ(ClickAt(2.0f, 0.0f), 1);  // B, A stays
    EXPECT_EQ(scene().selectedPoints, (std::list<boost::shared_ptr<Point>>{a, b}));
    EXPECT_EQ(ClickAt(0.0f, 0.0f), 1);  // A again, not its segment: taken back
    EXPECT_EQ(scene().selectedPoints, std::list<boost::shared_ptr<Point>>{b});
    EXPECT_TRUE(scene().selectedLines.empty());
    // Clicking on goes past it, to the segment behind.
    EXPECT_EQ(ClickAt(0.0f, 0.0f), kHitSegment);
    EXPECT_EQ(scene().selectedPoints, std::list<boost::shared_ptr<Point>>{b});
    EXPECT_EQ(scene().selectedLines.size(), 1u);
}

// A face selected beforehand does not block what lies behind it: the first
// click there takes it back, the next selects the face behind.
TEST_F(ClickInOrderTest, ASelectedFrontFaceGivesWayToTheOneBehind) {
    Cube();
    ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);
    ASSERT_EQ(ClickAt(3.0f, 3.0f), kNoHit);  // elsewhere: the cycle is left
    EXPECT_EQ(ClickAt(0.5f, 0.5f), 1);
    EXPECT_TRUE(scene().selectedFaces.empty());
    ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);
    EXPECT_FLOAT_EQ(FaceDepth(scene().selectedFaces.front()), 0.0f);
}

TEST_F(ClickInOrderTest, PointsThenSegmentsComeBeforeFaces) {
    const auto a = Free(0, 0, 0, "A");
    Free(0, 2, 0, "B");
    Free(0, 0, 2, "C");
    scene().ConstructFace();
    scene().ClearSelected();
    EXPECT_EQ(ClickAt(0.02f, 0.0f), 1);  // the vertex A
    EXPECT_EQ(scene().selectedPoints.front(), a);
    scene().ClearSelected();
    EXPECT_EQ(ClickAt(1.0f, 0.0f), kHitSegment);  // the edge AB of the face
    EXPECT_TRUE(scene().selectedFaces.empty());
    scene().ClearSelected();
    EXPECT_EQ(ClickAt(0.5f, 0.5f), kHitFace);  // inside
    EXPECT_EQ(scene().selectedFaces.front(), scene().faces.front());
    EXPECT_EQ(ClickAt(0.5f, 0.5f), 1);  // a free face toggles off, no solid
    EXPECT_TRUE(scene().selectedFaces.empty());
}

TEST_F(ClickInOrderTest, LineThroughAFaceOfASolidMeetsIt) {
    Cube();
    const auto p = Free(2, 0.5f, 0.5f, "P");
    const auto q = Free(3, 0.5f, 0.5f, "Q");
    scene().ConstructLine();
    const auto line = scene().lines.front();
    scene().ClearSelected();
    scene().selectedLines.push_back(line);
    ASSERT_EQ(ClickAt(0.25f, 0.25f), kHitFace);  // the cube's front face
    scene().ConstructPoint(kLineFaceIntersection);
    const auto meet = boost::dynamic_pointer_cast<PointLF>(scene().currentPoint);
    ASSERT_TRUE(meet);
    EXPECT_NEAR(meet->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(meet->Position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(meet->Position().z, 0.5f, 1e-5f);
}

TEST_F(ClickInOrderTest, OtherModesKeepTheirOwnRules) {
    Cube();
    scene().selType = kPickSegments;
    EXPECT_EQ(ClickAt(0.5f, 0.5f), kNoHit);  // segment mode knows no inside
    EXPECT_FALSE(scene().HasSelection());
}

// A shape selected before the cycle came to it is passed over and stays
// selected: a face and the base behind it can be selected together.
TEST_F(ClickInOrderTest, TheCyclePassesOverWhatWasSelectedBefore) {
    const auto cube = Cube();
    ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);
    ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);  // the back face
    const auto back = scene().selectedFaces.front();
    ASSERT_EQ(ClickAt(3.0f, 3.0f), kNoHit);    // elsewhere: the back face stays
    ASSERT_EQ(ClickAt(0.5f, 0.5f), kHitFace);  // the front face joins it
    EXPECT_EQ(scene().selectedFaces.size(), 2u);
    EXPECT_EQ(ClickAt(0.5f, 0.5f), kHitWhole);  // past the back face, to the cube
    EXPECT_EQ(scene().selectedFaces, std::list<boost::shared_ptr<Face>>{back});
    EXPECT_EQ(scene().selectedPolyhedra.front(), cube);
}

}  // namespace
