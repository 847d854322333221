// SPDX-License-Identifier: GPL-3.0-or-later
// What a user waits for on the dense document (10 000 segments, 500 faces,
// 50 solids) in the program itself: its main window offscreen, the real
// renderer painting into its back buffer, and each action from the input
// event or menu command to the next painted frame: a selecting click, 点,
// 撤消, 重做, a turning step of the arrow key, and 保存 (Ctrl+S, the document
// written beside itself, read back and renamed over). Before 点, 撤消 and
// 重做 the program has been idle, as between a user's actions.
#include <cstdio>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPoint>
#include <QTest>

#include "BenchFigures.h"
#include "CMainFrame.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "QtPixra.h"

namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 800;
const char* const kDocument = "action_bench_dense.stn";
// Beyond the document's idle delay, for its timer to have fired.
constexpr int kIdleMarginMs = 100;

enum Action { kClick, kPoint, kUndo, kRedo, kTurn, kSave };
const char* const kActionNames[] = {"click", "点", "撤消", "重做", "turning step", "保存"};

// The program's window on the dense document, opened through its own path.
class Program {
public:
    Program() {
        frame.reset(new CMainFrame());
        frame->View()->SetRendererFactory([this](void*) { return renderer = new QtPixra(frame->View()); });
        frame->View()->resize(kViewWidth, kViewHeight);
        frame->View()->RenderTick();  // the library is initialised on the first tick
        GameApi& game = GetGame();
        opened = SaveBuiltDocument(game, BuildDenseDocument, kDocument) &&
                 frame->loadFile(QString::fromUtf8(kDocument));
        frame->View()->RenderTick();
    }
    ~Program() {
        frame.reset();
        GetGame().NewFigure();
        std::remove(kDocument);
    }

    void Click(QPoint pixel) {
        QTest::mousePress(frame->View(), Qt::LeftButton, {}, pixel);
        QTest::mouseRelease(frame->View(), Qt::LeftButton, {}, pixel);
    }
    void Command(int id) { frame->Action(id)->trigger(); }
    // The next frame, painted unless it equals the one on screen.
    void Tick() { frame->View()->RenderTick(); }
    // The event loop left to run as it does between a user's actions, long
    // enough for the document's idle work.
    void Idle() { QTest::qWait(CStereonDoc::kIdleSnapshotMs + kIdleMarginMs); }
    int Painted() const { return renderer ? renderer->PaintedFrames() : 0; }

    std::unique_ptr<CMainFrame> frame;
    QtPixra* renderer = nullptr;  // the view's, released with it
    bool opened = false;
};

// A pixel of the view for the n-th click: across the middle of the window,
// where the dense figure is thickest.
QPoint ClickPixel(long n) {
    constexpr int kColumns = 16;
    constexpr int kSpacing = 23;
    return QPoint(kViewWidth / 2 + static_cast<int>(n % kColumns) * kSpacing - kColumns * kSpacing / 2,
                  kViewHeight / 2 + static_cast<int>(n / kColumns % kColumns) * kSpacing - kColumns * kSpacing / 2);
}

void BM_Action(benchmark::State& state) {
    const Action action = static_cast<Action>(state.range(0));
    Program program;
    if (!program.opened) {
        state.SkipWithError("cannot open the dense document");
        return;
    }
    // The first 点 names every unnamed point of the document once.
    program.Click(ClickPixel(0));
    program.Command(cmd::kConstructPoint);
    program.Tick();
    long n = 1;
    const int painted = program.Painted();
    for (auto _ : state) {
        ++n;
        if (action != kClick && action != kTurn && action != kSave) {
            // What the action works on, then the program idle as between a
            // user's actions: the click that places the cursor for 点 is an
            // action of its own.
            state.PauseTiming();
            program.Click(ClickPixel(n));
            if (action != kPoint) program.Command(cmd::kConstructPoint);
            if (action == kRedo) program.Command(cmd::kEditUndo);
            program.Tick();
            program.Idle();
            state.ResumeTiming();
        }
        switch (action) {
        case kClick: program.Click(ClickPixel(n)); break;
        case kPoint: program.Command(cmd::kConstructPoint); break;
        case kUndo: program.Command(cmd::kEditUndo); break;
        case kRedo: program.Command(cmd::kEditRedo); break;
        case kTurn: QTest::keyClick(program.frame->View(), Qt::Key_Left); break;
        case kSave: program.Command(cmd::kFileSave); break;
        }
        program.Tick();
    }
    // Frames painted, those of the untimed preparations included.
    state.counters["painted"] = static_cast<double>(program.Painted() - painted);
    state.SetLabel(kActionNames[action]);
}

}  // namespace

// Wall time: the document's snapshots and reads run on threads of their own.
BENCHMARK(BM_Action)->DenseRange(kClick, kSave)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
