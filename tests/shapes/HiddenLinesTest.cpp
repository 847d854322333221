// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden stretches of segments behind a face and behind a solid: the
// intervals themselves, the box tests that decide who is tested, and the
// same figures as the user sees them (dashed lines in the frame).
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/Container.h"
#include "scene/ScreenGrid.h"
#include "shapes/CCoordinate.h"
#include "shapes/FaceBatch.h"
#include "shapes/PointNormal.h"
#include "shapes/HiddenLines.h"
#include "shapes/OcclusionReference.h"
#include "shapes/Polyhedron.h"
#include "shapes/SolidBatch.h"
#include "support/Fixtures.h"
#include "scene/Construction.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;

struct V {
    float x, y, z;
};

struct OcclusionCase {
    const char* name;
    V from, to;
    int answer;
    std::vector<HiddenInterval> hidden;
};

std::ostream& operator<<(std::ostream& os, const OcclusionCase& c) { return os << c.name; }

// Square (0, −1, −1), (0, 1, −1), (0, 1, 1), (0, −1, 1): plane (4, 0, 0, 0).
FacePtr Square() {
    FacePtr face(new Face());
    for (V v : {V{0, -1, -1}, V{0, 1, -1}, V{0, 1, 1}, V{0, -1, 1}}) face->AddVertex(FreeAtView(v.x, v.y, v.z));
    face->BuildEdges();
    return face;
}

// The unit cube with corners 0 and 1 on every axis, bottom four first.
PolyhedronPtr UnitCube() {
    PolyhedronPtr solid(new Polyhedron());
    for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0, 0, 1}, V{1, 0, 1}, V{1, 1, 1}, V{0, 1, 1}})
        solid->AddVertex(FreeAtView(v.x, v.y, v.z));
    solid->BuildHull();
    return solid;
}

CLinePtr Segment(V a, V b) {
    CLinePtr s(new CLine());
    s->SetEndpoints(FreeAtView(a.x, a.y, a.z), FreeAtView(b.x, b.y, b.z));
    return s;
}

// One frame's worth of preparation for an occluder and a segment.
int Occlude(Shape& occluder, CLine& segment) {
    occluder.UpdatePlane();
    occluder.ResetHiddenParts();
    segment.ResetHiddenParts();
    return occluder.OccludeSegment(&segment);
}

void ExpectIntervals(const CLine& s, const std::vector<HiddenInterval>& want) {
    ASSERT_EQ(s.hiddenParts.size(), want.size());
    auto got = s.hiddenParts.begin();
    for (const HiddenInterval& w : want) {
        EXPECT_NEAR(got->lo, w.lo, 1e-6f);
        EXPECT_NEAR(got->hi, w.hi, 1e-6f);
        ++got;
    }
}

class HiddenLinesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }
};

class BehindSquare : public HiddenLinesTest, public ::testing::WithParamInterface<OcclusionCase> {};

void ExpectOcclusion(Shape& occluder, const OcclusionCase& c) {
    const CLinePtr s = Segment(c.from, c.to);
    EXPECT_EQ(Occlude(occluder, *s), c.answer);
    ExpectIntervals(*s, c.hidden);
}

TEST_P(BehindSquare, HidesTheStretchBehindTheFace) { ExpectOcclusion(*Square(), GetParam()); }

const float kThird = 1.0f / 3.0f;

const OcclusionCase kSquareCases[] = {
        // Parallel to the plane, ends outside the outline: edges at y = ±1.
        OcclusionCase{"BehindAndCrossing", {-1, -2, 0}, {-1, 2, 0}, 1, {{0.25f, 0.75f}}},
        OcclusionCase{"InFront", {1, -2, 0}, {1, 2, 0}, 0, {}},
        OcclusionCase{"PiercingTheCentre", {-1, 0, 0}, {1, 0, 0}, 1, {{0.0f, 0.5f}}},
        OcclusionCase{"InThePlane", {0, -2, 0}, {0, 2, 0}, 0, {}},
        OcclusionCase{"BehindAndInside", {-1, -0.5f, 0}, {-1, 0.5f, 0}, 1, {{0.0f, 1.0f}}},
        OcclusionCase{"FromTheFaceToBehind", {0, 0, 0}, {-1, 3, 0}, 1, {{0.0f, kThird}}},
        OcclusionCase{"FromBehindToTheFace", {-1, 3, 0}, {0, 0, 0}, 1, {{1.0f - kThird, 1.0f}}},
        OcclusionCase{"BehindButBeside", {-1, 2, -3}, {-1, 2, 3}, 0, {}},
        // Zero length: only the endpoint tests can hide it.
        OcclusionCase{"ZeroLengthBehind", {-1, 0.5f, 0.5f}, {-1, 0.5f, 0.5f}, 1, {{0.0f, 1.0f}}},
        OcclusionCase{"ZeroLengthBeside", {-1, 3, 0}, {-1, 3, 0}, 0, {}}};

const auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Cases, BehindSquare, ::testing::ValuesIn(kSquareCases), kCaseName);

class BehindCube : public HiddenLinesTest, public ::testing::WithParamInterface<OcclusionCase> {};

TEST_P(BehindCube, HidesTheStretchBehindTheSolid) { ExpectOcclusion(*UnitCube(), GetParam()); }

const OcclusionCase kCubeCases[] = {
        // Passes behind the silhouette edges at z = 0 and z = 1.
        OcclusionCase{"Behind", {-1, 0.5f, -1}, {-1, 0.5f, 2}, 1, {{kThird, 2 * kThird}}},
        OcclusionCase{"DiagonalOnTheBackFace", {0, 0, 0}, {0, 1, 1}, 1, {{0.0f, 1.0f}}},
        OcclusionCase{"DiagonalOnTheFrontFace", {1, 0, 0}, {1, 1, 1}, 0, {}},
        OcclusionCase{"WhollyInFront", {2, 0.5f, -1}, {2, 0.5f, 2}, 0, {}},
        // Starts hidden, pierces the front face at t = 2/3.
        OcclusionCase{"AlongTheLineOfSight", {-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}, 1, {{0.0f, 2 * kThird}}},
        OcclusionCase{"BehindButBeside", {-1, 2, -1}, {-1, 2, 2}, 0, {}},
        OcclusionCase{"ZeroLengthBehind", {-1, 0.5f, 0.5f}, {-1, 0.5f, 0.5f}, 1, {{0.0f, 1.0f}}}};

