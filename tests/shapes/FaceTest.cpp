// SPDX-License-Identifier: GPL-3.0-or-later
// Faces: the outline built from the corners, the plane and its orientation,
// the screen-plane inside test, picking, and degenerate corner sets.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shapes/Face.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

struct V {
    float x, y, z;
};

class FaceTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }

    // A face over free points at view coordinates, in the order given.
    FacePtr Make(const std::vector<V>& corners, bool build = true) {
        FacePtr face(new Face());
        points.clear();
        for (const V& c : corners) {
            points.push_back(FreeAtView(c.x, c.y, c.z));
            face->AddVertex(points.back());
        }
        if (build) face->BuildEdges();
        return face;
    }

    // The outline as the indices (into the corner list) of each edge's start,
    // with a check that every edge ends where the next one starts.
    std::vector<int> Outline(const Face& face) const {
        std::vector<int> order;
        const CLine* previous = nullptr;
        for (const auto& edge : face.edges) {
            if (previous) {
                EXPECT_EQ(previous->end, edge->start);
            }
            previous = edge.get();
            order.push_back(IndexOf(edge->start));
        }
        if (previous) {
            EXPECT_EQ(previous->end, face.edges.front()->start);
        }
        return order;
    }
    int IndexOf(const PointPtr& p) const {
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i] == p) return static_cast<int>(i);
        return -1;
    }

    std::vector<PointPtr> points;
};

// Square corners A(0,-1,-1) B(0,1,-1) C(0,1,1) D(0,-1,1), in the screen plane.
const V A{0, -1, -1}, B{0, 1, -1}, C{0, 1, 1}, D{0, -1, 1};

struct OutlineCase {
    const char* name;
    std::vector<V> corners;
    std::vector<int> outline;  // corner indices, from the first edge's start
};

std::ostream& operator<<(std::ostream& os, const OutlineCase& c) { return os << c.name; }

class FaceOutline : public FaceTest, public ::testing::WithParamInterface<OutlineCase> {};

