// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements of the selection on the unit cube ABCD-A1B1C1D1 and the
// regular tetrahedron of edge 1, against their textbook answers.
#include <cmath>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "measure/SelectionMeasures.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {
// Places points of a known cube or tetrahedron, turns short name strings into a selection, and
// compares the measurements with known answers. Build has to run before Select, because Select
// looks points up in the map that Build fills. Select only adds to the scene's selection, so a
// test that measures twice clears it in between. The table checks one kind of measurement per row,
// while the edge tests cover undefined results and near misses.
const std::string kRoot = "\xE2\x88\x9A";
const std::string kCos = "cos \xCE\xB8 = ";

// A selection written as names: "p:A" a point, "s:AC" a segment, "f:ABCD" a
// face, "solid" the solid of the figure.
struct MeasureCase {
    const char* name;
    const char* figure;  // "cube" or "tetra"
    std::vector<std::string> selection;
    MeasureKind kind;
    double value;
    std::string exact;
};

const double kPi = 3.14159265358979323846;

const MeasureCase kCases[] = {
    {"FaceDiagonal", "cube", {"s:AC"}, kMeasureLength, std::sqrt(2.0), kRoot + "2"},
    {"SpaceDiagonal", "cube", {"s:AC1"}, kMeasureLength, std::sqrt(3.0), kRoot + "3"},
    {"TwoPoints", "cube", {"p:B", "p:D1"}, kMeasureDistance, std::sqrt(3.0), kRoot + "3"},
    {"PointToLine", "cube", {"p:C1", "s:AB"}, kMeasurePointLine, std::sqrt(2.0), kRoot + "2"},
    {"PointToPlane", "cube", {"p:A", "f:A1BD"}, kMeasurePointPlane, std::sqrt(3.0) / 3.0, kRoot + "3/3"},
    {"SkewDiagonals", "cube", {"s:AC", "s:BC1"}, kMeasureLineLine, std::sqrt(3.0) / 3.0, kRoot + "3/3"},
    {"SkewDiagonalsAngle", "cube", {"s:AC", "s:BC1"}, kMeasureAngleLines, 60.0, "60\xC2\xB0"},
    {"SkewEdgesAngle", "cube", {"s:AB", "s:CC1"}, kMeasureAngleLines, 90.0, "90\xC2\xB0"},
    {"DiagonalToFace", "cube", {"s:AC1", "f:ABCD"}, kMeasureAngleLineFace, std::atan(std::sqrt(2.0) / 2.0) * 180 / kPi,
     kCos + kRoot + "6/3"},
    {"DihedralOnDiagonal", "cube", {"f:ABD", "f:A1BD"}, kMeasureDihedral, std::acos(std::sqrt(3.0) / 3.0) * 180 / kPi,
     kCos + kRoot + "3/3"},
    {"ParallelPlanes", "cube", {"f:ABCD", "f:A1B1C1D1"}, kMeasureDihedral, 0.0, "0\xC2\xB0"},
    {"ParallelPlanesApart", "cube", {"f:ABCD", "f:A1B1C1D1"}, kMeasurePlanePlane, 1.0, "1"},
    {"ParallelTiltedPlanesApart", "cube", {"f:A1BD", "f:CB1D1"}, kMeasurePlanePlane, std::sqrt(3.0) / 3.0, kRoot + "3/3"},
    {"LineParallelToAPlane", "cube", {"s:B1D1", "f:A1BD"}, kMeasureLinePlane, std::sqrt(3.0) / 3.0, kRoot + "3/3"},
    {"EdgeParallelToTheBase", "cube", {"s:A1B1", "f:ABCD"}, kMeasureLinePlane, 1.0, "1"},
    {"FaceArea", "cube", {"f:A1BD"}, kMeasureArea, std::sqrt(3.0) / 2.0, kRoot + "3/2"},
    {"CubeSurface", "cube", {"solid"}, kMeasureSurface, 6.0, "6"},
    {"CubeVolume", "cube", {"solid"}, kMeasureVolume, 1.0, "1"},
    {"TetraEdge", "tetra", {"s:AD"}, kMeasureLength, 1.0, "1"},
    {"TetraDihedral", "tetra", {"f:ABC", "f:ABD"}, kMeasureDihedral, std::acos(1.0 / 3.0) * 180 / kPi, kCos + "1/3"},
    {"TetraFace", "tetra", {"f:BCD"}, kMeasureArea, std::sqrt(3.0) / 4.0, kRoot + "3/4"},
    {"TetraVolume", "tetra", {"solid"}, kMeasureVolume, std::sqrt(2.0) / 12.0, kRoot + "2/12"},
    {"TetraSurface", "tetra", {"solid"}, kMeasureSurface, std::sqrt(3.0), kRoot + "3"},
    {"TetraHeight", "tetra", {"p:D", "f:ABC"}, kMeasurePointPlane, std::sqrt(6.0) / 3.0, kRoot + "6/3"},
};

