// SPDX-License-Identifier: GPL-3.0-or-later
// The long run of random facade calls: `facade_run [calls] [seed]` (100 000
// calls by default) saves the figure to memory after every sixth call and
// reads it back, and prints how many snapshots loaded and how long it took.
// Exit status 1 when a snapshot is not written or not read back.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "GameApi.h"
#include "support/NullPixra.h"
#include "support/RandomFacadeRun.h"

namespace {
constexpr int kDefaultCalls = 100000;
constexpr unsigned kDefaultSeed = 25;
constexpr int kSnapshotEvery = 6;
}  // namespace

int main(int argc, char** argv) {
    const int calls = argc > 1 ? std::atoi(argv[1]) : kDefaultCalls;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : kDefaultSeed;
    GameApi& game = GetGame();
    NullPixra pixra;
    game.Init();
    game.SetPixra(&pixra);
    const auto start = std::chrono::steady_clock::now();
    const RandomFacadeRun::Outcome outcome = RandomFacadeRun::Run(game, seed, calls, kSnapshotEvery);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    game.SetPixra(nullptr);
    std::printf("%d calls (seed %u): %d snapshots, %d loaded back, %.1f s\n", calls, seed, outcome.snapshots,
                outcome.loads, seconds);
    if (outcome.failedAt >= 0) {
        std::printf("the snapshot after call %d was %s\n", outcome.failedAt, outcome.what.c_str());
        return 1;
    }
    return 0;
}
