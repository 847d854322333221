// SPDX-License-Identifier: GPL-3.0-or-later
// Folding by an angle: a square net of a cube folded by 90° about its
// edges closes the cube; a fold stops at its angle and turns back.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/Fold.h"
#include "support/Fixtures.h"

namespace {
class FoldTest : public WorldTest {
protected:
    std::map<std::string, boost::shared_ptr<Point>> net;

    boost::shared_ptr<Point> P(const std::string& name, float x, float y) { return net[name] = AddPoint(x, y, 0, name.c_str()); }

    boost::shared_ptr<CLine> Segment(const std::string& a, const std::string& b) {
        boost::shared_ptr<CLine> line(new CLine());
        line->SetEndpoints(net.at(a), net.at(b));
        return line;
    }

    // Folds the named points about the segment ab by `degrees` and runs the
    // animation until the fold rests.
    boost::shared_ptr<Fold> FoldUp(const std::string& a, const std::string& b, std::initializer_list<const char*> moving,
                                   float degrees) {
        Container& c = world->scene;
        c.ClearSelected();
        c.selectedLines.push_back(Segment(a, b));
        for (const char* name : moving) c.selectedPoints.push_back(net.at(name));
        c.FoldCommand(degrees);
        const auto fold = boost::dynamic_pointer_cast<Fold>(c.rotationGroups.back()->rotaters.back());
        Run(*fold);
        return fold;
    }

    void Run(Fold& fold) {
        for (int i = 0; i < 2000 && !fold.AtRest(); ++i) world->scene.rotationGroups.back()->Run();
    }

    static Point3D Model(Point& p) {
        Point3D at = p.Position();
        Unrotate(at);
        return at;
    }

    static float Gap(Point& p, Point& q) { return Length(Subtract(Model(p), Model(q))); }
};

// The cross-shaped net: the base ABCD, four flaps on its sides, and the lid
// beyond the flap on CD. Each flap turns up by 90° about its base edge; the
// lid turns with its flap, then about the flap's far edge.
TEST_F(FoldTest, NetOfACubeFoldedByRightAnglesCloses) {
    P("A", 0, 0), P("B", 1, 0), P("C", 1, 1), P("D", 0, 1);
    P("E1", 0, -1), P("E2", 1, -1);  // front flap on AB
    P("F1", 2, 0), P("F2", 2, 1);    // right flap on BC
    P("G1", 1, 2), P("G2", 0, 2);    // back flap on CD, the lid beyond it
    P("L1", 1, 3), P("L2", 0, 3);
    P("H1", -1, 1), P("H2", -1, 0);  // left flap on DA
    FoldUp("A", "B", {"E1", "E2"}, 90);
    FoldUp("B", "C", {"F1", "F2"}, 90);
    FoldUp("C", "D", {"G1", "G2", "L1", "L2"}, 90);
    FoldUp("D", "A", {"H1", "H2"}, 90);
    FoldUp("G1", "G2", {"L1", "L2"}, 90);

    const std::pair<const char*, const char*> meet[] = {{"E2", "F1"}, {"F2", "G1"}, {"G2", "H1"}, {"H2", "E1"},
                                                       {"L1", "F1"}, {"L2", "H2"}};
    for (const auto& m : meet) {
        const float gap = Gap(*net.at(m.first), *net.at(m.second));
        // The sense may be up or down for each flap; a fold the wrong way
        // would leave its corners 2 apart, not within 1e-5.
        EXPECT_LT(gap, 1e-5f) << m.first << " and " << m.second;
    }
    EXPECT_NEAR(Model(*net.at("L1")).z, std::fabs(Model(*net.at("E1")).z), 1e-5);
}

TEST_F(FoldTest, StopsAtItsAngleAndTurnsBackToTheStart) {
    P("A", 0, 0), P("B", 1, 0), P("Q", 1, 1);
    const auto fold = FoldUp("A", "B", {"Q"}, 37.5f);
    EXPECT_EQ(fold->turned, 37.5f);
    const Point3D at = Model(*net.at("Q"));
    EXPECT_NEAR(std::atan2(std::fabs(at.z), at.y) * 180 / M_PI, 37.5, 1e-4);
    world->scene.rotationGroups.back()->Run();  // at rest: nothing moves
    EXPECT_EQ(Model(*net.at("Q")).z, at.z);
    // A fold at rest asks for no frames, though its button is on.
    for (int i = 0; i < World::kSettleFrames; ++i) Frame();
    EXPECT_EQ(world->NeedsFrame(), 0);

    world->scene.TurnBackCommand();
    Run(*fold);
    EXPECT_EQ(fold->turned, 0.0f);
    const Point3D back = Model(*net.at("Q"));
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    EXPECT_NEAR(back.z, 0, 1e-5);
}

// The sense of a fold, which documents rely on: a positive angle turns
// clockwise as seen from the axis segment's end looking back at its start
// (−d in the right-hand sense about start → end), a negative one the other
// way; in an ordinary and the oblique view alike.
TEST_F(FoldTest, APositiveAngleTurnsClockwiseSeenFromTheAxisEnd) {
    struct SenseCase {
        const char* from;
        const char* to;
        float degrees;
        float z;  // where Q, at (1, 1, 0), comes to rest above or below the plane
    };
    const SenseCase cases[] = {{"A", "B", 90, -1}, {"A", "B", -90, 1}, {"B", "A", 90, 1}, {"B", "A", -90, -1}};
    for (const bool oblique : {false, true}) {
        for (const SenseCase& c : cases) {
            SCOPED_TRACE(std::string(c.from) + c.to + " by " + std::to_string(c.degrees) + (oblique ? " oblique" : ""));
            world->NewFigure();
            if (oblique) world->SetOblique();
            P("A", 0, 0), P("B", 1, 0), P("Q", 1, 1);
            FoldUp(c.from, c.to, {"Q"}, c.degrees);
            Point3D q = net.at("Q")->Position();
            if (oblique) {
                ToMetric(q);
            } else {
                Unrotate(q);
            }
            EXPECT_NEAR(q.x, 1, 1e-5);
            EXPECT_NEAR(q.y, 0, 1e-5);
            EXPECT_NEAR(q.z, c.z, 1e-5);
        }
    }
}

TEST_F(FoldTest, TurnsAPointReachedTwiceOnceAndNeedsAnAxis) {
    P("A", 0, 0), P("B", 1, 0), P("Q", 1, 1), P("R", 0, 1);
    Container& c = world->scene;
    c.ClearSelected();
    c.FoldCommand(90);  // no segment: nothing
    EXPECT_TRUE(c.rotationGroups.empty());
    c.selectedLines.push_back(Segment("A", "B"));
    c.selectedLines.push_back(Segment("Q", "R"));
    c.selectedPoints.push_back(net.at("Q"));  // also an end of QR
    c.FoldCommand(std::nanf(""));
    c.FoldCommand(1.0e30f);  // a document could not hold it
    c.FoldCommand(-3600.5f);
    EXPECT_TRUE(c.rotationGroups.empty());
    c.FoldCommand(90);
    ASSERT_EQ(c.rotationGroups.size(), 1u);
    EXPECT_TRUE(c.rotationGroups.back()->visible);  // behind a button
    Run(*boost::dynamic_pointer_cast<Fold>(c.rotationGroups.back()->rotaters.back()));
    EXPECT_NEAR(std::fabs(Model(*net.at("Q")).z), 1, 1e-5);
    EXPECT_NEAR(Model(*net.at("Q")).y, 0, 1e-5);
}
}  // namespace
