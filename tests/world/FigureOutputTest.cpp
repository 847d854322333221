// SPDX-License-Identifier: GPL-3.0-or-later
// The figure frame for files and printers: every shape once, in its own
// colour, without buttons, guide lines or animation, at a multiple of the
// screen's window coordinates.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "persist/ExampleFigures.h"
#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"

namespace {

using Kind = PixraCall::Kind;
constexpr int kFine = 16;

using LineKey = std::tuple<int, int, int, int, int>;  // ends (smaller first), style

LineKey KeyOf(int x0, int y0, int x1, int y1, int style) {
    if (std::make_pair(x1, y1) < std::make_pair(x0, y0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    return {x0, y0, x1, y1, style};
}

// Window coordinates of the fine frame back at screen size: the screen
// truncates v = o + u·y, the fine frame truncates 16·v (exactly, 16 being a
// power of two), and trunc(trunc(16·v) / 16) = trunc(v) on either side of 0.
int Coarse(int fine) { return fine / kFine; }

class FigureOutputTest : public WorldTest, public ::testing::WithParamInterface<ExampleFigure> {
protected:
    void Load(const char* file) {
        State state{};
        ASSERT_EQ(1, world->LoadFile(ExamplePath(file).c_str(), state));
        world->Origin(640, 360);
    }
    std::vector<PixraCall> Figure(int scale, int axes = GameApi::kFigureAxesAsShown) {
        RecordingPixra out;
        EXPECT_EQ(1, world->DrawFigure(&out, scale, axes));
        return out.calls;
    }
    bool HasRoundSolid() const {
        for (const auto& other : world->scene.otherShapes)
            if (dynamic_cast<RoundSolid*>(other.get())) return true;
        return false;
    }
    // Every end of a line of `lines` lies within a pixel and a half of a
    // line of the same style in `on`.
    static ::testing::AssertionResult EndsLieOn(const std::set<LineKey>& lines, const std::set<LineKey>& on) {
        constexpr double kReach = 1.5;
        for (const LineKey& l : lines) {
            const auto [x0, y0, x1, y1, style] = l;
            for (const auto& [px, py] : {std::pair<int, int>{x0, y0}, std::pair<int, int>{x1, y1}}) {
                bool near = false;
                for (const LineKey& m : on) {
                    const auto [a, b, c, d, mstyle] = m;
                    if (mstyle != style) continue;
                    const double dx = c - a, dy = d - b, len2 = dx * dx + dy * dy;
                    const double t = len2 > 0 ? std::clamp(((px - a) * dx + (py - b) * dy) / len2, 0.0, 1.0) : 0.0;
                    if (std::hypot(px - (a + t * dx), py - (b + t * dy)) <= kReach) {
                        near = true;
                        break;
                    }
                }
                if (!near) return ::testing::AssertionFailure() << "end " << px << "," << py << " of style " << style;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The screen frame's lines, without those of the on-screen buttons.
    std::set<LineKey> ScreenLines(const std::vector<PixraCall>& frame) {
        std::set<std::pair<int, int>> buttonCorners;
        for (const auto& other : world->scene.otherShapes)
            if (auto* b = dynamic_cast<Button*>(other.get()))
                for (int x : {b->left, b->right})
                    for (int y : {b->top, b->bottom}) buttonCorners.insert({x, y});
        std::set<LineKey> lines;
        for (const auto& c : RecordingPixra::Only(frame, Kind::kLine))
            if (!buttonCorners.count({c.a, c.b}) || !buttonCorners.count({c.c, c.d}))
                lines.insert(KeyOf(c.a, c.b, c.c, c.d, c.style));
        return lines;
    }
};

TEST_P(FigureOutputTest, HoldsTheScreenLinesOnceAtSixteenTimesTheScale) {
    Load(GetParam().file);
    world->scene.SelectAll();
    const auto fine = Figure(kFine);
    world->guideLinesOn = 1;
    world->cursorX = world->cursorY = world->cursorZ = 1.0f;
    world->UpdateGuideLines();
    EXPECT_EQ(fine, Figure(kFine)) << "guide lines are not part of the figure";
    world->guideLinesOn = 0;
    world->scene.ClearSelected();
    EXPECT_EQ(fine, Figure(kFine)) << "the selection does not show";
    // Drawn before the frame below animates, so both show the same state.
    const auto screen = Frame();

    ASSERT_GE(fine.size(), 4u);
    EXPECT_EQ(fine.front().kind, Kind::kClear);
    EXPECT_EQ(fine[1].kind, Kind::kBeginScene);
    EXPECT_EQ(fine.back().kind, Kind::kPresent);
    std::set<LineKey> seen, coarse;
    for (const auto& c : RecordingPixra::Only(fine, Kind::kLine)) {
        EXPECT_NE(c.colour, kHighlightColour);
        EXPECT_TRUE(seen.insert(KeyOf(c.a, c.b, c.c, c.d, c.style)).second) << "line twice";
        coarse.insert(KeyOf(Coarse(c.a), Coarse(c.b), Coarse(c.c), Coarse(c.d), c.style));
    }
    // The screen draws the axes twice and the buttons; as a set of places
    // and styles, without the buttons, its lines are the figure's. Round
    // solids cut their curves into pieces a few pixels long, so at 16 times
    // the scale a curve has more pieces: there every piece's ends lie on
    // the screen's lines of that style, and the other way round.
    const std::set<LineKey> shown = ScreenLines(screen);
    if (!HasRoundSolid()) {
        EXPECT_EQ(coarse, shown);
    } else {
        EXPECT_TRUE(EndsLieOn(coarse, shown));
        EXPECT_TRUE(EndsLieOn(shown, coarse));
    }
    for (const auto& c : RecordingPixra::Only(fine, Kind::kMarker))
        EXPECT_NE(c.colour, kHighlightColour);
    for (const auto& c : RecordingPixra::Only(fine, Kind::kText)) EXPECT_NE(c.colour, kHighlightColour);
}

TEST_P(FigureOutputTest, LeavesTheFigureAndTheScreenFrameAsTheyWere) {
    Load(GetParam().file);
    const auto first = Figure(kFine);
    EXPECT_EQ(first, Figure(kFine)) << "no animation step";
    world->scene.MotionCommand(3);  // stop every motion and rotation, so
    world->scene.RotationCommand(3);  // two screen frames can be compared
    const auto before = Frame();
    Figure(kFine, GameApi::kFigureAxesOff);
    EXPECT_EQ(before, Frame());
}

INSTANTIATE_TEST_SUITE_P(Examples, FigureOutputTest, ::testing::ValuesIn(ExampleFigures()),
                         [](const auto& info) {
                             std::string out;
                             for (char ch : std::string(info.param.file))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
                             return out;
                         });

class FigureAxesTest : public WorldTest {
protected:
    std::vector<PixraCall> Figure(int scale, int axes) {
        RecordingPixra out;
        EXPECT_EQ(1, world->DrawFigure(&out, scale, axes));
        return out.calls;
    }
};

TEST_F(FigureAxesTest, AxesFollowTheScreenUnlessForced) {
    const auto axisLines = [&](int mode) {
        return RecordingPixra::Only(Figure(1, mode), Kind::kLine).size();
    };
    const std::size_t shown = axisLines(GameApi::kFigureAxesAsShown);
    EXPECT_EQ(shown, static_cast<std::size_t>(CCoordinate::kAxisLines));
    EXPECT_EQ(axisLines(GameApi::kFigureAxesOff), 0u);
    world->axes->SetVisible(0);
    EXPECT_EQ(axisLines(GameApi::kFigureAxesAsShown), 0u);
    EXPECT_EQ(axisLines(GameApi::kFigureAxesOn), shown);
    EXPECT_EQ(world->axes->visible, 0) << "the screen keeps its setting";
}

// Round and ready-made solids sit among the scene's other shapes, beside
// the axes and the buttons; they are part of the figure.
TEST_F(FigureAxesTest, HoldsRoundSolids) {
    for (int kind : {kSolidCylinder, kSolidCone, kSolidSphere}) {
        world->NewFigure();
        const SolidParams params{kind, 0, 0, 1.0f, kind == kSolidSphere ? 0.0f : 2.0f, 0, 0, 0, 1};
        ASSERT_EQ(1, world->ConstructSolid(params)) << kind;
        const auto lines = RecordingPixra::Only(Figure(1, GameApi::kFigureAxesOff), Kind::kLine);
        EXPECT_GT(lines.size(), 8u) << "the silhouette of solid kind " << kind;
    }
}

TEST_F(FigureAxesTest, RefusesBadScaleAndMissingRenderer) {
    RecordingPixra out;
    for (int scale : {0, -1, GameApi::kMaxFigureScale + 1})
        EXPECT_EQ(0, world->DrawFigure(&out, scale, GameApi::kFigureAxesAsShown)) << scale;
    EXPECT_EQ(0, world->DrawFigure(nullptr, 1, GameApi::kFigureAxesAsShown));
    EXPECT_TRUE(out.calls.empty());
}

}  // namespace