INSTANTIATE_TEST_SUITE_P(Cases, BehindCube, ::testing::ValuesIn(kCubeCases), kCaseName);

TEST_F(HiddenLinesTest, InvisibleOccluderOrSegmentHidesNothing) {
    const FacePtr face = Square();
    const PolyhedronPtr cube = UnitCube();
    const CLinePtr s = Segment({-1, -0.5f, 0.5f}, {-1, 0.5f, 0.5f});
    face->SetVisible(0);
    EXPECT_EQ(Occlude(*face, *s), 0);
    cube->SetVisible(0);
    EXPECT_EQ(Occlude(*cube, *s), 0);
    face->SetVisible(1);
    s->SetVisible(0);
    EXPECT_EQ(Occlude(*face, *s), 0);
    EXPECT_TRUE(s->hiddenParts.empty());
}

TEST_F(HiddenLinesTest, FaceWithCollinearCornersHidesNothing) {
    FacePtr face(new Face());
    for (V v : {V{0, -1, -1}, V{0, 0, -1}, V{0, 1, -1}, V{0, 0, 1}}) face->AddVertex(FreeAtView(v.x, v.y, v.z));
    face->BuildEdges();
    const CLinePtr s = Segment({-1, -0.2f, 0}, {-1, 0.2f, 0});
    EXPECT_EQ(Occlude(*face, *s), 0);
}

// A probe occluder that counts how many segments it is handed.
class CountingOccluder : public Face {
public:
    int handed = 0;
    int OccludeSegment(Shape*) override { return ++handed, 0; }
};

TEST_F(HiddenLinesTest, TouchingBoxesAreTestedForAFaceNotForASolid) {
    const FacePtr face = Square();
    const PolyhedronPtr cube = UnitCube();
    face->UpdatePlane();
    face->ResetHiddenParts();
    cube->UpdatePlane();
    cube->ResetHiddenParts();
    CountingOccluder other;
    // Its box touches both: its lowest y equals their highest y (1).
    other.boundsMin = Point3D(-5, 1, -5, 1);
    other.boundsMax = Point3D(5, 5, 5, 1);
    EXPECT_EQ(face->ApplyOccluder(&other), 1);
    EXPECT_EQ(other.handed, 4);
    EXPECT_EQ(cube->ApplyOccluder(&other), 0);
    EXPECT_EQ(other.handed, 4);
    // Overlapping: every hull edge is handed over.
    other.boundsMin.y = 0.5f;
    EXPECT_EQ(cube->ApplyOccluder(&other), 1);
    EXPECT_EQ(other.handed, 16);
    // Wholly behind in depth is apart; wholly in front is not.
    other.boundsMin.x = -5;
    other.boundsMax.x = -1;
    EXPECT_EQ(face->ApplyOccluder(&other), 0);
    other.boundsMin.x = 3;
    other.boundsMax.x = 5;
    EXPECT_EQ(face->ApplyOccluder(&other), 1);
}

// The same figures in a frame: hidden stretches are drawn dashed (style 1)
// between the window points of their ends. Points are placed at exact view
// coordinates; window x = 300 + 100·y, window y = 300 − 100·z.
class HiddenLinesFrame : public WorldTest {
protected:
    PointPtr At(float x, float y, float z) {
        const PointPtr p = AddPoint(0, 0, 0);
        *static_cast<PointNormal*>(p.get())->coords = Point3D(x, y, z, 1);
        return p;
    }
    void Select(std::initializer_list<PointPtr> pts) {
        world->scene.ClearSelected();
        for (const auto& p : pts) {
            world->scene.selectedPoints.push_back(p);
            p->SetSelected(1);
        }
    }
    // The lines of the frame drawn in colour 0 that lie on the window row y
    // (or, with column set, on the window column x).
    std::vector<PixraCall> LinesAlong(int row, int column = -1) {
        std::vector<PixraCall> out;
        for (const PixraCall& l : RecordingPixra::Only(Frame(), Kind::kLine, 0)) {
            if (column < 0 && l.b == row && l.d == row) out.push_back(l);
            if (column >= 0 && l.a == column && l.c == column) out.push_back(l);
        }
        return out;
    }
    static PixraCall Line(int x0, int y0, int x1, int y1, int style) {
        PixraCall c{};
        c.kind = Kind::kLine;
        c.a = x0, c.b = y0, c.c = x1, c.d = y1, c.style = style;
        return c;
    }
    // Axes off, so that only the figure draws in colour 0.
    void SetUp() override {
        WorldTest::SetUp();
        world->scene.ToggleAxes(true);
    }
};

TEST_F(HiddenLinesFrame, SegmentBehindASquareFaceIsDashedBetweenItsEdges) {
    const auto a = At(0, -1, -1), b = At(0, 1, -1), c = At(0, 1, 1), d = At(0, -1, 1);
    Select({a, b, c, d});
    world->scene.ConstructFace();
    const auto p = At(-1, -2, 0.5f), q = At(-1, 2, 0.5f);
    Select({p, q});
    world->scene.ConstructLine();
    world->scene.ClearSelected();
    // Row 250 (z = 0.5): solid to the edge at y = −1, dashed to y = 1, solid on.
    EXPECT_EQ(LinesAlong(250), (std::vector<PixraCall>{Line(100, 250, 200, 250, 0), Line(200, 250, 400, 250, 1),
                                                        Line(400, 250, 500, 250, 0)}));
}