class SelectionMeasuresTest : public WorldTest, public ::testing::WithParamInterface<MeasureCase> {
protected:
    // Holds the latest point under each name; a test may replace an entry to make later selections
    // use a moved point.
    std::map<std::string, boost::shared_ptr<Point>> named;
    boost::shared_ptr<Polyhedron> solid;

    void Build(const std::string& figure) {
        if (figure == "cube") {
            const char* names[] = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
            const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // The remainder picks the corner of the square and i < 4 the level: i = 6 is C1,
            // corner 2 at height 1, so (1, 1, 1).
            for (int i = 0; i < 8; ++i) named[names[i]] = AddPoint(xy[i % 4][0], xy[i % 4][1], i < 4 ? 0.0f : 1.0f, names[i]);
        } else {
            const float h = static_cast<float>(std::sqrt(3.0) / 2.0);
            named["A"] = AddPoint(0, 0, 0, "A");
            named["B"] = AddPoint(1, 0, 0, "B");
            named["C"] = AddPoint(0.5f, h, 0, "C");
            // D stands above the centre of the base, a third of the way up the triangle's height
            // from AB; with height root 6 over 3 all six edges are 1.
            named["D"] = AddPoint(0.5f, h / 3.0f, static_cast<float>(std::sqrt(6.0) / 3.0), "D");
        }
        world->scene.CreatePolyhedron();  // over every point, all still selected
        solid = world->scene.polyhedra.back();
        // Creating the solid needed the points selected; from here the selection must hold only
        // what Select adds.
        world->scene.ClearSelected();
    }

    // Splits "AC1" into point names: a capital letter and the digits after it.
    std::vector<boost::shared_ptr<Point>> Points(const std::string& names) {
        std::vector<boost::shared_ptr<Point>> out;
        // The step is at the end of the body, where i jumps to j. For "AC1", i = 0 yields "A",
        // then i = 1 runs j to 3 and yields "C1".
        for (std::size_t i = 0; i < names.size();) {
            std::size_t j = i + 1;
            while (j < names.size() && std::isdigit(static_cast<unsigned char>(names[j]))) ++j;
            // An unknown name throws here, whereas operator[] would quietly insert an empty
            // pointer.
            out.push_back(named.at(names.substr(i, j - i)));
            i = j;
        }
        return out;
    }

    void Select(const std::string& item) {
        Container& c = world->scene;
        // "solid" has no colon, so find gives npos and adding 1 wraps to 0; the whole word is kept
        // and not used.
        const std::string names = item.substr(item.find(':') + 1);
        if (item == "solid") {
            c.selectedPolyhedra.push_back(solid);
        } else if (item[0] == 'p') {
            c.selectedPoints.push_back(Points(names).front());
        } else if (item[0] == 's') {
            // The segment goes into the selection alone, not into the scene's lines, so a row can
            // measure a diagonal the figure does not contain.
            boost::shared_ptr<CLine> line(new CLine());
            const auto ends = Points(names);
            line->SetEndpoints(ends[0], ends[1]);
            c.selectedLines.push_back(line);
        } else {
            boost::shared_ptr<Face> face(new Face());
            // Vertices are added in the order written, so a name such as ABCD must go round the
            // face; the edges are built once all are in.
            for (const auto& p : Points(names)) face->AddVertex(p);
            face->BuildEdges();
            c.selectedFaces.push_back(face);
        }
    }
};

TEST_P(SelectionMeasuresTest, GivesTheTextbookAnswer) {
    const MeasureCase& m = GetParam();
    Build(m.figure);
    for (const auto& item : m.selection) Select(item);
    bool found = false;
    for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
        // One selection can give several kinds, as two skew lines give both a distance and an
        // angle; only the row's kind is compared.
        if (r.kind != m.kind) continue;
        found = true;
        EXPECT_NEAR(r.value, m.value, 1e-5);
        EXPECT_EQ(r.exact, m.exact);
    }
    // Without this, a row whose kind never appears would pass with nothing compared.
    EXPECT_TRUE(found);
}

