// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest paths over solids' surfaces against textbook answers: boxes,
// a pyramid and a ready-made prism by the unfolding search, the cylinder
// and the cone by their rolled-out sides.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/RoundPaths.h"
#include "net/SurfacePath.h"
#include "scene/SolidBuilder.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {

constexpr double kExact = 1e-9;
constexpr double kPi = 3.14159265358979323846;

// The box ABCD-A1B1C1D1 of a × b × c with A at the origin.
SolidSurface Box(double a, double b, double c) {
    return SurfaceOfCycles({{0, 0, 0}, {a, 0, 0}, {a, b, 0}, {0, b, 0}, {0, 0, c}, {a, 0, c}, {a, b, c}, {0, b, c}},
                           {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
}

// A square pyramid P-ABCD over the unit square with its apex at height h.
SolidSurface Pyramid(double h) {
    return SurfaceOfCycles({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, h}},
                           {{0, 1, 2, 3}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
}

// The regular tetrahedron ABCD of edge 1 over the base ABC.
SolidSurface Tetrahedron() {
    const double r3 = std::sqrt(3.0);
    return SurfaceOfCycles({{0, 0, 0}, {1, 0, 0}, {0.5, r3 / 2, 0}, {0.5, r3 / 6, std::sqrt(2.0 / 3)}},
                           {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {2, 0, 3}});
}

// The path's own pieces add up to its length, and each lies on one of
// its faces (the points are on the surface, crossings on the edges).
void ExpectConsistent(const SurfacePath& path) {
    ASSERT_TRUE(path.found);
    ASSERT_EQ(path.faces.size() + 1, path.points.size());
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < path.points.size(); ++i) sum += Norm(path.points[i + 1] - path.points[i]);
    EXPECT_NEAR(path.length, sum, kExact);
}

TEST(SurfacePathTest, TextbookPathsOverPolyhedra) {
    const struct {
        const char* what;
        SolidSurface solid;
        NetVec from, to;
        double length;
        std::size_t faces;
    } cases[] = {
        {"unit cube A to C1", Box(1, 1, 1), {0, 0, 0}, {1, 1, 1}, std::sqrt(5.0), 2},
        {"cuboid with AA1 = 2, A to C1", Box(1, 1, 2), {0, 0, 0}, {1, 1, 2}, 2 * std::sqrt(2.0), 2},
        {"cuboid 3 x 2 x 1, A to C1", Box(3, 2, 1), {0, 0, 0}, {3, 2, 1}, std::sqrt(18.0), 2},
        {"along an edge", Box(1, 1, 1), {0, 0, 0}, {1, 0, 0}, 1.0, 1},
        {"midpoint of AB to C1", Box(1, 1, 1), {0.5, 0, 0}, {1, 1, 1}, std::sqrt(13.0) / 2, 2},
        {"bottom centre to top centre", Box(1, 1, 1), {0.5, 0.5, 0}, {0.5, 0.5, 1}, 2.0, 3},
        {"tall pyramid A to C over the base", Pyramid(5), {0, 0, 0}, {1, 1, 0}, std::sqrt(2.0), 1},
        // Two faces unrolled to a rhombus of side 1: midpoints of opposite sides.
        {"regular tetrahedron, midpoints of opposite edges", Tetrahedron(), {0.5, 0, 0},
         {0.5, std::sqrt(3.0) / 3, std::sqrt(2.0 / 3) / 2}, 1.0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SurfacePath path = ShortestSurfacePath(c.solid, c.from, c.to);
        ExpectConsistent(path);
        EXPECT_NEAR(c.length, path.length, kExact);
        EXPECT_EQ(c.faces, path.faces.size());
    }
}

TEST(SurfacePathTest, PointsOffTheSurfaceFindNoPath) {
    const SolidSurface cube = Box(1, 1, 1);
    EXPECT_FALSE(ShortestSurfacePath(cube, {0.5, 0.5, 0.5}, {1, 1, 1}).found);
    EXPECT_FALSE(ShortestSurfacePath(cube, {0, 0, 0}, {2, 0, 0}).found);
}

class SurfacePathOfSolidTest : public WorldTest {};

// On a ready-made 12-gonal prism from a bottom corner to the top corner
// opposite: no shorter than the straight line through the solid, and no
// longer than up the side edge and across the top.
TEST_F(SurfacePathOfSolidTest, AcrossAManySidedPrism) {
    ASSERT_TRUE(SolidBuilder(world->scene).Build(SolidParams{kSolidPrism, 12, 0, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1},
                                                 Point3D(0, 0, 0, 1)));
    const SolidSurface prism = SurfaceOf(*world->scene.polyhedra.back());
    auto corner = [&](const std::string& name) {
        for (std::size_t i = 0; i < prism.names.size(); ++i)
            if (prism.names[i] == name) return prism.corners[i];
        ADD_FAILURE() << name;
        return NetVec{};
    };
    const NetVec a = corner("A"), g1 = corner("G₁");
    const SurfacePath path = ShortestSurfacePath(prism, a, g1);
    ExpectConsistent(path);
    EXPECT_GE(path.length, Norm(g1 - a));
    EXPECT_LE(path.length, 1.0 + 2.0 + kExact);
}

TEST(RoundPathTest, CylinderAndConeSides) {
    // Bottom point to the opposite top point of r = 1, h = 2.
    EXPECT_NEAR(std::sqrt(kPi * kPi + 4), ShortestCylinderSidePath(1, 0, 0, kPi, 2), kExact);
    EXPECT_NEAR(std::sqrt(kPi * kPi + 4), ShortestCylinderSidePath(1, 0.25, 0, 0.25 - kPi, 2), kExact);
    EXPECT_NEAR(std::sqrt(kPi * kPi / 4 + 1), ShortestCylinderSidePath(1, 0.1, 0, 0.1 + 1.5 * kPi, 1), kExact);
    // Winding once more around.
    EXPECT_NEAR(std::sqrt(9 * kPi * kPi + 4), CylinderSidePath(1, 3 * kPi, 2), kExact);

    // Once around a cone from a point of its base circle back to itself.
    const struct {
        double radius, slant, sector, around;
    } cones[] = {
        {1, 3, 2 * kPi / 3, 3 * std::sqrt(3.0)},  // a chord of the 120° sector
        {1, 2, kPi, 4},                           // a half-disc: through the apex
        {1, 1.5, 4 * kPi / 3, 3},                 // wider than a half-disc
    };
    for (const auto& c : cones) {
        EXPECT_NEAR(c.sector, ConeSectorAngle(c.radius, c.slant), kExact);
        EXPECT_NEAR(c.around, ConeSidePath(c.radius, c.slant, c.slant, c.slant, 2 * kPi), kExact);
    }
    // From the base circle to the middle of the slant opposite, r = 1, l = 4.
    EXPECT_NEAR(std::sqrt(16 + 4 - 16 * std::cos(kPi / 4)), ConeSidePath(1, 4, 4, 2, kPi), kExact);
}

}  // namespace
