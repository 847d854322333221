// SPDX-License-Identifier: GPL-3.0-or-later
// Solids against a standard hull library: the corners of every face, every
// edge once, and which edges are drawn dashed, for random sets, exact
// textbook solids, points on edges and faces in every order, grids, points
// on a sphere and nearly flat sets.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shapes/ConvexHull.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"
#include "support/QhullOracle.h"
#include "support/TestPoints.h"

namespace {

using Edge = std::pair<std::size_t, std::size_t>;

// The solid's faces, edges and dashed edges in indices of `points`.
struct Drawn {
    std::vector<std::set<std::size_t>> faces;
    std::multiset<Edge> edges;
    std::set<Edge> backEdges;
};

Drawn Build(const std::vector<Point3D>& points) {
    std::vector<PointPtr> handles;
    PolyhedronPtr solid(new Polyhedron());
    for (const Point3D& p : points) {
        handles.push_back(FreeAtView(p.x, p.y, p.z));
        solid->AddVertex(handles.back());
    }
    solid->BuildHull();
    solid->UpdatePlane();
    const auto indexOf = [&](const PointPtr& p) {
        return static_cast<std::size_t>(std::find(handles.begin(), handles.end(), p) - handles.begin());
    };
    Drawn out;
    for (const auto& f : solid->faces) {
        std::set<std::size_t> corners;
        for (const auto& v : f->vertices) corners.insert(indexOf(v));
        EXPECT_EQ(corners.size(), f->vertices.size()) << "a corner given twice";
        out.faces.push_back(corners);
    }
    for (const auto& e : solid->edges) {
        const std::size_t a = indexOf(e->start), b = indexOf(e->end);
        out.edges.insert({std::min(a, b), std::max(a, b)});
        if (!e->HasVisiblePart()) out.backEdges.insert({std::min(a, b), std::max(a, b)});
    }
    return out;
}

// Compares face by face, edge by edge and dash by dash.
void ExpectSameHull(const std::vector<Point3D>& points, const OracleHull& want, const std::string& what) {
    const Drawn got = Build(points);
    if (!want.solid) {
        EXPECT_TRUE(got.faces.empty()) << what;
        EXPECT_TRUE(got.edges.empty()) << what;
        return;
    }
    std::vector<std::set<std::size_t>> a = got.faces, b = want.faces;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << what;
    EXPECT_EQ(got.edges, std::multiset<Edge>(want.edges.begin(), want.edges.end())) << what;
    EXPECT_EQ(got.backEdges, want.backEdges) << what;
}

void ExpectSameHull(const std::vector<Point3D>& points, const std::string& what) {
    ExpectSameHull(points, QhullOf(points), what);
}

class HullOracle : public ::testing::Test {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }
};

// An exact turn: the integer matrix of the quaternion (−1, 4, −2, 1),
// scaled by 2⁻⁸, so lattice points stay exact in single precision.
Point3D Turned(int x, int y, int z) {
    const int m[3][3] = {{12, -14, 12}, {-18, -12, 4}, {4, -12, -18}};
    const int v[3] = {x, y, z};
    float out[3];
    for (int i = 0; i < 3; ++i) out[i] = static_cast<float>(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2]) / 256.0f;
    return Point3D(out[0], out[1], out[2], 1);
}

std::vector<Point3D> TurnedAll(const std::vector<std::array<int, 3>>& lattice) {
    std::vector<Point3D> out;
    for (const auto& p : lattice) out.push_back(Turned(p[0], p[1], p[2]));
    return out;
}

// General position for the solid's merging: no two facets meeting at an
// edge come within 1.5 times its tolerances of being one face.
bool GeneralPosition(const std::vector<Point3D>& points, const OracleHull& exact) {
    float size = 0;
    for (const auto axis : {&Point3D::x, &Point3D::y, &Point3D::z}) {
        float lo = points[0].*axis, hi = lo;
        for (const Point3D& p : points) {
            lo = std::min(lo, p.*axis);
            hi = std::max(hi, p.*axis);
        }
        size = std::max(size, hi - lo);
    }
    for (const auto& [angle, apart] : exact.bends)
        if (angle <= 1.5 * ConvexHull::kMergeAngleDegrees && apart <= 1.5 * ConvexHull::kFlatTolerance * size) return false;
    return true;
}

TEST_F(HullOracle, RandomSetsInGeneralPositionAtThreeScales) {
    int compared = 0;
    for (const float scale : {0.04f, 0.3f, 2.4f}) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            std::mt19937 random(seed);
            std::uniform_real_distribution<float> u(-scale, scale);
            std::vector<Point3D> points(4 + seed % 57);
            for (Point3D& p : points) p = Point3D(u(random), u(random), u(random), 1);
            const OracleHull exact = QhullOf(points);
            if (!GeneralPosition(points, exact)) continue;
            ExpectSameHull(points, exact, "scale " + std::to_string(scale) + " seed " + std::to_string(seed));
            ++compared;
        }
    }
    EXPECT_GT(compared, 90);
}