INSTANTIATE_TEST_SUITE_P(Figures, SelectionMeasuresTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// These tests run without a parameter, so they can use Build and Select but must not call
// GetParam.
class SelectionMeasuresEdgeTest : public SelectionMeasuresTest {};

// Lines that meet have no distance to show; a segment of no length gives
// no point-to-line distance; the faces of the solid measure like faces.
TEST_F(SelectionMeasuresEdgeTest, LeavesOutWhatIsUndefined) {
    Build("cube");
    Select("s:AB");
    Select("s:BC");
    for (const Measurement& r : SelectionMeasures::Of(world->scene)) EXPECT_NE(r.kind, kMeasureLineLine);
    world->scene.ClearSelected();
    Select("p:C");
    Select("s:AA");
    for (const Measurement& r : SelectionMeasures::Of(world->scene)) EXPECT_NE(r.kind, kMeasurePointLine);
    // A line that meets the plane or lies in it, and planes that meet, have
    // no distance of parallels.
    const std::vector<std::vector<std::string>> meeting = {
        {"s:AC1", "f:ABCD"}, {"s:AB", "f:ABCD"}, {"s:BD1", "f:A1B1C1D1"}, {"f:ABD", "f:A1BD"}, {"f:ABCD", "f:ABCD"}};
    for (const auto& selection : meeting) {
        world->scene.ClearSelected();
        for (const std::string& s : selection) Select(s);
        for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
            EXPECT_NE(r.kind, kMeasureLinePlane) << selection[0] << " " << selection[1];
            EXPECT_NE(r.kind, kMeasurePlanePlane) << selection[0] << " " << selection[1];
        }
    }
    world->scene.ClearSelected();
    auto it = solid->faces.begin();
    world->scene.selectedFaces.push_back(*it++);
    world->scene.selectedFaces.push_back(*it);
    const std::vector<Measurement> r = SelectionMeasures::Of(world->scene);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().kind, kMeasureDihedral);
    EXPECT_TRUE(r.front().exact == "90\xC2\xB0" || r.front().exact == "0\xC2\xB0");
    EXPECT_EQ(r.back().kind, kMeasureArea);
    EXPECT_EQ(r.back().exact, "1");
}

// A point moved off its place by a thousandth gives the decimal only.
TEST_F(SelectionMeasuresEdgeTest, NearMissHasNoExactForm) {
    Build("cube");
    named["C1"] = AddPoint(1.001f, 1, 1, "C1");
    world->scene.ClearSelected();
    Select("s:AC1");
    const std::vector<Measurement> r = SelectionMeasures::Of(world->scene);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].value, std::sqrt(1.001 * 1.001 + 2), 1e-5);
    EXPECT_EQ(r[0].exact, "");
}

// Two segments on parallel lines, in a cube of edge 2 placed off the
// origin: the distance of the lines, in every kind of view. Float rounding
// of the turned positions must not make the lines skew.
struct ParallelCase {
    const char* first;
    const char* second;
    double value;
    std::string exact;
};

const ParallelCase kParallel[] = {
    {"AB", "A1B1", 2.0, "2"},
    {"AB", "C1D1", 2.0 * std::sqrt(2.0), "2" + kRoot + "2"},
    {"AA1", "CC1", 2.0 * std::sqrt(2.0), "2" + kRoot + "2"},
    {"AC", "A1C1", 2.0, "2"},
    {"BD", "B1D1", 2.0, "2"},
    {"AD1", "BC1", 2.0, "2"},
};

// Azimuth and elevation in tenths of a degree; negative for the oblique view.
struct ViewCase {
    const char* name;
    int a, b;
};
const ViewCase kViews[] = {
    {"starting", 195, 183}, {"front", 0, 0}, {"top", 0, 900}, {"side", 2700, 0}, {"turned", 373, 617}, {"oblique", -1, -1},
};

// Figures measured under each kind of view.
class InViewsTest : public SelectionMeasuresTest {
protected:
    // A new figure under the view.
    void StartIn(const ViewCase& view) {
        world->NewFigure();
        named.clear();
        if (view.a < 0) {
            world->SetOblique();
        } else {
            world->SetView(view.a, view.b);
        }
    }

    void BuildCube(float edge, float x0) {
        const char* names[] = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
        const float xy[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 8; ++i)
            named[names[i]] = AddPoint(x0 + edge * xy[i % 4][0], edge * xy[i % 4][1], i < 4 ? 0.0f : edge, names[i]);
        world->scene.ClearSelected();
    }
};