TEST_F(HiddenLinesFrame, SegmentBehindTheCubeIsDashedBetweenTheSilhouetteEdges) {
    std::vector<PointPtr> corners;
    for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0, 0, 1}, V{1, 0, 1}, V{1, 1, 1}, V{0, 1, 1}})
        corners.push_back(At(v.x, v.y, v.z));
    world->scene.CreatePolyhedron();
    ASSERT_EQ(world->scene.polyhedra.size(), 1u);
    const auto p = At(-1, 0.5f, -1), q = At(-1, 0.5f, 2);
    Select({p, q});
    world->scene.ConstructLine();
    world->scene.ClearSelected();
    // Column 350 (y = 0.5): from z = −1 (400) up to z = 2 (100), dashed
    // between z = 0 (300) and z = 1 (200).
    EXPECT_EQ(LinesAlong(-1, 350), (std::vector<PixraCall>{Line(350, 400, 350, 300, 0), Line(350, 300, 350, 200, 1),
                                                            Line(350, 200, 350, 100, 0)}));
}

TEST_F(HiddenLinesFrame, CubeInTheDefaultViewDrawsItsThreeBackEdgesDashed) {
    std::vector<V> model = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (V v : model) AddPoint(v.x, v.y, v.z);
    world->scene.CreatePolyhedron();
    world->scene.ClearSelected();
    const auto& solid = world->scene.polyhedra.front();
    EXPECT_EQ(solid->faces.size(), 6u);
    EXPECT_EQ(solid->edges.size(), 12u);

    // The corner farthest from the viewer and the window points of its neighbours.
    std::size_t back = 0;
    for (std::size_t i = 1; i < model.size(); ++i)
        if (View(model[i].x, model[i].y, model[i].z).x < View(model[back].x, model[back].y, model[back].z).x)
            back = i;
    const WindowPixel corner = PixelOfModel(model[back].x, model[back].y, model[back].z);

    const auto lines = RecordingPixra::Only(Frame(), Kind::kLine, 0);
    EXPECT_EQ(lines.size(), 12u);  // each edge once, no stretch hidden by its own solid
    int dashed = 0;
    for (const PixraCall& l : lines) {
        const bool atBack = (l.a == corner.x && l.b == corner.y) || (l.c == corner.x && l.d == corner.y);
        EXPECT_EQ(l.style, atBack ? 1 : 0);
        dashed += l.style;
    }
    EXPECT_EQ(dashed, 3);
}

// Every case of the tables above as the user sees it: the segment is drawn
// last, solid up to each hidden stretch and dashed along it, or wholly
// dashed when it is hidden end to end.
struct FrameCase {
    bool cube;
    OcclusionCase row;
};
std::ostream& operator<<(std::ostream& os, const FrameCase& c) { return os << c.row.name; }

class HiddenLinesFrameCase : public HiddenLinesFrame, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(HiddenLinesFrameCase, SegmentIsDashedAlongItsHiddenStretches) {
    const OcclusionCase& c = GetParam().row;
    if (GetParam().cube) {
        for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0, 0, 1}, V{1, 0, 1}, V{1, 1, 1}, V{0, 1, 1}})
            At(v.x, v.y, v.z);
        world->scene.CreatePolyhedron();
    } else {
        for (V v : {V{0, -1, -1}, V{0, 1, -1}, V{0, 1, 1}, V{0, -1, 1}}) At(v.x, v.y, v.z);
        world->scene.ConstructFace();
    }
    Select({At(c.from.x, c.from.y, c.from.z), At(c.to.x, c.to.y, c.to.z)});
    world->scene.ConstructLine();
    world->scene.ClearSelected();

    const auto px = [](float y, float z) { return WindowPixel{static_cast<int>(300 + 100 * y), static_cast<int>(300 - 100 * z)}; };
    const Point3D a(c.from.x, c.from.y, c.from.z, 1), d(c.to.x - c.from.x, c.to.y - c.from.y, c.to.z - c.from.z, 0);
    std::vector<PixraCall> want;
    WindowPixel pen = px(a.y, a.z);
    const auto to = [&](float t, int style) {
        const WindowPixel next = px(a.y + t * d.y, a.z + t * d.z);
        want.push_back(Line(pen.x, pen.y, next.x, next.y, style));
        pen = next;
    };
    if (c.hidden.size() == 1 && c.hidden[0].lo == 0.0f && c.hidden[0].hi == 1.0f) {
        to(1, 1);
    } else {
        for (const HiddenInterval& part : c.hidden) {
            to(part.lo, 0);
            to(part.hi, 1);
        }
        to(1, 0);
    }
    const auto lines = RecordingPixra::Only(Frame(), Kind::kLine, 0);
    ASSERT_GE(lines.size(), want.size());
    const std::vector<PixraCall> last(lines.end() - static_cast<long>(want.size()), lines.end());
    EXPECT_EQ(last, want);
}

std::vector<FrameCase> AllFrameCases() {
    std::vector<FrameCase> out;
    for (const OcclusionCase& c : kSquareCases) out.push_back({false, c});
    for (const OcclusionCase& c : kCubeCases) out.push_back({true, c});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, HiddenLinesFrameCase, ::testing::ValuesIn(AllFrameCases()), [](const auto& info) {
    return std::string(info.param.cube ? "Cube" : "Square") + info.param.row.name;
});

TEST_F(HiddenLinesFrame, CoplanarSolidDrawsNothing) {
    for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0.5f, 2, 0}}) AddPoint(v.x, v.y, v.z);
    world->scene.CreatePolyhedron();
    ASSERT_EQ(world->scene.polyhedra.size(), 1u);
    EXPECT_TRUE(RecordingPixra::Only(Frame(), Kind::kLine).empty());
}

// A segment that crosses a face's plane right at one of its edges: the
// stretch behind the face is dashed up to (or from) the crossing, however
// close to the edge it lies. Front view, model x toward the viewer.
struct EdgeCrossingScene {
    const char* name;
    V from, to;
    V corners[3];
    float lo, hi;  // the dashed stretch, from a double-precision ray casting
};
std::ostream& operator<<(std::ostream& os, const EdgeCrossingScene& c) { return os << c.name; }

class PlaneCrossingAtAnEdge : public WorldTest, public ::testing::WithParamInterface<EdgeCrossingScene> {};

