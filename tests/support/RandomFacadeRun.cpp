// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RandomFacadeRun.h"

#include <cstdlib>
#include <random>

#include "GameApi.h"

namespace {
// New figures now and then keep the figure small, so a long run costs time
// in proportion to its calls.
constexpr int kNewFigureOneIn = 8;
// The switch names cases 0 to 17, so a draw of 18 reaches the default, where one time in eight
// starts a new figure: on average one call in 152.
constexpr int kPicks = 19;
}  // namespace

// The draws never depend on what the game answers, so within one build a seed repeats the same
// calls. snapshotEvery must not be 0, since it is used as a divisor.
RandomFacadeRun::Outcome RandomFacadeRun::Run(GameApi& game, unsigned seed, int calls, int snapshotEvery) {
    std::mt19937 random(seed);
    // Steps of all sizes: a pixel, a window, far beyond a screen.
    std::uniform_int_distribution<int> exponent(0, 9), sign(0, 1), pick(0, kPicks - 1), oneIn(1, kNewFigureOneIn);
    // Draws the size class first, then a value from 0 to 8 to that power: class 0 gives 0 or 1,
    // class 3 up to 512, class 9 up to 134217728. Small and huge steps are thus equally frequent,
    // and both the value and its negative fit an int.
    auto any = [&] {
        const int magnitude = static_cast<int>(
            std::uniform_int_distribution<long long>(0, 1LL << (exponent(random) * 3))(random) % 2000000000LL);
        return sign(random) ? magnitude : -magnitude;
    };
    std::uniform_real_distribution<float> model(-500000.0f, 500000.0f), ratio(-1000.0f, 1000.0f);
    std::uniform_int_distribution<int> pointKind(kPointOnSegment, kLineLineIntersection);
    Outcome outcome;
    for (int i = 0; i < calls; ++i) {
        float x, y, z;
        std::string name;
        switch (pick(random)) {
            case 0: game.PanBy(any(), any()); break;
            case 1: game.ZoomAbout(any(), any(), any(), any()); break;
            // Sizes run from 0 to 4999, so an empty window is tried too; case 11 keeps to widths
            // from 1 to 2000.
            case 2: game.FitView(std::abs(any()) % 5000, std::abs(any()) % 5000); break;
            case 3: game.SetView(any(), any(), 0); break;
            case 4: game.SetOblique(); break;
            case 5: game.SetUnit(any(), any()); break;
            case 6: game.Origin(any(), any()); break;
            case 7: game.SetOriginExact(static_cast<float>(any()) * 1000.0f, static_cast<float>(any())); break;
            case 8:
                game.ClearSelected();
                game.CreatePN(model(random), model(random), model(random), "");
                break;
            case 9:
                // Press and release positions are drawn separately, so this is mostly a drag, not
                // a click in place.
                game.OnLButtonDown(any(), any(), x, y, z, name);
                game.OnLButtonUp(any(), any(), x, y, z);
                break;
            case 10:
                // The selection is emptied so that the segment is offered just the two points
                // created next. The first stays within 99 of zero on x, while the second may lie
                // 500000 away.
                game.ClearSelected();
                game.CreatePN(static_cast<float>(any() % 100), 1.0f, 2.0f, "");
                game.CreatePN(model(random), model(random), model(random), "");
                game.ConstructLine();
                break;
            case 11: game.FitView(std::abs(any()) % 2000 + 1, 600); break;
            case 12:
                game.SelectAll();
                game.ConstructFace();
                break;
            case 13:
                game.SelectAll();
                game.Hide(kGroupStart);
                break;
            case 14:
                game.SelectAll();
                game.DeleteWithDependants();
                break;
            case 15:
                game.SelectAll();
                game.ConstructPoint(pointKind(random));
                break;
            case 16:
                game.SelectAll();
                game.ConstructFoot();
                break;
            case 17:
                game.SelectAll();
                game.ConstructPointOnSegment(ratio(random));
                break;
            default:
                if (oneIn(random) == 1) game.NewFigure();
                break;
        }
        // With snapshotEvery 50 the snapshots follow calls 49, 99 and so on; a shorter tail at the
        // end gets none.
        if (i % snapshotEvery != snapshotEvery - 1) continue;
        std::string bytes;
        ++outcome.snapshots;
        if (game.SaveToBuffer(bytes) != 1) {
            outcome.failedAt = i;
            outcome.what = "not written";
            return outcome;
        }
        State state{};
        // The snapshot is loaded into the same game, so the calls that follow work on the figure
        // as read back, and a loss in one round trip carries into the next.
        if (game.LoadFromBuffer(bytes, state) != 1) {
            outcome.failedAt = i;
            outcome.what = "not read back";
            return outcome;
        }
        ++outcome.loads;
    }
    return outcome;
}
