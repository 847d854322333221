// SPDX-License-Identifier: GPL-3.0-or-later
// Intersection points on the carrier lines and planes: the tolerances, the
// degenerate inputs that give the far point, and a line through a face as
// the user builds it and moves it.
#include <gtest/gtest.h>

#include "scene/Construction.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/PointLF.h"
#include "shapes/PointLL.h"
#include "support/FlatView.h"

namespace {

struct Line {
    Point3D a, b;
};

boost::shared_ptr<CLine> Seg(const Line& l) {
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(boost::shared_ptr<Point>(new PointNormal(l.a)), boost::shared_ptr<Point>(new PointNormal(l.b)));
    return line;
}

Point3D P(float x, float y, float z) { return Point3D(x, y, z, 1); }
const Point3D kFar(100000, 100000, 100000, 1);

void ExpectAt(const Point3D& p, const Point3D& e) {
    EXPECT_NEAR(p.x, e.x, 1e-5);
    EXPECT_NEAR(p.y, e.y, 1e-5);
    EXPECT_NEAR(p.z, e.z, 1e-5);
    EXPECT_EQ(p.w, 1.0f);
}

class IntersectionTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }
};

// ---- two lines ------------------------------------------------------------

struct LinesCase {
    const char* name;
    Line first, second;
    Point3D expected;
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class LineLineTest : public IntersectionTest, public ::testing::WithParamInterface<LinesCase> {};

INSTANTIATE_TEST_SUITE_P(
    Lines, LineLineTest,
    ::testing::Values(
        LinesCase{"CrossingInsideBoth", {P(0, 0, 0), P(0, 2, 2)}, {P(0, 2, 0), P(0, 0, 2)}, P(0, 1, 1)},
        LinesCase{"CrossingInDepthAndScreen", {P(-1, 0, 0), P(1, 2, 0)}, {P(0, 0, 1), P(0, 2, -1)}, P(0, 1, 0)},
        // Along z, the axis of the common normal: 0.000005 apart meets,
        // 0.00002 apart misses.
        LinesCase{"GapBelowToleranceMeetsOnTheFirstLine",
                  {P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0.000005f), P(0, 2, 0.000005f)}, P(0, 0, 0)},
        LinesCase{"GapAboveToleranceMisses", {P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0.00002f), P(0, 2, 0.00002f)}, kFar},
        LinesCase{"CoincidentLines", {P(0, 0, 0), P(1, 0, 0)}, {P(2, 0, 0), P(3, 0, 0)}, kFar},
        LinesCase{"FirstHasNoLength", {P(1, 1, 1), P(1, 1, 1)}, {P(0, 0, 0), P(0, 2, 0)}, kFar},
        LinesCase{"SecondHasNoLength", {P(0, 0, 0), P(0, 2, 0)}, {P(0, 1, 0), P(0, 1, 0)}, kFar}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

TEST_P(LineLineTest, Position) {
    PointLL p;
    p.SetLines(Seg(GetParam().first), Seg(GetParam().second));
    ExpectAt(p.Position(), GetParam().expected);
}

// ---- a line and a face's plane ---------------------------------------------

struct PlaneCase {
    const char* name;
    Point3D plane;
    Line line;
    Point3D expected;
};
void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class LineFaceTest : public IntersectionTest, public ::testing::WithParamInterface<PlaneCase> {};

INSTANTIATE_TEST_SUITE_P(
    Planes, LineFaceTest,
    ::testing::Values(
        PlaneCase{"TiltedPlaneHalfwayAlong", Point3D(1, 1, 1, -3), {P(0, 0, 0), P(2, 2, 2)}, P(1, 1, 1)},
        PlaneCase{"ScaledAndNegatedPlaneSamePoint", Point3D(-2, -2, -2, 6), {P(0, 0, 0), P(2, 2, 2)}, P(1, 1, 1)},
        PlaneCase{"PlaneBeyondTheEnd", Point3D(0, 0, 1, -1), {P(0, 0, -2), P(0, 1, -1)}, P(0, 3, 1)},
        PlaneCase{"NearlyParallelGivesTheFarPoint", Point3D(0, 0, 1, -1), {P(0, 0, 0), P(0, 1, 0.000001f)}, kFar},
        PlaneCase{"NoLengthGivesTheFarPoint", Point3D(0, 0, 1, -1), {P(0, 0, 0), P(0, 0, 0)}, kFar},
        PlaneCase{"ZeroPlaneGivesTheFarPoint", Point3D(0, 0, 0, 0), {P(0, 0, 0), P(0, 0, 1)}, kFar}),
    [](const ::testing::TestParamInfo<PlaneCase>& info) { return std::string(info.param.name); });

TEST_P(LineFaceTest, Position) {
    boost::shared_ptr<Face> face(new Face());
    face->plane = GetParam().plane;
    PointLF p;
    p.SetLine(Seg(GetParam().line));
    p.SetFace(face);
    ExpectAt(p.Position(), GetParam().expected);
}

// ---- a line through a face, on screen --------------------------------------

class LineThroughFaceTest : public FlatViewTest {};

TEST_F(LineThroughFaceTest, PiercingPointFollowsTheSegmentInTheSameFrame) {
    Container& scene = world->scene;
    // A triangle in the tilted plane x = z − 1, drawn with corners at
    // (200, 200), (400, 100) and (400, 300).
    Free(0, -1, 1, "D");
    Free(1, 1, 2, "E");
    Free(-1, 1, 0, "F");
    scene.ConstructFace();
    ClickAt(-1, 1);  // the corners are deselected, the face stays selected
    ClickAt(1, 2);
    ClickAt(1, 0);
    ASSERT_TRUE(scene.selectedPoints.empty());
    ASSERT_EQ(scene.selectedFaces.size(), 1u);

    // The user adds P in front of the face and Q behind it and joins them;
    // the line pierces the face at height 1.
    const auto p = Free(0, 0.5f, 0, "P");
    const auto q = Free(0, 0.5f, 2, "Q");
    scene.ConstructLine();
    scene.ConstructPoint(kLineFaceIntersection);
    ASSERT_EQ(scene.points.size(), 6u);
    scene.ClearSelected();
    EXPECT_EQ(MarkersAt(Frame(), 350, 200, 0), 1);

    // Q moves sideways; the piercing point follows halfway, in the next frame.
    for (int frame = 1; frame <= 3; ++frame) {
        q->SetY(0.5f + 2.0f * frame);
        EXPECT_EQ(MarkersAt(Frame(), 350 + 100 * frame, 200, 0), 1) << "frame " << frame;
    }
    // P lifted to the plane's height: the line runs in the plane, no single
    // point; the far point stays the answer but nothing is drawn for it.
    p->SetZ(1);
    q->SetZ(1);
    const std::size_t drawn = MarkerCentres(Frame()).size();
    EXPECT_EQ(MarkersAt(Frame(), 10000300, -9999700, 0), 0);
    // Back as before: the piercing point is drawn again at height 1.
    q->SetZ(2);
    p->SetZ(0);
    const auto frame = Frame();
    EXPECT_EQ(MarkerCentres(frame).size(), drawn + 1);
    EXPECT_EQ(MarkersAt(frame, 650, 200, 0), 1);
}

}  // namespace

