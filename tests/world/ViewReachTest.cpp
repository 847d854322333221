// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the facade accepts can be saved: a run of random calls that
// turn, pan, zoom and fit the view (with steps far beyond any window), put
// points anywhere a click or a typed position can, build on them, delete
// and start anew; every snapshot along the way loads back.
#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/NullPixra.h"
#include "support/RandomFacadeRun.h"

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
    // The long run is bench/facade_run (100 000 calls).
    constexpr int kCalls = 1200;
    constexpr int kSnapshotEvery = 6;
    const RandomFacadeRun::Outcome run = RandomFacadeRun::Run(game, 25, kCalls, kSnapshotEvery);
    EXPECT_EQ(run.failedAt, -1) << "the snapshot after call " << run.failedAt << " was " << run.what;
    EXPECT_EQ(run.loads, kCalls / kSnapshotEvery);
}

}  // namespace
