// SPDX-License-Identifier: GPL-3.0-or-later
// The view: turning without drift, the oblique projection (pixels, hidden
// edges, mouse placement, documents), zooming about a window point and
// fitting the figure to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "draw/DC.h"
#include "geometry/AngleTables.h"
#include "geometry/Projection.h"
#include "shapes/CCoordinate.h"
#include "geometry/AxisRotation.h"
#include "measure/SelectionMeasures.h"
#include "scene/SceneCommands.h"
#include "shapes/Face.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/PointPVV.h"
#include "shapes/PositionRegistry.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

// Orders pixels for sets of edges.
inline bool operator<(const WindowPixel& a, const WindowPixel& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }

namespace {

using Kind = PixraCall::Kind;
using Edge = std::pair<WindowPixel, WindowPixel>;

Edge Unordered(WindowPixel a, WindowPixel b) { return b < a ? Edge(b, a) : Edge(a, b); }

class ViewTest : public WorldTest {
protected:
    // The unit cube [0, 1]³ as a solid, nothing selected, axes hidden.
    void UnitCube() {
        for (int i = 0; i < 8; ++i) AddPoint(i & 1, (i >> 1) & 1, (i >> 2) & 1, "");
        world->scene.CreatePolyhedron();
        world->scene.ClearSelected();
        AxesOff();
    }
    void AxesOff() {
        if (world->axes) world->axes->SetVisible(0);
    }
    std::string Saved() {
        std::string bytes;
        EXPECT_EQ(world->SaveToBuffer(bytes), 1);
        return bytes;
    }
    // The segments of a frame drawn in one style, as unordered pixel pairs.
    std::set<Edge> LinesOfStyle(int style) {
        std::set<Edge> edges;
        for (const PixraCall& c : RecordingPixra::Only(Frame(), Kind::kLine, RecordingPixra::kAny, style))
            edges.insert(Unordered({c.a, c.b}, {c.c, c.d}));
        return edges;
    }
};

// Turning the view `count` steps away and the same steps back leaves the
// saved document exactly as it was, whatever the step and the count.
struct DriftRow {
    const char* name;
    int step;   // tenths of a degree per turn, on both angles
    int count;  // turns away, then as many back
};

class ViewDriftTest : public ViewTest, public ::testing::WithParamInterface<DriftRow> {};

TEST_P(ViewDriftTest, TurningAwayAndBackKeepsTheSavedDocument) {
    const DriftRow row = GetParam();
    AddPoint(0.3f, -1.7f, 2.9f, "A");
    AddPoint(-4.1f, 0.02f, 0.77f, "B");
    world->scene.ConstructLine();
    AddPoint(123.456f, 7.5f, -0.001f, "C");
    const std::string before = Saved();
    int a = kDefaultViewA, b = kDefaultViewB;
    for (int i = 0; i < row.count; ++i) {
        a = (a + row.step) % kAngleSteps;
        b = (b + row.step) % kAngleSteps;
        world->SetView(a, b);
    }
    EXPECT_NE(Saved(), before) << "the turns moved nothing";
    for (int i = 0; i < row.count; ++i) {
        a = (a - row.step + kAngleSteps) % kAngleSteps;
        b = (b - row.step + kAngleSteps) % kAngleSteps;
        world->SetView(a, b);
    }
    EXPECT_EQ(Saved(), before);
}

INSTANTIATE_TEST_SUITE_P(Turns, ViewDriftTest,
                         ::testing::Values(DriftRow{"Ten", 7, 10}, DriftRow{"TenThousandSmall", 1, 10000},
                                           DriftRow{"HundredThousandSmall", 1, 100000},
                                           DriftRow{"HundredThousandLarge", 13, 100000}),
                         [](const ::testing::TestParamInfo<DriftRow>& info) { return info.param.name; });

// Into the oblique projection, a turn, and back to the starting view: the
// saved document is the one before.
TEST_F(ViewTest, ObliqueAndBackKeepsTheSavedDocument) {
    UnitCube();
    const std::string before = Saved();
    world->SetOblique();
    world->SetView(1000, 300);
    world->SetOblique();
    EXPECT_NE(Saved(), before);
    world->SetView(kDefaultViewA, kDefaultViewB);
    EXPECT_EQ(Saved(), before);
}

// One change of view re-expresses every record as unrotating with the old
// inverse and rotating with the new matrix, in single precision: bit for bit.
TEST_F(ViewTest, OneChangeOfViewIsUnrotateThenRotate) {
    AddPoint(0.3f, -1.7f, 2.9f, "A");
    AddPoint(-4.1f, 0.02f, 0.77f, "B");
    Matrix3 oldInverse;
    CopyMatrix(ViewInForce().inverseViewMatrix, oldInverse);
    std::vector<Point3D> before;
    PositionRegistry::ForEach([&](Point3D& p) { before.push_back(p); });
    world->SetView(612, 2471);
    std::size_t i = 0;
    PositionRegistry::ForEach([&](Point3D& p) {
        const Point3D v = before[i++];
        const Point3D m(oldInverse[0][0] * v.x + oldInverse[0][1] * v.y + oldInverse[0][2] * v.z,
                        oldInverse[1][0] * v.x + oldInverse[1][1] * v.y + oldInverse[1][2] * v.z,
                        oldInverse[2][0] * v.x + oldInverse[2][1] * v.y + oldInverse[2][2] * v.z, v.w);
        Point3D expected = m;
        Rotate(expected);
        EXPECT_EQ(p.x, expected.x);
        EXPECT_EQ(p.y, expected.y);
        EXPECT_EQ(p.z, expected.z);
        EXPECT_EQ(p.w, v.w);
    });
    EXPECT_EQ(i, before.size());
}

// A point moved between two changes of view keeps its new place: the next
// change starts from where the edit put it, not from its old model position.
TEST_F(ViewTest, AnEditBetweenTurnsIsKept) {
    AddPoint(1, 1, 1, "A");
    world->SetView(600, 300);
    world->ReSetP(2, -1, 0.5f, "A");
    world->SetView(kDefaultViewA, kDefaultViewB);
    world->SetView(1200, 100);
    const Point3D p = world->scene.currentPoint->Position();
    const Point3D expected = View(2, -1, 0.5f);
    EXPECT_NEAR(p.x, expected.x, 1e-5);
    EXPECT_NEAR(p.y, expected.y, 1e-5);
    EXPECT_NEAR(p.z, expected.z, 1e-5);
}

// A free point travelling along a path keeps travelling between the path's
// ends while the view turns, and its motion's start is saved exactly again
// once the view is back.
TEST_F(ViewTest, MotionKeepsItsRangeWhileTheViewTurns) {
    AddPoint(0, 0, 0, "A");
    AddPoint(0, 2, 0, "B");
    world->scene.ConstructLine();  // the path
    world->scene.ClearSelected();
    Point3D onPath = View(0, 1, 0);
    world->scene.Click(onPath);
    const auto mover = AddPoint(1, 0, 0, "P");
    world->scene.MotionCommand(kGroupStart);
    ASSERT_EQ(world->scene.motionGroups.size(), 1u);
    world->scene.ClearSelected();
    const std::string before = Saved();
    auto along = [&] {  // the mover's model y: how far along the path it is
        Point3D p = mover->Position();
        Unrotate(p);
        return p.y;
    };
    float lowest = 1e9f, highest = -1e9f;
    for (int frame = 0; frame < 1000; ++frame) {
        world->SetView((kDefaultViewA + 7 * frame) % kAngleSteps, (kDefaultViewB + 3 * frame) % kAngleSteps);
        Frame();
        lowest = std::min(lowest, along());
        highest = std::max(highest, along());
    }
    EXPECT_GT(lowest, -0.02f);
    EXPECT_LT(highest, 2.02f);
    EXPECT_GT(highest - lowest, 1.9f) << "the point stopped travelling";
    // Without frames, a turn away and back leaves the saved motion as it was.
    const std::string moving = Saved();
    world->SetView(1000, 500);
    world->SetView((kDefaultViewA + 7 * 999) % kAngleSteps, (kDefaultViewB + 3 * 999) % kAngleSteps);
    EXPECT_EQ(Saved(), moving);
    EXPECT_NE(moving, before);
}

// The textbook oblique projection of the unit cube: the front square is a
// true square at exact pixels, the back square is shifted half a unit to
// the lower left at 45°, and exactly the three edges at the hidden corner
// (the origin) are dashed.
TEST_F(ViewTest, ObliqueUnitCube) {
    UnitCube();
    world->SetOblique();
    EXPECT_EQ(world->IsOblique(), 1);
    // (1, y, z) shifts by k = √2/4 of 100 pixels left and down: 35.36.
    const WindowPixel o{300, 300}, x{264, 335}, y{400, 300}, z{300, 200}, xy{364, 335}, xz{264, 235},
        yz{400, 200}, xyz{364, 235};
    EXPECT_EQ(PixelOfModel(1, 0, 0), x);
    EXPECT_EQ(PixelOfModel(1, 1, 0), xy);
    EXPECT_EQ(PixelOfModel(1, 1, 1), xyz);
    EXPECT_EQ(PixelOfModel(1, 0, 1), xz);
    const std::set<Edge> dashed = {Unordered(o, x), Unordered(o, y), Unordered(o, z)};
    const std::set<Edge> solid = {Unordered(x, xy),  Unordered(xy, xyz), Unordered(xyz, xz), Unordered(xz, x),
                                  Unordered(y, xy),  Unordered(y, yz),   Unordered(z, xz),   Unordered(z, yz),
                                  Unordered(yz, xyz)};
    EXPECT_EQ(LinesOfStyle(DC::kDashed), dashed);
    EXPECT_EQ(LinesOfStyle(DC::kSolid), solid);
}

// What is built or measured by lengths and angles (turns, normals, feet of
// perpendiculars, measurements) comes out the same in the model whether the
// view is ordinary or oblique: under the oblique projection such work is
// done in model space, not in its sheared image.
struct MetricRow {
    const char* name;
    // Builds on the world's current view and answers a model point (or a
    // measured value in x).
    Point3D (*build)(World& world);
};

boost::shared_ptr<PointNormal> Free(float x, float y, float z) {
    return boost::shared_ptr<PointNormal>(new PointNormal(Point3D(x, y, z, 1)));
}
boost::shared_ptr<CLine> Segment(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b) {
    boost::shared_ptr<CLine> s(new CLine());
    s->SetEndpoints(a, b);
    return s;
}
Point3D Model(const boost::shared_ptr<Point>& p) {
    Point3D m = p->Position();
    Unrotate(m);
    return m;
}

class ViewMetricTest : public ViewTest, public ::testing::WithParamInterface<MetricRow> {};

TEST_P(ViewMetricTest, ObliqueGivesTheModelsAnswer) {
    const Point3D ordinary = GetParam().build(*world);
    world->scene.Clear();
    world->SetOblique();
    const Point3D oblique = GetParam().build(*world);
    EXPECT_NEAR(oblique.x, ordinary.x, 1e-5);
    EXPECT_NEAR(oblique.y, ordinary.y, 1e-5);
    EXPECT_NEAR(oblique.z, ordinary.z, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ViewMetricTest,
    ::testing::Values(
        MetricRow{"TurnAboutASegment",
                  [](World&) {
                      const auto p = Free(1, 0, 0);
                      p->RotateAbout(Segment(Free(0, 0, 0), Free(0.3f, 0.2f, 1)).get(), 900);
                      return Model(p);
                  }},
        MetricRow{"FoldByAnAngle",
                  [](World&) {
                      Point3D a(0, 0, 0, 1), d(0.3f, 0.2f, 1, 0), p(1, 0, 0, 1);
                      Rotate(a);
                      Rotate(d);
                      Rotate(p);
                      TurnAboutAxis(p, a, d, 37.5);
                      Unrotate(p);
                      return p;
                  }},
        MetricRow{"NormalOfTwoSegments",
                  [](World&) {
                      boost::shared_ptr<PointPVV> n(new PointPVV());
                      n->Set(Free(0.5f, 0.5f, 0.5f), Segment(Free(0, 0, 0), Free(1, 0.5f, 0)),
                             Segment(Free(0, 0, 0), Free(0, 1, 2)));
                      return Model(n);
                  }},
        MetricRow{"FootOnALine",
                  [](World&) {
                      boost::shared_ptr<FootOnLine> f(new FootOnLine());
                      f->Set(Free(1, 2, 3), Segment(Free(0, 0, 0), Free(1, 1, 0)));
                      return Model(f);
                  }},
        MetricRow{"FootOnAPlane",
                  [](World&) {
                      boost::shared_ptr<Face> face(new Face());
                      for (const auto& c : {Free(0, 0, 0), Free(2, 0, 1), Free(0, 2, 0)}) face->AddVertex(c);
                      face->BuildEdges();
                      boost::shared_ptr<FootOnPlane> f(new FootOnPlane());
                      f->Set(Free(1, 1, 3), face);
                      return Model(f);
                  }},
        MetricRow{"LengthOfASegment",
                  [](World& world) {
                      world.scene.AddLine(Segment(Free(0, 0, 0), Free(1, 1, 1)));
                      const std::vector<Measurement> m = SelectionMeasures::Of(world.scene);
                      return Point3D(m.empty() ? 0.0f : static_cast<float>(m.front().value), 0, 0, 1);
                  }}),
    [](const ::testing::TestParamInfo<MetricRow>& info) { return info.param.name; });

// Clicking in the oblique view puts the cursor, and the point the Point
// command makes there, under the mouse; so does a right drag of the height.
TEST_F(ViewTest, ObliqueMousePlacementLandsUnderTheCursor) {
    world->SetOblique();
    AxesOff();
    float px = 0, py = 0, pz = 0;
    world->OnLButtonDown(377, 241, px, py, pz);
    world->OnLButtonUp(377, 241, px, py, pz);
    EXPECT_EQ(PixelOfModel(px, py, pz), (WindowPixel{377, 241}));
    world->CreatePN(px, py, pz, "");
    world->scene.ClearSelected();
    const auto markers = RecordingPixra::Only(Frame(), Kind::kMarker);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NEAR((markers[0].a + markers[0].c) / 2, 377, 1);
    EXPECT_NEAR((markers[0].b + markers[0].d) / 2, 241, 1);

    world->OnRButtonDown(200, 350, px, py, pz);
    world->OnMouseMove(200, 290, px, py, pz);
    world->OnRButtonUp(200, 290, px, py, pz);
    EXPECT_NEAR(pz, 0.6f, 1e-4) << "z keeps its length: 60 pixels are 0.6 units";
    const WindowPixel p = PixelOfModel(px, py, pz);
    EXPECT_NEAR(p.x, 200, 1);
    EXPECT_NEAR(p.y, 290, 1);
}

// An oblique document opens oblique and saves the same bytes again; turning
// leaves the oblique projection for the nearby ordinary view.
TEST_F(ViewTest, ObliqueDocumentRoundTrip) {
    UnitCube();
    world->SetOblique();
    const std::string oblique = Saved();
    world->SetView(900, 300);
    EXPECT_EQ(world->IsOblique(), 0);
    EXPECT_NE(Saved(), oblique);
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(oblique, state), 1);
    EXPECT_EQ(world->IsOblique(), 1);
    EXPECT_EQ(state.viewAzimuth, kObliqueViewA);
    EXPECT_EQ(state.viewElevation, kObliqueViewB);
    EXPECT_EQ(Saved(), oblique);
    world->SetView(state.viewAzimuth + 5, state.viewElevation);
    EXPECT_EQ(world->IsOblique(), 0);
}

// A document in an ordinary view does not open oblique and keeps its bytes.
TEST_F(ViewTest, OrdinaryDocumentsStayOrdinary) {
    for (const char* name : {"cube-diagonals.stn", "rotating-pyramid.stn"}) {
        std::ifstream in(std::string(STEREON_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        State state{};
        ASSERT_EQ(world->LoadFromBuffer(bytes.str(), state), 1) << name;
        EXPECT_EQ(world->IsOblique(), 0) << name;
        EXPECT_EQ(Saved(), bytes.str()) << name;
    }
}

// Zooming keeps the model point under the window point where it was, and
// stays within the unit limits.
TEST_F(ViewTest, ZoomAboutKeepsThePointUnderTheMouse) {
    const Point3D probe = View(1.25f, -0.5f, 2.0f);
    const float wx = ViewInForce().originX + ViewInForce().unitX * probe.y, wy = ViewInForce().originY - ViewInForce().unitY * probe.z;
    world->ZoomAbout(static_cast<int>(wx), static_cast<int>(wy), 250, 250);
    EXPECT_EQ(ViewInForce().unitX, 250.0f);
    const float viewY = (static_cast<int>(wx) - ViewInForce().originX) / ViewInForce().unitX;  // what is under the mouse now
    world->ZoomAbout(static_cast<int>(wx), static_cast<int>(wy), 40, 40);
    EXPECT_NEAR((static_cast<int>(wx) - ViewInForce().originX) / ViewInForce().unitX, viewY, 1e-5);
    world->ZoomAbout(0, 0, 1, 1);
    EXPECT_EQ(ViewInForce().unitX, static_cast<float>(World::kMinUnit));
    world->ZoomAbout(0, 0, 1 << 30, 1 << 30);
    EXPECT_EQ(ViewInForce().unitY, static_cast<float>(World::kMaxUnit));
    // A figure read with no scale: the units are set, the origin stays.
    ViewInForce().unitX = ViewInForce().unitY = 0.0f;
    const float x0 = ViewInForce().originX, y0 = ViewInForce().originY;
    world->ZoomAbout(10, 10, 50, 50);
    EXPECT_EQ(ViewInForce().unitX, 50.0f);
    EXPECT_EQ(ViewInForce().originX, x0);
    EXPECT_EQ(ViewInForce().originY, y0);
}

// Fitting puts the figure's screen box within the window less a tenth on
// every side, centred; an empty figure changes nothing.
TEST_F(ViewTest, FitViewFillsEightyPercent) {
    EXPECT_EQ(world->FitView(800, 600), 0);
    EXPECT_EQ(ViewInForce().unitX, kDefaultUnit);
    AddPoint(0, 0, 0, "A");
    AddPoint(3, 4, 0, "B");
    AddPoint(-1, 2, 5, "C");
    ASSERT_EQ(world->FitView(800, 600), 1);
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30, bottom = -(1 << 30);
    for (const PixraCall& m : RecordingPixra::Only(Frame(), Kind::kMarker)) {
        left = std::min(left, (m.a + m.c) / 2);
        right = std::max(right, (m.a + m.c) / 2);
        top = std::min(top, (m.b + m.d) / 2);
        bottom = std::max(bottom, (m.b + m.d) / 2);
    }
    EXPECT_GE(left, 80 - 1);
    EXPECT_LE(right, 720 + 1);
    EXPECT_GE(top, 60 - 1);
    EXPECT_LE(bottom, 540 + 1);
    // Filled: one side reaches the margin within a unit's rounding.
    EXPECT_TRUE(right - left >= 640 - ViewInForce().unitX / 50 || bottom - top >= 480 - ViewInForce().unitY / 50);
    EXPECT_NEAR((left + right) / 2.0, 400, 2);
    EXPECT_NEAR((top + bottom) / 2.0, 300, 2);
}

}  // namespace
