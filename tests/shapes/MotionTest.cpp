// SPDX-License-Identifier: GPL-3.0-or-later
// Motion and rotation as the user starts them: a point sliding on its
// segment, a free point travelling along a path segment, points turning
// about a segment; two animation steps per frame.
#include <cmath>

#include <gtest/gtest.h>

#include "scene/Construction.h"
#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/PointOL.h"
#include "support/FlatView.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The angle of (x, y) measured in the turning sense about +z: from +x
// toward −y.
double TurnedDegrees(const Point3D& p) { return std::atan2(-p.y, p.x) / kDegree; }

class MotionTest : public FlatViewTest {
protected:
    Container& scene() { return world->scene; }
};

// ---- a point on a segment --------------------------------------------------

TEST(SliderStep, HalfwayPointPassesOneOnceAfterAbout500StepsThenTurns) {
    ResetLibraryState();
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(boost::shared_ptr<Point>(new PointNormal(Point3D(0, 0, 0, 1))),
                       boost::shared_ptr<Point>(new PointNormal(Point3D(0, 1, 0, 1))));
    boost::shared_ptr<PointOL> slider(new PointOL());
    slider->SetLine(line, 0.5f);
    Move move;
    move.slider = slider;
    int steps = 0;
    while (slider->t <= 1.0f && steps < 1000) {
        move.Step();
        ++steps;
    }
    EXPECT_GE(steps, 499);
    EXPECT_LE(steps, 502);
    EXPECT_GT(slider->t, 1.0f);
    EXPECT_LT(slider->t, 1.0f + kSlideSpeed);
    move.Step();
    EXPECT_LT(slider->t, 1.0f);
    EXPECT_EQ(slider->speed, -kSlideSpeed);
    // All the way down: just below 0 a thousand steps later, then up again.
    steps = 0;
    while (slider->t >= 0.0f && steps < 2000) {
        move.Step();
        ++steps;
    }
    EXPECT_GE(steps, 999);
    EXPECT_LE(steps, 1002);
    EXPECT_GT(slider->t, -kSlideSpeed);
    move.Step();
    EXPECT_GE(slider->t, 0.0f);
    EXPECT_EQ(slider->speed, kSlideSpeed);
}

TEST_F(MotionTest, SlidingMidpointIsSeenReachingTheEndAndComingBack) {
    const auto slider = SelectedSlider();
    ASSERT_EQ(scene().selectedPoints.front(), slider);
    scene().MotionCommand(kGroupStart);

    // The slider is selected: each frame shows it twice before the first
    // step and once between the two, so every odd step is seen as well.
    int maxX = 0, maxFrame = 0, lastX = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        const auto seen = MarkerCentres(Frame(), kHighlightColour);
        ASSERT_EQ(seen.size(), 3u);
        for (const WindowPixel& p : seen) {
            EXPECT_EQ(p.y, 300);
            if (p.x > maxX) maxX = p.x, maxFrame = frame;
        }
        if (frame == 1) {
            EXPECT_EQ(seen.front().x, 350);
        }
        lastX = seen.back().x;
        EXPECT_NEAR(slider->t, frame <= 250 ? 0.5 + 0.002 * frame : 1.0 - 0.002 * (frame - 251), 0.0001)
            << "frame " << frame;
    }
    EXPECT_EQ(maxX, 400);  // t just above 1
    EXPECT_GE(maxFrame, 250);
    EXPECT_LE(maxFrame, 252);
    EXPECT_EQ(lastX, 390);  // 49 frames back down
    EXPECT_LT(slider->speed, 0.0f);
}

// ---- a free point on a path --------------------------------------------------

