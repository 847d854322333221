// SPDX-License-Identifier: GPL-3.0-or-later
// Hide and show groups, motion and rotation groups, colour, delete and the
// axes toggle, seen over several frames.
#include <gtest/gtest.h>

#include "draw/DDC.h"
#include "scene/Construction.h"
#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "support/FlatView.h"

namespace {

class SceneCommandsTest : public FlatViewTest {
protected:
    Container& scene() { return world->scene; }

    // A at (0, −1, 0) drawn at (200, 300), B at (0, 1, 0) drawn at (400, 300).
    void TwoPoints() {
        a = Free(0, -1, 0, "A");
        b = Free(0, 1, 0, "B");
        scene().ClearSelected();
    }
    // Which of A and B have a marker in a new frame.
    std::pair<bool, bool> Seen() {
        const auto frame = Frame();
        return {MarkersAt(frame, 200, 300) > 0, MarkersAt(frame, 400, 300) > 0};
    }
    int LinesDrawn() { return static_cast<int>(RecordingPixra::Only(Frame(), PixraCall::kLine).size()); }

    boost::shared_ptr<PointNormal> a, b;
};

using Seen2 = std::pair<bool, bool>;

// ---- hide and show ---------------------------------------------------------

TEST_F(SceneCommandsTest, ShowBringsBackTheLastHiddenGroupShowAllTheRest) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().HideCommand(kGroupStart);
    EXPECT_FALSE(scene().HasSelection());
    EXPECT_EQ(ClickAt(-1, 0), 0);  // a hidden point cannot be picked
    ClickAt(1, 0);
    scene().HideCommand(kGroupStart);
    EXPECT_EQ(Seen(), Seen2(false, false));

    scene().HideCommand(kGroupStopLast);
    EXPECT_EQ(Seen(), Seen2(false, true));
    EXPECT_EQ(Seen(), Seen2(false, true));
    scene().HideCommand(kGroupStopAll);
    EXPECT_EQ(Seen(), Seen2(true, true));
    EXPECT_TRUE(scene().hideGroups.empty());
}

TEST_F(SceneCommandsTest, HiddenPointKeepsItsLabel) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().HideCommand(kGroupStart);
    const auto frame = Frame();
    const auto texts = RecordingPixra::Only(frame, PixraCall::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "A");
    // Beside A's pixel (200, 300), where the frame found room for it.
    EXPECT_NEAR(texts[0].a, 200, 30);
    EXPECT_NEAR(texts[0].b, 300, 30);
    EXPECT_EQ(MarkersAt(frame, 200, 300), 0);
}

TEST_F(SceneCommandsTest, HideWithNothingSelectedMakesNoGroupSoShowChangesNothing) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().HideCommand(kGroupStart);  // A hidden
    scene().HideCommand(kGroupStart);  // nothing selected: no group
    scene().HideCommand(kGroupButton);
    EXPECT_EQ(scene().hideGroups.size(), 1u);
    EXPECT_EQ(scene().otherShapes.size(), 1u);
    EXPECT_EQ(Button::LayoutInForce().nextY, 5);
    scene().HideCommand(kGroupStopLast);  // shows A
    scene().HideCommand(kGroupStopLast);  // nothing left to show
    EXPECT_EQ(Seen(), Seen2(true, true));
}

TEST_F(SceneCommandsTest, AShapeInTwoGroupsReturnsWithEither) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().HideCommand(kGroupStart);
    // A is hidden and cannot be clicked, so the second group takes it from
    // a selection made by SelectAll.
    scene().SelectAll();
    scene().HideCommand(kGroupStart);
    ASSERT_EQ(scene().hideGroups.size(), 2u);
    scene().HideCommand(kGroupStopLast);
    EXPECT_EQ(Seen(), Seen2(true, true));
}

