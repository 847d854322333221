// SPDX-License-Identifier: GPL-3.0-or-later
// Round solids among polyhedra: the lines another solid hides are dashed
// like any hidden line (long dashes along the curve, no specks), a solid
// built inside another starts see-through and is then drawn as if alone,
// 透明 toggles the selected solids, and a segment along a silhouette is
// drawn once, solid.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "draw/DC.h"
#include "scene/SeeThroughRule.h"
#include "scene/SolidBuilder.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"

namespace {

constexpr int kSphereColour = 0x2468AC;
constexpr int kCubeColour = 0x13579B;

class SeeThroughTest : public WorldTest {
protected:
    // The cube [-1, 1]³ and the sphere of radius 1 inscribed in it.
    RoundSolid* SphereInCube() {
        const float c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
        world->scene.ClearSelected();
        std::vector<boost::shared_ptr<Point>> corners;
        for (const auto& p : c) corners.push_back(AddPoint(p[0], p[1], p[2]));
        world->scene.ClearSelected();
        for (const auto& p : corners) {
            world->scene.selectedPoints.push_back(p);
            p->SetSelected(1);
        }
        world->scene.CreatePolyhedron();
        cube = world->scene.polyhedra.back().get();
        cube->SetColor(kCubeColour);
        EXPECT_TRUE(SolidBuilder(world->scene).Build(SolidParams{kSolidSphere, 0, 0, 1, 0, 0, 0, 0, 1},
                                                     Point3D(0, 0, 0, 1)));
        auto* sphere = dynamic_cast<RoundSolid*>(world->scene.otherShapes.back().get());
        sphere->SetColor(kSphereColour);
        world->scene.ClearSelected();
        return sphere;
    }
    std::vector<PixraCall> Lines(int colour) { return RecordingPixra::Only(Frame(), PixraCall::kLine, colour); }
    Polyhedron* cube = nullptr;
};

double Length(const PixraCall& l) { return std::hypot(l.c - l.a, l.d - l.b); }

TEST_F(SeeThroughTest, SphereHiddenByTheCubeIsDashedInLongDashesAllRound) {
    RoundSolid* sphere = SphereInCube();
    ASSERT_TRUE(sphere);
    sphere->seeThrough = 0;
    const std::vector<PixraCall> lines = Lines(kSphereColour);
    ASSERT_GT(lines.size(), 40u);
    // The outline: a circle of 100 pixels about the centre's pixel, where
    // the equator's ends (short chords seen edge-on) do not run along it.
    constexpr double kEquatorEnds = 8;
    const double cx = ViewInForce().originX, cy = ViewInForce().originY;
    int outline = 0, shortOnes = 0;
    for (const PixraCall& l : lines) {
        EXPECT_EQ(l.style, DC::kDashed) << l.a << "," << l.b << " " << l.c << "," << l.d;
        EXPECT_GT(Length(l), 0.0);
        if (std::fabs(std::hypot(l.a - cx, l.b - cy) - 100) > 2 || std::fabs(std::hypot(l.c - cx, l.d - cy) - 100) > 2)
            continue;
        ++outline;
        if (std::fabs(l.b - cy) < kEquatorEnds && std::fabs(l.d - cy) < kEquatorEnds) continue;
        if (Length(l) < 5.0) ++shortOnes;  // one period of the pattern is 7 pixels
    }
    EXPECT_GT(outline, 60);
    EXPECT_LE(shortOnes, 1);  // the run's last piece
}

TEST_F(SeeThroughTest, SolidBuiltInsideAnotherStartsSeeThroughAndIsDrawnAsIfAlone) {
    RoundSolid* sphere = SphereInCube();
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->seeThrough, 1);
    EXPECT_EQ(cube->seeThrough, 0);
    std::vector<RoundSolid::Chord> own;
    sphere->Outline(own);
    const std::vector<PixraCall> lines = Lines(kSphereColour);
    double solid = 0, dashed = 0;
    for (const PixraCall& l : lines) (l.style == DC::kDashed ? dashed : solid) += Length(l);
    // The outline and the front half of the equator solid, the back half dashed.
    EXPECT_GT(solid, 2.5 * dashed);
    EXPECT_GT(dashed, 0.0);
    // The cube's edges are drawn as without the sphere.
    const std::vector<PixraCall> withSphere = Lines(kCubeColour);
    sphere->visible = 0;
    EXPECT_EQ(Lines(kCubeColour), withSphere);
}