// A path from the origin to (0, 1, 0) and a free point M above its start;
// M and the path selected, then the motion started.
class PathMotionTest : public MotionTest {
protected:
    void SetUp() override {
        MotionTest::SetUp();
        a = Free(0, 0, 0, "A");
        b = Free(0, 1, 0, "B");
        scene().ConstructLine();
        path = scene().lines.front();
        m = Free(0, 0, 1, "M");
        scene().ClearSelected();
        ClickAt(0.5f, 0);  // the path
        ClickAt(0, 1);     // M
        scene().MotionCommand(kGroupStart);
        ASSERT_EQ(scene().motionGroups.size(), 1u);
        ASSERT_EQ(scene().motionGroups.front()->moves.size(), 1u);
    }
    boost::shared_ptr<PointNormal> a, b, m;
    boost::shared_ptr<CLine> path;
};

TEST_F(PathMotionTest, FreePointMoves0004PerStepAndTurnsAtBothEnds) {
    float lo = 1, hi = 0;
    int turns = 0;
    float previous = m->Position().y, direction = 1;
    for (int frame = 1; frame <= 300; ++frame) {
        const auto frameCalls = Frame();
        const Point3D p = m->Position();
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.z, 1.0f);
        const float moved = p.y - previous;
        // Two steps of 0.004 each way, or a turn in between (net 0).
        EXPECT_TRUE(std::fabs(std::fabs(moved) - 0.008f) < 1e-5f || std::fabs(moved) < 1e-5f)
            << "frame " << frame << " moved " << moved;
        if (moved * direction < -1e-5f) direction = -direction, ++turns;
        if (std::fabs(moved) < 1e-5f) direction = -direction, ++turns;
        previous = p.y;
        lo = std::min(lo, p.y);
        hi = std::max(hi, p.y);
        // M is selected: drawn on its row, 100 pixels above the path.
        for (const WindowPixel& seen : MarkerCentres(frameCalls, kHighlightColour)) EXPECT_EQ(seen.y, 200);
    }
    EXPECT_GT(hi, 1.0f);
    EXPECT_LE(hi, 1.004f + 1e-5f);
    EXPECT_LT(lo, 0.0f);
    EXPECT_GE(lo, -0.004f - 1e-5f);
    EXPECT_EQ(turns, 2);
    EXPECT_NEAR(m->Position().y, 0.008f * (300 - 250), 1e-4);  // on its way up again
    // The path itself never moved.
    EXPECT_EQ(b->Position().y, 1.0f);
}

TEST_F(PathMotionTest, AfterThePathTurns90DegreesThePointFollowsTheNewDirection) {
    for (int frame = 0; frame < 20; ++frame) Frame();
    const Point3D before = m->Position();
    EXPECT_NEAR(before.y, 0.16f, 1e-4);
    // The path is turned about the depth axis through its start: its end
    // goes from (0, 1, 0) to (0, 0, −1).
    CLine depthAxis;
    depthAxis.SetEndpoints(a, boost::shared_ptr<Point>(new PointNormal(Point3D(1, 0, 0, 1))));
    path->RotateAbout(&depthAxis, 900);
    EXPECT_NEAR(b->Position().z, -1, 1e-6);

    float previousZ = before.z;
    for (int frame = 1; frame <= 10; ++frame) {
        Frame();
        const Point3D p = m->Position();
        EXPECT_NEAR(p.y, before.y, 1e-5) << "frame " << frame;
        EXPECT_NEAR(std::fabs(p.z - previousZ), 0.008f, 1e-5) << "frame " << frame;
        previousZ = p.z;
    }
}

TEST_F(MotionTest, ZeroLengthPathLeavesEveryPointWhereItIs) {
    const auto a = Free(0, 1, 1), b = Free(0, 1, 1);
    scene().ConstructLine();  // A and B both move along the empty path
    const auto m = Free(0, 0, 1);
    scene().MotionCommand(kGroupStart);
    ASSERT_EQ(scene().motionGroups.front()->moves.size(), 3u);
    for (int frame = 0; frame < 5; ++frame) {
        const auto calls = Frame();
        for (const WindowPixel& p : MarkerCentres(calls))
            EXPECT_TRUE((p == WindowPixel{400, 200}) || (p == WindowPixel{300, 200})) << p;
    }
    for (const auto& p : {a, b, m}) {
        EXPECT_EQ(p->Position().x, 0.0f);
        EXPECT_EQ(p->Position().z, 1.0f);
    }
    EXPECT_EQ(m->Position().y, 0.0f);
}

