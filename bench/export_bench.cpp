// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting a figure: the library's output frame taken at the fine scale
// and written in each format, for the cube example and for generated
// figures of N segments with their points labelled (offscreen platform).
#include <random>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>

#include "BenchFigures.h"
#include "FigureExport.h"
#include "GameApi.h"

namespace {

constexpr float kSpread = 5.0f;
const char* const kCube = STEREON_SOURCE_DIR "/examples/cube-diagonals.stn";

void BuildSegments(GameApi& game, int segments) {
    std::mt19937 random(1);
    AddRandomSegments(game, random, segments, kSpread, "P");
}

void RunExport(benchmark::State& state, ExportOptions::Format format) {
    const ExportOptions options;
    for (auto _ : state) {
        // Built anew in each pass, so the time covers the capture as well as the encoding.
        FigureExport figure(options);
        if (!figure.Capture()) state.SkipWithError("no figure");
        benchmark::DoNotOptimize(figure.Bytes(format).size());
    }
}

void BM_ExportCube(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    State loaded{};
    // An error set before the timing loop makes that loop run no passes, so RunExport then exports
    // nothing.
    if (!game.LoadFile(kCube, loaded)) state.SkipWithError("cannot read the cube example");
    RunExport(state, ExportOptions::Format(state.range(0)));
    game.NewFigure();
}

void BM_ExportSegments(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    game.NewFigure();
    // The second argument is the segment count; the first is the format's number, cast back to the
    // enum below.
    BuildSegments(game, static_cast<int>(state.range(1)));
    RunExport(state, ExportOptions::Format(state.range(0)));
    game.NewFigure();
}

// The dense document (10 000 segments, 500 faces, 50 solids), its points
// unnamed as the generator leaves them.
void BM_ExportDense(benchmark::State& state) {
    GameApi& game = GetGame();
    game.Init();
    game.NewFigure();
    BuildDenseDocument(game);
    RunExport(state, ExportOptions::Format(state.range(0)));
    game.NewFigure();
}

const std::vector<int64_t> kFormats = {
    int64_t(ExportOptions::Format::kPng), int64_t(ExportOptions::Format::kSvg),
    int64_t(ExportOptions::Format::kPdf), int64_t(ExportOptions::Format::kTikz)};

}  // namespace

BENCHMARK(BM_ExportCube)->ArgsProduct({kFormats})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSegments)->ArgsProduct({kFormats, {1000}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportDense)->ArgsProduct({kFormats})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QGuiApplication is constructed, so this must come first;
    // it lets the benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must outlive the benchmarks, since Qt's font handling needs a live application object.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
