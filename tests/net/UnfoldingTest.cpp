// SPDX-License-Identifier: GPL-3.0-or-later
// Nets of convex polyhedra: every ready-made and example solid unfolds flat
// without overlap, keeps its area and folds back onto itself; the cube's 384
// spanning trees give exactly its 11 nets; bad cuts are refused with a reason.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "net/Unfolding.h"
#include "persist/ExampleFigures.h"
#include "scene/SolidBuilder.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {

constexpr double kAreaShare = 1e-9;
constexpr double kCornerDistance = 1e-6;

// The unit cube ABCD-A1B1C1D1 (A at the origin, AA1 up).
SolidSurface UnitCube() {
    const std::vector<NetVec> c = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    SolidSurface s = SurfaceOfCycles(
        c, {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}});
    s.names = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
    return s;
}

// The default net of the solid from its lowest face: flat in the base's
// plane, no overlap, the solid's area, and back onto the solid at t = 0.
void ExpectGoodNet(const SolidSurface& solid, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_FALSE(solid.faces.empty());
    const int base = LowestFace(solid);
    const NetResult r = Unfold(solid, base);
    ASSERT_EQ(kNetOk, r.code) << r.reason;
    const auto flat = FlatFaces(solid, r.net);
    EXPECT_FALSE(FlatFacesOverlap(flat));
    double area = 0.0;
    for (const auto& f : flat) {
        double twice = 0.0;
        for (std::size_t i = 0; i < f.size(); ++i)
            twice += f[i].x * f[(i + 1) % f.size()].y - f[(i + 1) % f.size()].x * f[i].y;
        EXPECT_GT(twice, 0.0);  // every face seen from the same side
        area += 0.5 * twice;
    }
    EXPECT_NEAR(solid.Area(), area, kAreaShare * solid.Area());

    const NetVec n = solid.Normal(base);
    const double height = Dot(n, solid.corners[solid.faces[base][0]]);
    for (const auto& f : FoldedFaces(solid, r.net, 1.0))
        for (const auto& p : f) EXPECT_NEAR(height, Dot(n, p), kCornerDistance);
    // Half way no corner is where it was, then back to 0 from the flat net.
    const auto half = FoldedFaces(solid, r.net, 0.5);
    const auto whole = FoldedFaces(solid, r.net, 0.0);
    for (std::size_t f = 0; f < solid.faces.size(); ++f)
        for (std::size_t i = 0; i < solid.faces[f].size(); ++i) {
            EXPECT_LT(Norm(whole[f][i] - solid.corners[solid.faces[f][i]]), kCornerDistance);
            // Rigid: every side keeps its length at every fraction.
            const std::size_t j = (i + 1) % solid.faces[f].size();
            EXPECT_NEAR(Norm(whole[f][j] - whole[f][i]), Norm(half[f][j] - half[f][i]), kCornerDistance);
        }
}

SolidParams Params(int kind, int sides, float size, float height, float top = 0.0f, float dx = 0.0f) {
    return SolidParams{kind, sides, 0, size, height, top, dx, 0.0f, 1};
}

class NetOfSolidTest : public WorldTest {};

TEST_F(NetOfSolidTest, EveryReadyMadePolyhedronUnfoldsFlatWithoutOverlap) {
    const struct {
        const char* what;
        SolidParams params;
    } cases[] = {
        {"triangular prism", Params(kSolidPrism, 3, 1.0f, 2.0f)},
        {"cube-like prism", Params(kSolidPrism, 4, 1.0f, 1.0f)},
        {"tall hexagonal prism", Params(kSolidPrism, 6, 1.0f, 5.0f)},
        {"flat 12-gonal prism", Params(kSolidPrism, 12, 3.0f, 0.2f)},
        {"oblique prism", Params(kSolidPrism, 5, 1.0f, 2.0f, 0.0f, 1.5f)},
        {"tetrahedron", Params(kSolidPyramid, 3, 1.0f, 1.0f)},
        {"square pyramid", Params(kSolidPyramid, 4, 1.0f, 2.0f)},
        {"low 12-gonal pyramid", Params(kSolidPyramid, 12, 3.0f, 0.3f)},
        {"steep 12-gonal pyramid", Params(kSolidPyramid, 12, 1.0f, 8.0f)},
        {"square frustum", Params(kSolidFrustum, 4, 2.0f, 1.0f, 1.0f)},
        {"steep hexagonal frustum", Params(kSolidFrustum, 6, 1.0f, 6.0f, 0.9f)},
        {"flat 12-gonal frustum", Params(kSolidFrustum, 12, 3.0f, 0.2f, 0.5f)},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(SolidBuilder(world->scene).Build(c.params, Point3D(0, 0, 0, 1))) << c.what;
        ASSERT_EQ(1u, world->scene.polyhedra.size());
        ExpectGoodNet(SurfaceOf(*world->scene.polyhedra.back()), c.what);
        TearDown();
    }
    SetUp();
}

TEST_F(NetOfSolidTest, EveryExampleSolidUnfoldsFlatWithoutOverlap) {
    int solids = 0;
    for (const auto& figure : ExampleFigures()) {
        SetUp();
        figure.build(*world);
        for (const auto& p : world->scene.polyhedra) {
            ExpectGoodNet(SurfaceOf(*p), figure.file);
            ++solids;
        }
        TearDown();
    }
    SetUp();
    EXPECT_GT(solids, 0);
}

