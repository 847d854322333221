// SPDX-License-Identifier: GPL-3.0-or-later
// Engines side by side: every benchmark thread drives an engine of its own
// through the facade, each with a figure of 1 000 segments and 50 faces,
// turning the view and drawing a frame per iteration. Engines share no
// lock, so the real time of a frame stays about that of one engine alone
// as threads are added (while cores are free).
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchFigures.h"
#include "GameApi.h"
#include "support/NullPixra.h"

namespace {

constexpr int kSegments = 1000;
constexpr int kTurnStep = 7;  // tenths of a degree per frame
constexpr int kFullTurn = 3600;
constexpr int kElevation = 183;

void BM_EnginesTurnAndDraw(benchmark::State& state) {
    const std::unique_ptr<GameApi> game = CreateGame();
    NullPixra pixra;
    game->Init();
    game->SetPixra(&pixra);
    game->Origin(400, 300);
    BuildFigure(*game, kSegments, 7 + static_cast<unsigned>(state.thread_index()));
    int azimuth = 0;
    for (auto _ : state) {
        azimuth = (azimuth + kTurnStep) % kFullTurn;
        game->SetView(azimuth, kElevation, 0);
        game->Go();
    }
    game->SetPixra(nullptr);
}
BENCHMARK(BM_EnginesTurnAndDraw)->Threads(1)->Threads(2)->Threads(4)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
