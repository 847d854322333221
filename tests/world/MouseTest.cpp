// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse-driven cursor point: left button in the horizontal plane, right
// button for the height, the stranded state, unprojection failure, and the
// guide lines that follow the cursor.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Projection.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;

// The default view: azimuth 19.5°, elevation 18.3°.
const double kA = 19.5 * M_PI / 180.0;
const double kB = 18.3 * M_PI / 180.0;

// Height change of a right drag by (dx, dy) pixels (y downward).
double ExpectedRise(int dx, int dy) {
    return -dy / (100.0 * std::cos(kB)) + dx * std::tan(kA) * std::tan(kB) / 100.0;
}

struct Out {
    float x = -7, y = -7, z = -7;  // never a value the mouse reports here
};

class MouseTest : public WorldTest {
protected:
    Out LDown(int x, int y) {
        Out o;
        world->OnLButtonDown(x, y, o.x, o.y, o.z);
        return o;
    }
    Out LUp(int x, int y) {
        Out o;
        world->OnLButtonUp(x, y, o.x, o.y, o.z);
        return o;
    }
    Out RDown(int x, int y) {
        Out o;
        EXPECT_EQ(world->OnRButtonDown(x, y, o.x, o.y, o.z), 0);
        return o;
    }
    Out RUp(int x, int y) {
        Out o;
        EXPECT_EQ(world->OnRButtonUp(x, y, o.x, o.y, o.z), 0);
        return o;
    }
    Out Move(int x, int y) {
        Out o;
        world->OnMouseMove(x, y, o.x, o.y, o.z);
        return o;
    }
    // The reported model point lies under the window pixel (x, y).
    static void ExpectUnder(const Out& o, int x, int y) {
        const WindowPixel p = PixelOfModel(o.x, o.y, o.z);
        EXPECT_NEAR(p.x, x, 1);
        EXPECT_NEAR(p.y, y, 1);
    }
    static void ExpectUntouched(const Out& o) {
        EXPECT_EQ(o.x, -7);
        EXPECT_EQ(o.y, -7);
        EXPECT_EQ(o.z, -7);
    }
};

TEST_F(MouseTest, MoveWithoutAButtonWritesNothing) {
    ExpectUntouched(Move(420, 250));
    EXPECT_EQ(world->cursorX, 0);
    EXPECT_EQ(world->cursorY, 0);
}

TEST_F(MouseTest, LeftPressPutsTheCursorUnderTheMouseAtItsHeight) {
    const Out o = LDown(420, 250);
    EXPECT_EQ(o.z, 0);
    ExpectUnder(o, 420, 250);
    EXPECT_EQ(world->cursorX, o.x);
    EXPECT_EQ(world->cursorY, o.y);
    const Out moved = Move(380, 330);
    ExpectUnder(moved, 380, 330);
    EXPECT_EQ(world->cursorX, moved.x);
}

struct DragRow {
    const char* name;
    int dx, dy;  // pixels, y downward
};

class HeightDragTest : public MouseTest, public ::testing::WithParamInterface<DragRow> {};

TEST_P(HeightDragTest, RisesByPixelsOverUnitAndViewAngles) {
    const int x0 = 350, y0 = 320;
    const Out press = RDown(x0, y0);
    const float footX = world->cursorX, footY = world->cursorY;
    const Out o = Move(x0 + GetParam().dx, y0 + GetParam().dy);
    EXPECT_NEAR(o.z, ExpectedRise(GetParam().dx, GetParam().dy), 1e-4);
    EXPECT_EQ(world->cursorZ, o.z);
    ExpectUnder(o, x0 + GetParam().dx, y0 + GetParam().dy);
    // The foot point stays where the press put it.
    EXPECT_EQ(world->cursorX, footX);
    EXPECT_EQ(world->cursorY, footY);
    EXPECT_EQ(press.x, footX);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, HeightDragTest,
    ::testing::Values(DragRow{"up_50_rises_50_over_unitY_cos_b", 0, -50},
                      DragRow{"down_30_sinks", 0, 30},
                      DragRow{"right_40_rises_by_tan_a_tan_b", 40, 0},
                      DragRow{"left_25_sinks_by_tan_a_tan_b", -25, 0},
                      DragRow{"up_20_right_60_adds_both", 60, -20}),
    [](const ::testing::TestParamInfo<DragRow>& info) { return std::string(info.param.name); });

