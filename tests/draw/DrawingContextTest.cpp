// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing context maps view points to pixels and issues primitives.
#include <gtest/gtest.h>

#include "draw/DDC.h"
#include "support/Fixtures.h"

namespace {

// Sends draw calls through a context whose renderer only records them, then compares the recorded
// pixels, colours and styles. Library state is reset before and after each test because the
// projection that maps points to pixels is shared.
class DrawingContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        dc.SetRenderer(&pixra);
    }
    void TearDown() override { ResetLibraryState(); }
    RecordingPixra pixra;
    DDC dc;
};

TEST_F(DrawingContextTest, MarkerRadiusIsTwoNotThree) {
    dc.DrawPoint(5, 1, 1, 0.03f, 7);
    ASSERT_EQ(pixra.calls.size(), 1u);
    const PixraCall& m = pixra.calls[0];
    EXPECT_EQ(m.kind, PixraCall::kMarker);
    // View point (1, 1) falls on pixel (400, 200), and the box reaches 2 pixels each way: 398 to
    // 402 across.
    EXPECT_EQ(m.a, 398);
    EXPECT_EQ(m.b, 198);
    EXPECT_EQ(m.c, 402);
    EXPECT_EQ(m.d, 202);
    EXPECT_EQ(m.colour, 7);
}

TEST_F(DrawingContextTest, PenLinesCarryTheirStyle) {
    dc.MoveTo(0, 0, 0);
    // Each line leaves the pen at its end, where the next one starts; the first argument, 9 here,
    // does not shift the pixels.
    dc.LineTo(9, 1, 0, 3);
    dc.DashedLineTo(0, 1, 1, 4);
    dc.LineTo(0, 1, 1, 5);  // zero length is still issued
    ASSERT_EQ(pixra.calls.size(), 3u);
    EXPECT_EQ(pixra.calls[0], (PixraCall{PixraCall::kLine, 300, 300, 400, 300, 3, 0, ""}));
    EXPECT_EQ(pixra.calls[1], (PixraCall{PixraCall::kLine, 400, 300, 400, 200, 4, 1, ""}));
    EXPECT_EQ(pixra.calls[2], (PixraCall{PixraCall::kLine, 400, 200, 400, 200, 5, 0, ""}));
}

TEST_F(DrawingContextTest, WithoutRendererNothingIsDrawn) {
    // SetRenderer hands back the renderer it replaces.
    EXPECT_EQ(dc.SetRenderer(nullptr), &pixra);
    dc.MoveTo(0, 0, 0);
    dc.LineTo(0, 1, 1, 0);
    dc.DrawPoint(0, 0, 0, 0.03f, 0);
    EXPECT_EQ(dc.DrawLabel(0, 0, 0, "A", 0), 1);
    dc.ClearFrame(-1);
    EXPECT_EQ(dc.Line(0, 0, 1, 1, 0, 0), 0);
    EXPECT_TRUE(pixra.calls.empty());
}

}  // namespace