TEST_F(HullOracle, TextbookSolidsInAnExactTurn) {
    const std::vector<std::vector<std::array<int, 3>>> solids = {
            {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},  // cube
            {{2, 0, 0}, {-2, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, 0, 2}, {0, 0, -2}},                                // octahedron
            {{-2, -2, -1}, {2, -2, -1}, {2, 2, -1}, {-2, 2, -1}, {0, 0, 2}},                                      // square pyramid
            {{0, 0, -2}, {2, 0, -2}, {0, 2, -2}, {0, 0, 2}, {2, 0, 2}, {0, 2, 2}},                                // prism
            {{-3, -1, -1}, {3, -1, -1}, {3, 1, -1}, {-3, 1, -1}, {-3, -1, 1}, {3, -1, 1}, {3, 1, 1}, {-3, 1, 1}}};  // cuboid
    for (std::size_t s = 0; s < solids.size(); ++s) {
        std::vector<Point3D> points = TurnedAll(solids[s]);
        ExpectSameHull(points, "solid " + std::to_string(s));
        std::reverse(points.begin(), points.end());
        ExpectSameHull(points, "solid " + std::to_string(s) + " reversed");
    }
}

// A, M, C, D, B with M the midpoint of AB: the tetrahedron ABCD in every
// one of the 120 orders.
TEST_F(HullOracle, PointOnAnEdgeInEveryOrder) {
    const std::vector<Point3D> abcdm = TurnedAll({{-1, -1, -1}, {-1, -1, 1}, {-1, 0, -1}, {0, -1, -1}, {-1, -1, 0}});
    std::vector<std::size_t> order = {0, 1, 2, 3, 4};
    int orders = 0;
    do {
        std::vector<Point3D> points;
        for (std::size_t i : order) points.push_back(abcdm[i]);
        const Drawn got = Build(points);
        EXPECT_EQ(got.faces.size(), 4u);
        EXPECT_EQ(got.edges.size(), 6u);
        ExpectSameHull(points, "order " + std::to_string(orders));
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

// Four coplanar points, one inside the triangle of the others, then two
// apexes: a double pyramid on the triangle in all 720 orders.
TEST_F(HullOracle, PointInsideAFaceInEveryOrder) {
    const std::vector<Point3D> six = TurnedAll({{-2, -2, 0}, {2, -2, 0}, {0, 2, 0}, {0, -1, 0}, {0, 0, 2}, {0, 0, -2}});
    std::vector<std::size_t> order = {0, 1, 2, 3, 4, 5};
    int orders = 0;
    do {
        std::vector<Point3D> points;
        for (std::size_t i : order) points.push_back(six[i]);
        ExpectSameHull(points, "order " + std::to_string(orders));
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 720);
}

// Points on the edges and faces of a cube, and the 3×3×3 grid: the cube.
TEST_F(HullOracle, GridsAndPointsOnEdgesAndFaces) {
    std::vector<std::array<int, 3>> grid;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) grid.push_back({x, y, z});
    std::vector<Point3D> points = TurnedAll(grid);
    for (unsigned seed = 0; seed < 20; ++seed) {
        const Drawn got = Build(points);
        EXPECT_EQ(got.faces.size(), 6u) << seed;
        EXPECT_EQ(got.edges.size(), 12u) << seed;
        ExpectSameHull(points, "grid, shuffle " + std::to_string(seed));
        std::mt19937 random(seed);
        std::shuffle(points.begin(), points.end(), random);
    }
}

// Boxes turned by rotations that are not exact: the corners of each side
// are coplanar only up to rounding, and still make one face; so do the
// middles of their edges and faces.
TEST_F(HullOracle, TurnedBoxesHaveSixFaces) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> u(-1, 1);
        double q[4] = {u(random), u(random), u(random), u(random)};
        const double n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
        for (double& c : q) c /= n;
        const double w = q[0], x = q[1], y = q[2], z = q[3];
        const double R[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                                {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                                {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
        std::vector<Point3D> corners;
        for (int k = 0; k < 8; ++k) {
            const double c[3] = {(k & 1 ? 1.3 : -1.3), (k & 2 ? 0.9 : -0.9), (k & 4 ? 0.7 : -0.7)};
            float v[3];
            for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(R[i][0] * c[0] + R[i][1] * c[1] + R[i][2] * c[2]);
            corners.push_back(Point3D(v[0], v[1], v[2], 1));
        }
        const Drawn got = Build(corners);
        EXPECT_EQ(got.faces.size(), 6u) << seed;
        EXPECT_EQ(got.edges.size(), 12u) << seed;
        for (const auto& f : got.faces) EXPECT_EQ(f.size(), 4u) << seed;
        // With the midpoints of its edges and the centres of its faces, in
        // any order: still the box, the added points no corners.
        const std::vector<Point3D> box = corners;
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b) {
                const int differ = __builtin_popcount(static_cast<unsigned>(a ^ b));
                if (differ == 1 || differ == 2)  // an edge or a face diagonal: its middle
                    corners.push_back(Point3D((box[a].x + box[b].x) / 2, (box[a].y + box[b].y) / 2,
                                              (box[a].z + box[b].z) / 2, 1));
            }
        std::shuffle(corners.begin(), corners.end(), random);
        const Drawn withMiddles = Build(corners);
        EXPECT_EQ(withMiddles.faces.size(), 6u) << seed;
        EXPECT_EQ(withMiddles.edges.size(), 12u) << seed;
        for (const auto& f : withMiddles.faces) EXPECT_EQ(f.size(), 4u) << seed;
    }
}

// A solid built again after more points were added is the hull of all.
TEST_F(HullOracle, BuildingAgainTakesTheNewPoints) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> u(-1, 1);
    std::vector<Point3D> points(30);
    for (Point3D& p : points) p = Point3D(u(random), u(random), u(random), 1);
    std::vector<PointPtr> handles;
    PolyhedronPtr solid(new Polyhedron());
    for (std::size_t i = 0; i < points.size(); ++i) {
        handles.push_back(FreeAtView(points[i].x, points[i].y, points[i].z));
        if (i < 12) solid->AddVertex(handles.back());
    }
    solid->BuildHull();
    for (std::size_t i = 12; i < points.size(); ++i) solid->AddVertex(handles[i]);
    solid->BuildHull();
    const OracleHull want = QhullOf(points);
    std::set<std::set<std::size_t>> got;
    for (const auto& f : solid->faces) {
        std::set<std::size_t> corners;
        for (const auto& v : f->vertices)
            corners.insert(static_cast<std::size_t>(std::find(handles.begin(), handles.end(), v) - handles.begin()));
        got.insert(corners);
    }
    EXPECT_EQ(got, std::set<std::set<std::size_t>>(want.faces.begin(), want.faces.end()));
    EXPECT_EQ(solid->edges.size(), want.edges.size());
}

