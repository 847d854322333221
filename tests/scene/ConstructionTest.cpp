// SPDX-License-Identifier: GPL-3.0-or-later
// The construction commands as the user drives them: what each builds from
// the selection, where the new point shows on screen, and that an unmet
// requirement builds nothing.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "scene/Construction.h"
#include "scene/Container.h"
#include "shapes/Face.h"
#include "shapes/PointLL.h"
#include "support/FlatView.h"

namespace {

using Segment = std::pair<Point3D, Point3D>;

// A model position with w = 1, the value the point kind test also demands of every constructed
// point.
Point3D P(float x, float y, float z) { return Point3D(x, y, z, 1); }

// Drives the construction commands on a flat view that looks along x. A model point (x, y, z)
// shows at pixel (300 + 100y, 300 - 100z), so x never changes the pixel and larger z is higher on
// screen. For example, (0, 1, 1) is at (400, 200). The pixel numbers in these tests follow from
// this.
class ConstructionTest : public FlatViewTest {
protected:
    Container& scene() { return world->scene; }

    // A selected segment whose endpoints are free points outside the scene
    // (only the segment's own line is drawn).
    boost::shared_ptr<CLine> SelectedSegment(const Segment& s) {
        // Built by hand rather than through ConstructLine, which would need its endpoints selected
        // in the scene and would change the point counts the tests compare. The line shares
        // ownership of its endpoints and so keeps them alive.
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(boost::shared_ptr<Point>(new PointNormal(s.first)),
                           boost::shared_ptr<Point>(new PointNormal(s.second)));
        scene().AddLine(line);
        return line;
    }

    // A selected triangle in the plane z = 1, seen edge-on.
    boost::shared_ptr<Face> SelectedFaceAtHeightOne() {
        boost::shared_ptr<Face> face(new Face());
        // All three corners have z = 1, so on screen the triangle collapses onto row 200, from
        // column 0 to column 600. The corners are not scene points and add no markers of their
        // own.
        for (const Point3D& v : {P(0, -3, 1), P(3, 3, 1), P(-3, 3, 1)})
            face->AddVertex(boost::shared_ptr<Point>(new PointNormal(v)));
        // Called once all corners are in, since the edges run between them.
        face->BuildEdges();
        scene().AddFace(face);
        return face;
    }

