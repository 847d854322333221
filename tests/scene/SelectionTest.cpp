// SPDX-License-Identifier: GPL-3.0-or-later
// Building and clearing the selection: left clicks at window pixels, the
// deselect-first rule, the search order and the append rules for parts,
// SelectAll and ClearSelected.
#include <gtest/gtest.h>

#include "scene/Container.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;
constexpr int kRed = 0xFF0000;

// Clicks take two routes here: ClickPixel and ClickModel go through the world's mouse handlers
// with window pixels, while other tests pass scene().Click a view-space point and check the code
// it returns.
class SelectionTest : public WorldTest {
protected:
    // A left click (press and release) at a window pixel.
    void ClickPixel(int x, int y) {
        float px = 0, py = 0, pz = 0;
        world->OnLButtonDown(x, y, px, py, pz);
        world->OnLButtonUp(x, y, px, py, pz);
    }
    void ClickModel(float x, float y, float z) {
        const WindowPixel p = PixelOfModel(x, y, z);
        ClickPixel(p.x, p.y);
    }
    // A segment of the scene, unselected, from view (0, 1, −1.5) to
    // (0, 3, −1.5): window (400, 450) to (600, 450), clear of the axes.
    static Point3D Mid() { return Point3D(0, 2, -1.5f, 1); }
    // Only the line enters the scene; its endpoints are not added to the scene's points, so a test
    // that counts points sees just its own. The middle, view (0, 2, −1.5), is window pixel (500,
    // 450).
    boost::shared_ptr<CLine> AddViewSegment() {
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(FreeAtView(0, 1, -1.5f), FreeAtView(0, 3, -1.5f));
        world->scene.AddLine(line);
        // AddLine selects a line it newly adds. Clearing empties the whole selection, so points a
        // test added before calling this helper are deselected as well.
        world->scene.ClearSelected();
        return line;
    }
    Container& scene() { return world->scene; }
};

// Both clicks hit the same pixel and only the point's state differs: unselected, it is taken into
// the list; selected, it is removed and its flag reset.
TEST_F(SelectionTest, ClickAtAPointsPixelSelectsItAndASecondClickDeselectsIt) {
    const auto p = AddPoint(1, 2, 0.5f, "A");
    // AddPoint leaves the new point selected, so without this the first click would deselect it.
    scene().ClearSelected();
    const WindowPixel px = PixelOfModel(1, 2, 0.5f);

    ClickPixel(px.x, px.y);
    ASSERT_EQ(scene().selectedPoints.size(), 1u);
    EXPECT_EQ(scene().selectedPoints.front(), p);
    // A selected point takes three red marker calls, an unselected one a single marker in colour
    // 0, as the end of the test checks.
    EXPECT_EQ(RecordingPixra::Only(Frame(), Kind::kMarker, kRed).size(), 3u);

    ClickPixel(px.x, px.y);
    EXPECT_TRUE(scene().selectedPoints.empty());
    EXPECT_EQ(p->selected, 0);
    const auto markers = RecordingPixra::Only(Frame(), Kind::kMarker);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].colour, 0);
}

// The points are 0.01 apart, at most about one pixel on screen, so both are within reach of the
// click and list order decides.
TEST_F(SelectionTest, OfTwoPointsUnderTheCursorTheOlderOneIsSelected) {
    const auto older = AddPoint(1, 1, 0);
    const auto newer = AddPoint(1, 1, 0.01f);
    scene().ClearSelected();
    ClickModel(1, 1, 0);
    ASSERT_EQ(scene().selectedPoints.size(), 1u);
    EXPECT_EQ(scene().selectedPoints.front(), older);
    EXPECT_EQ(scene().currentPoint, older);
    EXPECT_EQ(newer->selected, 0);
}

