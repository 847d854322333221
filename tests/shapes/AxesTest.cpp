// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinate axes as drawn and picked in a fresh World: six half-axes of
// nine units, only the positive ones answer to clicks, hiding removes them
// from drawing, picking and the hidden-line pass.
#include <gtest/gtest.h>

#include "scene/Container.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;
// Selected lines are drawn in this colour, so counting it tells how often the selection was drawn.
constexpr int kRed = 0xFF0000;
constexpr float kMid = 4.5f;  // halfway along a half-axis

// Holds what the axes tests share: the lines of a frame, a click given in model coordinates, and
// the pixels where a half-axis should run. A half-axis is known by its index, 0 to 2 for +x, +y
// and +z and 3 to 5 for their opposites, which is also the order of axisLines.
class AxesTest : public WorldTest {
protected:
    // Draws a new frame on each call, so the result reflects the state at that moment.
    std::vector<PixraCall> Lines() { return RecordingPixra::Only(Frame(), Kind::kLine); }
    // Picking works in view space, so the model point goes through View first.
    int Click(float x, float y, float z) {
        Point3D p = View(x, y, z);
        return world->scene.Click(p);
    }
    // Model direction of half-axis i: +x, +y, +z, −x, −y, −z.
    static Point3D AxisEnd(int i) {
        // Index 4, for example, gives s = -9 and 4 % 3 = 1, so the end is (0, -9, 0).
        const float s = i < 3 ? 9.0f : -9.0f;
        return Point3D(i % 3 == 0 ? s : 0, i % 3 == 1 ? s : 0, i % 3 == 2 ? s : 0, 1);
    }
    // Direction counts: the line must start at the origin's pixel and stop at the end's. Colour
    // and style are left to the caller.
    static bool IsHalfAxis(const PixraCall& c, int i) {
        const Point3D e = AxisEnd(i);
        const WindowPixel o = PixelOfModel(0, 0, 0), end = PixelOfModel(e.x, e.y, e.z);
        return c.a == o.x && c.b == o.y && c.c == end.x && c.d == end.y;
    }
    // Looks at the scene's lists and at the flags on the axes and their lines, because one can be
    // set without the other.
    bool NothingSelected() const {
        const Container& s = world->scene;
        if (s.axes->selected || !s.selectedOthers.empty() || !s.selectedLines.empty() ||
            !s.selectedPoints.empty())
            return false;
        for (const auto& line : s.axes->axisLines)
            if (line->selected) return false;
        return true;
    }
};

TEST_F(AxesTest, SixSolidHalfAxesFromTheOriginDrawnByTheFrameAndTheScene) {
    const auto lines = Lines();
    // Six half-axes in each of two passes. Both passes keep the same order, so k % 6 gives the
    // index.
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_TRUE(IsHalfAxis(lines[k], static_cast<int>(k % 6))) << "line " << k;
        EXPECT_EQ(lines[k].style, 0);
        EXPECT_EQ(lines[k].colour, 0);
    }
}

TEST_F(AxesTest, HiddenAxesAreNeitherDrawnNorPickedNorOccludedUntilShownAgain) {
    // The whole frame is kept, so that any trace left by hiding the axes or by the clicks in
    // between shows up in the comparison at the end.
    const auto shown = Frame();
    world->axes->SetVisible(0);
    EXPECT_TRUE(Lines().empty());
    for (int mode : {kPickPoints, kPickSegments, kPickObjects}) {
        world->scene.selType = mode;
        EXPECT_EQ(Click(0, kMid, 0), 0) << "mode " << mode;
        EXPECT_EQ(Click(9, 0, 0), 0) << "mode " << mode;
    }
    EXPECT_TRUE(NothingSelected());

    // Counts the lines it is offered and answers non-zero each time, so a zero from the hidden
    // axes cannot be its answer.
    struct Occluder : Face {
        int asked = 0;
        int OccludeSegment(Shape*) override { return ++asked; }
    } occluder;
    EXPECT_EQ(world->axes->ApplyOccluder(&occluder), 0);
    EXPECT_EQ(occluder.asked, 0);

    world->axes->SetVisible(1);
    EXPECT_EQ(Frame(), shown);
    // Shown axes meet every occluder with all six lines, without a box test.
    EXPECT_EQ(world->axes->ApplyOccluder(&occluder), 1);
    EXPECT_EQ(occluder.asked, 6);
}

