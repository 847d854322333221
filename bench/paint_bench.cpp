// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's paint of one frame into a 1280×800 back buffer, and the
// first painted frame of a large document in the program's renderer.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "BenchFigures.h"
#include "GameApi.h"
#include "PixraFrame.h"
#include "QtPixra.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr float kPi = 3.14159265f;

// `count` lines of about `length` pixels in random directions, every second
// one dashed, in two colours, after the frame's clear.
PixraFrame Lines(int count, float length, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), angle(0, 2 * kPi);
    PixraFrame frame;
    frame.Clear(-1);
    for (int i = 0; i < count; ++i) {
        const float x0 = x(random), y0 = y(random), a = angle(random);
        frame.Line(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0 + length * std::cos(a)),
                   static_cast<int>(y0 + length * std::sin(a)), i % 7 == 0 ? 0xFF0000 : 0, i % 2);
    }
    return frame;
}

void PaintFrame(benchmark::State& state, const PixraFrame& frame) {
    QImage buffer(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&buffer);
        frame.PaintOn(painter);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(frame.commands.size()));
}

// The renderer target: 10 000 lines of ~300 px, half dashed.
void BM_PaintLines(benchmark::State& state) {
    PaintFrame(state, Lines(static_cast<int>(state.range(0)), 300.0f, 1));
}

// A small figure's frame: a few dozen short lines.
void BM_PaintSmallFigure(benchmark::State& state) { PaintFrame(state, Lines(40, 120.0f, 2)); }

// The program's renderer on a 1280×800 window, and the moonshot document
// written once for the benchmarks below.
class ProgramFrames {
public:
    explicit ProgramFrames(void (*build)(GameApi&) = BuildMoonshotDocument) : renderer(&window) {
        window.resize(kWidth, kHeight);
        renderer.SetViewport({0, 0, kWidth, kHeight});
        GameApi& game = GetGame();
        game.Init();
        saved = SaveBuiltDocument(game, build, kDocument);
        game.NewFigure();
    }
    ~ProgramFrames() { std::remove(kDocument); }
    // Load the document and render its first frame through the renderer.
    bool LoadAndShow() {
        GameApi& game = GetGame();
        State state{};
        if (!saved || !game.LoadFile(kDocument, state)) return false;
        game.SetPixra(&renderer);
        game.Origin(kWidth / 2, kHeight / 2);
        game.Go();
        return true;
    }
    QtPixra& Renderer() { return renderer; }

private:
    static constexpr const char* kDocument = "paint_bench_moonshot.stn";
    QWidget window;
    QtPixra renderer;
    bool saved = false;
};

// From reading the document to its first frame painted in the back buffer:
// the moonshot document (argument 0) or the dense one with its 50 solids (1).
void BM_FirstPaintedFrame(benchmark::State& state) {
    ProgramFrames program(state.range(0) == 1 ? BuildDenseDocument : BuildMoonshotDocument);
    GameApi& game = GetGame();
    for (auto _ : state) {
        state.PauseTiming();
        game.NewFigure();
        state.ResumeTiming();
        if (!program.LoadAndShow()) state.SkipWithError("cannot read the document");
    }
    game.SetPixra(nullptr);
    game.NewFigure();
}

// The whole figure turning (everything selected, one rotation running):
// every frame moves every point, so nothing can be reused.
void BM_RotatingMoonshot(benchmark::State& state) {
    ProgramFrames program;
    GameApi& game = GetGame();
    if (!program.LoadAndShow()) {
        state.SkipWithError("cannot read the document");
        return;
    }
    game.SelectAll();
    game.Rotator(1);
    const int painted = program.Renderer().PaintedFrames();
    for (auto _ : state) game.Go();
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["painted"] = static_cast<double>(program.Renderer().PaintedFrames() - painted);
    game.Rotator(3);
    game.SetPixra(nullptr);
    game.NewFigure();
}

// Turning the moonshot document as a drag does, half a degree (one pixel of
// drag) a frame, each frame painted; argument 1 with every point named first
// (22 000 labels), 0 without names.
void BM_TurningMoonshot(benchmark::State& state) {
    ProgramFrames program;
    GameApi& game = GetGame();
    if (!program.LoadAndShow()) {
        state.SkipWithError("cannot read the document");
        return;
    }
    if (state.range(0) == 1) game.NameUnnamedPoints();
    constexpr int kTurnPerFrame = 5;  // tenths of a degree
    constexpr int kFullTurn = 3600;
    State view{};
    game.GetView(view);
    int azimuth = view.viewAzimuth;
    const int painted = program.Renderer().PaintedFrames();
    for (auto _ : state) {
        azimuth = (azimuth + kTurnPerFrame) % kFullTurn;
        game.SetView(azimuth, view.viewElevation, 0);
        game.Go();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["painted"] = static_cast<double>(program.Renderer().PaintedFrames() - painted);
    state.SetLabel(state.range(0) == 1 ? "named" : "unnamed");
    game.SetPixra(nullptr);
    game.NewFigure();
}

}  // namespace

BENCHMARK(BM_PaintLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSmallFigure)->Unit(benchmark::kMicrosecond);
// The reader runs on a thread of its own: wall time.
BENCHMARK(BM_FirstPaintedFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotatingMoonshot)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurningMoonshot)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