TEST_F(MouseTest, SecondRightDragStartsFromTheHeightTheFirstLeft) {
    RDown(350, 320);
    Move(350, 270);
    RUp(350, 270);
    const float raised = world->cursorZ;
    RDown(500, 200);
    EXPECT_EQ(world->dragStartZ, raised);
    const Out o = Move(500, 190);
    EXPECT_NEAR(o.z, raised + ExpectedRise(0, -10), 1e-4);
}

TEST_F(MouseTest, RightPressAndReleaseReportTheFootPointUnderThePress) {
    LDown(300, 300);
    world->cursorZ = 0.75f;
    LUp(300, 300);
    const Out press = RDown(420, 250);
    const Out release = RUp(420, 250);
    EXPECT_EQ(release.z, 0.75f);
    ExpectUnder(release, 420, 250);
    EXPECT_EQ(release.x, press.x);
    EXPECT_EQ(release.y, press.y);
    EXPECT_EQ(world->buttonDown, 0);
    EXPECT_FALSE(world->heightDrag);
}

TEST_F(MouseTest, LeftReleaseReportsThePointUnderTheMouseButLeavesTheCursor) {
    LDown(350, 320);
    Move(380, 330);
    const float x = world->cursorX, y = world->cursorY;
    const Out up = LUp(450, 360);
    ExpectUnder(up, 450, 360);
    EXPECT_EQ(world->cursorX, x);
    EXPECT_EQ(world->cursorY, y);
    EXPECT_NE(up.x, x);
    ExpectUntouched(Move(500, 500));  // idle again
}

TEST_F(MouseTest, LeftReleaseDuringARightDragStrandsItUntilTheNextPress) {
    RDown(350, 320);
    LUp(350, 320);
    EXPECT_EQ(world->buttonDown, 0);
    EXPECT_TRUE(world->heightDrag);
    ExpectUntouched(Move(350, 200));
    EXPECT_EQ(world->cursorZ, 0);

    // A left press resumes the right drag with the saved press and height.
    LDown(360, 330);
    const Out o = Move(360, 290);
    EXPECT_NEAR(o.z, ExpectedRise(10, -30), 1e-4);

    RUp(360, 290);
    EXPECT_FALSE(world->heightDrag);
    ExpectUntouched(Move(300, 300));
}

class FlatViewTest : public MouseTest, public ::testing::WithParamInterface<int> {};