using ParallelLinesTest = InViewsTest;

TEST_F(ParallelLinesTest, GivesTheDistanceOfTheLinesInEveryView) {
    for (const ViewCase& view : kViews) {
        for (const ParallelCase& c : kParallel) {
            SCOPED_TRACE(std::string(view.name) + " " + c.first + ", " + c.second);
            StartIn(view);
            BuildCube(2.0f, 0.5f);
            Select(std::string("s:") + c.first);
            Select(std::string("s:") + c.second);
            int found = 0;
            for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
                EXPECT_NE(r.kind, kMeasureLineLine);
                if (r.kind == kMeasureAngleLines) {
                    EXPECT_EQ(r.exact, "0\xC2\xB0");
                }
                if (r.kind != kMeasureParallelLines) continue;
                ++found;
                EXPECT_NEAR(r.value, c.value, 1e-5);
                EXPECT_EQ(r.exact, c.exact);
            }
            EXPECT_EQ(found, 1);
        }
    }
}

// Segments on one line have no distance; a figure built in one view and
// measured in another keeps its parallel distance.
TEST_F(ParallelLinesTest, CollinearSegmentsAndATurnedFigure) {
    BuildCube(2.0f, 0.5f);
    named["E"] = AddPoint(3.5f, 0, 0, "E");
    named["F"] = AddPoint(5.5f, 0, 0, "F");
    world->scene.ClearSelected();
    Select("s:AB");
    Select("s:EF");
    for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
        EXPECT_NE(r.kind, kMeasureLineLine);
        EXPECT_NE(r.kind, kMeasureParallelLines);
    }
    world->scene.ClearSelected();
    world->SetView(373, 617);
    world->SetView(1234, 3279);
    Select("s:AB");
    Select("s:C1D1");
    bool found = false;
    for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
        if (r.kind != kMeasureParallelLines) continue;
        found = true;
        EXPECT_NEAR(r.value, 2.0 * std::sqrt(2.0), 1e-5);
        EXPECT_EQ(r.exact, "2" + kRoot + "2");
    }
    EXPECT_TRUE(found);
}

// Dihedral angles on a common edge, up to 180°, decided by the half-planes
// through each face's far corner (A-BD-C1 is obtuse though the planes meet
// at 54.7°), whether the faces share their corner points or carry separate
// points at the same places.
struct DihedralCase {
    const char* first;
    const char* second;
    double degrees;
    std::string exact;
};

const std::string kMinus = "\xE2\x88\x92";
const std::string kDegree = "\xC2\xB0";
const DihedralCase kDihedrals[] = {
    {"ABD", "C1BD", 180.0 - std::acos(std::sqrt(3.0) / 3.0) * 180 / kPi, kCos + kMinus + kRoot + "3/3"},
    {"A1BD", "C1BD", std::acos(1.0 / 3.0) * 180 / kPi, kCos + "1/3"},
    {"ABCD", "ABB1A1", 90.0, "90" + kDegree},
    {"ABCD", "ABEF", 120.0, "120" + kDegree},
    {"ABCD", "ABGH", 135.0, "135" + kDegree},
    {"ABCD", "ABC1D1", 45.0, "45" + kDegree},
    {"ABCD", "A1B1C1D1", 0.0, "0" + kDegree},  // no common edge: the planes
};

class DihedralTest : public InViewsTest {
protected:
    // The unit cube with E, F and G, H: ABEF leans out at 120° from ABCD,
    // ABGH at 135°.
    void BuildFigure() {
        Build("cube");
        const float h = static_cast<float>(std::sqrt(3.0) / 2.0);
        named["E"] = AddPoint(1, -0.5f, h, "E");
        named["F"] = AddPoint(0, -0.5f, h, "F");
        named["G"] = AddPoint(1, -1, 1, "G");
        named["H"] = AddPoint(0, -1, 1, "H");
        world->scene.ClearSelected();
    }

    // The face on separate points at the places of the named ones.
    void SelectOnCopies(const std::string& names) {
        boost::shared_ptr<Face> face(new Face());
        for (const auto& p : Points(names)) {
            Point3D model = p->Position();
            ToModel(model);
            face->AddVertex(AddPoint(model.x, model.y, model.z));
        }
        face->BuildEdges();
        world->scene.ClearSelected();
        world->scene.selectedFaces = selected;
        world->scene.selectedFaces.push_back(face);
    }

    static void ToModel(Point3D& p) {
        if (IsObliqueMatrix()) {
            ToMetric(p);
        } else {
            Unrotate(p);
        }
    }