TEST_P(PlaneCrossingAtAnEdge, IsDashedOverTheStretchBehindTheFace) {
    const EdgeCrossingScene& c = GetParam();
    world->SetView(0, 0);
    world->scene.ToggleAxes(true);
    world->CreatePN(c.from.x, c.from.y, c.from.z, "");
    world->CreatePN(c.to.x, c.to.y, c.to.z, "");
    world->scene.ConstructLine();
    world->scene.ClearSelected();
    for (V v : c.corners) world->CreatePN(v.x, v.y, v.z, "");
    world->scene.ConstructFace();
    world->scene.ClearSelected();
    const auto lines = RecordingPixra::Only(Frame(), Kind::kLine, 0);

    const CLinePtr& s = world->scene.lines.front();
    ASSERT_EQ(s->hiddenParts.size(), 1u);
    EXPECT_NEAR(s->hiddenParts.front().lo, c.lo, 1e-4f);
    EXPECT_NEAR(s->hiddenParts.front().hi, c.hi, 1e-4f);
    // Drawn solid, dashed, solid: no zero-length dashes.
    const auto px = [&](float t) {
        return WindowPixel{static_cast<int>(300 + 100 * (c.from.y + t * (c.to.y - c.from.y))),
                           static_cast<int>(300 - 100 * (c.from.z + t * (c.to.z - c.from.z)))};
    };
    std::vector<PixraCall> dashed;
    for (const PixraCall& l : lines)
        if (l.style == 1) dashed.push_back(l);
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_NEAR(dashed[0].a, px(c.lo).x, 1);
    EXPECT_NEAR(dashed[0].b, px(c.lo).y, 1);
    EXPECT_NEAR(dashed[0].c, px(c.hi).x, 1);
    EXPECT_NEAR(dashed[0].d, px(c.hi).y, 1);
}

const EdgeCrossingScene kEdgeCrossingScenes[] = {
        // Meets the plane 4·10⁻⁹ from an edge at t = 0.649, coming from behind.
        {"ComingOutInFront",
         {0.0975173116f, 0.000905430526f, -0.223892868f},
         {1.32701957f, -1.86865603f, -0.118346289f},
         {{0.916173979f, -2.34628012f, -0.209590092f},
          {1.33580255f, -0.226042258f, -1.44890642f},
          {0.879408273f, -0.306698154f, -0.112019673f}},
         0.16148f,
         0.64923f},
        {"ComingOutInFrontOfASmallFace",
         {0.643134952f, 0.268154889f, 0.857274175f},
         {-0.320815265f, -0.549231291f, -0.821622573f},
         {{0.0189322262f, 0.499762037f, -0.074731864f},
          {-0.199001608f, 0.0506390978f, -0.336685091f},
          {0.209576601f, -0.667513364f, -0.209873796f}},
         0.60522f,
         0.67593f},
        {"GoingInBehind",
         {-0.755206227f, 0.40460974f, 0.712809145f},
         {-0.204577476f, -0.489497638f, 1.4270152f},
         {{-0.424762529f, -0.0332496872f, 1.194139f},
          {-0.334781282f, -0.199163681f, 1.26839566f},
          {-0.453938832f, -0.774437698f, 0.735143006f}},
         0.59349f,
         0.72278f}};

INSTANTIATE_TEST_SUITE_P(Scenes, PlaneCrossingAtAnEdge, ::testing::ValuesIn(kEdgeCrossingScenes),
                         [](const auto& info) { return std::string(info.param.name); });

// A box turned off every axis by a quaternion (normalised here), its
// corners placed in view coordinates.
constexpr double kTurn[4] = {-0.85855023909788675, 0.67989808493673243, -0.75734284134073893, 0.13862265158017517};
class TurnedBox : public HiddenLinesFrame {
protected:
    void BuildBox() {
        const double (&q)[4] = kTurn;
        const double n = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
        const double w = q[0] / n, x = q[1] / n, y = q[2] / n, z = q[3] / n;
        const double R[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)},
                                {2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)},
                                {2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)}};
        const double size[3] = {1.3, 0.9, 0.7};
        std::vector<PointPtr> corners;
        for (int k = 0; k < 8; ++k) {
            const double c[3] = {(k & 1 ? 1 : -1) * size[0], (k & 2 ? 1 : -1) * size[1], (k & 4 ? 1 : -1) * size[2]};
            double v[3];
            for (int i = 0; i < 3; ++i) v[i] = R[i][0] * c[0] + R[i][1] * c[1] + R[i][2] * c[2];
            corners.push_back(At(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])));
        }
        Select({corners.begin(), corners.end()});
        world->scene.CreatePolyhedron();
        world->scene.ClearSelected();
        Frame();  // face planes and facing
        solid = world->scene.polyhedra.front();
        ASSERT_EQ(solid->faces.size(), 6u);
        ASSERT_EQ(solid->edges.size(), 12u);
    }
    void Select(const std::vector<PointPtr>& pts) {
        world->scene.ClearSelected();
        for (const auto& p : pts) {
            world->scene.selectedPoints.push_back(p);
            p->SetSelected(1);
        }
    }
    static Point3D Mean(const std::list<PointPtr>& pts) {
        Point3D m(0, 0, 0, 1);
        for (const auto& p : pts) m = Add(m, Scale(Subtract(p->Position(), Point3D(0, 0, 0, 1)), 1.0f / pts.size()));
        return m;
    }
    // A segment at view positions; its hidden stretches after a frame.
    HiddenParts Drawn(const Point3D& a, const Point3D& b) {
        Select({At(a.x, a.y, a.z), At(b.x, b.y, b.z)});
        world->scene.ConstructLine();
        world->scene.ClearSelected();
        Frame();
        return world->scene.lines.back()->hiddenParts;
    }
    PolyhedronPtr solid;
};

// In the plane of a back face, from its centre across the edge it shares
// with a front face: dashed up to that edge, solid beyond it.
TEST_F(TurnedBox, SegmentInABackFacePlaneIsDashedUpToTheFrontFacesEdge) {
    BuildBox();
    int tried = 0;
    for (const auto& e : solid->edges) {
        const FacePtr back = e->face1->facing < 0 ? e->face1 : e->face2;
        const FacePtr front = e->face1->facing < 0 ? e->face2 : e->face1;
        if (!(back->facing < 0 && front->facing > 0)) continue;
        const Point3D c = Mean(back->vertices);
        const Point3D m = Scale(Add(e->start->Position(), e->end->Position()), 0.5f);
        const auto hidden = Drawn(c, Add(c, Scale(Subtract(m, c), 2.0f)));
        ASSERT_EQ(hidden.size(), 1u);
        EXPECT_EQ(hidden.front().lo, 0.0f);
        EXPECT_NEAR(hidden.front().hi, 0.5f, 1e-4f);
        ++tried;
    }
    EXPECT_GE(tried, 4);  // every silhouette edge of the box
}

