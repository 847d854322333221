// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a frame is needed: a still figure needs none, every call that may
// change the picture needs the next ones, and a running rotation always
// does. The change count grows exactly with those calls and frames. Driven through the facade, as the program drives it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/NullPixra.h"
#include "support/RecordingPixra.h"

namespace {

IPixra* shownRenderer = nullptr;  // the renderer the fixture hands in

class StillFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        game.NewFigure();  // Init on the first call of the process
        shownRenderer = &pixra;
        game.SetPixra(&pixra);
        game.Origin(400, 300);
        game.CreatePN(1, 0, 0, "A");
        game.CreatePN(0, 1, 0, "B");
        game.ConstructLine();
        Settle();
    }
    void TearDown() override {
        game.SetPixra(nullptr);
        game.NewFigure();
        ResetLibraryState();
    }
    // Frames until none is needed; false if that never happens.
    bool Settle() {
        for (int i = 0; i < 10; ++i) {
            if (!game.NeedsFrame()) return true;
            game.Go();
        }
        return !game.NeedsFrame();
    }

    GameApi& game = GetGame();
    RecordingPixra pixra;
};

TEST_F(StillFrameTest, SettledFigureNeedsNoFrameAndItsNextFrameWouldRepeatTheLast) {
    ASSERT_EQ(game.NeedsFrame(), 0);
    const std::vector<PixraCall> shown = pixra.LastFrame();
    game.Go();
    EXPECT_EQ(pixra.LastFrame(), shown);
    EXPECT_EQ(game.NeedsFrame(), 0);
}

struct Call {
    const char* name;
    std::function<void(GameApi&)> call;
};
std::ostream& operator<<(std::ostream& os, const Call& c) { return os << c.name; }

class ChangingCall : public StillFrameTest, public ::testing::WithParamInterface<Call> {};

TEST_P(ChangingCall, NeedsTheNextFrames) {
    ASSERT_EQ(game.NeedsFrame(), 0);
    const unsigned long long changes = game.ChangeCount();
    GetParam().call(game);
    EXPECT_GT(game.ChangeCount(), changes);
    EXPECT_EQ(game.NeedsFrame(), 1);
    game.Go();
    EXPECT_EQ(game.NeedsFrame(), 1);  // one more, in case the first frame moved something
    EXPECT_TRUE(Settle());
}

NullPixra otherRenderer;
std::string document;
State state;
float px, py, pz;
std::string name = "A";

const Call kChangingCalls[] = {
    {"CreatePN", [](GameApi& g) { g.CreatePN(0, 0, 1, "C"); }},
    {"SelectAll", [](GameApi& g) { g.SelectAll(); }},
    {"ClearSelected", [](GameApi& g) { g.ClearSelected(); }},
    {"SetColor", [](GameApi& g) { g.SetColor(0x0000FF); }},
    {"Hide", [](GameApi& g) { g.Hide(1); }},
    {"Delete", [](GameApi& g) { g.Delete(0); }},
    {"SetView", [](GameApi& g) { g.SetView(600, 300, 0); }},
    {"SetUnit", [](GameApi& g) { g.SetUnit(80, 80); }},
    {"OriginMoved", [](GameApi& g) { g.Origin(401, 300); }},
    {"OtherRenderer", [](GameApi& g) { g.SetPixra(&otherRenderer); }},
    {"HelpLine", [](GameApi& g) { g.HelpLine(1); }},
    {"SetCDTShow", [](GameApi& g) { g.SetCDTShow(0); }},
    {"LeftPress", [](GameApi& g) { g.OnLButtonDown(10, 10, px, py, pz, name); }},
    {"NewFigure", [](GameApi& g) { g.NewFigure(); }},
    {"LoadFromBuffer",
     [](GameApi& g) {
         g.SaveToBuffer(document);
         g.LoadFromBuffer(document, state);
     }},
    {"PanBy", [](GameApi& g) { g.PanBy(3, 4); }},
};
INSTANTIATE_TEST_SUITE_P(Calls, ChangingCall, ::testing::ValuesIn(kChangingCalls),
                         [](const auto& info) { return std::string(info.param.name); });

class StillCall : public StillFrameTest, public ::testing::WithParamInterface<Call> {};

TEST_P(StillCall, LeavesTheFrameOnScreen) {
    ASSERT_EQ(game.NeedsFrame(), 0);
    const unsigned long long changes = game.ChangeCount();
    GetParam().call(game);
    EXPECT_EQ(game.NeedsFrame(), 0);
    game.Go();  // a still frame moves nothing either
    EXPECT_EQ(game.ChangeCount(), changes);
}

const Call kStillCalls[] = {
    {"OriginInForce", [](GameApi& g) { g.Origin(400, 300); }},
    {"SameRenderer", [](GameApi& g) { g.SetPixra(shownRenderer); }},
    {"SaveToBuffer", [](GameApi& g) { g.SaveToBuffer(document); }},
    {"GetView", [](GameApi& g) { g.GetView(state); }},
    {"AxesShown", [](GameApi& g) { g.AxesShown(); }},
    {"IsOblique", [](GameApi& g) { g.IsOblique(); }},
    {"MeasureSelection",
     [](GameApi& g) {
         MeasureItem items[4];
         g.MeasureSelection(items, 4);
     }},
    {"End", [](GameApi& g) { g.End(); }},
};
INSTANTIATE_TEST_SUITE_P(Calls, StillCall, ::testing::ValuesIn(kStillCalls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StillFrameTest, RunningRotationNeedsEveryFrameUntilItStops) {
    game.CreatePN(0, 0, 1, "C");  // selected with A, B and AB: AB turns C
    game.Rotator(1);
    for (int i = 0; i < 5; ++i) {
        const unsigned long long changes = game.ChangeCount();
        game.Go();
        EXPECT_EQ(game.NeedsFrame(), 1) << "frame " << i;
        EXPECT_GT(game.ChangeCount(), changes) << "frame " << i << " turned the figure";
    }
    game.Rotator(3);
    EXPECT_TRUE(Settle());
}

}  // namespace
