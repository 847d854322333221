// SPDX-License-Identifier: GPL-3.0-or-later
// On-screen buttons: automatic stacking, the outline on screen, clicks that
// toggle them (edges excluded), and hidden buttons that keep animating.
#include <gtest/gtest.h>

#include "scene/Construction.h"
#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/PointOL.h"
#include "support/FlatView.h"

namespace {

class ButtonTest : public FlatViewTest {
protected:
    Container& scene() { return world->scene; }

    // Three hiding buttons, one per point; the third hides C at (0, 1, 1).
    void ThreeHidingButtons() {
        Free(0, -1, 0, "A");
        scene().HideCommand(kGroupButton);
        Free(0, 1, 0, "B");
        scene().HideCommand(kGroupButton);
        c = Free(0, 1, 1, "C");
        scene().HideCommand(kGroupButton);
        third = boost::dynamic_pointer_cast<Button>(scene().otherShapes.back());
    }

    // The outline lines of a rectangle as the button draws them.
    static std::vector<PixraCall> Outline(int l, int t, int r, int b, int colour) {
        std::vector<PixraCall> out;
        const int corners[5][2] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        for (int i = 0; i < 4; ++i) {
            PixraCall call{};
            call.kind = PixraCall::kLine;
            call.a = corners[i][0], call.b = corners[i][1], call.c = corners[i + 1][0], call.d = corners[i + 1][1];
            call.colour = colour;
            out.push_back(call);
        }
        return out;
    }

    // The lines of a frame that lie in the button column (x ≤ 45).
    static std::vector<PixraCall> ButtonLines(const std::vector<PixraCall>& frame) {
        std::vector<PixraCall> out;
        for (const PixraCall& l : RecordingPixra::Only(frame, PixraCall::kLine))
            if (l.a <= 45 && l.c <= 45) out.push_back(l);
        return out;
    }

    boost::shared_ptr<PointNormal> c;
    boost::shared_ptr<Button> third;
};

TEST_F(ButtonTest, ThirdButtonSitsBelowTheFirstTwoAndIsDrawnAsItsOutline) {
    ThreeHidingButtons();
    ASSERT_EQ(scene().otherShapes.size(), 4u);  // the axes and three buttons
    EXPECT_EQ(third->left, 5);
    EXPECT_EQ(third->top, 53);
    EXPECT_EQ(third->right, 45);
    EXPECT_EQ(third->bottom, 73);
    EXPECT_EQ(Button::LayoutInForce().nextY, 77);
    EXPECT_EQ(Button::LayoutInForce().nextX, 5);

    std::vector<PixraCall> expected;
    for (int top : {5, 29, 53})
        for (const PixraCall& l : Outline(5, top, 45, top + 20, 0)) expected.push_back(l);
    EXPECT_EQ(ButtonLines(Frame()), expected);
    // Nothing was hidden yet, and nothing is selected any more.
    EXPECT_EQ(MarkersAt(Frame(), 400, 200, 0), 1);
    EXPECT_FALSE(scene().HasSelection());
}

struct ClickCase {
    const char* name;
    int x, y;
    bool toggles;
};
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class ButtonClickTest : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

INSTANTIATE_TEST_SUITE_P(Pixels, ButtonClickTest,
                         ::testing::Values(ClickCase{"LeftEdge", 5, 63, false}, ClickCase{"RightEdge", 45, 63, false},
                                           ClickCase{"TopEdge", 25, 53, false},
                                           ClickCase{"BottomEdge", 25, 73, false},
                                           ClickCase{"JustInsideTopLeft", 6, 54, true},
                                           ClickCase{"JustInsideBottomRight", 44, 72, true},
                                           ClickCase{"InTheGapBelow", 25, 75, false}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_P(ButtonClickTest, OnlyAClickStrictlyInsideHidesTheTargets) {
    ThreeHidingButtons();
    const ClickCase& k = GetParam();
    EXPECT_EQ(ClickPixel(k.x, k.y), 0);  // a button is never selected by a click
    EXPECT_EQ(third->on, k.toggles ? 0 : 1);
    EXPECT_EQ(c->visible, k.toggles ? 0 : 1);
    EXPECT_EQ(MarkersAt(Frame(), 400, 200), k.toggles ? 0 : 1);
    EXPECT_FALSE(scene().HasSelection());
}

TEST_F(ButtonTest, MouseClicksInsideHideThenShowTheTargets) {
    world->SetView(195, 183);  // the ordinary view; the mouse places the click
    const auto a = AddPoint(1, 1, 1, "A");
    scene().HideCommand(kGroupButton);  // (5, 5)–(45, 25)
    const auto marker = MarkerCentres(Frame());
    ASSERT_EQ(marker.size(), 1u);
    float x, y, z;
    world->OnLButtonDown(25, 15, x, y, z);
    world->OnLButtonUp(25, 15, x, y, z);
    auto frame = Frame();
    EXPECT_TRUE(MarkerCentres(frame).empty());
    // The hidden point's label stays, and so does the button's outline.
    EXPECT_EQ(RecordingPixra::Only(frame, PixraCall::kText).size(), 1u);
    EXPECT_EQ(ButtonLines(frame), Outline(5, 5, 45, 25, 0));

    world->OnLButtonDown(25, 15, x, y, z);
    world->OnLButtonUp(25, 15, x, y, z);
    EXPECT_EQ(MarkerCentres(Frame()), marker);
    EXPECT_FALSE(a->selected);
}

TEST_F(ButtonTest, ClickOnAMotionButtonStopsAndRestartsItsMotion) {
    const auto slider = SelectedSlider();
    scene().MotionCommand(kGroupButton);  // (5, 5)–(45, 25), without targets
    const auto button = scene().motionGroups.back();
    const auto markers = MarkerCentres(Frame()).size();
    ClickPixel(25, 15);
    EXPECT_EQ(button->on, 0);
    const float t = slider->t;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(MarkerCentres(Frame()).size(), markers);
    EXPECT_EQ(slider->t, t);
    ClickPixel(25, 15);
    Frame();
    EXPECT_NEAR(slider->t, t + 0.002f, 1e-6);
}

TEST_F(ButtonTest, HiddenMotionButtonIsNotDrawnNorClickableButKeepsRunning) {
    const auto slider = SelectedSlider();
    scene().MotionCommand(kGroupButton);
    const auto button = scene().motionGroups.back();
    EXPECT_EQ(ButtonLines(Frame()), Outline(5, 5, 45, 25, 0));  // t 0.5 → 0.502

    // Everything hidden, the button with it.
    scene().SelectAll();
    scene().HideCommand(kGroupStart);
    EXPECT_EQ(button->visible, 0);
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(ButtonLines(Frame()).empty());
    ClickPixel(25, 15);
    EXPECT_EQ(button->on, 1);
    EXPECT_NEAR(slider->t, 0.522f, 1e-5);

    // Shown again, the point is seen where the motion took it.
    scene().HideCommand(kGroupStopLast);
    const auto frame = Frame();
    EXPECT_EQ(ButtonLines(frame), Outline(5, 5, 45, 25, 0));
    EXPECT_EQ(MarkersAt(frame, 352, 300), 1);
}

TEST_F(ButtonTest, SelectingAButtonSelectsItsTargets) {
    ThreeHidingButtons();
    third->SetSelected(1);
    EXPECT_EQ(c->selected, 1);
    EXPECT_EQ(MarkersAt(Frame(), 400, 200, kHighlightColour), 1);
    third->SetSelected(0);
    EXPECT_EQ(c->selected, 0);
}

}  // namespace