namespace {

// What the user builds on an intersection of two lines: a point on the
// segment from it to E, and a face over it, E and F. While the lines are
// parallel the intersection has no single answer, and nothing built on it
// is drawn or picked; tilting a line brings it all back.
class UndefinedPointTest : public FlatViewTest {
protected:
    void SetUp() override {
        FlatViewTest::SetUp();
        Container& scene = world->scene;
        Free(0, 0, 0, "A");
        Free(0, 1, 0, "B");
        scene.ConstructLine();
        scene.ClearSelected();
        Free(0, 0, 1, "C");
        d = Free(0, 1, 1, "D");  // CD parallel to AB
        scene.ConstructLine();
        scene.ClearSelected();
        twoSegments = Lines(Frame());  // the axes and AB, CD
        ClickAt(0.5f, 0);  // select AB, then CD
        ClickAt(0.5f, 1);
        scene.ConstructPoint(kLineLineIntersection);
        x = scene.currentPoint;
        x->label.reset(new Label(x, "X"));
        scene.ClearSelected();
        scene.selectedPoints.push_back(x);
        const auto e = Free(0, 2, 2, "E");
        scene.ConstructLine();
        xe = scene.lines.back();
        scene.ConstructPoint(kPointOnSegment);
        mid = scene.currentPoint;
        scene.ClearSelected();
        scene.selectedPoints.push_back(x);
        scene.selectedPoints.push_back(scene.points.front());  // A
        scene.selectedPoints.push_back(e);
        scene.ConstructFace();
        face = scene.faces.back();
        scene.ClearSelected();
    }

