// SPDX-License-Identifier: GPL-3.0-or-later
// Sections of the unit cube: through three edge midpoints (a regular
// hexagon), through a face diagonal and a vertex (a triangle), while a point
// moves so that the corner count changes, and past the solid (nothing).
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "measure/MeasureMath.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/Section.h"
#include "support/Fixtures.h"

namespace {
// Cuts a unit cube with planes and compares the resulting corners with values worked out by hand.
// SetUp builds the solid, Cut fills the scene's selection and runs the command on it, and the
// tests draw a frame before they read the section's corners. Corners and Model bring those back
// from view to model coordinates, so the expected numbers are plain cube coordinates. MoveTo
// shifts a defining point and draws again, which lets one section object be checked in several
// positions.
class SectionTest : public WorldTest {
protected:
    // Look up only the eight names set in SetUp: operator[] on another name would insert a null
    // point.
    std::map<std::string, boost::shared_ptr<Point>> cube;
    boost::shared_ptr<Polyhedron> solid;

    void SetUp() override {
        WorldTest::SetUp();
        const char* names[] = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
        const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // The base square is used twice, at z 0 and then at z 1. For i = 5, i % 4 is 1, so B1
        // lands at (1, 0, 1), straight above B.
        for (int i = 0; i < 8; ++i) cube[names[i]] = AddPoint(xy[i % 4][0], xy[i % 4][1], i < 4 ? 0.0f : 1.0f, names[i]);
        world->scene.CreatePolyhedron();
        solid = world->scene.polyhedra.back();
        world->scene.ClearSelected();
    }

    // The section command on the solid and three points.
    boost::shared_ptr<Section> Cut(const boost::shared_ptr<Point>& p, const boost::shared_ptr<Point>& q,
                                   const boost::shared_ptr<Point>& r) {
        // The command takes its input from the selection, so leftovers are cleared first. The
        // result is null when the newest face is not a Section.
        Container& c = world->scene;
        c.ClearSelected();
        c.selectedPolyhedra.push_back(solid);
        for (const auto& s : {p, q, r}) c.selectedPoints.push_back(s);
        c.ConstructSection();
        return boost::dynamic_pointer_cast<Section>(c.faces.back());
    }

    // Unrotate changes its argument in place, so it works on a local copy and the point itself
    // stays where it is.
    static Vec3 Model(Point& p) {
        Point3D at = p.Position();
        Unrotate(at);
        return Vec3(at);
    }

    // Keeps the section's own vertex order, which the side lengths and the area depend on.
    static Polygon Corners(Section& s) {
        Polygon out;
        for (const auto& v : s.vertices) out.push_back(Model(*v));
        return out;
    }

    // Takes model coordinates. The point must be a PointNormal, otherwise the reference cast
    // throws. The closing Frame lets callers read the updated section at once.
    void MoveTo(const boost::shared_ptr<Point>& p, float x, float y, float z) {
        const Point3D at = View(x, y, z);
        dynamic_cast<PointNormal&>(*p).SetXYZ(at.x, at.y, at.z, 1);
        Frame();
    }
};

TEST_F(SectionTest, ThreeEdgeMidpointsGiveTheRegularHexagon) {
    // Midpoints of AB, CC1 and A1D1. All satisfy x − y + z = ½, for example 1 − 1 + 0.5 for the
    // second.
    const auto m1 = AddPoint(0.5f, 0, 0), m2 = AddPoint(1, 1, 0.5f), m3 = AddPoint(0, 0.5f, 1);
    const auto section = Cut(m1, m2, m3);
    ASSERT_TRUE(section);
    Frame();
    const Polygon corners = Corners(*section);
    ASSERT_EQ(corners.size(), 6u);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& p = corners[i];
        EXPECT_NEAR(p.x - p.y + p.z, 0.5, 1e-5);  // on the plane x − y + z = ½
        EXPECT_NEAR(Norm(corners[(i + 1) % 6] - p), std::sqrt(0.5), 1e-5);  // each side √2/2, in outline order
    }
    // A regular hexagon of side s has area 3√3/2 · s², and here s² = ½.
    EXPECT_NEAR(PolygonArea(corners), 3.0 * std::sqrt(3.0) / 4.0, 1e-5);
    EXPECT_EQ(section->edges.size(), 6u);
    EXPECT_FALSE(section->IsUndefined());
}

