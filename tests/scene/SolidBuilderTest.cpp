// SPDX-License-Identifier: GPL-3.0-or-later
// Ready-made solids: the regular hexagonal prism's exact corners, faces,
// edges and the edges its own faces hide in the default view; the shapes,
// names and refusals of the other kinds.
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "measure/SelectionMeasures.h"
#include "scene/Container.h"
#include "scene/SolidBuilder.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

// The fields are filled by position, so this depends on their order in SolidParams. Height and top
// change meaning with the kind: a cuboid takes them as its other two edges, a lateral-edge pyramid
// takes height as the lateral edge.
SolidParams Params(int kind, int sides, float size, float height, float top = 0.0f) {
    return SolidParams{kind, sides, 0, size, height, top, 0.0f, 0.0f, 1};
}

Point3D ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return m;
}

class SolidBuilderTest : public WorldTest {
protected:
    // A function that returns a value cannot use ASSERT, so a wrong count is only recorded and a
    // null pointer stands for no solid. Callers must assert the result before using it.
    PolyhedronPtr Only() {
        EXPECT_EQ(world->scene.polyhedra.size(), 1u);
        return world->scene.polyhedra.empty() ? PolyhedronPtr() : world->scene.polyhedra.back();
    }
};

// Six sides and two bases make 8 faces; six edges on each base and six uprights make 18.
// Coordinates are compared without tolerance, which the unrotated view allows.
TEST_F(SolidBuilderTest, HexagonalPrismHasExactCornersFacesEdgesAndNames) {
    world->SetView(0, 0);  // model = view, so the stored floats are the model's
    ASSERT_TRUE(SolidBuilder(world->scene).Build(Params(kSolidPrism, 6, 2.0f, 3.0f), Point3D(1, 1, 0, 1)));
    const PolyhedronPtr prism = Only();
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->faces.size(), 8u);
    EXPECT_EQ(prism->edges.size(), 18u);
    // Circumradius 2 about (1, 1): the corners at 1 ± √3 and 1 ± 1, 1 ± 2.
    const float f = static_cast<float>(1.0 + std::sqrt(3.0)), b = static_cast<float>(1.0 - std::sqrt(3.0));
    // Corners start at −30° and go on in steps of 60°: A is (1 + 2·cos −30°, 1 + 2·sin −30°) = (1
    // + √3, 0). The lower ring comes first, then the upper in the same order.
    const struct {
        const char* name;
        float x, y, z;
    } corners[] = {{"A", f, 0, 0},    {"B", f, 2, 0},    {"C", 1, 3, 0},    {"D", b, 2, 0},
                   {"E", b, 0, 0},    {"F", 1, -1, 0},   {"A₁", f, 0, 3},   {"B₁", f, 2, 3},
                   {"C₁", 1, 3, 3},   {"D₁", b, 2, 3},   {"E₁", b, 0, 3},   {"F₁", 1, -1, 3}};
    ASSERT_EQ(prism->vertices.size(), 12u);
    auto v = prism->vertices.begin();
    for (const auto& c : corners) {
        SCOPED_TRACE(c.name);
        const Point3D p = (*v)->Position();
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, c.z);
        ASSERT_TRUE((*v)->label);
        EXPECT_EQ((*v)->label->text, c.name);
        ++v;
    }
    for (const auto& face : prism->faces) {
        const std::size_t n = face->vertices.size();
        EXPECT_TRUE(n == 4u || n == 6u) << n;
    }
}

