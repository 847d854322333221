// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the facade accepts can be saved: a run of random calls that
// turn, pan, zoom and fit the view (with steps far beyond any window), put
// points anywhere a click or a typed position can, and build on them; every
// snapshot along the way loads back.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/NullPixra.h"

namespace {

class ViewReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        game.NewFigure();
        game.SetPixra(&pixra);
    }
    void TearDown() override {
        game.SetPixra(nullptr);
        game.NewFigure();
        ResetLibraryState();
    }
    GameApi& game = GetGame();
    NullPixra pixra;
};

TEST_F(ViewReachTest, EverySnapshotOfARandomRunLoadsBack) {
    std::mt19937 random(25);
    // Steps of all sizes: a pixel, a window, far beyond a screen.
    std::uniform_int_distribution<int> exponent(0, 9), sign(0, 1), pick(0, 11);
    auto any = [&] {
        const int magnitude = static_cast<int>(std::uniform_int_distribution<long long>(0, 1LL << (exponent(random) * 3))(random) % 2000000000LL);
        return sign(random) ? magnitude : -magnitude;
    };
    std::uniform_real_distribution<float> model(-500000.0f, 500000.0f);
    constexpr int kCalls = 1200;
    int loads = 0;
    for (int i = 0; i < kCalls; ++i) {
        float x, y, z;
        std::string name;
        switch (pick(random)) {
            case 0: game.PanBy(any(), any()); break;
            case 1: game.ZoomAbout(any(), any(), any(), any()); break;
            case 2: game.FitView(std::abs(any()) % 5000, std::abs(any()) % 5000); break;
            case 3: game.SetView(any(), any(), 0); break;
            case 4: game.SetOblique(); break;
            case 5: game.SetUnit(any(), any()); break;
            case 6: game.Origin(any(), any()); break;
            case 7: game.SetOriginExact(static_cast<float>(any()) * 1000.0f, static_cast<float>(any())); break;
            case 8:
                game.ClearSelected();
                game.CreatePN(model(random), model(random), model(random), "");
                break;
            case 9:
                game.OnLButtonDown(any(), any(), x, y, z, name);
                game.OnLButtonUp(any(), any(), x, y, z);
                break;
            case 10:
                game.ClearSelected();
                game.CreatePN(static_cast<float>(any() % 100), 1.0f, 2.0f, "");
                game.CreatePN(model(random), model(random), model(random), "");
                game.ConstructLine();
                break;
            default: game.FitView(std::abs(any()) % 2000 + 1, 600); break;
        }
        if (i % 6 != 5) continue;
        std::string bytes;
        ASSERT_EQ(game.SaveToBuffer(bytes), 1) << "call " << i;
        State state{};
        ASSERT_EQ(game.LoadFromBuffer(bytes, state), 1) << "the snapshot after call " << i << " does not load";
        ++loads;
    }
    EXPECT_EQ(loads, kCalls / 6);
}

}  // namespace
