// SPDX-License-Identifier: GPL-3.0-or-later
// Feet of perpendiculars: on a table of lines and planes, following their
// parents, and undefined while the line or plane is degenerate.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "shapes/Face.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/PointNormal.h"
#include "support/Fixtures.h"
#include "support/ModelPosition.h"

namespace {
using Model = std::array<float, 3>;

constexpr double kRoundOff = 1e-5;

// Compares in model coordinates, so the tables below can be written without regard to the view.
void ExpectAt(Point& p, const Model& m) { ExpectAtModel(p, m, kRoundOff); }

struct LineCase {
    const char* name;
    Model point, a, b;
    // When false, the foot column is only a filler and is not compared.
    bool defined;
    Model foot;
};

// The line runs on past its segment: in BeyondTheEnds the foot lies at parameter -4, well outside
// 0 to 1. In SpaceDiagonal the parameter is (1, 0, 0)·(1, 1, 1) / 3 = 1/3. NoLength would have to
// divide by a squared length of zero.
const LineCase kLines[] = {
    {"OnAxis", {2, 3, 0}, {0, 0, 0}, {1, 0, 0}, true, {2, 0, 0}},
    {"BeyondTheEnds", {-4, 1, 1}, {0, 0, 0}, {1, 0, 0}, true, {-4, 0, 0}},
    {"SpaceDiagonal", {1, 0, 0}, {0, 0, 0}, {1, 1, 1}, true, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
    {"PointOnTheLine", {0.5f, 0.5f, 0}, {0, 0, 0}, {1, 1, 0}, true, {0.5f, 0.5f, 0}},
    {"NoLength", {1, 2, 3}, {1, 1, 1}, {1, 1, 1}, false, {}},
};

class FootOnLineTest : public WorldTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(FootOnLineTest, LandsSquareOnTheLine) {
    const LineCase& c = GetParam();
    const auto p = AddPoint(c.point[0], c.point[1], c.point[2]);
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(AddPoint(c.a[0], c.a[1], c.a[2]), AddPoint(c.b[0], c.b[1], c.b[2]));
    // Built directly and never added to the scene, so only the foot's own calculation is tested;
    // the command has its own test below.
    FootOnLine foot;
    foot.Set(p, line);
    EXPECT_EQ(foot.IsUndefined(), !c.defined);
    if (c.defined) ExpectAt(foot, c.foot);
}

INSTANTIATE_TEST_SUITE_P(Lines, FootOnLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaneCase {
    const char* name;
    Model point;
    std::vector<Model> corners;
    bool defined;
    Model foot;
};

// The plane is not bounded by the corners: in BelowTheFloor the foot (2, 2, 0) lies outside the
// triangle. SlantedTriangle is the plane x + y + z = 1, met from the origin at a third along (1,
// 1, 1). Collinear or coincident corners fix no plane.
const PlaneCase kPlanes[] = {
    {"Floor", {0.3f, 0.7f, 5}, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true, {0.3f, 0.7f, 0}},
    {"BelowTheFloor", {2, 2, -1}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true, {2, 2, 0}},
    {"SlantedTriangle", {0, 0, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
    {"CornersInAnyOrder", {1, 1, 1}, {{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, true, {1, 1, 0}},
    {"CollinearCorners", {0, 1, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false, {}},
    {"OneSpot", {0, 1, 0}, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, false, {}},
};

class FootOnPlaneTest : public WorldTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(FootOnPlaneTest, LandsSquareOnThePlane) {
    const PlaneCase& c = GetParam();
    const auto p = AddPoint(c.point[0], c.point[1], c.point[2]);
    boost::shared_ptr<Face> face(new Face());
    for (const Model& m : c.corners) face->AddVertex(AddPoint(m[0], m[1], m[2]));
    // Comes after every corner is in, because the outline is built from the corner list.
    face->BuildEdges();
    FootOnPlane foot;
    foot.Set(p, face);
    EXPECT_EQ(foot.IsUndefined(), !c.defined);
    if (c.defined) ExpectAt(foot, c.foot);
}

INSTANTIATE_TEST_SUITE_P(Planes, FootOnPlaneTest, ::testing::ValuesIn(kPlanes),
                         [](const auto& info) { return std::string(info.param.name); });

using FootCommandTest = WorldTest;

// The command takes the first point and the first segment, or without one
// the first face; the foot follows a moved point and a moved line, and is
// undefined (drawn nowhere) while the segment is collapsed.
TEST_F(FootCommandTest, BuildsFromTheSelectionAndFollows) {
    Container& c = world->scene;
    const auto p = AddPoint(0, 2, 1, "P");
    const auto a = AddPoint(0, 0, 0, "A");
    const auto b = AddPoint(1, 0, 0, "B");
    // Empties the selection so that the first call really has nothing to work on.
    c.ClearSelected();
    c.ConstructFoot();  // nothing selected
    EXPECT_EQ(c.points.size(), 3u);
    c.selectedPoints.push_back(p);
    c.ConstructFoot();  // a point alone
    EXPECT_EQ(c.points.size(), 3u);
    boost::shared_ptr<CLine> ab(new CLine());
    ab->SetEndpoints(a, b);
    // Nothing is pushed to selectedLines by hand; the next command finds this segment through
    // AddLine alone.
    c.AddLine(ab);
    c.ConstructFoot();
    // Stops the test here on failure, since the checks below depend on the last point being the
    // new foot.
    ASSERT_EQ(c.points.size(), 4u);
    // The cast gives null for a foot on a plane, so this also proves that the segment was used.
    const auto foot = boost::dynamic_pointer_cast<FootOnLine>(c.points.back());
    ASSERT_TRUE(foot);
    EXPECT_EQ(c.currentPoint, foot);
    ExpectAt(*foot, {0, 0, 0});

    // SetXYZ takes view coordinates, so the model position goes through View first. P slides along
    // the x axis and its foot must move from x = 0 to 0.25.
    dynamic_cast<PointNormal&>(*p).SetXYZ(View(0.25f, 2, 1).x, View(0.25f, 2, 1).y, View(0.25f, 2, 1).z, 1);
    ExpectAt(*foot, {0.25f, 0, 0});
    dynamic_cast<PointNormal&>(*b).SetXYZ(0, 0, 0, 1);  // B onto A: no line
    EXPECT_TRUE(foot->IsUndefined());
    // B returns to its old place: the undefined state must not outlast the collapse of the
    // segment.
    const Point3D at = View(1, 0, 0);
    dynamic_cast<PointNormal&>(*b).SetXYZ(at.x, at.y, at.z, 1);
    EXPECT_FALSE(foot->IsUndefined());
}
}  // namespace