TEST_P(FaceOutline, OrdersCornersByAngleFromTheFirst) {
    const FacePtr face = Make(GetParam().corners);
    EXPECT_EQ(Outline(*face), GetParam().outline);
    for (const auto& edge : face->edges) {
        EXPECT_TRUE(std::isfinite(edge->sidePlane.y) && std::isfinite(edge->sidePlane.z) &&
                    std::isfinite(edge->sidePlane.w));
        EXPECT_FALSE(edge->face1 || edge->face2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceOutline,
    ::testing::Values(
        // Given A, C, B, D: the outline is A-D-C-B (clockwise seen from the
        // viewer), never the crossing A-C-B-D.
        OutlineCase{"SquareGivenACBD", {A, C, B, D}, {0, 3, 1, 2}},
        OutlineCase{"SquareGivenInOrder", {A, B, C, D}, {0, 3, 2, 1}},
        OutlineCase{"Triangle", {A, B, C}, {0, 2, 1}},
        // The same corner twice: equal keys stay in list order, giving a
        // zero-length edge between the copies.
        OutlineCase{"RepeatedCorner", {A, B, C, A}, {0, 3, 2, 1}},
        // A corner at the centroid has no angle; it is no corner of the
        // outline and is left out.
        OutlineCase{"CornerAtCentroid", {A, B, C, D, {0, 0, 0}}, {0, 3, 2, 1}},
        OutlineCase{"FirstCornerAtCentroid", {{0, 0, 0}, A, B, C, D}, {1, 4, 3, 2}},
        // First three collinear: no plane, no frame; the list order is kept.
        OutlineCase{"CollinearFirstThree", {A, {0, 0, -1}, B, C}, {0, 1, 2, 3}},
        OutlineCase{"AllCoincident", {A, A, A}, {0, 1, 2}},
        OutlineCase{"TwoCornersOnly", {A, B}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaneCase {
    const char* name;
    std::vector<V> corners;
    Point3D plane;
};

std::ostream& operator<<(std::ostream& os, const PlaneCase& c) { return os << c.name; }

class FacePlane : public FaceTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(FacePlane, FromTheFirstThreeCornersTurnedTowardTheViewer) {
    const FacePtr face = Make(GetParam().corners, false);
    face->facing = 3.0f;
    face->UpdatePlane();
    const Point3D& want = GetParam().plane;
    EXPECT_FLOAT_EQ(face->plane.x, want.x);
    EXPECT_FLOAT_EQ(face->plane.y, want.y);
    EXPECT_FLOAT_EQ(face->plane.z, want.z);
    EXPECT_FLOAT_EQ(face->plane.w, want.w);
    EXPECT_EQ(face->facing, 0.0f);
    EXPECT_GE(face->plane.x, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FacePlane,
    ::testing::Values(
        PlaneCase{"SquareInOrder", {A, B, C, D}, {4, 0, 0, 0}},
        // A, C, B gives normal (−4, 0, 0): negated.
        PlaneCase{"SquareReversedNegated", {A, C, B, D}, {4, 0, 0, 0}},
        PlaneCase{"OffsetInDepth", {{2, 0, 0}, {2, 1, 0}, {2, 0, 1}}, {1, 0, 0, -2}},
        // Edge-on (a = 0): kept as computed, in either orientation.
        PlaneCase{"EdgeOnOneWay", {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, -1, 0, 0}},
        PlaneCase{"EdgeOnOtherWay", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 0, 0}},
        PlaneCase{"CollinearIsZero", {A, {0, 0, -1}, B}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceTest, PlaneValueIsPositiveNearerTheViewer) {
    const FacePtr face = Make({A, C, B, D});
    EXPECT_GT(face->PlaneValue(Point3D(0.5f, 0.3f, 0.2f, 1)), 0.0f);
    EXPECT_LT(face->PlaneValue(Point3D(-0.5f, 0.3f, 0.2f, 1)), 0.0f);
    EXPECT_EQ(face->IsOnPlane(FreeAtView(0, 5, 5), 0.0001f), 1);
    EXPECT_EQ(face->IsOnPlane(FreeAtView(0.001f, 0, 0), 0.0001f), 0);
}

TEST_F(FaceTest, PlaneNeedsThreeCorners) {
    const FacePtr face = Make({A, B}, false);
    face->facing = 2.0f;
    face->UpdatePlane();
    EXPECT_EQ(face->facing, 2.0f);
    EXPECT_EQ(face->plane.w, 1.0f);  // still (0, 0, 0, 1)
}

TEST_F(FaceTest, InsidePolygonHasAnOutwardMarginOfOneHundredThousandth) {
    const FacePtr face = Make({A, B, C, D});
    // Side planes are (0, ±2, 0, 2) and (0, 0, ±2, 2): value 2·(1 − |y|).
    struct Row {
        float y;
        int inside;
    } rows[] = {{0.0f, 1}, {1.0f, 1}, {1.000004f, 1}, {-1.000004f, 1}, {1.00001f, 0}, {1.1f, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(face->InsidePolygon(Point3D(7, r.y, 0, 1)), r.inside) << "y = " << r.y;
        EXPECT_EQ(face->InsidePolygon(Point3D(-7, 0, r.y, 1)), r.inside) << "z = " << r.y;
    }
}

TEST_F(FaceTest, BoundsOfAnEmptyFaceAreTheStartCorners) {
    FacePtr face(new Face());
    face->UpdateBounds();
    EXPECT_EQ(face->boundsMin.x, 999999.0f);
    EXPECT_EQ(face->boundsMin.z, 999999.0f);
    EXPECT_EQ(face->boundsMax.y, -999999.0f);
    const FacePtr square = Make({A, B, C, D});
    square->UpdateBounds();
    EXPECT_EQ(square->boundsMin.y, -1.0f);
    EXPECT_EQ(square->boundsMax.z, 1.0f);
    EXPECT_EQ(square->boundsMax.x, 0.0f);
}

TEST_F(FaceTest, PickSegmentModeIgnoresAVertexHitOutsideTheEdges) {
    const FacePtr face = Make({A, B, C, D});
    const PointPtr earlier = FreeAtView(5, 5, 5);
    face->pickedPart = earlier;
    // Within the point tolerance of A (|Δy| + |Δz| = 0.08), but 0.04 from
    // both edges through A: no edge is hit.
    EXPECT_EQ(face->Pick(Point3D(0, -1.04f, -1.04f, 1), kPickSegments), kNoHit);
    EXPECT_EQ(face->pickedPart, earlier);
    EXPECT_EQ(face->Pick(Point3D(0, 0.0f, -1.01f, 1), kPickSegments), kHitSegment);
    EXPECT_EQ(face->pickedPart, face->edges.back());  // the edge B-A closes A-D-C-B
}

TEST_F(FaceTest, PickPointModeReportsTheVertex) {
    const FacePtr face = Make({A, B, C, D});
    EXPECT_EQ(face->Pick(Point3D(0, 1.02f, 1.02f, 1), kPickPoints), kHitPoint);
    EXPECT_EQ(face->pickedPart, points[2]);
    EXPECT_EQ(face->Pick(Point3D(0, 0, -1.0f, 1), kPickPoints), kNoHit);  // edges are not asked
}

TEST_F(FaceTest, PickWholeModeSelectsFaceVerticesAndEdges) {
    for (int mode : {kPickFaces, kPickObjects}) {
        const FacePtr face = Make({A, B, C, D});
        EXPECT_EQ(face->Pick(Point3D(0, 0.0f, 1.0f, 1), mode), mode);
        EXPECT_EQ(face->selected, 1);
        for (const auto& p : points) EXPECT_EQ(p->selected, 1);
        for (const auto& e : face->edges) EXPECT_EQ(e->selected, 1);
        EXPECT_FALSE(face->pickedPart);
        EXPECT_EQ(face->Pick(Point3D(0, 0.0f, 0.0f, 1), mode), kNoHit);  // the inside is no part
    }
}

// A click a little outside a corner, within a point's reach, takes the face.
TEST_F(FaceTest, PickWholeModeJustOutsideACornerSelectsTheFace) {
    const FacePtr face = Make({A, B, C, D});
    EXPECT_EQ(face->Pick(Point3D(0, 1.04f, 1.04f, 1), kPickFaces), kPickFaces);
    EXPECT_EQ(face->selected, 1);
    face->SetSelected(0);
    EXPECT_EQ(face->Pick(Point3D(0, 1.06f, 1.06f, 1), kPickFaces), kNoHit);  // beyond the reach
    EXPECT_EQ(face->selected, 0);
}

TEST_F(FaceTest, HiddenFaceIsNeitherPickedNorReset) {
    const FacePtr face = Make({A, B, C, D});
    face->edges.front()->AddHiddenPart(0.2f, 0.4f);
    face->SetVisible(0);
    face->ResetHiddenParts();
    EXPECT_EQ(face->edges.front()->hiddenParts.size(), 1u);
    EXPECT_EQ(face->Pick(Point3D(0, -1, -1, 1), kPickPoints), kNoHit);
    EXPECT_EQ(points[0]->visible, 1);
}

TEST_F(FaceTest, ColourAndSelectionReachVerticesAndEdges) {
    const FacePtr face = Make({A, B, C});
    face->SetColor(0x123456);
    face->SetSelected(1);
    for (const auto& p : points) {
        EXPECT_EQ(p->color, 0x123456);
        EXPECT_EQ(p->selected, 1);
    }
    for (const auto& e : face->edges) {
        EXPECT_EQ(e->color, 0x123456);
        EXPECT_EQ(e->selected, 1);
    }
}

TEST_F(FaceTest, SetGeometryAddsFreeCornersWithoutBuilding) {
    FacePtr face(new Face());
    Point3D records[3] = {{0, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    face->SetGeometry(records, 3);
    EXPECT_EQ(face->vertices.size(), 3u);
    EXPECT_EQ(face->centroid.points.size(), 3u);
    EXPECT_TRUE(face->edges.empty());
    EXPECT_EQ(face->vertices.back()->Position().z, 1.0f);
}

// A face as the user sees it: its own edges, solid; its corners are drawn
// by the scene, so hiding the face leaves them on screen.
class FaceFrame : public WorldTest {};

TEST_F(FaceFrame, HiddenFaceStopsDrawingButItsCornersStay) {
    world->scene.ToggleAxes(true);
    AddPoint(0, 0, 0);
    AddPoint(1, 0, 0);
    AddPoint(0, 1, 0);
    world->scene.ConstructFace();
    world->scene.ClearSelected();
    auto frame = Frame();
    EXPECT_EQ(RecordingPixra::Only(frame, PixraCall::kLine, 0, 0).size(), 3u);
    EXPECT_EQ(RecordingPixra::Only(frame, PixraCall::kMarker).size(), 3u);
    world->scene.faces.front()->SetVisible(0);
    frame = Frame();
    EXPECT_TRUE(RecordingPixra::Only(frame, PixraCall::kLine).empty());
    EXPECT_EQ(RecordingPixra::Only(frame, PixraCall::kMarker).size(), 3u);
}

}  // namespace