// The segment is added first, so kind decides here and not age: points are searched before lines.
TEST_F(SelectionTest, APointLyingOnASegmentWinsOverTheSegment) {
    const auto line = AddViewSegment();
    const auto p = FreeAtView(0, 2, -1.5f);
    scene().AddPoint(p);
    scene().ClearSelected();
    ClickPixel(500, 450);
    ASSERT_EQ(scene().selectedPoints.size(), 1u);
    EXPECT_EQ(scene().selectedPoints.front(), p);
    EXPECT_TRUE(scene().selectedLines.empty());
    EXPECT_EQ(line->selected, 0);
}

// One pixel is 0.01 view units at the fixture's scale; a click selects the
// segment while its squared distance is below 0.001 and it lies between the
// ends.
struct BesideRow {
    const char* name;
    int x, y;
    bool selects;
};

class SegmentClickTest : public SelectionTest, public ::testing::WithParamInterface<BesideRow> {};

// The selection list, the segment's flag and the drawn frame must agree. A selected segment yields
// three red line calls; the zero for a miss also requires that the unselected axes draw no red.
TEST_P(SegmentClickTest, SelectsOnlyCloseBesideAndBetweenTheEnds) {
    const auto line = AddViewSegment();
    ClickPixel(GetParam().x, GetParam().y);
    EXPECT_EQ(scene().selectedLines.size(), GetParam().selects ? 1u : 0u);
    EXPECT_EQ(line->selected, GetParam().selects ? 1 : 0);
    const auto red = RecordingPixra::Only(Frame(), Kind::kLine, kRed);
    EXPECT_EQ(red.size(), GetParam().selects ? 3u : 0u);
}