    // Segments of the frame (plain and dashed) and texts.
    static std::size_t Lines(const std::vector<PixraCall>& frame) {
        return RecordingPixra::Only(frame, PixraCall::kLine).size();
    }
    static bool HasText(const std::vector<PixraCall>& frame, const std::string& text) {
        for (const PixraCall& c : RecordingPixra::Only(frame, PixraCall::kText))
            if (c.text == text) return true;
        return false;
    }

    std::size_t twoSegments = 0;
    boost::shared_ptr<PointNormal> d;
    boost::shared_ptr<Point> x, mid;
    boost::shared_ptr<CLine> xe;
    boost::shared_ptr<Face> face;
};

TEST_F(UndefinedPointTest, NothingBuiltOnItDrawsOrIsPickedUntilItIsDefinedAgain) {
    Container& scene = world->scene;
    ASSERT_TRUE(x->IsUndefined());
    for (Shape* s : {static_cast<Shape*>(mid.get()), static_cast<Shape*>(xe.get()),
                     static_cast<Shape*>(face.get()), static_cast<Shape*>(x->label.get())})
        EXPECT_TRUE(s->IsUndefined());
    EXPECT_FALSE(scene.lines.front()->IsUndefined());

    // Only the axes, the two parallel segments and the five free points are drawn;
    // X keeps the far point as its answer.
    auto frame = Frame();
    EXPECT_EQ(x->Position().y, kFar.y);
    EXPECT_EQ(MarkerCentres(frame).size(), 5u);
    EXPECT_EQ(Lines(frame), twoSegments);
    EXPECT_FALSE(HasText(frame, "X"));
    EXPECT_TRUE(HasText(frame, "E"));

    // A click where the far point or the point on XE would be selects nothing.
    world->scene.selType = kPickFaces;
    for (const Point3D& at : {mid->Position(), x->Position()}) {
        Point3D p(0, at.y, at.z, 1);
        EXPECT_EQ(kNoHit, scene.Click(p));
    }
    scene.selType = kPickSegments;
    EXPECT_FALSE(scene.HasSelection());

    // D lowered to height 0.5: CD meets AB's line at (0, 2, 0), pixel (500, 300).
    d->SetZ(0.5f);
    EXPECT_FALSE(x->IsUndefined());
    frame = Frame();
    EXPECT_EQ(MarkersAt(frame, 500, 300), 1);
    EXPECT_EQ(MarkersAt(frame, 500, 200), 1);  // the midpoint of XE
    EXPECT_EQ(MarkerCentres(frame).size(), 7u);
    EXPECT_GE(Lines(frame), twoSegments + 4u);  // XE and the face's edges are back
    EXPECT_TRUE(HasText(frame, "X"));
    EXPECT_EQ(1, ClickAt(2, 0));
    EXPECT_EQ(scene.currentPoint, x);
}

}  // namespace