    std::list<boost::shared_ptr<Face>> selected;
};

TEST_F(DihedralTest, DecidesByTheHalfPlanesOnSharedAndSeparatePoints) {
    for (const ViewCase& view : {kViews[0], kViews[4], kViews[5]}) {
        for (const DihedralCase& c : kDihedrals) {
            for (const bool separate : {false, true}) {
                SCOPED_TRACE(std::string(view.name) + " " + c.first + ", " + c.second + (separate ? " separate" : ""));
                StartIn(view);
                BuildFigure();
                Select(std::string("f:") + c.first);
                if (separate) {
                    selected = world->scene.selectedFaces;
                    SelectOnCopies(c.second);
                } else {
                    Select(std::string("f:") + c.second);
                }
                int found = 0;
                for (const Measurement& r : SelectionMeasures::Of(world->scene)) {
                    if (r.kind != kMeasureDihedral) continue;
                    ++found;
                    EXPECT_NEAR(r.value, c.degrees, 1e-4);
                    EXPECT_EQ(r.exact, c.exact);
                }
                EXPECT_EQ(found, 1);
            }
        }
    }
}

// A short segment far from the origin is known only to the rounding of its
// large coordinates: it reads its exact form where its coordinates pin the
// value down, and none where they do not, never a neighbouring form.
struct FarCase {
    float x;        // where the segment starts, on the x axis
    double length;  // along y
    std::string exact;
    bool required;  // the form must be shown, not only no wrong one
};

const FarCase kFar[] = {
    {0, 0.3163, "", true},      {100, 0.3163, "", true},   {1000, 0.3163, "", true},
    {10000, 0.3163, "", true},  {0, 1.0 / 3.0, "1/3", true}, {100, 1.0 / 3.0, "1/3", false},
    {1000, 1.0 / 3.0, "1/3", false}, {10000, 1.0 / 3.0, "1/3", false},
    {200000, 299.9993, "", true}, {0, std::sqrt(2.0), kRoot + "2", true}, {20, 2.0, "2", true},
};

class FarFromOriginTest : public InViewsTest {};

TEST_F(FarFromOriginTest, ShortSegmentsGetTheirFormOrNone) {
    for (const ViewCase& view : {kViews[0], kViews[4], kViews[5]}) {
        for (const FarCase& c : kFar) {
            SCOPED_TRACE(std::string(view.name) + " at " + std::to_string(c.x) + ", " + std::to_string(c.length));
            StartIn(view);
            named["A"] = AddPoint(c.x, 0, 0, "A");
            named["B"] = AddPoint(c.x, static_cast<float>(c.length), 0, "B");
            world->scene.ClearSelected();
            Select("s:AB");
            const std::vector<Measurement> r = SelectionMeasures::Of(world->scene);
            ASSERT_EQ(r.size(), 1u);
            EXPECT_NEAR(r[0].value, c.length, 1e-6 * c.x + 1e-6);
            if (c.required) {
                EXPECT_EQ(r[0].exact, c.exact);
            } else {
                EXPECT_TRUE(r[0].exact.empty() || r[0].exact == c.exact) << r[0].exact;
            }
        }
    }
}

// The same for the other measurements: an angle of 59.5° between short
// segments far out is no 60°, a small face far out has no area form; near
// the origin both keep theirs.
TEST_F(FarFromOriginTest, AnglesAndAreasFarOutHaveNoLooseForm) {
    const double a = 59.5 * kPi / 180;
    for (const float x : {0.0f, 10000.0f}) {
        SCOPED_TRACE(x);
        world->NewFigure();
        named.clear();
        named["A"] = AddPoint(x, 0, 0, "A");
        named["B"] = AddPoint(x + 0.5f, 0, 0, "B");
        named["C"] = AddPoint(x + static_cast<float>(0.5 * std::cos(a)), static_cast<float>(0.5 * std::sin(a)), 0, "C");
        named["D"] = AddPoint(x, 0.5f, 0, "D");
        world->scene.ClearSelected();
        Select("s:AB");
        Select("s:AC");
        Select("f:ABD");
        std::map<MeasureKind, std::string> exact;
        for (const Measurement& r : SelectionMeasures::Of(world->scene)) exact[r.kind] = r.exact;
        EXPECT_EQ(exact[kMeasureAngleLines], x == 0 ? "59.5\xC2\xB0" : "");
        EXPECT_EQ(exact[kMeasureArea], x == 0 ? "1/8" : "");
    }
}
}  // namespace