TEST_F(SceneCommandsTest, OtherModesDoNothing) {
    TwoPoints();
    scene().SelectAll();
    const auto before = Frame();
    for (int mode : {0, 5, -1}) {
        scene().HideCommand(mode);
        scene().MotionCommand(mode);
        scene().RotationCommand(mode);
    }
    EXPECT_TRUE(scene().hideGroups.empty() && scene().motionGroups.empty() && scene().rotationGroups.empty());
    EXPECT_EQ(scene().selectedPoints.size(), 2u);
    EXPECT_EQ(Frame(), before);
}

// ---- motion and rotation groups -----------------------------------------------

TEST_F(SceneCommandsTest, MotionGroupsStartOnlyWithSomethingToMoveAndStopLastFirst) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().MotionCommand(kGroupStart);  // a free point without a path
    scene().MotionCommand(kGroupButton);
    EXPECT_TRUE(scene().motionGroups.empty());
    EXPECT_EQ(scene().otherShapes.size(), 1u);

    // A slider, a free point and their segment: one group, two motions.
    scene().ClearSelected();
    Free(0, 0, 1);
    Free(0, 2, 1);
    scene().ConstructLine();
    scene().ConstructPoint(kPointOnSegment);
    scene().ClearSelected();
    ClickAt(1, 1);    // the slider at (0, 1, 1)
    ClickAt(-1, 0);   // A
    ClickAt(1.5f, 1);  // the segment
    scene().MotionCommand(kGroupStart);
    ASSERT_EQ(scene().motionGroups.size(), 1u);
    EXPECT_EQ(scene().motionGroups.back()->moves.size(), 2u);
    EXPECT_EQ(scene().motionGroups.back()->visible, 0);
    EXPECT_EQ(scene().selectedPoints.size(), 2u);  // the selection stays

    scene().ClearSelected();
    ClickAt(1, 0);  // B, moving along the same segment
    ClickAt(1.5f, 1);
    scene().MotionCommand(kGroupStart);
    ASSERT_EQ(scene().motionGroups.size(), 2u);
    Frame();
    scene().MotionCommand(kGroupStopLast);  // B stops where it is ...
    const Point3D bStopped = b->Position(), aBefore = a->Position();
    Frame();
    EXPECT_EQ(b->Position().y, bStopped.y);
    EXPECT_NE(a->Position().y, aBefore.y);  // ... A goes on
    scene().MotionCommand(kGroupStopAll);
    const Point3D aStopped = a->Position();
    Frame();
    EXPECT_EQ(a->Position().y, aStopped.y);
}

TEST_F(SceneCommandsTest, RotationGroupsNeedASegmentAndTheButtonGoesOnScreen) {
    TwoPoints();
    ClickAt(-1, 0);
    scene().RotationCommand(kGroupStart);
    scene().RotationCommand(kGroupButton);
    EXPECT_TRUE(scene().rotationGroups.empty());

    scene().ClearSelected();
    Free(0, 0, 2);
    Free(0, 1, 2);
    scene().ConstructLine();
    scene().ClearSelected();
    ClickAt(0.5f, 2);  // only the segment
    scene().RotationCommand(kGroupStart);
    ASSERT_EQ(scene().rotationGroups.size(), 1u);
    EXPECT_TRUE(scene().rotationGroups.back()->rotaters.front()->targets.empty());

    scene().RotationCommand(kGroupButton);
    ASSERT_EQ(scene().rotationGroups.size(), 2u);
    const auto button = scene().rotationGroups.back();
    EXPECT_EQ(scene().otherShapes.back(), button);
    EXPECT_EQ(button->visible, 1);
    EXPECT_EQ(button->top, 5);
    // Removing the group leaves its button on screen.
    scene().RotationCommand(kGroupStopAll);
    EXPECT_EQ(scene().otherShapes.back(), button);
}

// ---- colour ---------------------------------------------------------------------