// Three pixels off are 0.03 units, squared 0.0009, which is below 0.001; four give 0.0016 and
// miss. The last two rows sit on the segment's own line but three pixels past an end, so only the
// between-the-ends condition rejects them.
INSTANTIATE_TEST_SUITE_P(
    Pixels, SegmentClickTest,
    ::testing::Values(BesideRow{"above_middle_003_selects", 500, 447, true},
                      BesideRow{"below_middle_003_selects", 500, 453, true},
                      BesideRow{"above_middle_004_does_not", 500, 446, false},
                      BesideRow{"below_middle_004_does_not", 500, 454, false},
                      BesideRow{"beyond_the_end_does_not", 603, 450, false},
                      BesideRow{"before_the_start_does_not", 397, 450, false}),
    [](const ::testing::TestParamInfo<BesideRow>& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, ClickOnEmptySpaceChangesNothing) {
    const auto p = AddPoint(1, 1, 0);
    Point3D far(0, -3, 4, 1);
    EXPECT_EQ(scene().Click(far), 0);
    ASSERT_EQ(scene().selectedPoints.size(), 1u);
    EXPECT_EQ(p->selected, 1);
}

// Point and segment both lie under the click. Deselecting the point uses the click up, so it does
// not go on to select the segment.
TEST_F(SelectionTest, AClickOnASelectedShapeOnlyDeselectsItTheNextSelectsAgain) {
    const auto line = AddViewSegment();
    const auto p = FreeAtView(0, 2, -1.5f);
    scene().AddPoint(p);  // selected; the segment under it is not
    Point3D at = Mid();
    // Deselecting returns 1 just as selecting does below, so only the lists and flags tell the two
    // apart.
    EXPECT_EQ(scene().Click(at), 1);
    EXPECT_TRUE(scene().selectedPoints.empty());
    EXPECT_TRUE(scene().selectedLines.empty());
    EXPECT_EQ(line->selected, 0);
    EXPECT_EQ(scene().Click(at), 1);
    EXPECT_EQ(scene().selectedPoints.size(), 1u);
    EXPECT_EQ(p->selected, 1);
}

TEST_F(SelectionTest, OfTwoSelectedShapesHitOnlyTheFirstListedIsDeselected) {
    const auto line = AddViewSegment();
    const auto p = FreeAtView(0, 2, -1.5f);
    scene().AddPoint(p);
    scene().AddLine(line);  // already in the lines: stays unselected
    EXPECT_EQ(line->selected, 0);
    // The list entry and the flag are set by hand together, because a click here would hit the
    // selected point instead of the line.
    scene().selectedLines.push_back(line);
    line->SetSelected(1);

    Point3D at = Mid();
    EXPECT_EQ(scene().Click(at), 1);
    EXPECT_TRUE(scene().selectedPoints.empty());  // points come first
    EXPECT_EQ(scene().selectedLines.size(), 1u);
    EXPECT_EQ(line->selected, 1);
}

// In point mode the segment answers with its endpoint, and that endpoint goes into the selected
// points while the line stays out of the selected lines. It is appended behind what is there.
TEST_F(SelectionTest, PointModeSelectsASegmentEndpointWithoutPresenceCheck) {
    const auto line = AddViewSegment();
    scene().selType = kPickPoints;
    scene().selectedPoints.push_back(FreeAtView(0, 5, 5));  // unrelated, not hit
    Point3D atStart(0, 1, -1.5f, 1);
    EXPECT_EQ(scene().Click(atStart), 1);
    ASSERT_EQ(scene().selectedPoints.size(), 2u);
    EXPECT_EQ(scene().selectedPoints.back(), line->start);
    EXPECT_EQ(scene().currentPoint, line->start);
    EXPECT_TRUE(scene().selectedLines.empty());
}

// A face that reports one of its edges for every click.
struct EdgeFace : Face {
    // Each face gets an edge of its own, so the test can tell by pointer which face an edge came
    // from.
    boost::shared_ptr<CLine> edge{new CLine()};
    int Pick(Point3D, int) override {
        pickedPart = edge;
        return kHitSegment;
    }
};

// Answers a point hit without a part, like a button toggling itself.
struct Toggle : Shape {
    int toggles = 0;
    int Pick(Point3D, int) override {
        ++toggles;
        return kHitPoint;
    }
    void Draw(DC*, int) override {}
};

// An edge reported by a face is added without ending the search: the second face and the toggle
// are still asked, and Click returns 0 although two lines were added.
TEST_F(SelectionTest, EdgesReportedByFacesAreAllAddedAndTheSearchGoesOn) {
    const boost::shared_ptr<EdgeFace> f(new EdgeFace()), g(new EdgeFace());
    const boost::shared_ptr<Toggle> toggle(new Toggle());
    scene().AddFace(f);
    scene().AddFace(g);
    scene().AddOther(toggle);
    // With nothing selected, the deselect scan has no shape to ask, so the single toggle counted
    // below comes from the selecting search.
    scene().ClearSelected();

    Point3D somewhere(0, -3, 4, 1);  // away from the axes
    EXPECT_EQ(scene().Click(somewhere), 0);
    ASSERT_EQ(scene().selectedLines.size(), 2u);
    EXPECT_EQ(scene().selectedLines.front(), f->edge);
    EXPECT_EQ(scene().selectedLines.back(), g->edge);
    EXPECT_TRUE(scene().selectedFaces.empty());
    EXPECT_EQ(toggle->toggles, 1);  // reached, answered 1 without a part
    EXPECT_TRUE(scene().selectedOthers.empty());
}

// A solid that answers a fixed code, reporting `part` as its picked part.
struct ScriptedSolid : Polyhedron {
    ScriptedSolid(int c, ShapePtr p) : code(c), part(std::move(p)) {}
    int code;
    ShapePtr part;
    int Pick(Point3D, int) override {
        if (part) pickedPart = part;
        return code;
    }
};

// Solids are asked in the order added. The first yields its face and the search goes on; the
// second answers for itself and ends it with code 4, so the third stays unselected.
TEST_F(SelectionTest, SolidFacePartsAreAddedUntilASolidAnswersForItself) {
    const boost::shared_ptr<Face> side(new Face());
    const boost::shared_ptr<Polyhedron> first(new ScriptedSolid(kHitFace, side));
    const boost::shared_ptr<Polyhedron> whole(new ScriptedSolid(kHitWhole, nullptr));
    const boost::shared_ptr<Polyhedron> after(new ScriptedSolid(kHitWhole, nullptr));
    for (const auto& solid : {first, whole, after}) scene().AddPolyhedron(solid);
    scene().ClearSelected();

    Point3D somewhere(0, -3, 4, 1);
    EXPECT_EQ(scene().Click(somewhere), 4);
    EXPECT_EQ(scene().selectedFaces, Container::List<Face>{side});
    EXPECT_EQ(scene().selectedPolyhedra, Container::List<Polyhedron>{whole});
}

TEST_F(SelectionTest, APointPartEndsTheSearchAndIsAddedWithoutPresenceCheck) {
    // The solid reports a vertex that its own Pick would not hit here, so
    // the deselect scan passes it by and the second click adds it again.
    const auto vertex = FreeAtView(0, 9, 9);
    const boost::shared_ptr<Polyhedron> solid(new ScriptedSolid(kHitPoint, vertex));
    // This solid would be selected if it were asked; the empty selectedPolyhedra shows that the
    // point hit stopped the search before it.
    const boost::shared_ptr<Polyhedron> behind(new ScriptedSolid(kHitWhole, nullptr));
    scene().AddPolyhedron(solid);
    scene().AddPolyhedron(behind);
    scene().ClearSelected();

    Point3D at(0, -3, 4, 1);
    EXPECT_EQ(scene().Click(at), 1);
    EXPECT_EQ(scene().currentPoint, vertex);
    EXPECT_TRUE(scene().selectedPolyhedra.empty());
    EXPECT_EQ(scene().Click(at), 1);
    EXPECT_EQ(scene().selectedPoints, (Container::List<Point>{vertex, vertex}));
}

TEST_F(SelectionTest, SelectAllTakesEveryKindListInOrderAndTwiceIsOnce) {
    const auto a = AddPoint(1, 0, 0);
    const auto b = AddPoint(0, 1, 0);
    const auto line = AddViewSegment();
    // Set to the older point, so that ending at b shows SelectAll moving the current point to the
    // last one taken.
    scene().currentPoint = a;
    scene().SelectAll();
    const auto points = scene().selectedPoints;
    const auto lines = scene().selectedLines;
    const auto others = scene().selectedOthers;
    scene().SelectAll();

    EXPECT_EQ(scene().selectedPoints, points);
    EXPECT_EQ(scene().selectedLines, lines);
    EXPECT_EQ(scene().selectedOthers, others);
    EXPECT_EQ(points, (Container::List<Point>{a, b}));
    EXPECT_EQ(lines, Container::List<CLine>{line});
    EXPECT_EQ(others.size(), 1u);  // the axes
    EXPECT_EQ(scene().currentPoint, b);
    EXPECT_EQ(world->axes->selected, 1);
    EXPECT_EQ(line->selected, 1);
}

// With no points to take, SelectAll has nothing to make current, so even a point outside the scene
// stays current.
TEST(SelectAllEmpty, EmptySceneStaysEmptyAndKeepsTheCurrentPoint) {
    Container scene;
    const auto outside = FreeAtView(0, 0, 0);
    scene.currentPoint = outside;
    scene.SelectAll();
    EXPECT_FALSE(scene.HasSelection());
    EXPECT_EQ(scene.currentPoint, outside);
    Point3D anywhere(0, 0, 0, 1);
    EXPECT_EQ(scene.Click(anywhere), 0);
}

TEST_F(SelectionTest, ClearSelectedEmptiesEveryListAndFlagButKeepsTheCurrentPoint) {
    const auto p = AddPoint(1, 0, 0);
    const auto line = AddViewSegment();
    scene().SelectAll();
    scene().ClearSelected();
    EXPECT_FALSE(scene().HasSelection());
    EXPECT_EQ(p->selected, 0);
    EXPECT_EQ(line->selected, 0);
    EXPECT_EQ(world->axes->selected, 0);
    // The axis lines carry flags of their own, so resetting only the flag of the axes would not be
    // enough.
    for (const auto& l : world->axes->axisLines) EXPECT_EQ(l->selected, 0);
    EXPECT_EQ(scene().currentPoint, p);
}

}  // namespace