// On a back face: dashed; on a front face: solid.
TEST_F(TurnedBox, DiagonalsOfBackFacesAreDashedAndOfFrontFacesSolid) {
    BuildBox();
    for (const auto& f : solid->faces) {
        std::vector<Point3D> v;
        for (const auto& e : f->edges) v.push_back(e->start->Position());
        const auto hidden = Drawn(v[0], v[2]);
        if (f->facing > 0) {
            EXPECT_TRUE(hidden.empty());
        } else {
            ASSERT_EQ(hidden.size(), 1u);
            EXPECT_EQ(hidden.front().lo, 0.0f);
            EXPECT_EQ(hidden.front().hi, 1.0f);
        }
    }
}

// From the midpoint of a front edge of a cube into the solid: the segment
// runs inside it, so all of it is dashed. The cube is built as a user
// does, from model points in the default view, with the midpoint as the
// centre of the edge's two corners.
TEST_F(HiddenLinesFrame, SegmentFromTheMidpointOfAFrontEdgeIntoTheCubeIsDashed) {
    std::vector<PointPtr> corners;
    for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0, 0, 1}, V{1, 0, 1}, V{1, 1, 1}, V{0, 1, 1}}) {
        world->CreatePN(v.x, v.y, v.z, "");
        corners.push_back(world->scene.currentPoint);
    }
    Select({corners[0], corners[1], corners[2], corners[3], corners[4], corners[5], corners[6], corners[7]});
    world->scene.CreatePolyhedron();
    world->scene.ClearSelected();
    Frame();
    const auto& solid = world->scene.polyhedra.front();
    int tried = 0;
    for (const auto& e : solid->edges) {
        if (!(e->face1->facing > 0 && e->face2->facing > 0)) continue;  // a front edge
        // The corner farthest from the edge, through the cube's inside.
        PointPtr far = corners.front();
        for (const auto& p : corners)
            if (Length(Subtract(p->Position(), e->start->Position())) + Length(Subtract(p->Position(), e->end->Position())) >
                Length(Subtract(far->Position(), e->start->Position())) + Length(Subtract(far->Position(), e->end->Position())))
                far = p;
        Select({e->start, e->end});
        world->scene.ConstructPoint(kWeightedCentre);
        const PointPtr mid = world->scene.points.back();
        Select({mid, far});
        world->scene.ConstructLine();
        world->scene.ClearSelected();
        Frame();
        const auto& hidden = world->scene.lines.back()->hiddenParts;
        ASSERT_EQ(hidden.size(), 1u);
        EXPECT_EQ(hidden.front().lo, 0.0f);
        EXPECT_EQ(hidden.front().hi, 1.0f);
        ++tried;
    }
    EXPECT_EQ(tried, 3);  // the default view sees three faces, so three edges between two of them
}

// The engine reads each occluder's outline once per frame and inlines the
// arithmetic; the step-by-step version recomputes everything on every call.
// On random scenes, with many ends on faces, edges and corners, both must
// give the same answers and the same intervals to the last bit.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : random_(seed) {}

    // Coordinates on a quarter grid half the time, so that ends often lie
    // exactly on planes, edges and corners.
    float Coordinate() {
        const float v = Uniform(-2, 2);
        return Uniform(0, 1) < 0.5f ? std::round(v * 4) / 4 : v;
    }
    Point3D RandomPosition() { return Point3D(Coordinate(), Coordinate(), Coordinate(), 1); }
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    std::size_t Index(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

    FacePtr RandomFace() {
        // A convex polygon: corners at increasing angles in a random plane,
        // handed over in shuffled order.
        const Point3D c = RandomPosition();
        const Point3D u = Normalize(Point3D(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1), 0));
        const Point3D v = Normalize(Cross(u, Point3D(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1), 0)));
        const int n = 3 + static_cast<int>(Index(4));
        std::vector<PointPtr> corners;
        for (int k = 0; k < n; ++k) {
            const float angle = 6.2831853f * (k + Uniform(0.1f, 0.9f)) / n;
            const float r = Uniform(0.5f, 1.5f);
            const Point3D p = Add(c, Add(Scale(u, r * std::cos(angle)), Scale(v, r * std::sin(angle))));
            corners.push_back(FreeAtView(p.x, p.y, p.z));
        }
        std::shuffle(corners.begin(), corners.end(), random_);
        FacePtr face(new Face());
        for (const auto& p : corners) face->AddVertex(p);
        face->BuildEdges();
        return face;
    }

    PolyhedronPtr RandomSolid() {
        PolyhedronPtr solid(new Polyhedron());
        const Point3D c = RandomPosition();
        if (Index(2) == 0) {  // a box on the grid
            const float s = 0.25f * (1 + Index(6));
            for (float dz : {0.0f, s})
                for (auto d : {std::pair{0.0f, 0.0f}, {s, 0.0f}, {s, s}, {0.0f, s}})
                    solid->AddVertex(FreeAtView(c.x + d.first, c.y + d.second, c.z + dz));
        } else {  // the hull of scattered points
            const int n = 4 + static_cast<int>(Index(7));
            for (int k = 0; k < n; ++k)
                solid->AddVertex(FreeAtView(c.x + Uniform(-1, 1), c.y + Uniform(-1, 1), c.z + Uniform(-1, 1)));
        }
        solid->BuildHull();
        return solid;
    }

    // A segment end: anywhere, at a corner, on an edge, or inside a face.
    Point3D End(const std::vector<PointPtr>& corners, const std::vector<FacePtr>& faces) {
        switch (Index(4)) {
            case 0:
                return corners[Index(corners.size())]->Position();
            case 1: {
                const Point3D a = corners[Index(corners.size())]->Position();
                const Point3D b = corners[Index(corners.size())]->Position();
                return Add(a, Scale(Subtract(b, a), Uniform(0, 1)));
            }
            case 2: {
                const FacePtr& f = faces[Index(faces.size())];
                return f->centroid.Position();
            }
            default:
                return RandomPosition();
        }
    }

