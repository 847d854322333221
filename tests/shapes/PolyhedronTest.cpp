// SPDX-License-Identifier: GPL-3.0-or-later
// Convex solids: the incremental hull over the given points, face
// orientation, picking, rotation, degenerate point sets, and freeing.
#include <cmath>
#include <string>
#include <vector>

#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include "geometry/AngleTables.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

// Coordinates are in view space, where x runs toward the viewer and y and z span the screen. Build
// turns each one into a free point through FreeAtView.
struct V {
    float x, y, z;
};

// Points of a solid: `at` are the positions, `given` the indices handed to
// AddVertex in order (an index given twice is the same point twice).
struct HullCase {
    // Also becomes the suffix of the generated test name, so it must be unique and hold just
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    std::vector<V> at;
    std::vector<int> given;
    // For a closed convex solid these obey Euler's rule, corners − edges + faces = 2: the cube
    // gives 8 − 12 + 6. Point sets that span no volume expect 0 and 0.
    std::size_t faces, edges;
    std::size_t cornersPerFace;  // 0: not checked
};

std::ostream& operator<<(std::ostream& os, const HullCase& c) { return os << c.name; }

// Makes one point per position, so an index into `at` is also an index into `points`. A repeated
// index hands over the same PointPtr again, while two equal positions give two distinct points.
// The caller's vector shares ownership, which lets a test compare points by identity and keeps
// them alive after the solid is gone. BuildHull runs once, after the last AddVertex.
PolyhedronPtr Build(const std::vector<V>& at, const std::vector<int>& given, std::vector<PointPtr>& points) {
    points.clear();
    for (const V& v : at) points.push_back(FreeAtView(v.x, v.y, v.z));
    PolyhedronPtr solid(new Polyhedron());
    for (int i : given) solid->AddVertex(points[i]);
    solid->BuildHull();
    return solid;
}

std::vector<int> Sequence(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(i);
    return out;
}

// Corners 0 to 3 go round the bottom square and 4 to 7 lie above them in the same order. Starting
// with 0, 2, 1, 3 therefore walks a diagonal first and crosses the outline.
const std::vector<V> kCube = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                              {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
// Indices 0 to 3 are the equator, 4 is the top and 5 the bottom; the first five alone form a
// pyramid.
const std::vector<V> kOctahedron = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
const std::vector<V> kTetra = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

// Holds the points outside the solid and resets the library state on both sides of a test, so that
// nothing carries over between tests.
class PolyhedronTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }
    std::vector<PointPtr> points;
};

class HullConstruction : public PolyhedronTest, public ::testing::WithParamInterface<HullCase> {};

// Checks counts first, then the links between edges and faces, then the planes. For flat or
// collinear input both loops run over empty lists, so the counts carry the whole check.
TEST_P(HullConstruction, BuildsAClosedSolidWithTwoFacesOnEveryEdge) {
    const HullCase& c = GetParam();
    const PolyhedronPtr solid = Build(c.at, c.given, points);
    EXPECT_EQ(solid->faces.size(), c.faces);
    EXPECT_EQ(solid->edges.size(), c.edges);
    // The vertex list keeps what was given, not just the corners: RepeatedPoint expects 7 entries
    // although its hull has 4 corners.
    EXPECT_EQ(solid->vertices.size(), c.given.size());
    for (const auto& edge : solid->edges) {
        ASSERT_TRUE(edge->face1 && edge->face2);
        EXPECT_NE(edge->face1, edge->face2);
        // Faces can be replaced while points are inserted, so non-null links are not enough: both
        // faces of an edge must still be in the solid's own list.
        bool live1 = false, live2 = false;
        for (const auto& f : solid->faces) {
            live1 = live1 || f == edge->face1;
            live2 = live2 || f == edge->face2;
        }
        EXPECT_TRUE(live1 && live2) << "an edge refers to a removed face";
    }
    // A mean of points that do not all lie in one face is strictly inside the convex hull. A
    // negative plane value there shows that the face's normal points outward.
    const Point3D centre = solid->centroid.Position();
    for (const auto& face : solid->faces) {
        if (c.cornersPerFace) {
            EXPECT_EQ(face->vertices.size(), c.cornersPerFace);
        }
        EXPECT_LT(face->PlaneValue(centre), 0.0f) << "face plane not outward";
        EXPECT_EQ(face->facing, face->plane.x);
        // NaN would already fail the comparisons above, but an infinite value could pass them, so
        // finiteness is tested separately.
        EXPECT_TRUE(std::isfinite(face->plane.x) && std::isfinite(face->plane.w));
    }
}

