// SPDX-License-Identifier: GPL-3.0-or-later
// The view on the real library: where a clicked point lands, what a
// still figure costs, printing, and the renderer's release.
#include <QTest>

#include "AppFixture.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "ViewMath.h"
#include "geometry/Projection.h"

namespace {

using ViewTest = AppFixture;

// Drives the view with synthetic clicks, resizes and ticks, then checks the draw calls that the
// recording renderer kept, or the library's projection state. Expected marker pixels are computed
// by unprojecting and reprojecting through the view in force, so they follow the library's own
// rounding. The last test builds its own frame without the fixture, because it has to watch the
// frame being destroyed.
TEST_F(ViewTest, ClickThenPointPutsASelectedMarkerUnderTheMouse) {
    Command(cmd::kSnapToGrid);  // off: the point lands on the clicked pixel itself
    const QPoint click(420, 130);
    PointAt(click);
    const std::vector<PixraCall> markers = Markers();
    ASSERT_FALSE(markers.empty());
    const QPoint at = PixelOfClick(click);
    for (const PixraCall& m : markers) {
        // a to c and b to d are opposite edges of the marker box, so their midpoint is its centre:
        // 398 and 402 give 400.
        EXPECT_EQ((m.a + m.c) / 2, at.x());
        EXPECT_EQ((m.b + m.d) / 2, at.y());
        EXPECT_EQ(m.colour, 0xFF0000);
    }
    // Going to model coordinates and back truncates to whole pixels, so one pixel of drift is
    // allowed.
    EXPECT_LE(std::abs(at.x() - click.x()), 1);
    EXPECT_LE(std::abs(at.y() - click.y()), 1);
    EXPECT_TRUE(frame->Document()->IsModified());
}

TEST_F(ViewTest, OriginIsTheWindowCentreOnEveryTick) {
    Frame();
    EXPECT_EQ(ViewInForce().originX, 300.0f);
    EXPECT_EQ(ViewInForce().originY, 200.0f);
    frame->View()->resize(801, 501);
    Frame();
    // Half of 801 is taken in whole pixels, giving 400 and not 400.5; 501 gives 250 the same way.
    EXPECT_EQ(ViewInForce().originX, 400.0f);
    EXPECT_EQ(ViewInForce().originY, 250.0f);
}

TEST_F(ViewTest, SegmentsAndFaceTurnBlackAfterClearSelection) {
    PointAt({200, 100});
    PointAt({400, 120});
    PointAt({300, 300});
    Command(cmd::kConstructLine);
    Command(cmd::kConstructFace);
    const std::vector<PixraCall> red = Lines(0xFF0000);
    EXPECT_GE(red.size(), 2u);
    Command(cmd::kEditClearSelection);
    EXPECT_TRUE(Lines(0xFF0000).empty());
    for (const PixraCall& m : Markers()) EXPECT_EQ(m.colour, 0);
}

TEST_F(ViewTest, MouseMoveNeverChangesThePointThatPointUses) {
    Command(cmd::kSnapToGrid);  // off: the point lands on the clicked pixel itself
    QTest::mousePress(frame->View(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(frame->View(), QPoint(500, 300));
    Command(cmd::kConstructPoint);
    const std::vector<PixraCall> markers = Markers();
    ASSERT_FALSE(markers.empty());
    EXPECT_EQ((markers.front().a + markers.front().c) / 2, PixelOfClick({100, 100}).x());
    QTest::mouseRelease(frame->View(), Qt::LeftButton, {}, QPoint(500, 300));
}

TEST_F(ViewTest, ZeroSizeWindowSkipsTheFrame) {
    frame->View()->resize(0, 0);
    // Drops calls recorded up to here, so any call left must come from the tick below.
    pixra.Reset();
    frame->View()->RenderTick();
    EXPECT_TRUE(pixra.calls.empty());
}

TEST(ViewRelease, RendererIsReleasedWithTheViewAndTakenBackFromTheLibrary) {
    // Declared outside the inner block so that it outlives the frame and can still record the
    // release call.
    RecordingPixra pixra;
    {
        CMainFrame frame;
        frame.View()->SetRendererFactory([&](void*) { return &pixra; });
        frame.View()->resize(100, 100);
        frame.View()->RenderTick();
    }
    ASSERT_FALSE(pixra.calls.empty());
    EXPECT_EQ(pixra.calls.back().kind, PixraCall::kRelease);
    // The library no longer holds it: a frame now draws nothing.
    pixra.Reset();
    GetGame().Go();
    EXPECT_TRUE(pixra.calls.empty());
}

}  // namespace