private:
    std::mt19937 random_;
};

TEST_F(HiddenLinesTest, FastPathGivesTheStepByStepIntervalsOnRandomScenes) {
    int compared = 0, hidden = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomScene scene(seed);
        std::vector<FacePtr> faces;
        std::vector<PolyhedronPtr> solids;
        for (int i = 0; i < 3; ++i) faces.push_back(scene.RandomFace());
        for (int i = 0; i < 3; ++i) solids.push_back(scene.RandomSolid());
        std::vector<PointPtr> corners;
        std::vector<FacePtr> allFaces = faces;
        for (const auto& f : faces) corners.insert(corners.end(), f->vertices.begin(), f->vertices.end());
        for (const auto& s : solids) {
            corners.insert(corners.end(), s->vertices.begin(), s->vertices.end());
            allFaces.insert(allFaces.end(), s->faces.begin(), s->faces.end());
        }
        std::vector<Shape*> occluders;
        for (const auto& f : faces) occluders.push_back(f.get());
        for (const auto& s : solids) occluders.push_back(s.get());
        for (Shape* o : occluders) {
            o->UpdatePlane();
            o->ResetHiddenParts();
        }
        for (int k = 0; k < 150; ++k) {
            const Point3D a = scene.End(corners, allFaces);
            const Point3D b = k % 10 == 0 ? Add(a, Point3D(scene.Uniform(-3, 3), 0, 0, 0))  // along the line of sight
                                          : scene.End(corners, allFaces);
            const CLinePtr fast = Segment({a.x, a.y, a.z}, {b.x, b.y, b.z});
            const CLinePtr slow = Segment({a.x, a.y, a.z}, {b.x, b.y, b.z});
            fast->ResetHiddenParts();
            slow->ResetHiddenParts();
            for (Shape* o : occluders) {
                const int want = dynamic_cast<Face*>(o) ? reference::OccludeBehindFace(*static_cast<Face*>(o), *slow)
                                                        : reference::OccludeBehindSolid(*static_cast<Polyhedron*>(o), *slow);
                ASSERT_EQ(o->OccludeSegment(fast.get()), want) << "seed " << seed << " segment " << k;
                ++compared;
            }
            ASSERT_EQ(fast->hiddenParts.size(), slow->hiddenParts.size()) << "seed " << seed << " segment " << k;
            for (auto f = fast->hiddenParts.begin(), s = slow->hiddenParts.begin(); f != fast->hiddenParts.end(); ++f, ++s) {
                EXPECT_EQ(f->lo, s->lo);
                EXPECT_EQ(f->hi, s->hi);
            }
            hidden += fast->hiddenParts.empty() ? 0 : 1;
        }
    }
    EXPECT_EQ(compared, 40 * 150 * 6);
    EXPECT_GT(hidden, 40 * 150 / 4);  // the scenes do hide things
}

// The batches run the face and the solid test on four segments at once,
// one per lane, for the pass; each segment must get the stretch and the
// answer of the one-segment test, whatever its lane, with one to four
// segments in a batch, on faces with three to many edges and on solids, for
// ends on corners, edges and faces (a solid's too), along the line of
// sight, and with infinite and NaN coordinates.
class Batches : public HiddenLinesTest {
protected:
    // Runs `batch` on every segment from `ends`, in batches of 1, 2, 3, 4,
    // 1, … against `one` on a copy of each.
    template <class Batch, class One>
    void ExpectOneSegmentStretches(Batch& batch, One one, const std::vector<std::pair<Point3D, Point3D>>& ends,
                                   const std::string& what) {
        std::size_t next = 0;
        for (std::size_t size = 1; next < ends.size(); size = size % kLaneCount + 1) {
            const std::size_t count = std::min(size, ends.size() - next);
            CLinePtr alone[kLaneCount], batched[kLaneCount];
            CLine* lanes[kLaneCount] = {};
            const SegmentEnds* laneEnds[kLaneCount] = {};
            for (std::size_t i = 0; i < count; ++i) {
                const auto& [a, b] = ends[next + i];
                alone[i] = Segment({a.x, a.y, a.z}, {b.x, b.y, b.z});
                batched[i] = Segment({a.x, a.y, a.z}, {b.x, b.y, b.z});
                alone[i]->ResetHiddenParts();
                batched[i]->ResetHiddenParts();
                lanes[i] = batched[i].get();
                laneEnds[i] = &batched[i]->Ends();
            }
            const unsigned added = batch.Occlude(lanes, laneEnds, count);
            for (std::size_t i = 0; i < count; ++i) {
                const std::string where = what + " segment " + std::to_string(next + i) + " in lane " +
                                          std::to_string(i) + " of " + std::to_string(count);
                const int want = one(*alone[i]);
                ASSERT_EQ((added >> i) & 1u, static_cast<unsigned>(want)) << where;
                const HiddenParts& got = batched[i]->hiddenParts;
                const HiddenParts& expected = alone[i]->hiddenParts;
                ASSERT_EQ(got.size(), expected.size()) << where;
                for (std::size_t k = 0; k < expected.size(); ++k) {
                    EXPECT_EQ(std::signbit(got[k].lo), std::signbit(expected[k].lo)) << where;
                    EXPECT_EQ(got[k].lo, expected[k].lo) << where;
                    EXPECT_EQ(got[k].hi, expected[k].hi) << where;
                }
                hidden += want;
                ++compared;
            }
            next += count;
        }
    }
    int compared = 0, hidden = 0;
};