// Several cases give the same shape in another order, because the hull grows point by point and
// the result must not depend on that order.
INSTANTIATE_TEST_SUITE_P(
    Cases, HullConstruction,
    ::testing::Values(
        HullCase{"FourPointsInGeneralPosition", kTetra, Sequence(4), 4, 6, 3},
        // The side and top faces grow by coplanar extension.
        HullCase{"CubeBottomThenTop", kCube, Sequence(8), 6, 12, 4},
        HullCase{"CubeBottomInCrossingOrder", kCube, {0, 2, 1, 3, 4, 5, 6, 7}, 6, 12, 4},
        HullCase{"CubeTopInCrossingOrder", kCube, {0, 1, 2, 3, 6, 4, 7, 5}, 6, 12, 4},
        // The bottom vertex sees only the base square.
        HullCase{"OctahedronEquatorTopBottom", kOctahedron, Sequence(6), 8, 12, 3},
        HullCase{"InnerPointChangesNothing", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.1f, 0.1f, 0.1f}},
                 Sequence(5), 4, 6, 3},
        HullCase{"AllCoplanar", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5f, 2, 0}}, Sequence(5), 0, 0, 0},
        // Degenerate starts: the base is the first three points that span a plane.
        HullCase{"CoincidentFirstPoints", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Sequence(5), 4,
                 6, 3},
        HullCase{"RepeatedPoint", kTetra, {0, 0, 1, 1, 2, 3, 3}, 4, 6, 3},
        // The point on the base line lies on an edge of the tetrahedron: no corner.
        HullCase{"CollinearFirstThree", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {0, 0, 1}}, Sequence(5), 4, 6,
                 3},
        HullCase{"AllCollinear", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, Sequence(4), 0, 0, 0},
        HullCase{"TwoPointsOnly", kTetra, {0, 1}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PolyhedronTest, InnerPointCountsInCentroidAndBounds) {
    const PolyhedronPtr solid = Build({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.1f, 0.1f, 0.1f}}, Sequence(5),
                                      points);
    EXPECT_EQ(solid->centroid.points.size(), 5u);
    // The x values are 0, 1, 0, 0 and 0.1, so the mean is 1.1 / 5 = 0.22; without the inner point
    // it would be 0.25.
    EXPECT_NEAR(solid->centroid.Position().x, 0.22f, 1e-6);
    solid->ResetHiddenParts();
    EXPECT_EQ(solid->boundsMin.x, 0.0f);
    EXPECT_EQ(solid->boundsMax.z, 1.0f);
}

TEST_F(PolyhedronTest, CubeFacesTurnedTowardAndAwayFromTheViewer) {
    const PolyhedronPtr solid = Build(kCube, Sequence(8), points);
    int toward = 0, away = 0, across = 0;
    for (const auto& face : solid->faces) {
        // A face whose corners share one x is square to the line of sight. The other four cube
        // faces run along x, so their plane.x, and with it `facing`, is expected to be exactly 0.
        const float x = face->vertices.front()->Position().x;
        bool allSameX = true;
        for (const auto& v : face->vertices) allSameX = allSameX && v->Position().x == x;
        if (face->facing > 0) {
            ++toward;
            EXPECT_TRUE(allSameX && x == 1.0f);
        } else if (face->facing < 0) {
            ++away;
            EXPECT_TRUE(allSameX && x == 0.0f);
        } else {
            ++across;
        }
    }
    EXPECT_EQ(toward, 1);
    EXPECT_EQ(away, 1);
    EXPECT_EQ(across, 4);
}