TEST_F(AxesTest, ObjectModeSelectsTheAxesAndOnlyThePositiveHalfAxes) {
    // Blue tells the axes' own colour apart from both the default 0 and the red of a selection.
    world->axes->SetColor(0x0000FF);
    world->scene.selType = kPickObjects;
    EXPECT_EQ(Click(0, kMid, 0), 4);
    ASSERT_EQ(world->scene.selectedOthers.size(), 1u);
    EXPECT_EQ(world->scene.selectedOthers.front(), world->axes);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(world->axes->axisLines[i]->selected, i < 3 ? 1 : 0) << i;

    // Drawn four times (frame, scene, selection twice): the positive
    // half-axes are red three times, the negative ones always blue.
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 24u);
    int red = 0, blue = 0;
    for (const PixraCall& c : lines) {
        const bool positive = IsHalfAxis(c, 0) || IsHalfAxis(c, 1) || IsHalfAxis(c, 2);
        if (c.colour == kRed) {
            ++red;
            EXPECT_TRUE(positive);
        }
        if (c.colour == 0x0000FF) {
            ++blue;
            EXPECT_FALSE(positive);
        }
    }
    // Three positive half-axes in three passes make 9, and three negative ones in four passes make
    // 12. The other 3 of the 24 lines are the positive ones in the remaining pass, in neither
    // colour.
    EXPECT_EQ(red, 9);
    EXPECT_EQ(blue, 12);
}

struct NegativeClickRow {
    const char* name;
    int mode;
    Point3D model;
};

class AxesNegativeClickTest : public AxesTest, public ::testing::WithParamInterface<NegativeClickRow> {};

// A return of 0 is not enough, as a click that adds a segment also returns 0; the selection itself
// has to be checked.
TEST_P(AxesNegativeClickTest, NeverHits) {
    const Point3D m = GetParam().model;
    world->scene.selType = GetParam().mode;
    EXPECT_EQ(Click(m.x, m.y, m.z), 0);
    EXPECT_TRUE(NothingSelected());
}

// Middles are tried in segment and object mode and ends in point mode, where the positive
// half-axes do answer.
INSTANTIATE_TEST_SUITE_P(
    HalfAxes, AxesNegativeClickTest,
    ::testing::Values(NegativeClickRow{"minus_x_middle_segments", kPickSegments, {-kMid, 0, 0, 1}},
                      NegativeClickRow{"minus_y_middle_segments", kPickSegments, {0, -kMid, 0, 1}},
                      NegativeClickRow{"minus_z_middle_segments", kPickSegments, {0, 0, -kMid, 1}},
                      NegativeClickRow{"minus_y_middle_objects", kPickObjects, {0, -kMid, 0, 1}},
                      NegativeClickRow{"minus_z_middle_objects", kPickObjects, {0, 0, -kMid, 1}},
                      NegativeClickRow{"minus_x_end_points", kPickPoints, {-9, 0, 0, 1}},
                      NegativeClickRow{"minus_z_end_points", kPickPoints, {0, 0, -9, 1}}),
    [](const ::testing::TestParamInfo<NegativeClickRow>& info) { return std::string(info.param.name); });

TEST_F(AxesTest, SegmentModeAddsTheHalfAxisItselfAndTheNextClickDeselectsIt) {
    EXPECT_EQ(Click(0, kMid, 0), 0);  // a part was added, the search went on
    ASSERT_EQ(world->scene.selectedLines.size(), 1u);
    // The list holds the same line object as the axes do, index 1 being +y.
    EXPECT_EQ(world->scene.selectedLines.front(), world->axes->axisLines[1]);
    // Red only from the two selection passes: drawn as part of the unselected
    // axes it receives their own colour, whatever its own flag says.
    const auto red = RecordingPixra::Only(Frame(), Kind::kLine, kRed);
    ASSERT_EQ(red.size(), 2u);
    for (const PixraCall& c : red) EXPECT_TRUE(IsHalfAxis(c, 1));

    // The same spot clicked again takes the selection back and returns 1, unlike the click that
    // made it.
    EXPECT_EQ(Click(0, kMid, 0), 1);
    EXPECT_TRUE(NothingSelected());
}

TEST_F(AxesTest, PointModeSelectsAPositiveAxisEnd) {
    world->scene.selType = kPickPoints;
    EXPECT_EQ(Click(0, 0, 9), 1);
    ASSERT_EQ(world->scene.selectedPoints.size(), 1u);
    // The selected point is the line's own end and not a copy, and it becomes the current point as
    // well.
    EXPECT_EQ(world->scene.selectedPoints.front(), world->axes->axisLines[2]->end);
    EXPECT_EQ(world->scene.currentPoint, world->axes->axisLines[2]->end);
}

TEST_F(AxesTest, ColourReachesAllSixAndShortGeometryChangesNothing) {
    world->axes->SetColor(0x00AA00);
    for (const auto& line : world->axes->axisLines) EXPECT_EQ(line->color, 0x00AA00);

    const auto end = world->axes->axisLines[0]->end;
    Point3D two[2] = {Point3D(1, 1, 1, 1), Point3D(2, 2, 2, 1)};
    // Two points are too few to describe the axes, so the call must leave them as they were.
    world->axes->SetGeometry(two, 2);
    EXPECT_EQ(world->axes->axisLines[0]->end, end);
}

}  // namespace