// ---- rotation -----------------------------------------------------------------

// A vertical axis on the line x = y = 0, from (0, 0, 0.2) up to (0, 0, 1),
// and points around it. A point one unit in front of the axis at height 0
// is drawn just below the axis's foot, so a click there picks the point.
class RotationTest : public MotionTest {
protected:
    void MakeAxis() {
        Free(0, 0, 0.2f);
        Free(0, 0, 1);
        scene().ConstructLine();
        axis = scene().lines.back();
        scene().ClearSelected();
    }
    boost::shared_ptr<CLine> axis;
};

TEST_F(RotationTest, PointTurns06DegreesPerFrameClockwiseSeenFromAbove) {
    const auto p = Free(1, 0, 0, "P");
    MakeAxis();
    ClickAt(0, 0.5f);  // the axis
    ClickAt(0, 0);     // P
    ASSERT_EQ(scene().selectedLines.front(), axis);
    ASSERT_EQ(scene().selectedPoints.front(), p);
    scene().RotationCommand(kGroupStart);

    for (int frame = 1; frame <= 5; ++frame) {
        Frame();
        EXPECT_NEAR(TurnedDegrees(p->Position()), 0.6 * frame, 1e-3) << "frame " << frame;
        EXPECT_NEAR(std::hypot(p->Position().x, p->Position().y), 1, 1e-5);
    }
    // 900 table steps in all: (1, 0, 0) has gone to (0, −1, 0), which is
    // drawn 100 pixels left of the origin.
    for (int frame = 6; frame <= 150; ++frame) Frame();
    EXPECT_NEAR(p->Position().x, 0, 1e-3);
    EXPECT_NEAR(p->Position().y, -1, 1e-3);
    EXPECT_NEAR(p->Position().z, 0, 1e-5);
    const auto seen = MarkerCentres(Frame(), kHighlightColour);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front().x, 200, 1);
    EXPECT_EQ(seen.front().y, 300);
}

TEST_F(RotationTest, SelectedEndpointOfASelectedSegmentTurnsTwiceAsFast) {
    const auto once = Free(1, 0, 0, "P");
    const auto twice = Free(0, 1, 0.5f, "Q");
    Free(0, 2, 0.5f, "R");
    scene().ConstructLine();  // QR
    const auto qr = scene().lines.back();
    scene().ClearSelected();
    MakeAxis();
    ClickAt(1, 0.5f);     // Q, before QR is selected over it
    ClickAt(0, 0.5f);     // the axis: the first selected segment
    ClickAt(1.5f, 0.5f);  // QR
    ClickAt(0, 0);        // P
    ASSERT_EQ(scene().selectedLines, (Container::List<CLine>{axis, qr}));
    ASSERT_EQ(scene().selectedPoints.size(), 2u);
    scene().RotationCommand(kGroupStart);

    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_NEAR(TurnedDegrees(once->Position()), 6, 1e-3);
    // Q starts a quarter turn behind P.
    EXPECT_NEAR(TurnedDegrees(twice->Position()), -90 + 12, 1e-3);
    EXPECT_NEAR(twice->Position().z, 0.5f, 1e-5);
}

TEST_F(RotationTest, ZeroLengthAxisLeavesTheTargetsWhereTheyAre) {
    Free(0, 1, 1);
    Free(0, 1, 1);
    scene().ConstructLine();
    const auto p = Free(1, 0.5f, 0);
    scene().RotationCommand(kGroupStart);
    ASSERT_EQ(scene().rotationGroups.front()->rotaters.front()->targets.size(), 3u);
    for (int frame = 0; frame < 5; ++frame) Frame();
    const Point3D at = p->Position();
    EXPECT_EQ(at.x, 1.0f);
    EXPECT_EQ(at.y, 0.5f);
    EXPECT_EQ(at.z, 0.0f);
    EXPECT_EQ(MarkersAt(Frame(), 350, 300, kHighlightColour), 3);
}

}  // namespace