TEST_F(PolyhedronTest, EdgesBetweenTwoBackFacesHaveNoVisiblePart) {
    // A front triangle at x = 0 and an apex behind it: the three side faces
    // turn away, so the three apex edges lie between two back faces.
    const PolyhedronPtr solid = Build({{0, 1, 0}, {0, -1, 1}, {0, -1, -1}, {-1, 0, 0}}, Sequence(4), points);
    int front = 0, back = 0;
    for (const auto& face : solid->faces) (face->facing > 0 ? front : back) += 1;
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 3);
    for (const auto& edge : solid->edges) {
        // The apex is recognised by pointer, not by position. The remaining three edges border the
        // front triangle and must keep a visible part.
        const bool toApex = edge->start == points[3] || edge->end == points[3];
        EXPECT_EQ(edge->HasVisiblePart(), toApex ? 0 : 1);
    }
}

// One solid is probed in several modes around corner (0, 1, 0). The probe at y = 1.07 is 0.07 from
// that corner, within the 0.1 reach of a point, yet segment mode must not answer with the vertex.
TEST_F(PolyhedronTest, PickModesAreComparedForEquality) {
    const PolyhedronPtr solid = Build(kTetra, Sequence(4), points);
    // Stands in for the result of a previous pick, far from the solid; the next hit has to replace
    // it.
    const PointPtr earlier = FreeAtView(9, 9, 9);
    // Mode 3 on a vertex: the first face holding it.
    solid->pickedPart = earlier;
    EXPECT_EQ(solid->Pick(Point3D(0, 1.0f, 0.0f, 1), kPickFaces), kHitFace);
    ASSERT_TRUE(solid->pickedPart);
    // The cast relies on the kHitFace answer above, which says that the picked part is a Face.
    const Face* picked = static_cast<Face*>(solid->pickedPart.get());
    // Several faces share this corner. The loop stops at the first one in list order, which is the
    // one the pick must have chosen.
    for (const auto& face : solid->faces) {
        bool holds = false;
        for (const auto& v : face->vertices) holds = holds || v == points[2];
        if (holds) {
            EXPECT_EQ(face.get(), picked);
            break;
        }
    }
    EXPECT_EQ(picked->selected, 1);
    EXPECT_EQ(solid->selected, 0);

    // Mode 2 on a vertex alone: nothing. Mode 1: the vertex.
    EXPECT_EQ(solid->Pick(Point3D(0, 1.07f, 0.0f, 1), kPickSegments), kNoHit);
    EXPECT_EQ(solid->Pick(Point3D(0, 1.0f, 0.0f, 1), kPickPoints), kHitPoint);
    EXPECT_EQ(solid->pickedPart, points[2]);

    // Mode 4 selects the solid with everything it has.
    solid->SetSelected(0);
    // The probe is the midpoint of the edge from (0, 1, 0) to (0, 0, 1). Selection was cleared
    // just before, so the flags checked below come from this pick.
    EXPECT_EQ(solid->Pick(Point3D(0, 0.5f, 0.5f, 1), kPickObjects), kHitWhole);
    EXPECT_EQ(solid->selected, 1);
    for (const auto& p : points) EXPECT_EQ(p->selected, 1);
    for (const auto& e : solid->edges) EXPECT_EQ(e->selected, 1);
    for (const auto& f : solid->faces) EXPECT_EQ(f->selected, 1);

    solid->SetVisible(0);
    EXPECT_EQ(solid->Pick(Point3D(0, 1.0f, 0.0f, 1), kPickPoints), kNoHit);
}

TEST_F(PolyhedronTest, ColourReachesVerticesFacesAndEdges) {
    const PolyhedronPtr solid = Build(kTetra, Sequence(4), points);
    solid->SetColor(0x00AA00);
    for (const auto& p : points) EXPECT_EQ(p->color, 0x00AA00);
    for (const auto& f : solid->faces) EXPECT_EQ(f->color, 0x00AA00);
    for (const auto& e : solid->edges) EXPECT_EQ(e->color, 0x00AA00);
}