TEST_P(FlatViewTest, LookingAlongTheHorizontalPlaneReportsTheFarValue) {
    world->SetView(195, GetParam());
    const Out o = LDown(420, 250);
    EXPECT_EQ(o.x, 100000);
    EXPECT_EQ(o.y, 100000);
    EXPECT_EQ(world->cursorX, 100000);
    EXPECT_EQ(world->cursorY, 100000);
    EXPECT_EQ(o.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Elevations, FlatViewTest, ::testing::Values(0, 1800));

// Guide line i runs between two model points formed from the cursor
// (X, Y, Z) by keeping the components marked 1.
struct GuideRow {
    const char* name;
    int index;
    int from[3];
    int to[3];
};

class GuideLineTest : public MouseTest, public ::testing::WithParamInterface<GuideRow> {
protected:
    // The dashed lines drawn after the scene, in guide-line order.
    std::vector<PixraCall> Guides() { return RecordingPixra::Only(Frame(), Kind::kLine, RecordingPixra::kAny, 1); }
    WindowPixel Masked(const int mask[3]) const {
        return PixelOfModel(mask[0] * world->cursorX, mask[1] * world->cursorY, mask[2] * world->cursorZ);
    }
};

TEST_P(GuideLineTest, EndpointsFollowTheCursor) {
    world->guideLinesOn = 1;
    RDown(420, 250);
    Move(440, 210);  // raise the cursor above its foot point
    RUp(440, 210);
    ASSERT_NE(world->cursorZ, 0);
    const auto guides = Guides();
    ASSERT_EQ(guides.size(), 4u);
    const PixraCall& line = guides[GetParam().index];
    const WindowPixel from = Masked(GetParam().from), to = Masked(GetParam().to);
    EXPECT_EQ(line.a, from.x);
    EXPECT_EQ(line.b, from.y);
    EXPECT_EQ(line.c, to.x);
    EXPECT_EQ(line.d, to.y);
    EXPECT_EQ(line.colour, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GuideLineTest,
    ::testing::Values(GuideRow{"line0_x_on_axis_to_foot", 0, {1, 0, 0}, {1, 1, 0}},
                      GuideRow{"line1_y_on_axis_to_foot", 1, {0, 1, 0}, {1, 1, 0}},
                      GuideRow{"line2_z_axis_to_cursor", 2, {0, 0, 1}, {1, 1, 1}},
                      GuideRow{"line3_foot_to_cursor", 3, {1, 1, 0}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<GuideRow>& info) { return std::string(info.param.name); });

TEST_F(MouseTest, GuideLinesAreDrawnAndUpdatedOnlyWhileSwitchedOn) {
    RDown(420, 250);  // off: the guide lines keep their positions
    EXPECT_TRUE(RecordingPixra::Only(Frame(), Kind::kLine, RecordingPixra::kAny, 1).empty());

    world->guideLinesOn = 1;  // stale until the next mouse call
    auto dashed = RecordingPixra::Only(Frame(), Kind::kLine, RecordingPixra::kAny, 1);
    ASSERT_EQ(dashed.size(), 4u);
    for (const PixraCall& c : dashed) {
        EXPECT_EQ(c.a, 300);
        EXPECT_EQ(c.b, 300);
        EXPECT_EQ(c.c, 300);
        EXPECT_EQ(c.d, 300);
    }

    Move(420, 240);
    dashed = RecordingPixra::Only(Frame(), Kind::kLine, RecordingPixra::kAny, 1);
    ASSERT_EQ(dashed.size(), 4u);
    const WindowPixel cursor = PixelOfModel(world->cursorX, world->cursorY, world->cursorZ);
    EXPECT_EQ(dashed[3].c, cursor.x);
    EXPECT_EQ(dashed[3].d, cursor.y);
}

// The cursor grid: every reported point and the cursor itself lie on it,
// the height too; off (step 0), the mouse's own point as before.
TEST_F(MouseTest, GridSnapsTheFootAndTheHeightAndTheClickStillPicksAtTheMouse) {
    auto onGrid = [](float v) { return std::fabs(v * 10 - std::round(v * 10)) < 1e-4f; };
    const Out raw = LDown(337, 241);
    LUp(337, 241);
    ASSERT_FALSE(onGrid(raw.x) && onGrid(raw.y)) << "pick a pixel off the grid";

    world->snapStep = 0.1f;
    for (const Out& o : {LDown(337, 241), LUp(337, 241)}) {
        EXPECT_TRUE(onGrid(o.x) && onGrid(o.y)) << o.x << "," << o.y;
        EXPECT_NEAR(o.x, raw.x, 0.05f + 1e-6f);
        EXPECT_NEAR(o.y, raw.y, 0.05f + 1e-6f);
    }
    world->OnRButtonDown(337, 241, world->cursorX, world->cursorY, world->cursorZ);
    float x, y, z;
    world->OnMouseMove(337, 200, x, y, z);
    world->OnRButtonUp(337, 200, x, y, z);
    EXPECT_GT(z, 0.0f);
    EXPECT_TRUE(onGrid(z)) << z;
    EXPECT_TRUE(onGrid(world->cursorX) && onGrid(world->cursorY));

    // A point off the grid right under the mouse is still picked.
    world->CreatePN(raw.x, raw.y, world->cursorZ, "P");
    world->scene.ClearSelected();
    const WindowPixel px = PixelOfModel(raw.x, raw.y, world->cursorZ);
    LDown(px.x, px.y);
    EXPECT_EQ(world->scene.selectedPoints.size(), 1u);
}

}  // namespace