TEST_F(HullOracle, PointsOnASphere) {
    int compared = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::mt19937 random(seed);
        std::normal_distribution<float> n(0, 1);
        std::vector<Point3D> points(8 + 2 * seed);
        for (Point3D& p : points) {
            float x = n(random), y = n(random), z = n(random);
            const float r = std::sqrt(x * x + y * y + z * z);
            p = Point3D(x / r, y / r, z / r, 1);
        }
        const OracleHull exact = QhullOf(points);
        if (!GeneralPosition(points, exact)) continue;
        ExpectSameHull(points, exact, "sphere seed " + std::to_string(seed));
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

// Nearly flat sets: within the tolerance of one plane they span no solid;
// a cube whose corners are each off by up to 5·10⁻⁵ of its size has 6
// faces and 12 edges; a quadrilateral bent by 8° stays bent.
TEST_F(HullOracle, NearlyFlatSets) {
    const std::vector<Point3D> lifted = {Point3D(0, 0, 0, 1), Point3D(0.4f, 0, 0, 1), Point3D(0.4f, 0.4f, 0, 1),
                                         Point3D(0, 0.4f, 1e-7f, 1)};
    EXPECT_TRUE(Build(lifted).faces.empty());
    const std::vector<Point3D> flatter = {Point3D(0, 0, 0, 1), Point3D(1, 0, 0, 1), Point3D(0, 1, 0, 1),
                                          Point3D(0.3f, 0.3f, 0.0001f, 1), Point3D(0.6f, 0.2f, -0.0001f, 1)};
    EXPECT_TRUE(Build(flatter).faces.empty());

    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-0.00005f, 0.00005f);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<Point3D> cube;
        for (int k = 0; k < 8; ++k)
            cube.push_back(Point3D((k & 1) + jitter(random), (k >> 1 & 1) + jitter(random), (k >> 2 & 1) + jitter(random), 1));
        std::shuffle(cube.begin(), cube.end(), random);
        const Drawn got = Build(cube);
        EXPECT_EQ(got.faces.size(), 6u) << trial;
        EXPECT_EQ(got.edges.size(), 12u) << trial;
        for (const auto& f : got.faces) EXPECT_EQ(f.size(), 4u) << trial;
    }

    // Two triangles of side 0.02 at 8° to each other.
    const float lift = 0.02f * std::tan(8.0f * 3.14159265f / 180.0f);
    const std::vector<Point3D> bent = {Point3D(0, 0, 0, 1), Point3D(0.02f, 0, 0, 1), Point3D(0, 0.02f, 0, 1),
                                       Point3D(0.02f, 0.02f, lift, 1), Point3D(0.01f, 0.01f, -0.02f, 1)};
    ExpectSameHull(bent, "bent quadrilateral");
    EXPECT_EQ(Build(bent).faces.size(), 6u);
}

}  // namespace