TEST_F(SectionTest, FaceDiagonalAndAVertexGiveATriangle) {
    // The plane runs exactly through three cube corners, where several edges meet it at once, yet
    // each corner may count only once. The sides are face diagonals of length √2, giving the area
    // √3/2.
    const auto section = Cut(cube["A"], cube["C"], cube["B1"]);
    Frame();
    const Polygon corners = Corners(*section);
    ASSERT_EQ(corners.size(), 3u);
    EXPECT_NEAR(PolygonArea(corners), std::sqrt(3.0) / 2.0, 1e-5);
}

TEST_F(SectionTest, FollowsAMovingPointThroughChangingCornerCounts) {
    // Through B, D and P on the line AA1: a triangle while P is on the edge,
    // a quadrilateral once P is above A1 (the plane then cuts A1B1 and A1D1).
    const auto p = AddPoint(0, 0, 0.5f);
    const auto section = Cut(cube["B"], cube["D"], p);
    Frame();
    EXPECT_EQ(section->vertices.size(), 3u);
    MoveTo(p, 0, 0, 2);
    ASSERT_EQ(section->vertices.size(), 4u);
    Polygon corners = Corners(*section);
    int onTop = 0;
    // With P at z = 2 the plane is x + y + z/2 = 1, so on the top face x + y = ½. The two corners
    // expected there are (0.5, 0, 1) and (0, 0.5, 1).
    for (const Vec3& c : corners) onTop += std::fabs(c.z - 1) < 1e-5 && std::fabs(c.x + c.y - 0.5) < 1e-5;
    EXPECT_EQ(onTop, 2);
    MoveTo(p, 0, 0, 0.25f);
    EXPECT_EQ(section->vertices.size(), 3u);
}

TEST_F(SectionTest, APlanePastTheSolidDrawsNothing) {
    const auto p = AddPoint(0, 0, 2), q = AddPoint(1, 0, 2), r = AddPoint(0, 1, 2);
    const auto section = Cut(p, q, r);
    ASSERT_TRUE(section);
    // Drawn while the section is empty, this count is the baseline for the comparison at the end.
    const std::size_t before = RecordingPixra::Only(Frame(), PixraCall::kLine).size();
    EXPECT_TRUE(section->IsUndefined());
    EXPECT_TRUE(section->vertices.empty());
    // The points move one at a time, so the plane is tilted in between. Only the final level cut
    // at z = 0.5 is checked, a square with a corner on each vertical edge.
    MoveTo(p, 0, 0, 0.5f);
    MoveTo(q, 1, 0, 0.5f);
    MoveTo(r, 0, 1, 0.5f);
    EXPECT_EQ(section->vertices.size(), 4u);
    EXPECT_GT(RecordingPixra::Only(Frame(), PixraCall::kLine).size(), before);
}

TEST_F(SectionTest, APlaneFaceCutsAndTheSolidsOwnFacesDoNot) {
    Container& c = world->scene;
    c.ClearSelected();
    c.selectedPolyhedra.push_back(solid);
    c.selectedFaces.push_back(solid->faces.front());
    c.ConstructSection();
    // The list may still be empty here, so back() is called only when it is not. A null face casts
    // to null and also passes.
    EXPECT_FALSE(boost::dynamic_pointer_cast<Section>(c.faces.empty() ? boost::shared_ptr<Face>() : c.faces.back()));
    boost::shared_ptr<Face> plane(new Face());
    for (const auto& p : {AddPoint(0, 0, 0.5f), AddPoint(1, 0, 0.5f), AddPoint(1, 1, 0.5f)}) plane->AddVertex(p);
    plane->BuildEdges();
    c.ClearSelected();
    c.selectedPolyhedra.push_back(solid);
    // The solid's own face comes first in the selection, so the cutting plane cannot be found just
    // by taking the first face.
    c.selectedFaces.push_back(solid->faces.front());
    c.selectedFaces.push_back(plane);
    c.ConstructSection();
    const auto section = boost::dynamic_pointer_cast<Section>(c.faces.back());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->planeFace, plane);
    Frame();
    EXPECT_EQ(section->vertices.size(), 4u);
}
}  // namespace