TEST_F(PolyhedronTest, RotationTurnsFreeVerticesOnceAndLeavesOthers) {
    FillAngleTables();
    points = {FreeAtView(0, 0, 0), FreeAtView(1, 0, 0), FreeAtView(0, 1, 0), FixedAtView(0, 0, 1)};
    PolyhedronPtr solid(new Polyhedron());
    // If a point listed twice were turned twice, it would end at (−1, 0, 0) instead of on the y
    // axis, and the check that x is near 0 would fail.
    for (int i : {0, 1, 1, 2, 3}) solid->AddVertex(points[i]);  // the second point twice
    solid->BuildHull();
    CLine axis;
    axis.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 0, 1));
    // Angles are in tenths of a degree. The answer is 1 even though one vertex is a fixed point,
    // which refuses to turn.
    EXPECT_EQ(solid->RotateAbout(&axis, 900), 1);  // a quarter turn about z
    EXPECT_NEAR(points[1]->Position().x, 0.0f, 1e-5);
    // The absolute value leaves the sense of the turn open; here just the quarter turn itself
    // matters.
    EXPECT_NEAR(std::fabs(points[1]->Position().y), 1.0f, 1e-5);
    EXPECT_NEAR(std::fabs(points[2]->Position().x), 1.0f, 1e-5);
    EXPECT_EQ(points[3]->Position().z, 1.0f);
    EXPECT_EQ(solid->faces.size(), 4u);  // not rebuilt
}

TEST_F(PolyhedronTest, FindCommonEdgeAndInsideOtherFaces) {
    const PolyhedronPtr solid = Build(kTetra, Sequence(4), points);
    const auto f = solid->faces.begin();
    CLinePtr shared;
    // Any two faces of a tetrahedron share an edge, so the first two in the list will do whatever
    // their order.
    EXPECT_EQ(solid->FindCommonEdge(f->get(), std::next(f)->get(), shared), 1);
    ASSERT_TRUE(shared);
    const Point3D inside(0.1f, 0.1f, 0.1f, 1), zero(0, 0, 0, 0);
    EXPECT_EQ(solid->InsideOtherFaces(nullptr, nullptr, inside, zero, 0, 0), 1);
    // At x = 1.1 the coordinates sum to 1.3, beyond the slanted face where x + y + z = 1.
    EXPECT_EQ(solid->InsideOtherFaces(nullptr, nullptr, inside, zero, 0, 1), 0);  // moved to x = 1.1
    // On a face plane counts as inside.
    EXPECT_EQ(solid->InsideOtherFaces(nullptr, nullptr, Point3D(0, 0.2f, 0.2f, 1), zero, 0, 0), 1);
}

TEST_F(PolyhedronTest, ClearAllEmptiesTheListsButNotTheCentroid) {
    const PolyhedronPtr solid = Build(kTetra, Sequence(4), points);
    solid->ClearAll();
    EXPECT_TRUE(solid->vertices.empty() && solid->edges.empty() && solid->faces.empty());
    EXPECT_EQ(solid->centroid.points.size(), 4u);
    EXPECT_EQ(solid->Self(), solid.get());
}

TEST_F(PolyhedronTest, DeletedSolidFreesItsFacesAndEdges) {
    // Weak pointers watch the parts without owning them; shared ones would keep alive the very
    // objects whose release is being tested.
    std::vector<boost::weak_ptr<Face>> faces;
    std::vector<boost::weak_ptr<CLine>> edges;
    {
        PolyhedronPtr solid = Build(kOctahedron, {0, 1, 2, 3, 4}, points);  // the pyramid
        const boost::weak_ptr<Face> base = solid->faces.front();
        // Point 5 was not given to Build. Below the pyramid it sees the base square alone, so that
        // face is replaced and must be freed at once, while the solid still lives.
        solid->InsertHullVertex(points[5], Polyhedron::kHullTolerance);
        EXPECT_TRUE(base.expired()) << "the removed base is still held";
        for (const auto& f : solid->faces) faces.push_back(f);
        // Edges are gathered through the faces as well as from the solid's list, so one held by a
        // face alone would be noticed too.
        for (const auto& f : solid->faces)
            for (const auto& e : f->edges) edges.push_back(e);
        for (const auto& e : solid->edges) edges.push_back(e);
    }
    // The solid went with the inner block, but the fixture still holds the points. Edges and faces
    // refer to each other, so a cycle of owning pointers, or a point owning a part, would show up
    // here.
    for (const auto& f : faces) EXPECT_TRUE(f.expired());
    for (const auto& e : edges) EXPECT_TRUE(e.expired());
}

}  // namespace