// The edges of a lone convex solid that are drawn dashed are those between
// two faces turned away from the viewer.
TEST_F(SolidBuilderTest, HexagonalPrismDashesTheEdgesBetweenBackFacesInTheDefaultView) {
    ASSERT_TRUE(SolidBuilder(world->scene).Build(Params(kSolidPrism, 6, 1.0f, 2.0f), Point3D(0, 0, 0, 1)));
    const PolyhedronPtr prism = Only();
    ASSERT_TRUE(prism);
    // Build leaves the solid selected, and selection changes how shapes are drawn, so it is
    // cleared before the colour below is used to tell the prism's edges from other lines.
    world->scene.ClearSelected();
    prism->SetColor(0x123456);
    // The model direction toward the viewer.
    const double d[3] = {ViewInForce().inverseViewMatrix[0][0], ViewInForce().inverseViewMatrix[1][0], ViewInForce().inverseViewMatrix[2][0]};
    const double pi = std::acos(-1.0);
    // The side's outward normal points midway between its corners: side 0 spans −30° to 30°, so
    // its normal is at 0°, and side 1's is at 60°. A positive product means the side is turned to
    // the viewer.
    auto sideFaces = [&](int k) {  // the side between corners k and k + 1
        const double a = 2.0 * pi * k / 6.0;
        return std::cos(a) * d[0] + std::sin(a) * d[1] > 0.0;
    };
    const bool topFaces = d[2] > 0.0;
    std::vector<Point3D> bottom, top;
    for (int k = 0; k < 6; ++k) {
        const double a = pi * (2.0 * k - 1.0) / 6.0;
        bottom.push_back(Point3D(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0, 1));
        top.push_back(Point3D(bottom.back().x, bottom.back().y, 2, 1));
    }
    using Pixels = std::pair<std::pair<int, int>, std::pair<int, int>>;
    // Puts the smaller pixel first, so an edge compares equal whichever end it is drawn from.
    auto key = [](const Point3D& a, const Point3D& b) {
        const WindowPixel p = PixelOfModel(a.x, a.y, a.z), q = PixelOfModel(b.x, b.y, b.z);
        std::pair<int, int> u{p.x, p.y}, w{q.x, q.y};
        return u < w ? Pixels{u, w} : Pixels{w, u};
    };
    std::set<Pixels> expected;
    for (int k = 0; k < 6; ++k) {
        const int next = (k + 1) % 6;
        // A bottom edge lies between one side and the bottom face, which is turned away when the
        // top faces the viewer; the next line mirrors this for the top edges.
        if (!sideFaces(k) && topFaces) expected.insert(key(bottom[k], bottom[next]));
        if (!sideFaces(k) && !topFaces) expected.insert(key(top[k], top[next]));
        // Upright k is shared by sides k and k − 1. Adding 5 instead of subtracting 1 keeps the
        // index from going negative: corner 0 gets side 5.
        if (!sideFaces(k) && !sideFaces((k + 5) % 6)) expected.insert(key(bottom[k], top[k]));
    }
    // From above and in front: three bottom edges and two upright ones.
    ASSERT_EQ(expected.size(), 5u);
    std::set<Pixels> dashed;
    for (const PixraCall& l : RecordingPixra::Only(Frame(), PixraCall::kLine, 0x123456, 1)) {
        std::pair<int, int> u{l.a, l.b}, w{l.c, l.d};
        dashed.insert(u < w ? Pixels{u, w} : Pixels{w, u});
    }
    EXPECT_EQ(dashed, expected);
}

struct KindCase {
    const char* name;
    SolidParams params;
    std::size_t points, faces, edges;  // faces 0: a round solid
    std::vector<std::string> names;
};
// Lets GoogleTest print a failing case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const KindCase& c) { return os << c.name; }

class SolidKindTest : public SolidBuilderTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SolidKindTest, BuildsNamedFreePointsAndItsSolidAsTheSelection) {
    const KindCase& c = GetParam();
    Container& scene = world->scene;
    // Points already in the scene are stepped over, so only the new ones are compared, in the
    // order they were built.
    const std::size_t before = scene.points.size();
    ASSERT_TRUE(SolidBuilder(scene).Build(c.params, Point3D(0, 0, 0, 1)));
    ASSERT_EQ(scene.points.size() - before, c.points);
    std::vector<std::string> names;
    for (auto it = std::next(scene.points.begin(), static_cast<long>(before)); it != scene.points.end(); ++it)
        names.push_back((*it)->label ? (*it)->label->text : "");
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(scene.selectedPoints.size(), c.points);
    // Round solids are kept among the other shapes, not the polyhedra. The axes are in that group
    // too, but unselected, so the one selected entry is the new solid.
    if (c.faces) {
        const PolyhedronPtr solid = Only();
        ASSERT_TRUE(solid);
        EXPECT_EQ(solid->faces.size(), c.faces);
        EXPECT_EQ(solid->edges.size(), c.edges);
        EXPECT_EQ(scene.selectedPolyhedra.size(), 1u);
    } else {
        ASSERT_EQ(scene.selectedOthers.size(), 1u);
        EXPECT_TRUE(dynamic_cast<RoundSolid*>(scene.selectedOthers.front().get()));
    }
}

