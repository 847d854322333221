// SPDX-License-Identifier: GPL-3.0-or-later
// Building and loading figures through the facade: N segments, each between
// two new free points, made the way the program makes them (select the two
// points, join them), then the figure saved and read back, and the
// in-memory snapshot the program takes around each command.
#include <cstdio>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchFigures.h"
#include "GameApi.h"

namespace {

constexpr float kSpread = 5.0f;

// N segments between random points, built through GameApi on an empty figure.
void BuildSegments(GameApi& game, int segments, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> coordinate(-kSpread, kSpread);
    for (int i = 0; i < segments; ++i) {
        game.ClearSelected();
        game.CreatePN(coordinate(random), coordinate(random), coordinate(random), "");
        game.CreatePN(coordinate(random), coordinate(random), coordinate(random), "");
        game.ConstructLine();
    }
    game.ClearSelected();
}

void BM_BuildSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    const int segments = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.NewFigure();
        state.ResumeTiming();
        BuildSegments(game, segments, 1);
    }
    state.SetItemsProcessed(state.iterations() * segments);
    game.NewFigure();
}

void BM_LoadSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    const int segments = static_cast<int>(state.range(0));
    game.NewFigure();
    BuildSegments(game, segments, 2);
    const std::string path = "build_bench_" + std::to_string(segments) + ".stn";
    if (!game.SaveFile(path.c_str(), 0)) {
        state.SkipWithError("cannot write the document");
        return;
    }
    State loaded{};
    for (auto _ : state)
        if (!game.LoadFile(path.c_str(), loaded)) state.SkipWithError("cannot read the document");
    state.SetItemsProcessed(state.iterations() * segments);
    std::remove(path.c_str());
    game.NewFigure();
}

// The document in memory: the program takes one of these after every
// command and click that may change the figure, to decide the modified flag,
// and one before it unless the figure cannot have changed since the last.
void BM_SnapshotSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    const int segments = static_cast<int>(state.range(0));
    game.NewFigure();
    BuildSegments(game, segments, 3);
    std::string bytes;
    for (auto _ : state) {
        if (!game.SaveToBuffer(bytes)) state.SkipWithError("cannot write the document");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetItemsProcessed(state.iterations() * segments);
    game.NewFigure();
}

// An empty figure with `segments` segments built on it, and its snapshot.
std::string FigureSnapshot(GameApi& game, int segments, unsigned seed) {
    game.Init();
    game.NewFigure();
    BuildSegments(game, segments, seed);
    std::string bytes;
    game.SaveToBuffer(bytes);
    return bytes;
}

// One step of undo: the snapshot of the figure written and read back into
// the library, as undo and redo restore it (the reader validates it whole).
void BM_UndoStepSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    const int segments = static_cast<int>(state.range(0));
    std::string bytes = FigureSnapshot(game, segments, 4);
    State loaded{};
    for (auto _ : state) {
        if (!game.SaveToBuffer(bytes)) state.SkipWithError("cannot write the document");
        if (!game.LoadFromBuffer(bytes, loaded)) state.SkipWithError("cannot read the snapshot");
    }
    state.SetItemsProcessed(state.iterations() * segments);
    game.NewFigure();
}

// What pressing 撤消 costs: the snapshot taken when the command ran is read
// back (the program takes the snapshots around every command anyway).
void BM_UndoRestoreSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    const int segments = static_cast<int>(state.range(0));
    const std::string bytes = FigureSnapshot(game, segments, 4);
    State loaded{};
    for (auto _ : state)
        if (!game.LoadFromBuffer(bytes, loaded)) state.SkipWithError("cannot read the snapshot");
    state.SetItemsProcessed(state.iterations() * segments);
    game.NewFigure();
}

// Naming the points of a figure whose points have none (the first 点 on
// such a document names them all): N points, two to a segment.
void BM_NameUnnamedPoints(benchmark::State& state) {
    GameApi& game = GetGame();
    const int points = static_cast<int>(state.range(0));
    const std::string bytes = FigureSnapshot(game, points / 2, 5);
    State loaded{};
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.LoadFromBuffer(bytes, loaded)) state.SkipWithError("cannot read the snapshot");
        state.ResumeTiming();
        if (game.NameUnnamedPoints() != points) state.SkipWithError("not every point was named");
    }
    state.SetItemsProcessed(state.iterations() * points);
    game.NewFigure();
}

// Ctrl+S on the dense document (10 000 segments, 500 faces, 50 solids): the
// file written whole and renamed over the old one.
void BM_SaveDense(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    game.NewFigure();
    BuildDenseDocument(game);
    const std::string path = "build_bench_dense.stn";
    for (auto _ : state)
        if (!game.SaveFile(path.c_str(), 0)) state.SkipWithError("cannot write the document");
    std::remove(path.c_str());
    game.NewFigure();
}

// Opening the dense document in the engine (the first frame: paint_bench).
void BM_OpenDense(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    game.NewFigure();
    BuildDenseDocument(game);
    const std::string path = "build_bench_dense_open.stn";
    if (!game.SaveFile(path.c_str(), 0)) state.SkipWithError("cannot write the document");
    State loaded{};
    for (auto _ : state)
        if (!game.LoadFile(path.c_str(), loaded)) state.SkipWithError("cannot read the document");
    std::remove(path.c_str());
    game.NewFigure();
}

}  // namespace

BENCHMARK(BM_BuildSegments)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);
// The reader runs on a thread of its own: wall time.
BENCHMARK(BM_LoadSegments)->RangeMultiplier(10)->Range(100, 10000)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SnapshotSegments)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond);
// The reader runs on a thread of its own: wall time. Undo must stay well
// under 10 ms at 1 000 segments.
BENCHMARK(BM_UndoStepSegments)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRestoreSegments)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
// The writer and the reader run on a thread of their own: wall time.
BENCHMARK(BM_SaveDense)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDense)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameUnnamedPoints)->Arg(2240)->Arg(22400)->Unit(benchmark::kMillisecond);

// build_bench --figure PATH writes the moonshot document (10 000 segments,
// 500 faces) for timing the program on it; otherwise the benchmarks run.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--figure") {
        GameApi& game = GetGame();
        game.Init();
        BuildMoonshotDocument(game);
        return game.SaveFile(argv[2], 0) == 1 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
