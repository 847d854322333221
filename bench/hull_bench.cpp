// SPDX-License-Identifier: GPL-3.0-or-later
// Building a solid on many points through the facade: N free points on a
// sphere, all selected, then the solid construction command. Only the
// construction is timed.
#include <cmath>
#include <random>

#include <benchmark/benchmark.h>

#include "GameApi.h"

namespace {

void BM_CreatePolyhedronOnSphere(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.NewFigure();
        std::mt19937 random(1);
        std::normal_distribution<float> normal(0.0f, 1.0f);
        for (int i = 0; i < points; ++i) {
            const float x = normal(random), y = normal(random), z = normal(random);
            const float r = std::sqrt(x * x + y * y + z * z);
            game.CreatePN(2 * x / r, 2 * y / r, 2 * z / r, "");
        }
        state.ResumeTiming();
        game.CreatePolyhedron();
    }
    state.SetItemsProcessed(state.iterations() * points);
    game.NewFigure();
}

}  // namespace

BENCHMARK(BM_CreatePolyhedronOnSphere)->Arg(100)->Arg(400)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