// The flat net's squares as cells of the unit grid, up to the plane's turns
// and reflections: a name of the net's shape.
std::set<std::pair<long, long>> Shape(const std::vector<std::vector<NetVec>>& flat) {
    std::vector<std::pair<long, long>> cells;
    for (const auto& f : flat) {
        NetVec c;
        for (const auto& p : f) c = c + p;
        cells.emplace_back(std::lround(std::floor(c.x / 4)), std::lround(std::floor(c.y / 4)));
    }
    std::set<std::pair<long, long>> best;
    for (int turn = 0; turn < 8; ++turn) {
        std::set<std::pair<long, long>> moved;
        long lowX = 1L << 30, lowY = 1L << 30;
        for (auto [x, y] : cells) {
            for (int k = 0; k < turn % 4; ++k) std::tie(x, y) = std::make_pair(-y, x);
            if (turn >= 4) x = -x;
            moved.emplace(x, y);
            lowX = std::min(lowX, x);
            lowY = std::min(lowY, y);
        }
        std::set<std::pair<long, long>> shifted;
        for (auto [x, y] : moved) shifted.emplace(x - lowX, y - lowY);
        if (best.empty() || shifted < best) best = shifted;
    }
    return best;
}

TEST(CubeNetTest, TheSpanningTreesOfTheCubeGiveItsElevenNets) {
    const SolidSurface cube = UnitCube();
    const auto edges = cube.Edges();
    ASSERT_EQ(12u, edges.size());
    std::set<std::set<std::pair<long, long>>> shapes;
    int trees = 0, refused = 0;
    // Every choice of seven cut edges: five stay joined, as a tree needs.
    for (unsigned mask = 0; mask < (1u << 12); ++mask) {
        if (__builtin_popcount(mask) != 7) continue;
        std::vector<std::pair<int, int>> cuts;
        for (int e = 0; e < 12; ++e)
            if (mask & (1u << e)) cuts.emplace_back(edges[e].b, edges[e].a);
        const NetResult r = UnfoldWithCuts(cube, 0, cuts);
        if (r.code == kNetNotSpanning) {
            EXPECT_FALSE(r.reason.empty());
            ++refused;
            continue;
        }
        ASSERT_EQ(kNetOk, r.code) << r.reason;
        ++trees;
        // On the grid of cells 4 apart: centres of unit squares scaled.
        auto flat = FlatFaces(cube, r.net);
        for (auto& f : flat)
            for (auto& p : f) p = {p.x + 0.5, p.y + 0.5, 0.0};
        shapes.insert(Shape(flat));
    }
    EXPECT_EQ(384, trees);
    EXPECT_EQ(792 - 384, refused);
    EXPECT_EQ(11u, shapes.size());
}

TEST(CubeNetTest, BadChoicesAreRefusedWithAReason) {
    const SolidSurface cube = UnitCube();
    const struct {
        int base;
        std::vector<std::pair<int, int>> cuts;
        int code;
    } cases[] = {
        {0, {{0, 6}}, kNetNotAnEdge},                       // a face diagonal
        {6, {}, kNetBadBase},
        {0, {}, kNetNotSpanning},                           // nothing cut
        {0, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, kNetNotSpanning},  // the base cut off
    };
    for (const auto& c : cases) {
        const NetResult r = UnfoldWithCuts(cube, c.base, c.cuts);
        EXPECT_EQ(c.code, r.code);
        EXPECT_FALSE(r.reason.empty());
    }
    EXPECT_EQ(kNetNoSurface, Unfold(SurfaceOfCycles({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}), 0).code);
}

TEST(CubeNetTest, CornersAppearingTwiceTakePrimes) {
    const SolidSurface cube = UnitCube();
    const NetResult r = Unfold(cube, 0);
    ASSERT_EQ(kNetOk, r.code);
    const auto names = NetCornerNames(cube, r.net);
    // 14 places in a cube's net; each corner once plainly, then with primes.
    std::set<std::string> places;
    for (const auto& f : names) places.insert(f.begin(), f.end());
    EXPECT_EQ(14u, places.size());
    for (const char* n : {"A", "B", "C", "D", "A1", "B1", "C1", "D1"}) EXPECT_EQ(1u, places.count(n)) << n;
    // The base stays whole with its own names.
    auto base = names[0];
    std::sort(base.begin(), base.end());
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D"}), base);
}

// A pyramid leaning far over its base: the fan of its sides hung from one
// side reaches back over the base.
TEST_F(NetOfSolidTest, AnOverlappingChoiceIsRefusedAndTheDefaultAvoidsIt) {
    ASSERT_TRUE(SolidBuilder(world->scene).Build(Params(kSolidPyramid, 5, 1.0f, 0.5f, 0.0f, 3.0f), Point3D(0, 0, 0, 1)));
    const SolidSurface s = SurfaceOf(*world->scene.polyhedra.back());
    auto corner = [&](const char* name) {
        return static_cast<int>(std::find(s.names.begin(), s.names.end(), name) - s.names.begin());
    };
    std::vector<std::pair<int, int>> cuts;
    for (auto [a, b] : {std::pair{"C", "D"}, {"A", "P"}, {"A", "B"}, {"E", "P"}, {"D", "E"}})
        cuts.emplace_back(corner(a), corner(b));
    const NetResult r = UnfoldWithCuts(s, LowestFace(s), cuts);
    EXPECT_EQ(kNetOverlaps, r.code);
    EXPECT_FALSE(r.reason.empty());
    ExpectGoodNet(s, "leaning pyramid");
}

}  // namespace