TEST_F(Batches, GiveEachSegmentTheOneSegmentStretch) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (unsigned seed = 1; seed <= 30; ++seed) {
        RandomScene scene(seed);
        std::vector<FacePtr> faces;
        for (int i = 0; i < 3; ++i) faces.push_back(scene.RandomFace());
        std::vector<PolyhedronPtr> solids;
        for (int i = 0; i < 3; ++i) solids.push_back(scene.RandomSolid());
        std::vector<FacePtr> allFaces = faces;
        for (const auto& p : solids) allFaces.insert(allFaces.end(), p->faces.begin(), p->faces.end());
        std::vector<PointPtr> corners;
        for (const auto& f : allFaces) corners.insert(corners.end(), f->vertices.begin(), f->vertices.end());
        for (const auto& f : faces) {
            f->UpdatePlane();
            f->ResetHiddenParts();
        }
        for (const auto& p : solids) {
            p->UpdatePlane();
            p->ResetHiddenParts();
        }
        std::vector<std::pair<Point3D, Point3D>> ends;
        for (int k = 0; k < 120; ++k) {
            const Point3D a = scene.End(corners, allFaces);
            const Point3D b =
                k % 10 == 0 ? Add(a, Point3D(scene.Uniform(-3, 3), 0, 0, 0)) : scene.End(corners, allFaces);
            ends.emplace_back(a, b);
        }
        ends.emplace_back(Point3D(0, 0, 0, 1), Point3D(0, 0, 0, 1));      // a point
        ends.emplace_back(Point3D(-inf, 0, 0, 1), Point3D(1, 0.2f, 0, 1));  // from infinitely far behind
        ends.emplace_back(Point3D(0, -inf, 0, 1), Point3D(0, inf, 0, 1));   // across the whole screen
        ends.emplace_back(Point3D(0, nan, 0, 1), Point3D(0, 1, 1, 1));

        const std::string where = "seed " + std::to_string(seed);
        // The solids' own faces as faces too: many edges, facing set.
        for (const FacePtr& face : allFaces) {
            FaceBatch batch;
            batch.Prepare(*face);
            ExpectOneSegmentStretches(
                batch, [&face](CLine& s) { return OccludeBehindFace(*face, s, s.Ends()); }, ends, where + " face");
        }
        for (const PolyhedronPtr& solid : solids) {
            solid->SettleForOcclusion();
            SolidBatch batch;
            batch.Prepare(*solid);
            ExpectOneSegmentStretches(
                batch, [&solid](CLine& s) { return OccludeBehindSolid(*solid, s, s.Ends()); }, ends, where + " solid");
        }
    }
    EXPECT_GT(compared, 30 * 124 * 6);
    EXPECT_GT(hidden, compared / 20);  // the occluders do hide things
}

// The scene's pass finds the occluders near each shape with a screen grid;
// the straightforward pass tries every pair. Both must leave the very same
// hidden stretches on every segment, face edge, solid edge and axis.
class HiddenLinePass : public HiddenLinesTest {
protected:
    // Every pair, in the pass's order, as the scene makes them without the grid.
    static void EveryPair(Container& c) {
        auto against = [&c](Shape& a, const Shape* self) {
            for (const auto& f : c.faces)
                if (f.get() != self) a.ApplyOccluder(f.get());
            for (const auto& p : c.polyhedra)
                if (p.get() != self) a.ApplyOccluder(p.get());
        };
        for (const auto& l : c.lines) against(*l, nullptr);
        for (const auto& f : c.faces) against(*f, f.get());
        for (const auto& p : c.polyhedra) against(*p, p.get());
        for (const auto& o : c.otherShapes) against(*o, nullptr);
    }
    // The hidden stretches of every segment the frame draws, in draw order.
    std::vector<std::vector<HiddenInterval>> Stretches(Container& c) const {
        std::vector<std::vector<HiddenInterval>> all;
        auto add = [&all](const CLine& l) { all.emplace_back(l.hiddenParts.begin(), l.hiddenParts.end()); };
        for (const auto& l : c.lines) add(*l);
        for (const auto& f : c.faces)
            for (const auto& e : f->edges) add(*e);
        for (const auto& p : c.polyhedra)
            for (const auto& e : p->edges) add(*e);
        for (const auto& l : axes->axisLines) add(*l);
        return all;
    }
    // The pass on one thread and shared out among four (whatever the
    // figure's size) against every pair in turn, to the last bit.
    void ExpectSamePasses(Container& c, const std::string& scene) const {
        c.UpdatePlanes();
        c.ResetHiddenParts();
        EveryPair(c);
        const auto slow = Stretches(c);
        for (const int threads : {1, 4}) {
            c.hiddenLinePass.threads = threads;
            c.hiddenLinePass.sharedFromPairs = 0;
            c.ResetHiddenParts();
            c.ComputeHiddenLines();
            const auto fast = Stretches(c);
            const std::string where = scene + ", " + std::to_string(threads) + " threads";
            ASSERT_EQ(fast.size(), slow.size()) << where;
            for (std::size_t i = 0; i < fast.size(); ++i) {
                ASSERT_EQ(fast[i].size(), slow[i].size()) << where << " segment " << i;
                for (std::size_t k = 0; k < fast[i].size(); ++k) {
                    EXPECT_EQ(std::signbit(fast[i][k].lo), std::signbit(slow[i][k].lo)) << where << " segment " << i;
                    EXPECT_EQ(fast[i][k].lo, slow[i][k].lo) << where << " segment " << i;
                    EXPECT_EQ(fast[i][k].hi, slow[i][k].hi) << where << " segment " << i;
                }
            }
        }
    }
    int HiddenCount(Container& c) const {
        int n = 0;
        for (const auto& s : Stretches(c)) n += s.empty() ? 0 : 1;
        return n;
    }
    // Moves every free corner of the shape by d.
    static void Shift(const std::list<PointPtr>& corners, const Point3D& d) {
        for (const auto& p : corners) {
            auto* free = static_cast<PointNormal*>(p.get());
            *free->coords = Add(*free->coords, d);
        }
    }
    void SetUp() override {
        HiddenLinesTest::SetUp();
        axes.reset(new CCoordinate());
        Point3D ends[CCoordinate::kAxisLines] = {{9, 0, 0, 1},  {0, 9, 0, 1},  {0, 0, 9, 1},
                                                 {-9, 0, 0, 1}, {0, -9, 0, 1}, {0, 0, -9, 1}};
        axes->SetGeometry(ends, CCoordinate::kAxisLines);
    }
    boost::shared_ptr<CCoordinate> axes;
};

