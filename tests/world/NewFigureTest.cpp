// SPDX-License-Identifier: GPL-3.0-or-later
// A new figure starts as in a fresh process: a table of scenes is drawn
// the same after many NewFigure calls, made after figures that turned and
// zoomed the view, placed buttons, ran motions and rotations, and loaded a
// document, as by a World just made.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/Construction.h"
#include "scene/SceneCommands.h"
#include "support/Fixtures.h"

namespace {

using Build = std::function<void(World&)>;

// Sets both the scene's list and each point's own flag, which have to agree. The points enter the
// list in the order given. Don't pass selectedPoints itself as pts, since it is cleared first.
void SelectOnly(World& w, const std::vector<PointPtr>& pts) {
    w.scene.ClearSelected();
    for (const auto& p : pts) {
        w.scene.selectedPoints.push_back(p);
        p->SetSelected(1);
    }
}

std::vector<PointPtr> Points(World& w, const std::vector<std::array<float, 3>>& at) {
    std::vector<PointPtr> out;
    for (const auto& p : at) {
        w.CreatePN(p[0], p[1], p[2], "");
        // CreatePN leaves the point it made in currentPoint, so it is fetched before the next call
        // replaces it.
        out.push_back(w.scene.currentPoint);
    }
    return out;
}

// The bottom ring at z = 0, then the top ring in the same order, so corner i + 4 lies right above
// corner i. Corners 0 and 6, (0, 0, 0) and (1, 1, 1), are the ends of a space diagonal.
const std::vector<std::array<float, 3>> kCube = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                                 {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};

struct Scene {
    const char* name;
    Build build;
};
// Lets the test framework print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Scene& s) { return os << s.name; }

// Each scene serves twice: as the parameter under test and as one of the figures drawn before it.
// The builders expect an empty figure and end with nothing selected.
const Scene kScenes[] = {
        {"CubeWithADiagonal",
         [](World& w) {
             const auto c = Points(w, kCube);
             SelectOnly(w, c);
             w.scene.CreatePolyhedron();
             SelectOnly(w, {c[0], c[6]});
             w.scene.ConstructLine();
             w.scene.ClearSelected();
         }},
        {"FaceAndASegmentBehindIt",
         [](World& w) {
             const auto f = Points(w, {{0.5f, -1, -1}, {0.5f, 1, -1}, {0.5f, 1, 1}, {0.5f, -1, 1}});
             SelectOnly(w, f);
             w.scene.ConstructFace();
             // The segment lies in the plane x = -1, the face in x = 0.5. It runs from y = -2 to 2
             // while the face spans only -1 to 1, so it reaches past the face on both sides.
             const auto s = Points(w, {{-1, -2, 0.3f}, {-1, 2, 0.3f}});
             SelectOnly(w, s);
             w.scene.ConstructLine();
             w.scene.ClearSelected();
         }},
        {"NamedPointsAndAMidpoint",
         [](World& w) {
             w.CreatePN(0, 0, 0, "A");
             w.CreatePN(2, 1, 0, "B");
             // front() and back() are A and B only because the figure held no points before.
             SelectOnly(w, {w.scene.points.front(), w.scene.points.back()});
             w.scene.ConstructPoint(kWeightedCentre);
             w.scene.ClearSelected();
         }},
        {"AButtonForAHiddenSegment",
         [](World& w) {
             const auto s = Points(w, {{0, 0, 0}, {1, 2, 1}});
             SelectOnly(w, s);
             w.scene.ConstructLine();
             w.scene.HideCommand(kGroupButton);
             w.scene.ClearSelected();
         }},
};

// Things a figure may do to the library's state before the next one.
void Disturb(World& w, int round) {
    const auto c = Points(w, kCube);
    SelectOnly(w, c);
    w.scene.CreatePolyhedron();
    // A different azimuth each round, from 300 in round 0 to 800 in round 5; odd rounds then
    // switch to the oblique view.
    w.SetView(300 + 100 * round, 700);
    if (round % 2) w.SetOblique();
    w.ZoomAbout(200, 250, 170, 170);
    SelectOnly(w, {c[0], c[1]});
    w.scene.ConstructLine();
    w.scene.HideCommand(kGroupButton);
    w.scene.MotionCommand(kGroupStart);
    w.scene.RotationCommand(kGroupStart);
    // Several frames, so that the motion and rotation just started get to run before the save.
    for (int i = 0; i < 5; ++i) w.Go();
    std::string bytes;
    // A failed ASSERT leaves only Disturb, which must return void for it; the calling test carries
    // on.
    ASSERT_TRUE(w.SaveToBuffer(bytes));
    State state{};
    ASSERT_TRUE(w.LoadFromBuffer(bytes, state));
    w.Go();
}

class NewFigure : public WorldTest, public ::testing::WithParamInterface<Scene> {};

TEST_P(NewFigure, DrawsASceneAsAFreshProcessDoes) {
    GetParam().build(*world);
    const std::vector<PixraCall> fresh = Frame();

    // Called by hand to start over with a new fixture state, so the reference frame above owes
    // nothing to the rounds below. The framework still runs its own TearDown at the end.
    TearDown();
    SetUp();
    for (int round = 0; round < 6; ++round) {
        Disturb(*world, round);
        for (const Scene& other : kScenes) {
            // Four scenes and the call after them make five NewFigure calls a round, 30 over the
            // six rounds.
            world->NewFigure();
            other.build(*world);
            world->Go();
        }
        // Clears the last scene of the table, so that the next round, or the final build, starts
        // from an empty figure.
        world->NewFigure();
    }
    world->Origin(300, 300);  // the window's, not the figure's: the program centres it anew
    GetParam().build(*world);
    EXPECT_EQ(Frame(), fresh);
}

// The scene names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, NewFigure, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