    // A, B, C joined by ConstructLine: A on the origin, B one to the right,
    // C above B.
    void Chain() {
        // Free leaves each new point selected, and ConstructLine joins the selected points in that
        // order, giving AB and BC. On screen A is at (300, 300), B at (400, 300) and C at (400,
        // 200).
        A = Free(0, 0, 0, "A");
        B = Free(0, 1, 0, "B");
        C = Free(0, 1, 1, "C");
        scene().ConstructLine();
    }
    // Null until Chain runs. The tests compare these pointers with line ends and face vertices, to
    // show that shapes share the very points and do not copy them.
    boost::shared_ptr<Point> A, B, C;
};

// ---- chaining ------------------------------------------------------------

TEST_F(ConstructionTest, ConstructLineBuildsAnOpenChainAndKeepsEverythingSelected) {
    Chain();
    ASSERT_EQ(scene().lines.size(), 2u);
    // New lines go to the back of the list, so the front one is AB.
    const auto ab = scene().lines.front(), bc = scene().lines.back();
    EXPECT_EQ(ab->start, A);
    EXPECT_EQ(ab->end, B);
    EXPECT_EQ(bc->start, B);
    EXPECT_EQ(bc->end, C);
    EXPECT_EQ(scene().selectedPoints, (Container::List<Point>{A, B, C}));
    // The lists hold shared pointers, so equality means the same line objects in the same order.
    EXPECT_EQ(scene().selectedLines, scene().lines);
    EXPECT_TRUE(ab->selected && bc->selected && A->selected && C->selected);

    // Both segments drawn in the highlight colour, three times each.
    const auto lines = RecordingPixra::Only(Frame(), PixraCall::kLine, kHighlightColour);
    int abDrawn = 0, bcDrawn = 0;
    for (const auto& l : lines) {
        // Adds 1 for each call that runs exactly from A's pixel to B's; the next line does the
        // same for B to C. A scene segment is drawn from start to end, so the reverse direction is
        // not counted.
        abDrawn += l.a == 300 && l.b == 300 && l.c == 400 && l.d == 300;
        bcDrawn += l.a == 400 && l.b == 300 && l.c == 400 && l.d == 200;
    }
    EXPECT_EQ(abDrawn, 3);
    EXPECT_EQ(bcDrawn, 3);
}

TEST_F(ConstructionTest, ChainThenLineLineIntersectionIsTheCommonPoint) {
    // Leaves AB and BC selected, which are the two lines the intersection takes. They share B, at
    // (0, 1, 0).
    Chain();
    scene().ConstructPoint(kLineLineIntersection);
    ASSERT_EQ(scene().points.size(), 4u);
    const auto meet = scene().currentPoint;
    EXPECT_NE(boost::dynamic_pointer_cast<PointLL>(meet), nullptr);
    EXPECT_NEAR(meet->Position().y, 1, 1e-6);
    EXPECT_NEAR(meet->Position().z, 0, 1e-6);
    // B and the new point, both selected, on B's pixel.
    EXPECT_EQ(MarkersAt(Frame(), 400, 300, kHighlightColour), 6);
}

TEST_F(ConstructionTest, ChainThenFaceIsTheTriangleOverTheSelectedPoints) {
    Chain();
    scene().ConstructFace();
    ASSERT_EQ(scene().faces.size(), 1u);
    const auto face = scene().faces.front();
    // Same objects in selection order, not merely equal positions.
    EXPECT_EQ(face->vertices, (std::list<boost::shared_ptr<Point>>{A, B, C}));
    EXPECT_EQ(scene().selectedFaces.front(), face);
    EXPECT_TRUE(face->selected);
    // The face's own edges are not scene segments.
    EXPECT_EQ(face->edges.size(), 3u);
    EXPECT_EQ(scene().lines.size(), 2u);
    EXPECT_EQ(scene().allShapes.size(), 1u + 3u + 2u + 1u);  // axes, points, segments, face
    // On screen the face closes the chain: CA is drawn, by the face alone,
    // in the highlight colour three times; AB and BC by segment and edge.
    int ca = 0, ab = 0;
    for (const auto& l : RecordingPixra::Only(Frame(), PixraCall::kLine, kHighlightColour)) {
        // Unlike the chain test, this accepts both directions, because a face edge may be drawn
        // from either end. CA joins pixels (400, 200) and (300, 300).
        const bool fromA = l.a == 300 && l.b == 300, toA = l.c == 300 && l.d == 300;
        ca += (fromA && l.c == 400 && l.d == 200) || (toA && l.a == 400 && l.b == 200);
        ab += (fromA && l.c == 400 && l.d == 300) || (toA && l.a == 400 && l.b == 300);
    }
    EXPECT_EQ(ca, 3);
    // Three draws for the selected segment and three for the selected face's own edge on top of
    // it.
    EXPECT_EQ(ab, 6);
}

TEST_F(ConstructionTest, RepeatedConstructLineBuildsASecondChain) {
    Chain();
    // The points are still selected after the first call, so the second one joins the same three
    // again and the count goes from 2 to 4. Existing segments are not reused.
    scene().ConstructLine();
    ASSERT_EQ(scene().lines.size(), 4u);
    EXPECT_EQ(scene().lines.back()->start, B);
    EXPECT_EQ(scene().lines.back()->end, C);
    // The second line in the list is the first BC; the last one has the same ends but must be
    // another object.
    EXPECT_NE(scene().lines.back(), *std::next(scene().lines.begin()));
}

TEST_F(ConstructionTest, FourPointsGiveThreeSegmentsAndNoClosingOne) {
    Chain();
    // Without this A, B and C would still be selected and would lead the new chain. Their two
    // lines stay in the scene, which makes 2 + 3 = 5 below.
    scene().ClearSelected();
    const auto p = Free(0, 0, 1), q = Free(0, 0, 2), r = Free(0, 1, 2), s = Free(0, 2, 2);
    scene().ConstructLine();
    ASSERT_EQ(scene().lines.size(), 5u);
    // Skips AB and BC from the first chain.
    auto it = std::next(scene().lines.begin(), 2);
    for (const auto& [from, to] : {std::make_pair(p, q), std::make_pair(q, r), std::make_pair(r, s)}) {
        EXPECT_EQ((*it)->start, from);
        EXPECT_EQ((*it)->end, to);
        ++it;
    }
}

// ---- each point kind lands where the examples put it ---------------------

struct KindCase {
    // Used both for failure messages and as the test name suffix.
    const char* name;
    int kind;
    std::vector<Point3D> points;    // selected free points, in selection order
    std::vector<Segment> segments;  // selected segments, in selection order
    bool face;                      // a selected face in the plane z = 1
    Point3D expected;
    // Follows from `expected` by the view's mapping. The value kFarPixel also tells the test that
    // the point must be undefined.
    WindowPixel pixel;  // where its marker is centred
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PointKindTest : public ConstructionTest, public ::testing::WithParamInterface<KindCase> {};

// The position given to a construction without an answer, such as parallel lines or the
// circumcentre of collinear points. Its pixel is 300 + 100 * 100000 = 10000300 across and 300 -
// 100 * 100000 = -9999700 down.
const Point3D kFar(100000, 100000, 100000, 1);
const WindowPixel kFarPixel{10000300, -9999700};

// Some answers worked out: the cross product of (1, 0, 0) and (0, 2, 0) is (0, 0, 2), and
// exchanging the segments flips its sign. The line from (0, 0, 2) to (0, 1, 3) reaches z = 1 one
// length before its start, at (0, -1, 1). The obtuse triangle's circumcentre (0, 2, -1) has
// squared distance 5 to each corner. The 3-4-5 triangle has inradius (3 + 4 - 5) / 2 = 1, which
// puts its incentre at (0, 1, 1).
INSTANTIATE_TEST_SUITE_P(
    Kinds, PointKindTest,
    ::testing::Values(
        KindCase{"OnSegmentIsItsMidpoint", kPointOnSegment, {}, {{P(0, 0, 0), P(2, 0, 0)}}, false, P(1, 0, 0),
                 {300, 300}},
        KindCase{"OnSegmentUsesTheFirstOfTwo", kPointOnSegment, {},
                 {{P(0, 0, 0), P(0, 2, 2)}, {P(0, 4, 0), P(0, 6, 0)}}, false, P(0, 1, 1), {400, 200}},
        KindCase{"PlusVectorsAddsEverySegment", kPointPlusVectors, {P(0, 0, 0)},
                 {{P(0, 0, 0), P(1, 0, 0)}, {P(5, 5, 5), P(5, 6, 5)}}, false, P(1, 1, 0), {400, 300}},
        KindCase{"PlusCrossFollowsTheRightHand", kPointPlusCross, {P(0, 0, 0)},
                 {{P(0, 0, 0), P(1, 0, 0)}, {P(0, 0, 0), P(0, 2, 0)}}, false, P(0, 0, 2), {300, 100}},
        KindCase{"PlusCrossExchangedMirrors", kPointPlusCross, {P(0, 0, 0)},
                 {{P(0, 0, 0), P(0, 2, 0)}, {P(0, 0, 0), P(1, 0, 0)}}, false, P(0, 0, -2), {300, 500}},
        KindCase{"CentreOfThreePoints", kWeightedCentre, {P(0, 0, 0), P(3, 0, 0), P(0, 3, 0)}, {}, false, P(1, 1, 0),
                 {400, 300}},
        KindCase{"CentreOfOnePointCoincides", kWeightedCentre, {P(0, 1, 2)}, {}, false, P(0, 1, 2), {400, 100}},
        KindCase{"LinesMeetOutsideTheSecondSegment", kLineLineIntersection, {},
                 {{P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0), P(0, 2, 0)}}, false, P(0, 0, 0), {300, 300}},
        KindCase{"ParallelLinesGiveTheFarPoint", kLineLineIntersection, {},
                 {{P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0), P(1, 1, 0)}}, false, kFar, kFarPixel},
        KindCase{"SkewLinesGiveTheFarPoint", kLineLineIntersection, {},
                 {{P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 1), P(0, 2, 1)}}, false, kFar, kFarPixel},
        KindCase{"LineThroughTheFace", kLineFaceIntersection, {}, {{P(0, 0.5f, 0), P(0, 0.5f, 2)}}, true,
                 P(0, 0.5f, 1), {350, 200}},
        KindCase{"LineMeetsThePlaneBeyondItsStart", kLineFaceIntersection, {}, {{P(0, 0, 2), P(0, 1, 3)}}, true,
                 P(0, -1, 1), {200, 200}},
        KindCase{"LineParallelToTheFaceGivesTheFarPoint", kLineFaceIntersection, {}, {{P(0, 0, 0), P(0, 1, 0)}},
                 true, kFar, kFarPixel},
        // The triangle's centres: of a right triangle, of an obtuse one
        // (outside it), of an equilateral one off the coordinate planes,
        // of the first three selected points, none of a flat one.
        KindCase{"CircumcentreOfARightTriangleHalvesTheHypotenuse", kCircumcentre,
                 {P(0, 0, 0), P(0, 2, 0), P(0, 0, 2)}, {}, false, P(0, 1, 1), {400, 200}},
        KindCase{"CircumcentreOfAnObtuseTriangleLiesOutside", kCircumcentre, {P(0, 0, 0), P(0, 4, 0), P(0, 1, 1)},
                 {}, false, P(0, 2, -1), {500, 400}},
        KindCase{"CircumcentreOfATiltedTriangle", kCircumcentre, {P(3, 0, 0), P(0, 3, 0), P(0, 0, 3)}, {}, false,
                 P(1, 1, 1), {400, 200}},
        KindCase{"CircumcentreTakesTheFirstThreePoints", kCircumcentre,
                 {P(0, 0, 0), P(0, 2, 0), P(0, 0, 2), P(0, 5, 5)}, {}, false, P(0, 1, 1), {400, 200}},
        KindCase{"CircumcentreOfCollinearPointsGivesTheFarPoint", kCircumcentre,
                 {P(0, 0, 0), P(0, 1, 0), P(0, 2, 0)}, {}, false, kFar, kFarPixel},
        KindCase{"IncentreOfTheThreeFourFiveTriangle", kIncentre, {P(0, 0, 0), P(0, 3, 0), P(0, 0, 4)}, {}, false,
                 P(0, 1, 1), {400, 200}},
        KindCase{"IncentreOfATiltedTriangle", kIncentre, {P(3, 0, 0), P(0, 3, 0), P(0, 0, 3)}, {}, false,
                 P(1, 1, 1), {400, 200}},
        KindCase{"IncentreOfCollinearPointsGivesTheFarPoint", kIncentre, {P(0, 0, 0), P(0, 1, 0), P(0, 3, 0)}, {},
                 false, kFar, kFarPixel},
        KindCase{"OrthocentreOfARightTriangleIsTheRightCorner", kOrthocentre,
                 {P(0, 0, 0), P(0, 2, 0), P(0, 0, 2)}, {}, false, P(0, 0, 0), {300, 300}},
        KindCase{"OrthocentreOfAnObtuseTriangleLiesOutside", kOrthocentre, {P(0, 0, 0), P(0, 4, 0), P(0, 1, 1)},
                 {}, false, P(0, 1, 3), {400, 0}},
        KindCase{"OrthocentreOfCollinearPointsGivesTheFarPoint", kOrthocentre,
                 {P(0, 0, 0), P(0, 1, 0), P(0, 2, 0)}, {}, false, kFar, kFarPixel}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Selects the case's input, issues one command, and checks the new point in the lists, in model
// space and on screen.
TEST_P(PointKindTest, NewPointLandsWhereExpectedSelectedAndCurrent) {
    const KindCase& k = GetParam();
    // Order within each kind matters: the cross product depends on which segment comes first, and
    // the circumcentre takes the first three points.
    for (const Segment& s : k.segments) SelectedSegment(s);
    for (const Point3D& p : k.points) Free(p.x, p.y, p.z);
    if (k.face) SelectedFaceAtHeightOne();
    const std::size_t before = scene().points.size();
    // The expected pixel may already carry markers. In CentreOfOnePointCoincides the input point
    // itself sits there, so only the increase is compared.
    const int markersBefore = MarkersAt(Frame(), k.pixel.x, k.pixel.y, kHighlightColour);

    scene().ConstructPoint(k.kind);

    ASSERT_EQ(scene().points.size(), before + 1);
    const auto made = scene().points.back();
    EXPECT_EQ(scene().currentPoint, made);
    EXPECT_EQ(scene().selectedPoints.back(), made);
    EXPECT_TRUE(made->selected);
    // A constructed point starts without a name.
    EXPECT_FALSE(made->label);
    const Point3D at = made->Position();
    // Floats near 100000 are about 0.008 apart, so for the far point this tolerance amounts to an
    // exact match.
    EXPECT_NEAR(at.x, k.expected.x, 1e-5);
    EXPECT_NEAR(at.y, k.expected.y, 1e-5);
    EXPECT_NEAR(at.z, k.expected.z, 1e-5);
    EXPECT_EQ(at.w, 1.0f);
    // Drawn once with the figure and twice with the selection; the far
    // point is kept as the answer, but an undefined point draws nothing.
    const bool undefined = k.pixel == kFarPixel;
    EXPECT_EQ(made->IsUndefined(), undefined);
    EXPECT_EQ(MarkersAt(Frame(), k.pixel.x, k.pixel.y, kHighlightColour), markersBefore + (undefined ? 0 : 3));
}

// The first centre stays selected, so the second divides by four instead of three. It lands on the
// same spot because the added point already is the mean.
TEST_F(ConstructionTest, SecondCentreAveragesTheFirstCentreToo) {
    Free(0, 0, 0);
    Free(0, 3, 0);
    Free(0, 0, 3);
    scene().ConstructPoint(kWeightedCentre);  // (0, 1, 1)
    scene().ConstructPoint(kWeightedCentre);  // (0 + 3 + 0 + 1) / 4, (0 + 0 + 3 + 1) / 4
    EXPECT_NEAR(scene().currentPoint->Position().y, 1, 1e-6);
    EXPECT_NEAR(scene().currentPoint->Position().z, 1, 1e-6);
    EXPECT_EQ(scene().points.size(), 5u);
}

// ---- unmet requirements do nothing ---------------------------------------

struct UnmetCase {
    const char* name;
    int kind;
    // Only counts are needed here, since the test lays out the shapes itself and no result
    // position is expected.
    int points;
    int segments;
    bool face;
};
void PrintTo(const UnmetCase& c, std::ostream* os) { *os << c.name; }

class UnmetTest : public ConstructionTest, public ::testing::WithParamInterface<UnmetCase> {};

// Each requirement case offers plenty of other input and withholds what its kind needs.
// OnSegmentWithoutSegment, for one, still has three points and a face. The kinds 0, 1 and 1000 get
// a full selection, so there it is the number alone that must be turned down.
INSTANTIATE_TEST_SUITE_P(
    Requirements, UnmetTest,
    ::testing::Values(UnmetCase{"OnSegmentWithoutSegment", kPointOnSegment, 3, 0, true},
                      UnmetCase{"VectorsWithoutPoint", kPointPlusVectors, 0, 2, true},
                      UnmetCase{"VectorsWithoutSegment", kPointPlusVectors, 2, 0, true},
                      UnmetCase{"CrossWithOneSegment", kPointPlusCross, 2, 1, true},
                      UnmetCase{"CrossWithoutPoint", kPointPlusCross, 0, 2, true},
                      UnmetCase{"CentreWithoutPoint", kWeightedCentre, 0, 2, true},
                      UnmetCase{"LineFaceWithoutFace", kLineFaceIntersection, 2, 2, false},
                      UnmetCase{"LineFaceWithoutSegment", kLineFaceIntersection, 3, 0, true},
                      UnmetCase{"LinesWithOneSegment", kLineLineIntersection, 2, 1, true},
                      UnmetCase{"KindZero", 0, 3, 2, true}, UnmetCase{"KindOne", 1, 3, 2, true},
                      UnmetCase{"CircumcentreOfTwoPoints", kCircumcentre, 2, 2, true},
                      UnmetCase{"IncentreOfTwoPoints", kIncentre, 2, 2, true},
                      UnmetCase{"UnknownKind", 1000, 3, 2, true}),
    [](const ::testing::TestParamInfo<UnmetCase>& info) { return std::string(info.param.name); });

TEST_P(UnmetTest, BuildsNothingAndKeepsTheSelection) {
    const UnmetCase& u = GetParam();
    // The segments are parallel and half a unit or more apart from each other's ends, at heights
    // set by `i`; the points go on row z = -1, away from them.
    for (int i = 0; i < u.segments; ++i) SelectedSegment({P(0, 0, float(i)), P(0, 1, float(i) + 0.5f)});
    for (int i = 0; i < u.points; ++i) Free(0, float(i), -1);
    if (u.face) SelectedFaceAtHeightOne();
    const auto current = scene().currentPoint;
    // These are copies of the lists, so a change made by the command cannot alter what it is
    // compared with.
    const auto selectedPoints = scene().selectedPoints;
    const auto all = scene().allShapes;
    const auto before = Frame();

    scene().ConstructPoint(u.kind);

    EXPECT_EQ(scene().allShapes, all);
    EXPECT_EQ(scene().points.size(), std::size_t(u.points));
    EXPECT_EQ(scene().selectedPoints, selectedPoints);
    EXPECT_EQ(scene().currentPoint, current);
    // Comparing whole frames also catches a change that shows only on screen, such as a lost
    // highlight.
    EXPECT_EQ(Frame(), before);
}

// Selected points pile up from call to call, so each command runs one short of what it needs: one
// point for a segment, two for a face, three for a solid.
TEST_F(ConstructionTest, TooFewPointsForSegmentFaceOrSolidBuildNothing) {
    Free(0, 0, 0);
    scene().ConstructLine();
    Free(0, 1, 0);
    scene().ConstructFace();
    Free(0, 1, 1);
    scene().CreatePolyhedron();
    EXPECT_TRUE(scene().lines.empty());
    EXPECT_TRUE(scene().faces.empty());
    EXPECT_TRUE(scene().polyhedra.empty());
    // The axes and the three free points.
    EXPECT_EQ(scene().allShapes.size(), 1u + 3u);
    EXPECT_TRUE(scene().selectedLines.empty() && scene().selectedFaces.empty());
}

// ---- figures a user builds, seen on screen --------------------------------

TEST_F(ConstructionTest, TriangleCentroidFollowsAVertexInTheSameFrame) {
    Free(0, 0, 0, "A");
    Free(0, 3, 0, "B");
    const auto c = Free(0, 0, 3, "C");
    // Leaves the vertices selected, so the centre that follows averages all three.
    scene().ConstructLine();
    scene().ConstructPoint(kWeightedCentre);
    auto frame = Frame();
    EXPECT_EQ(MarkersAt(frame, 400, 200, kHighlightColour), 3);  // (0, 1, 1)

    // The user deselects everything, picks C and moves it to (0, 0, 6).
    scene().ClearSelected();
    // Takes y and z in model units, so this hits C at (0, 0, 3). The click also makes C the
    // current point, which is the one ReSetP moves.
    ClickAt(0, 3);
    ASSERT_EQ(scene().currentPoint, c);
    world->ReSetP(0, 0, 6, "C");
    // The first frame after the move must already show the new centre: y = 3 / 3 = 1 and z = 6 / 3
    // = 2, which is pixel (400, 100).
    frame = Frame();
    EXPECT_EQ(MarkersAt(frame, 400, 100, 0), 1);   // the centre is now (0, 1, 2)
    EXPECT_EQ(MarkersAt(frame, 400, 200), 0);      // and nothing is left behind
    // C at z = 6 falls on row 300 - 600 = -300, above the window, and its marker is still
    // recorded.
    EXPECT_EQ(MarkersAt(frame, 300, -300, kHighlightColour), 3);  // C itself, selected
    // BC follows as well: its line now ends at C's new pixel.
    int bcDrawn = 0;
    // BC is no longer selected, so it is drawn once in plain colour, from B's pixel (600, 300) to
    // C's new one.
    for (const auto& l : RecordingPixra::Only(frame, PixraCall::kLine, 0))
        bcDrawn += l.a == 600 && l.b == 300 && l.c == 300 && l.d == -300;
    EXPECT_EQ(bcDrawn, 1);
}

TEST_F(ConstructionTest, EdgeMidpointFollowsItsEndpointOverFrames) {
    Free(0, 0, 0, "A");
    const auto b = Free(0, 2, 0, "B");
    scene().ConstructLine();
    scene().ConstructPoint(kPointOnSegment);
    // Deselected shapes are drawn once in colour 0, hence the single marker expected in each
    // frame.
    scene().ClearSelected();
    EXPECT_EQ(MarkersAt(Frame(), 400, 300, 0), 1);
    for (int step = 1; step <= 3; ++step) {
        // Moves the point object directly, without a facade call, so the midpoint has to notice
        // the change by itself. In step 2, B is at z = 4 and the midpoint at z = 2, on row 100; a
        // position kept from the previous frame would leave it on row 200.
        b->SetZ(2.0f * step);  // B rises by 2 per frame; the midpoint by 1
        EXPECT_EQ(MarkersAt(Frame(), 400, 300 - 100 * step, 0), 1) << "frame " << step;
    }
}

}  // namespace