// Clusters of faces, solids and segments spread over a wide screen, with
// long segments across them, faces crossing faces and solids crossing
// solids, touching boxes from the quarter grid, a hidden face, hidden
// edges of a shown face and solid, a face on collinear corners and one on a
// single line of sight.
TEST_F(HiddenLinePass, GridPassGivesTheEveryPairStretchesOnRandomScenes) {
    int hidden = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomScene scene(seed);
        Container c;
        c.AddOther(axes);
        std::vector<PointPtr> corners;
        std::vector<FacePtr> allFaces;
        const int clusters = 1 + static_cast<int>(seed % 4) * 3;
        for (int k = 0; k < clusters; ++k) {
            const Point3D d = k == 0 ? Point3D(0, 0, 0, 0)
                                     : Point3D(scene.Uniform(-1, 1), scene.Uniform(-12, 12), scene.Uniform(-12, 12), 0);
            for (int i = 0; i < 2; ++i) {
                const FacePtr f = scene.RandomFace();
                Shift(f->vertices, d);
                c.AddFace(f);
                corners.insert(corners.end(), f->vertices.begin(), f->vertices.end());
                allFaces.push_back(f);
            }
            for (int i = 0; i < 2; ++i) {
                const PolyhedronPtr p = scene.RandomSolid();
                Shift(p->vertices, d);
                c.AddPolyhedron(p);
                corners.insert(corners.end(), p->vertices.begin(), p->vertices.end());
                allFaces.insert(allFaces.end(), p->faces.begin(), p->faces.end());
            }
        }
        for (auto& f : allFaces) f->UpdatePlane();  // the corners moved: ends inside faces need the new centroids
        // The larger scenes have segments enough for the grid's depth sets.
        const int segments = seed % 4 == 3 ? static_cast<int>(ScreenGrid::kDepthFromBoxes) + 40 : 40 * clusters;
        for (int k = 0; k < segments; ++k) {
            const Point3D a = scene.End(corners, allFaces);
            const Point3D b = k % 10 == 0 ? Add(a, Point3D(scene.Uniform(-3, 3), 0, 0, 0)) : scene.End(corners, allFaces);
            c.AddLine(Segment({a.x, a.y, a.z}, {b.x, b.y, b.z}));
        }
        // Ends infinitely far in front and behind, not a number, and in one
        // scene far in front and behind (their depths then fill the grid's
        // depth cells, so the other scenes go without them).
        const float inf = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        std::vector<float> depths = {-inf, inf, nan};
        if (seed == 11) depths.insert(depths.end(), {-1e30f, 1e30f});
        for (const float depth : depths) {
            const Point3D a = scene.End(corners, allFaces);
            c.AddLine(Segment({depth, a.y, a.z}, {a.x, a.y + 1, a.z}));
            c.AddLine(Segment({a.x, a.y, a.z}, {depth, a.y - 1, a.z + 1}));
        }
        c.faces.front()->visible = 0;
        c.faces.back()->edges.front()->visible = 0;  // a hidden edge of a shown face
        c.polyhedra.back()->edges.front()->visible = 0;
        const PointPtr p = FreeAtView(0, 0, 0), q = FreeAtView(0, 1, 1), r = FreeAtView(0, 2, 2);
        FacePtr flat(new Face());
        for (const auto& v : {p, q, r}) flat->AddVertex(v);
        flat->BuildEdges();
        c.AddFace(flat);
        FacePtr edgeOn(new Face());
        for (V v : {V{-1, 0.5f, 0.5f}, V{1, 0.5f, 0.5f}, V{0, 0.5f, 0.5f}}) edgeOn->AddVertex(FreeAtView(v.x, v.y, v.z));
        edgeOn->BuildEdges();
        c.AddFace(edgeOn);
        ExpectSamePasses(c, "seed " + std::to_string(seed));
        hidden += HiddenCount(c);
    }
    EXPECT_GT(hidden, 500);  // the scenes do hide things
}

// All occluders in one column or one row of the screen, or all in one place.
TEST_F(HiddenLinePass, GridPassGivesTheEveryPairStretchesWhenOccludersShareAScreenLine) {
    const std::vector<std::pair<std::string, V>> rows = {
        {"one column", V{0, 0, 1}}, {"one row", V{0, 1, 0}}, {"one place", V{0, 0, 0}}, {"depth only", V{1, 0, 0}}};
    for (const auto& [name, step] : rows) {
        Container c;
        c.AddOther(axes);
        for (int i = 0; i < 12; ++i) {  // more than the grid hands over whole
            const float k = static_cast<float>(i);
            c.AddPolyhedron([&] {
                PolyhedronPtr s(new Polyhedron());
                for (V v : {V{0, 0, 0}, V{1, 0, 0}, V{1, 1, 0}, V{0, 1, 0}, V{0, 0, 1}, V{1, 0, 1}, V{1, 1, 1}, V{0, 1, 1}})
                    s->AddVertex(FreeAtView(v.x + k * step.x, v.y + k * step.y, v.z + k * step.z));
                s->BuildHull();
                return s;
            }());
            c.AddLine(Segment({-2, k * step.y - 1, k * step.z + 0.5f}, {3, k * step.y + 2, k * step.z + 0.5f}));
            c.AddLine(Segment({-2, 0.5f, -1}, {-2, 0.5f, 9}));
        }
        // Short segments at every depth through the row, enough for the
        // grid's depth sets.
        for (std::size_t i = 0; i < ScreenGrid::kDepthFromBoxes; ++i) {
            const float k = static_cast<float>(i % 48) / 4.0f - 0.5f;
            c.AddLine(Segment({k * step.x + k * 0.1f, k * step.y + 0.25f, k * step.z + 0.3f},
                              {k * step.x - 0.5f, k * step.y + 0.75f, k * step.z + 0.6f}));
        }
        ExpectSamePasses(c, name);
        EXPECT_GT(HiddenCount(c), 0) << name;
    }
}

}  // namespace
