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

}  // namespace

BENCHMARK(BM_PaintLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintSmallFigure)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