TEST_F(SeeThroughTest, SolidsApartOrCrossingStayOpaque) {
    SolidBuilder build(world->scene);
    ASSERT_TRUE(build.Build(SolidParams{kSolidPrism, 4, 0, 1, 2, 0, 0, 0, 1}, Point3D(0, 0, 0, 1)));
    struct Case {
        SolidParams params;
        Point3D at;
        int seeThrough;
    };
    const Case cases[] = {
        {{kSolidSphere, 0, 0, 0.5f, 0, 0, 0, 0, 1}, Point3D(0, 0, 1, 1), 1},      // well inside
        {{kSolidSphere, 0, 0, 0.5f, 0, 0, 0, 0, 1}, Point3D(0, 0, 1.8f, 1), 0},   // through the top
        {{kSolidCylinder, 0, 0, 0.5f, 2, 0, 0, 0, 1}, Point3D(0, 0, 0, 1), 1},    // base to top
        {{kSolidCone, 0, 0, 0.5f, 3, 0, 0, 0, 1}, Point3D(0, 0, 0, 1), 0},        // apex above
        {{kSolidPyramid, 4, 0, 0.5f, 1, 0, 0, 0, 1}, Point3D(5, 0, 0, 1), 0},     // apart
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(build.Build(c.params, c.at));
        Shape* made = c.params.kind == kSolidPyramid ? static_cast<Shape*>(world->scene.polyhedra.back().get())
                                                     : world->scene.otherShapes.back().get();
        EXPECT_EQ(made->seeThrough, c.seeThrough) << c.params.kind << " at z " << c.at.z;
        // Keep only the prism for the next case.
        world->scene.ClearSelected();
        made->visible = 0;
    }
}

TEST_F(SeeThroughTest, ToggleActsOnTheSelectedSolidsOnly) {
    RoundSolid* sphere = SphereInCube();
    ASSERT_TRUE(sphere);
    EXPECT_EQ(SeeThroughRule::Toggle(world->scene), 0);  // nothing selected
    world->scene.selectedOthers.push_back(world->scene.otherShapes.back());
    world->scene.selectedPolyhedra.push_back(world->scene.polyhedra.back());
    EXPECT_EQ(SeeThroughRule::Toggle(world->scene), 1);  // the cube joins the sphere
    EXPECT_EQ(cube->seeThrough, 1);
    EXPECT_EQ(SeeThroughRule::Toggle(world->scene), 2);  // all were: both opaque
    EXPECT_EQ(sphere->seeThrough, 0);
    EXPECT_EQ(cube->seeThrough, 0);
}

// The axial section of a cylinder seen square on: its side edges lie on the
// silhouettes, and each of those lines is drawn once, solid, by the face.
TEST_F(SeeThroughTest, AxialSectionEdgesReplaceTheSilhouettes) {
    world->SetView(0, 200);
    ASSERT_TRUE(SolidBuilder(world->scene).Build(SolidParams{kSolidCylinder, 0, 0, 1, 2, 0, 0, 0, 1},
                                                 Point3D(0, 0, 0, 1)));
    world->scene.otherShapes.back()->SetColor(kSphereColour);
    world->scene.ClearSelected();
    for (const auto& p : {AddPoint(0, -1, 0), AddPoint(0, 1, 0), AddPoint(0, 1, 2), AddPoint(0, -1, 2)}) (void)p;
    world->scene.ConstructFace();
    world->scene.faces.back()->SetColor(kCubeColour);
    world->scene.ClearSelected();
    const std::vector<PixraCall> frame = Frame();
    const Point3D left = View(0, -1, 1), right = View(0, 1, 1);
    const int xs[] = {static_cast<int>(ViewInForce().originX + ViewInForce().unitX * left.y), static_cast<int>(ViewInForce().originX + ViewInForce().unitX * right.y)};
    for (const int x : xs) {
        int cylinder = 0, face = 0;
        for (const PixraCall& l : RecordingPixra::Only(frame, PixraCall::kLine)) {
            if (std::abs(l.a - x) > 1 || std::abs(l.c - x) > 1 || std::abs(l.b - l.d) < 20) continue;
            if (l.colour == kSphereColour) ++cylinder;
            if (l.colour == kCubeColour) {
                ++face;
                EXPECT_EQ(l.style, DC::kSolid);
            }
        }
        EXPECT_EQ(cylinder, 0) << x;
        EXPECT_EQ(face, 1) << x;
    }
}

}  // namespace
