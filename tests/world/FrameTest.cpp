// SPDX-License-Identifier: GPL-3.0-or-later
// The frame protocol and the World's start-up and view settings.
#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "shapes/CCoordinate.h"
#include "shapes/PositionRegistry.h"
#include "support/Fixtures.h"
#include "world/LoopEvents.h"

namespace {

using Kind = PixraCall::Kind;

// SetPixra before Init drops the renderer instead of keeping it for later, so the second Go, after
// Init, still has nothing to draw on. Both Go calls return 1 all the same, and the recorder stays
// empty.
TEST(FrameBeforeRenderer, GoWithoutRendererIssuesNothing) {
    ResetLibraryState();
    RecordingPixra pixra;
    World world;
    EXPECT_EQ(world.SetPixra(&pixra), nullptr);  // before Init nothing is stored
    EXPECT_EQ(world.Go(), 1);
    world.Init();
    EXPECT_EQ(world.Go(), 1);
    EXPECT_TRUE(pixra.calls.empty());
    ResetLibraryState();
}

class FrameTest : public WorldTest {};

TEST_F(FrameTest, FrameIsClearBeginPrimitivesEndPresent) {
    const auto frame = Frame();
    // Four calls is the shortest legal frame, and the indexing below relies on it, hence ASSERT
    // rather than EXPECT.
    ASSERT_GE(frame.size(), 4u);
    EXPECT_EQ(frame.front().kind, Kind::kClear);
    EXPECT_EQ(frame.front().colour, -1);
    EXPECT_EQ(frame[1].kind, Kind::kBeginScene);
    EXPECT_EQ(frame[frame.size() - 2].kind, Kind::kEndScene);
    EXPECT_EQ(frame.back().kind, Kind::kPresent);
    // Written as i + 2 < size because the size is unsigned; the loop skips the two opening and the
    // two closing calls.
    for (std::size_t i = 2; i + 2 < frame.size(); ++i)
        EXPECT_TRUE(frame[i].kind == Kind::kLine || frame[i].kind == Kind::kMarker || frame[i].kind == Kind::kText);
}

TEST_F(FrameTest, SecondInitChangesNothing) {
    const auto axes = world->axes;
    const auto before = Frame();
    world->SetView(100, 200);
    EXPECT_EQ(world->Init(), 1);
    EXPECT_EQ(world->axes, axes);
    EXPECT_EQ(world->scene.viewA, 100);
    // The frames can only match once the view is back at the start-up angles, 195 and 183 in
    // tenths of a degree.
    world->SetView(195, 183);
    EXPECT_EQ(Frame(), before);
}

TEST_F(FrameTest, SetViewReducesAnglesModulo3600) {
    // A full turn is 3600: 3605 leaves 5, and 7200, two whole turns, leaves 0.
    world->SetView(3605, 7200);
    EXPECT_EQ(world->scene.viewA, 5);
    EXPECT_EQ(world->scene.viewB, 0);
}

TEST_F(FrameTest, FreePointKeepsItsModelPositionAcrossSetView) {
    const auto p = AddPoint(1, 2, 3);
    world->SetView(900, 450);
    Point3D model = p->Position();
    // Position() gives the point as turned by the view, so the current view's rotation is undone
    // before comparing with the model coordinates. The tolerance allows for float rounding.
    Unrotate(model);
    EXPECT_NEAR(model.x, 1, 1e-5);
    EXPECT_NEAR(model.y, 2, 1e-5);
    EXPECT_NEAR(model.z, 3, 1e-5);
}

TEST_F(FrameTest, InitRegistersAxesThenGuideLineRecords) {
    // Six half-axes with two endpoints each, then four guide lines.
    EXPECT_EQ(PositionRegistry::Records().size(), 12u + 8u);
    EXPECT_EQ(world->scene.otherShapes.front(), world->axes);
    EXPECT_EQ(world->scene.allShapes.front(), world->axes);
}

TEST_F(FrameTest, GuideLinesAreDrawnDashedOnlyWhileSwitchedOn) {
    const auto off = Frame();
    world->guideLinesOn = 1;
    const auto on = Frame();
    // Four zero-length dashed lines at the origin follow the scene.
    ASSERT_EQ(on.size(), off.size() + 4);
    // The last two calls are EndScene and Present, so the four guide lines sit at size - 6 up to
    // size - 3.
    for (std::size_t i = on.size() - 6; i < on.size() - 2; ++i) {
        EXPECT_EQ(on[i].kind, Kind::kLine);
        EXPECT_EQ(on[i].style, 1);
        EXPECT_EQ(on[i].a, 300);
        EXPECT_EQ(on[i].b, 300);
    }
}

TEST_F(FrameTest, NewFigureReturnsToTheStateAfterInit) {
    const auto fresh = Frame();
    AddPoint(1, 1, 1, "A");
    world->SetView(300, 300);
    world->scene.ConstructPoint(5);
    world->NewFigure();
    EXPECT_EQ(world->scene.points.size(), 0u);
    EXPECT_EQ(world->scene.viewA, 195);
    // The same 12 axis endpoints and 8 guide line endpoints as after Init: the records of the
    // added points are gone.
    EXPECT_EQ(PositionRegistry::Records().size(), 20u);
    EXPECT_EQ(Frame(), fresh);
}

// Renders while nothing waits, then ends on the quit event.
class ScriptedEvents : public LoopEvents {
public:
    int idleFrames = 3;
    int pendingAsked = 0;
    bool Pending() override {
        ++pendingAsked;
        // The count is compared before it drops: 3, 2 and 1 answer false, and the fourth call sees
        // 0 and answers true, which makes the loop call Take.
        return idleFrames-- <= 0;
    }
    bool Take() override { return false; }
};

TEST_F(FrameTest, LoopRendersUntilQuitThenRefusesToRestart) {
    world->loopRunning = 0;
    ScriptedEvents events;
    pixra.Reset();
    EXPECT_EQ(world->Loop(events), 1);
    // One Present for each of the three idle answers, none for the quit.
    EXPECT_EQ(RecordingPixra::Only(pixra.calls, Kind::kPresent).size(), 3u);
    ScriptedEvents again;
    EXPECT_EQ(world->Loop(again), 1);
    // The second Loop returns before it asks for events, although this source still has idle
    // frames to give.
    EXPECT_EQ(again.pendingAsked, 0);
}

}  // namespace