// A pyramid over n sides has n + 1 points, n + 1 faces and 2n edges, so 12 sides give 13, 13 and
// 24. A frustum has 2n, n + 2 and 3n.
const KindCase kKinds[] = {
    {"TriangularPyramid", Params(kSolidPyramid, 3, 1, 2), 4, 4, 6, {"A", "B", "C", "P"}},
    {"SquareFrustum", Params(kSolidFrustum, 4, 2, 1, 1), 8, 6, 12, {"A", "B", "C", "D", "A₁", "B₁", "C₁", "D₁"}},
    {"DodecagonalPyramid", Params(kSolidPyramid, 12, 1, 1), 13, 13, 24,
     {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "P"}},
    {"Cylinder", Params(kSolidCylinder, 0, 1, 2), 2, 0, 0, {"O", "O₁"}},
    {"Cone", Params(kSolidCone, 0, 1, 2), 2, 0, 0, {"O", "P"}},
    {"ConeFrustum", Params(kSolidConeFrustum, 0, 2, 1, 1), 2, 0, 0, {"O", "O₁"}},
    {"Sphere", Params(kSolidSphere, 0, 1, 0), 1, 0, 0, {"O"}},
    {"Cuboid", Params(kSolidCuboid, 0, 1, 3, 2), 8, 6, 12, {"A", "B", "C", "D", "A₁", "B₁", "C₁", "D₁"}},
    {"RightCorner", Params(kSolidRightCorner, 0, 1, 3, 2), 4, 4, 6, {"P", "A", "B", "C"}},
    {"PyramidByLateral", Params(kSolidPyramidByLateral, 5, 1, 2), 6, 6, 10, {"A", "B", "C", "D", "E", "P"}},
};
INSTANTIATE_TEST_SUITE_P(Kinds, SolidKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// With byEdge the 2 is the base edge, so the circumradius is √2 and the first corner, at −45°, is
// (1, −1). The offset moves only the upper ring: A₁ has y = −1 + 0.5 = −0.5.
TEST_F(SolidBuilderTest, ObliquePrismShiftsItsTopAndEdgeLengthGivesTheCircumradius) {
    world->SetView(0, 0);
    SolidParams params = Params(kSolidPrism, 4, 2.0f, 1.0f);
    params.byEdge = 1;
    params.offsetY = 0.5f;
    ASSERT_TRUE(SolidBuilder(world->scene).Build(params, Point3D(0, 0, 0, 1)));
    const PolyhedronPtr prism = Only();
    ASSERT_TRUE(prism);
    EXPECT_EQ(prism->faces.size(), 6u);
    const Point3D a = ModelOf(*prism->vertices.front()), a1 = ModelOf(**std::next(prism->vertices.begin(), 4));
    EXPECT_FLOAT_EQ(a.x, 1.0f);  // edge 2: the square's corners at (±1, ±1)
    EXPECT_FLOAT_EQ(a.y, -1.0f);
    EXPECT_FLOAT_EQ(a1.y, -0.5f);
    EXPECT_FLOAT_EQ(a1.z, 1.0f);
}

// One taken name marks the whole solid: O₁ is free when the cylinder comes, yet becomes O₁′
// because O is taken. The sphere finds O and O′ used and goes on to O″.
TEST_F(SolidBuilderTest, ASecondSolidMarksItsNamesWhenTheyAreTaken) {
    Container& scene = world->scene;
    auto lastNames = [&](std::size_t n) {
        std::vector<std::string> out;
        for (auto it = std::prev(scene.points.end(), static_cast<long>(n)); it != scene.points.end(); ++it)
            out.push_back((*it)->label->text);
        return out;
    };
    SolidBuilder build(scene);
    ASSERT_TRUE(build.Build(Params(kSolidCone, 0, 1, 1), Point3D(0, 0, 0, 1)));
    EXPECT_EQ(lastNames(2), (std::vector<std::string>{"O", "P"}));
    ASSERT_TRUE(build.Build(Params(kSolidCylinder, 0, 1, 1), Point3D(3, 0, 0, 1)));  // O is taken
    EXPECT_EQ(lastNames(2), (std::vector<std::string>{"O′", "O₁′"}));
    ASSERT_TRUE(build.Build(Params(kSolidSphere, 0, 1, 0), Point3D(0, 3, 0, 1)));
    EXPECT_EQ(lastNames(1), (std::vector<std::string>{"O″"}));
    ASSERT_TRUE(build.Build(Params(kSolidPyramid, 3, 1, 1), Point3D(0, -3, 0, 1)));  // P is taken
    EXPECT_EQ(lastNames(4), (std::vector<std::string>{"A′", "B′", "C′", "P′"}));
}

TEST_F(SolidBuilderTest, RefusesDimensionsThatMakeNoSolidAndBuildsNothing) {
    // Among these are 13 sides, where 12 still build, a frustum whose top equals its base, and
    // NAN, which would slip past a check such as size <= 0 because that comparison is false for
    // it.
    const SolidParams refused[] = {
        Params(kSolidPrism, 2, 1, 1),         Params(kSolidPrism, 13, 1, 1),       Params(kSolidPyramid, 4, 0, 1),
        Params(kSolidCylinder, 0, 1, 0),      Params(kSolidCone, 0, -1, 1),        Params(kSolidSphere, 0, NAN, 0),
        Params(kSolidFrustum, 4, 1, 1, 1),    Params(kSolidConeFrustum, 0, 1, 1, 2), Params(kSolidConeFrustum, 0, 1, 1, 0),
        Params(kSolidCylinder, 0, 1, 2000),   Params(0, 4, 1, 1),                  Params(8, 4, 1, 1),
        Params(kSolidIcosahedron + 1, 4, 1, 1), Params(kSolidCuboid, 0, 1, 1, -1),   Params(kSolidRightCorner, 0, 1, 0, 1),
        // A lateral edge no longer than the circumradius 2 reaches no apex.
        Params(kSolidPyramidByLateral, 4, 2, 2), Params(kSolidPyramidByLateral, 2, 2, 3),
        Params(kSolidOctahedron, 0, 0, 1),    Params(kSolidIcosahedron, 0, 2000, 0),
    };
    // Both counts must stay the same, so a refusal that came after some points were added would
    // show.
    const std::size_t points = world->scene.points.size(), shapes = world->scene.allShapes.size();
    for (const SolidParams& s : refused) {
        EXPECT_FALSE(SolidBuilder::Accepts(s)) << s.kind << " " << s.sides << " " << s.size;
        EXPECT_FALSE(SolidBuilder(world->scene).Build(s, Point3D(0, 0, 0, 1)));
    }
    EXPECT_EQ(world->scene.points.size(), points);
    EXPECT_EQ(world->scene.allShapes.size(), shapes);
}

// The right-angled and lateral-edge solids measure exactly: their corners
// sit where the sizes put them.
TEST_F(SolidBuilderTest, NewSolidsMeasureTheirExactSizes) {
    struct Case {
        const char* name;
        SolidParams params;
        const char* volume;
    };
    // Base edge 2 gives circumradius √2, so with lateral edge 2 the apex stands √(4 − 2) = √2 high
    // and the volume is 4·√2/3. Without byEdge the circumradius would be 2 and the solid refused.
    SolidParams lateral = Params(kSolidPyramidByLateral, 4, 2, 2);
    lateral.byEdge = 1;  // every edge 2
    const Case cases[] = {
        {"cuboid 1×2×3", Params(kSolidCuboid, 0, 1, 3, 2), "6"},
        {"right corner 1, 2, 3", Params(kSolidRightCorner, 0, 1, 3, 2), "1"},
        {"pyramid with all edges 2", lateral, "4√2/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The measures are taken from the scene, so the solid of the previous case has to be gone
        // before the next one is built and measured.
        world->scene.Clear();
        ASSERT_TRUE(SolidBuilder(world->scene).Build(c.params, Point3D(0.5f, -1, 0, 1)));
        std::string volume = "none";
        for (const Measurement& m : SelectionMeasures::Of(world->scene))
            if (m.kind == kMeasureVolume) volume = m.exact;
        EXPECT_EQ(volume, c.volume);
    }
}

}  // namespace
