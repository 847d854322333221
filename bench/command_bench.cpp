// SPDX-License-Identifier: GPL-3.0-or-later
// A click and a construction command through the program's own path (the
// main window on the offscreen platform, its view, document and undo
// history), on generated figures of N segments, N / 20 faces and N / 200
// solids; and the undo history's memory over 200 commands.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include "BenchFigures.h"
#include "CEditCommands.h"
#include "CMainFrame.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "support/NullPixra.h"

namespace {

constexpr int kViewWidth = 1000;
constexpr int kViewHeight = 700;
constexpr int kUndoCommands = 200;
constexpr int kSegmentsPerSolid = 200;
constexpr unsigned kSolidSeed = 11;
// The grid of pixels searched for one where a click selects something.
constexpr int kSearchStep = 7;

NullPixra renderer;

// The window with a figure of `segments` segments, nothing selected.
std::unique_ptr<CMainFrame> Window(int segments) {
    auto frame = std::make_unique<CMainFrame>();
    frame->View()->SetRendererFactory([](void*) { return &renderer; });
    frame->View()->resize(kViewWidth, kViewHeight);
    frame->View()->RenderTick();
    GameApi& game = GetGame();
    game.NewFigure();
    BuildFigure(game, segments, 5, true);
    AddBoxes(game, segments / kSegmentsPerSolid, kSolidSeed);
    frame->View()->RenderTick();
    return frame;
}

void Click(CMainFrame& frame, QPoint at) { QTest::mouseClick(frame.View(), Qt::LeftButton, {}, at); }

// The pixel nearest the middle of the window, on a grid, where a click
// selects a shape and no point's name is drawn (a press there would drag
// the name); nothing is selected afterwards. (-1, -1) when there is none.
QPoint SelectingPixel(CMainFrame& frame) {
    GameApi& game = GetGame();
    const QPoint middle(kViewWidth / 2, kViewHeight / 2);
    for (int ring = 0; ring < kViewHeight / 2; ring += kSearchStep)
        for (int dx = -ring; dx <= ring; dx += kSearchStep)
            for (int dy = -ring; dy <= ring; dy += kSearchStep) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const QPoint at = middle + QPoint(dx, dy);
                if (game.LabelAtPixel(at.x(), at.y())) continue;
                Click(frame, at);
                std::string name;
                int place = 0, count = 0;
                const bool selected = game.LastClick(name, place, count) > 0;
                game.ClearSelected();
                if (selected) return at;
            }
    return QPoint(-1, -1);
}

// A press and release that selects what is under it, or the next shape
// stacked there, or (after the last) nothing.
void BM_Click(benchmark::State& state) {
    const auto frame = Window(static_cast<int>(state.range(0)));
    const QPoint at = SelectingPixel(*frame);
    if (at.x() < 0) {
        state.SkipWithError("no pixel selects a shape");
        return;
    }
    Revisions start{}, end{};
    GetGame().GetRevisions(start);
    for (auto _ : state) Click(*frame, at);
    GetGame().GetRevisions(end);
    // 1 when every click changed the selection.
    state.counters["selecting"] =
        static_cast<double>(end.selection - start.selection) / static_cast<double>(state.iterations());
    GetGame().NewFigure();
}

// 构造 → 点 at the cursor: one undo step each, the figure growing by a point.
void BM_PointCommand(benchmark::State& state) {
    const auto frame = Window(static_cast<int>(state.range(0)));
    Click(*frame, QPoint(kViewWidth - 20, kViewHeight - 20));
    QAction* point = frame->Action(cmd::kConstructPoint);
    for (auto _ : state) point->trigger();
    GetGame().NewFigure();
}

// Two clicks on points, then 构造 → 线段: the selection changed since the
// last step, so the command takes its "before" as well as its "after".
void BM_SegmentAfterClicks(benchmark::State& state) {
    const auto frame = Window(static_cast<int>(state.range(0)));
    QAction* segment = frame->Action(cmd::kConstructLine);
    QAction* clear = frame->Action(cmd::kEditClearSelection);
    for (auto _ : state) {
        state.PauseTiming();
        clear->trigger();
        GetGame().CreatePN(1.0f, 2.0f, 3.0f, "");
        GetGame().CreatePN(2.0f, 3.0f, 1.0f, "");
        state.ResumeTiming();
        segment->trigger();
    }
    GetGame().NewFigure();
}

// The undo history after 200 commands that each add a point and a segment.
void BM_UndoMemory(benchmark::State& state) {
    for (auto _ : state) {
        const auto frame = Window(static_cast<int>(state.range(0)));
        Click(*frame, QPoint(kViewWidth - 20, kViewHeight - 20));
        frame->Edit().ClearHistory();
        for (int i = 0; i < kUndoCommands / 2; ++i) {
            frame->Action(cmd::kConstructPoint)->trigger();
            GetGame().CreatePN(static_cast<float>(i % 10), 1.0f, 2.0f, "");
            frame->Action(cmd::kConstructLine)->trigger();
        }
        state.counters["undo_MB"] = static_cast<double>(frame->Edit().HistoryBytes()) / (1024.0 * 1024.0);
        std::string bytes;
        GetGame().SaveToBuffer(bytes);
        state.counters["figure_MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
        GetGame().NewFigure();
    }
}

}  // namespace

BENCHMARK(BM_Click)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PointCommand)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SegmentAfterClicks)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMemory)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