TEST_F(SceneCommandsTest, SetColorRecoloursTheSelectionAndClearsIt) {
    TwoPoints();
    ClickAt(1, 0);
    scene().SetColor(0x00FF00);
    EXPECT_FALSE(scene().HasSelection());
    const auto frame = Frame();
    EXPECT_EQ(MarkersAt(frame, 400, 300, 0x00FF00), 1);
    EXPECT_EQ(MarkersAt(frame, 200, 300, 0), 1);
    // The label takes the colour too.
    for (const auto& t : RecordingPixra::Only(frame, PixraCall::kText))
        EXPECT_EQ(t.colour, t.text == "B" ? 0x00FF00 : 0);
}

// ---- delete and the axes ----------------------------------------------------------

TEST_F(SceneCommandsTest, DeletedEndpointLeavesTheSceneButTheSegmentFollowsIt) {
    TwoPoints();
    ClickAt(-1, 0);
    ClickAt(1, 0);
    scene().ConstructLine();
    const auto ab = scene().lines.front();
    scene().ClearSelected();
    ClickAt(-1, 0);
    scene().Delete(0);
    EXPECT_EQ(scene().points.size(), 1u);
    EXPECT_EQ(scene().lines.size(), 1u);
    EXPECT_FALSE(scene().HasSelection());

    a->SetZ(1);  // the deleted point still moves its segment
    for (int frame = 0; frame < 2; ++frame) {
        const auto f = Frame();
        EXPECT_EQ(MarkersAt(f, 200, 200), 0);
        EXPECT_EQ(MarkersAt(f, 400, 300), 1);
        int drawn = 0;
        for (const auto& l : RecordingPixra::Only(f, PixraCall::kLine))
            drawn += l.a == 200 && l.b == 200 && l.c == 400 && l.d == 300;
        EXPECT_EQ(drawn, 1);
    }
    EXPECT_EQ(ab->start, a);
}

TEST_F(SceneCommandsTest, DeleteAfterSelectAllEmptiesTheSceneButTheAxesStayDrawn) {
    TwoPoints();
    scene().SelectAll();
    scene().ConstructLine();
    scene().ClearSelected();
    Free(0, 0, 1);
    scene().HideCommand(kGroupButton);
    EXPECT_EQ(LinesDrawn(), 6 + 6 + 1 + 4);  // world's axes, scene's axes, AB, the button

    scene().SelectAll();
    scene().Delete(0);
    EXPECT_TRUE(scene().allShapes.empty());
    EXPECT_TRUE(scene().otherShapes.empty());
    EXPECT_TRUE(scene().points.empty() && scene().lines.empty());
    const auto frame = Frame();
    EXPECT_TRUE(MarkerCentres(frame).empty());
    EXPECT_EQ(RecordingPixra::Only(frame, PixraCall::kLine).size(), 6u);  // drawn by the World alone

    EXPECT_EQ(scene().ToggleAxes(true), 1);
    EXPECT_EQ(scene().otherShapes.front(), world->axes);
    EXPECT_EQ(world->axes->visible, 1);
    EXPECT_EQ(LinesDrawn(), 12);
}

TEST_F(SceneCommandsTest, DeletedHiddenAxesComeBackVisible) {
    EXPECT_EQ(scene().ToggleAxes(false), 0);
    scene().SelectAll();
    scene().Delete(0);
    EXPECT_EQ(LinesDrawn(), 0);  // hidden, so not even the World draws them
    EXPECT_EQ(scene().ToggleAxes(false), 1);
    EXPECT_EQ(LinesDrawn(), 12);
}

TEST_F(SceneCommandsTest, ToggleAxesTwiceHidesThenShowsThem) {
    EXPECT_EQ(LinesDrawn(), 12);
    EXPECT_EQ(scene().ToggleAxes(false), 0);
    EXPECT_EQ(LinesDrawn(), 0);
    EXPECT_EQ(scene().ToggleAxes(false), 1);
    EXPECT_EQ(LinesDrawn(), 12);
}

}  // namespace
