// SPDX-License-Identifier: GPL-3.0-or-later
// Circles and spheres through points, transformations and the regular
// polyhedra, through the construction language: textbook answers, the
// degenerate cases that leave a shape undefined (drawn nowhere, saved and
// read back), images that follow their sources, and refused lines.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/Container.h"
#include "geometry/Projection.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/ImagePoint.h"
#include "shapes/Label.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundThrough.h"
#include "measure/SelectionMeasures.h"
#include "measure/ShapeMeasures.h"
#include "support/Fixtures.h"
#include "support/ScriptChecks.h"
#include "world/World.h"

namespace {

class RoundAndImageTest : public StatementWorldTest {
protected:
    boost::shared_ptr<Point> Named(const std::string& name) {
        for (const auto& p : world->scene.points)
            if (p->label && p->label->text == name) return p;
        return nullptr;
    }
    static Point3D Model(Point& p) {
        Point3D at = p.Position();
        Unrotate(at);
        return at;
    }
};

struct Textbook {
    const char* name;
    const char* script;
    std::vector<std::string> answers;
};

const Textbook kTextbook[] = {
    {"circumscribed sphere of a cuboid's corner",
     "cuboid ABCD-A1B1C1D1 1 2 2\n"
     "S = sphere(A, B, D, A1)\n"
     "O = centre(S)\n"
     "measure radius(S)\n"
     "measure volume(S)\n"
     "measure OC1\n",
     {"3/2", "9π/2", "3/2"}},
    {"circle through the unit points",
     "A = (1, 0, 0)\nB = (0, 1, 0)\nC = (0, 0, 1)\n"
     "c = circle(A, B, C)\n"
     "M = 圆心(c)\n"
     "measure radius(c)\n"
     "measure distance(M, ABC)\n",
     {"√6/3", "0"}},
    {"insphere and circumsphere of the regular tetrahedron, in Chinese",
     "正四面体 ABCD 棱长 2\n"
     "度量 体积(ABCD)\n"
     "S = 内切球(ABCD)\n"
     "T = 外接球(ABCD)\n"
     "度量 半径(S)\n"
     "度量 半径(T)\n",
     {"2√2/3", "√6/6", "√6/2"}},
    {"the regular polyhedra",
     "octahedron ABCDEF edge 1\n"
     "measure volume(ABCDEF)\n"
     "measure AE\n"
     "measure EF\n"
     "icosahedron edge 2\n"
     "measure GH\n",
     {"√2/3", "1", "√2", "2"}},
    {"reflection in a plane",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "plane α = A1BD\n"
     "A2 = reflect(A, α)\n"
     "measure AA2\n"
     "measure distance(A2, A1BD)\n"
     "measure C1A2\n",
     {"4√3/3", "2√3/3", "2√3/3"}},
    {"reflections in a point and a line, translation, rotation, dilation",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "E = reflect(A, C)\n"
     "F = reflect(A, CC1)\n"
     "G = translate(A, B, C1)\n"
     "H = rotate(B, AA1, 90)\n"
     "I = scale(C1, A, 1/2)\n"
     "measure AE\nmeasure AF\nmeasure GC1\nmeasure HD\nmeasure AI\n",
     {"4√2", "4√2", "2", "0", "√3"}},
    {"images of a segment, a face and a solid",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "segment AC1\n"
     "A2C2 = reflect(AC1, ABCD)\n"
     "measure A2C2\n"
     "E2F2G2H2 = translate(A1B1C1D1, A, A1)\n"
     "measure area(E2F2G2H2)\n"
     "A3B3C3D3E3F3G3H3 = scale(ABCD-A1B1C1D1, A, 3/2)\n"
     "measure volume(A3B3C3D3-E3F3G3H3)\n"
     "measure AG3\n",
     {"2√3", "4", "27", "3√3"}},
    {"a prism by extruding a face, a pyramid on a face",
     "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nP = (0, 0, 3)\n"
     "face ABC\n"
     "A1B1C1 = extrude(ABC, A, P)\n"
     "measure volume(ABC-A1B1C1)\n"
     "solid PABC\n"
     "measure volume(PABC)\n",
     {"6", "2"}},
};

TEST_F(RoundAndImageTest, TextbookFiguresGiveTheirExactAnswers) {
    for (const Textbook& t : kTextbook) {
        SCOPED_TRACE(t.name);
        world->NewFigure();
        std::string key;
        ScriptResult error;
        ASSERT_EQ(session.RunScript(*world, t.script, key, error, false), 1)
            << error.line << ":" << error.column << " " << error.message;
        EXPECT_EQ(ExactAnswers(key), t.answers) << key;
    }
}

// Coplanar points give no sphere and collinear ones no circle; an image in
// a plane through collinear points has no place. Each is undefined: drawn
// nowhere, measured as undefined, saved and read back as it was, and
// defined again once its points move apart.
TEST_F(RoundAndImageTest, DegenerateShapesAreUndefinedDrawnNowhereAndKept) {
    const char* script =
        "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nD = (2, 2, 0)\nE = (1, 0, 0)\n"
        "S = sphere(A, B, C, D)\n"
        "c = circle(A, B, E)\n"
        "T = insphere(ABCD)\n"
        "F = reflect(C, ABE)\n";
    std::string key;
    ScriptResult error;
    ASSERT_EQ(session.RunScript(*world, script, key, error, false), 1) << error.message;
    for (const char* line : {"measure radius(S)", "measure radius(c)", "measure volume(T)"})
        EXPECT_EQ(Run(line).code, kScriptUndefined) << line;
    EXPECT_TRUE(Named("F")->IsUndefined());
    std::size_t rounds = 0;
    for (const auto& other : world->scene.otherShapes) {
        if (auto* round = dynamic_cast<RoundThrough*>(other.get())) {
            ++rounds;
            EXPECT_TRUE(round->IsUndefined());
        }
    }
    EXPECT_EQ(rounds, 3u);
    const auto lines = [](const std::vector<PixraCall>& calls) {
        std::size_t n = 0;
        for (const PixraCall& call : calls) n += call.kind == PixraCall::kLine;
        return n;
    };
    const std::size_t drawn = lines(Frame());

    const std::string bytes = Bytes();
    State state;
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    EXPECT_EQ(Bytes(), bytes);
    for (const auto& other : world->scene.otherShapes) {
        if (auto* round = dynamic_cast<RoundThrough*>(other.get())) {
            EXPECT_TRUE(round->IsUndefined());
        }
    }
    EXPECT_TRUE(Named("F")->IsUndefined());
    EXPECT_EQ(lines(Frame()), drawn);
    // Without the round shapes the frame draws the same lines.
    world->scene.ClearSelected();
    for (const auto& other : world->scene.otherShapes)
        if (dynamic_cast<RoundThrough*>(other.get())) world->scene.selectedOthers.push_back(other);
    world->scene.DeleteWithDependants();
    EXPECT_EQ(lines(Frame()), drawn);

    // Points in general position: the sphere and insphere are drawn.
    world->NewFigure();
    ASSERT_EQ(session.RunScript(*world,
                                "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nD = (0, 0, 2)\n"
                                "S = sphere(A, B, C, D)\nT = insphere(ABCD)\n",
                                key, error, false),
              1);
    EXPECT_GT(lines(Frame()), drawn);
    EXPECT_EQ(Run("measure radius(S)").exact, "√3");
    EXPECT_NEAR(Run("measure radius(T)").value, 2.0 / (3.0 + std::sqrt(3.0)), 1e-6);  // legs a: a/(3+√3)
    EXPECT_EQ(Run("measure radius(T)").exact, "1 \u2212 \u221a3/3");
}

// A measurement that takes a shape with no position is undefined, whatever
// number its placeholder coordinates would give; the same measurement of
// defined shapes in that figure still has its value.
TEST_F(RoundAndImageTest, MeasuresOfUndefinedShapesAreUndefined) {
    std::string key;
    ScriptResult error;
    ASSERT_EQ(session.RunScript(*world,
                                "cube ABCD-A1B1C1D1 edge 2\nplane α = ABCD\nplane β = A1B1C1D1\n"
                                "S = sphere(A, B, C, D)\nO = centre(S)\n"
                                "X = intersect(α, β, ABB1A1)\nm = intersect(α, β)\n"
                                "MN = commonperpendicular(AB, C1D1)\n",
                                key, error, false),
              1)
        << error.message;
    struct Row {
        const char* undefinedOne;
        const char* definedOne;
    };
    const Row rows[] = {
        {"measure distance(O, A1)", "measure distance(A, C1)"},    // point–point
        {"measure distance(O, AB)", "measure distance(C1, AB)"},   // point–line
        {"measure distance(X, α)", "measure distance(C1, α)"},     // point–plane
        {"measure distance(m, C1D1)", "measure distance(AB, C1D1)"},  // line–line
        {"measure angle(m, BC1)", "measure angle(AB, BC1)"},       // line–line angle
        {"measure angle(MN, α)", "measure angle(BC1, α)"},         // line–plane angle
        {"measure MN", "measure AC1"},
        {"measure radius(S)", "measure volume(ABCD-A1B1C1D1)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Run(row.undefinedOne).code, kScriptUndefined) << row.undefinedOne;
        EXPECT_EQ(Run(row.definedOne).code, kScriptOk) << row.definedOne;
    }
    // The measuring panel shows nothing for a selection of an undefined
    // point and a defined one.
    world->scene.ClearSelected();
    world->scene.selectedPoints.push_back(Named("O"));
    world->scene.selectedPoints.push_back(Named("A1"));
    EXPECT_TRUE(SelectionMeasures::Of(world->scene).empty());
}

// Images follow their sources and the transformation's points, survive a
// save and a read, and go with them on delete.
TEST_F(RoundAndImageTest, ImagesFollowTheirParentsThroughDocumentsAndDeletes) {
    std::string key;
    ScriptResult error;
    ASSERT_EQ(session.RunScript(*world,
                                "A = (1, 0, 0)\nO = (0, 0, 0)\nZ = (0, 0, 1)\nP = (0, 1, 0)\n"
                                "B = rotate(A, OZ, 90)\nC = scale(A, P, -1)\nS = sphere(A, O, Z, P)\n",
                                key, error, false),
              1)
        << error.message;
    const auto at = [&](const char* name) { return Model(*Named(name)); };
    EXPECT_NEAR(at("B").x, 0.0f, 1e-6f);
    EXPECT_NEAR(at("B").y, 1.0f, 1e-6f);
    EXPECT_NEAR(at("C").x, -1.0f, 1e-6f);
    EXPECT_NEAR(at("C").y, 2.0f, 1e-6f);
    const std::string bytes = Bytes();
    State state;
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    EXPECT_EQ(Bytes(), bytes);
    // A moved: its images move with it.
    auto* a = dynamic_cast<PointNormal*>(Named("A").get());
    ASSERT_NE(a, nullptr);
    Point3D moved(2, 0, 0, 1);
    a->SetGeometry(&moved, 1);
    EXPECT_NEAR(at("B").y, 2.0f, 1e-5f);
    EXPECT_NEAR(at("C").x, -2.0f, 1e-5f);
    // Deleting A takes its images, the sphere through it and its centre.
    world->scene.ClearSelected();
    world->scene.selectedPoints.push_back(Named("A"));
    world->scene.DeleteWithDependants();
    EXPECT_EQ(Named("B"), nullptr);
    EXPECT_EQ(Named("C"), nullptr);
    for (const auto& other : world->scene.otherShapes) {
        EXPECT_EQ(dynamic_cast<RoundThrough*>(other.get()), nullptr);
    }
    EXPECT_EQ(world->scene.points.size(), 3u);
}

// The menus' constructions on the selection: a sphere's radius and volume
// in the measuring panel, a circle's radius alone; the pyramid on a face to
// a point and the prism along a segment, whose top follows the segment.
TEST_F(RoundAndImageTest, SelectionBuildsSolidsOnAFaceAndMeasuresRadii) {
    std::string key;
    ScriptResult error;
    ASSERT_EQ(session.RunScript(*world,
                                "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nP = (0, 0, 3)\n"
                                "face ABC\nsegment AP\nS = sphere(A, B, C, P)\nc = circle(A, B, C)\n",
                                key, error, false),
              1)
        << error.message;
    Container& scene = world->scene;
    const auto measured = [&](const boost::shared_ptr<Shape>& round) {
        scene.ClearSelected();
        scene.selectedOthers.push_back(round);
        std::vector<std::string> out;
        for (const Measurement& m : SelectionMeasures::Of(scene)) out.push_back(std::to_string(m.kind) + " " + m.exact);
        return out;
    };
    std::vector<boost::shared_ptr<Shape>> rounds;
    for (const auto& other : scene.otherShapes) {
        if (dynamic_cast<RoundThrough*>(other.get())) rounds.push_back(other);
    }
    ASSERT_EQ(rounds.size(), 2u);
    // x² + y² + z² − 2x − 2y − 3z = 0: radius √17/2.
    const std::vector<std::string> sphere = measured(rounds[0]);
    ASSERT_EQ(sphere.size(), 3u);  // radius, surface, volume
    EXPECT_EQ(sphere[0], "16 √17/2");
    EXPECT_EQ(sphere[1], "10 17π");
    EXPECT_EQ(measured(rounds[1]), std::vector<std::string>{"16 √2"});

    const auto face = [&] {
        for (const auto& f : scene.faces)
            if (f->vertices.size() == 3) return f;
        return boost::shared_ptr<Face>();
    }();
    ASSERT_NE(face, nullptr);
    const auto select = [&](const boost::shared_ptr<Shape>& extra) {
        scene.ClearSelected();
        scene.selectedFaces.push_back(face);
        if (auto p = boost::dynamic_pointer_cast<Point>(extra)) scene.selectedPoints.push_back(p);
        if (auto l = boost::dynamic_pointer_cast<CLine>(extra)) scene.selectedLines.push_back(l);
    };
    select(Named("P"));
    scene.ConstructOnFace(kOnFaceBySelection);
    ASSERT_EQ(scene.polyhedra.size(), 1u);
    EXPECT_EQ(scene.polyhedra.back()->vertices.size(), 4u);
    select(scene.lines.front());
    const std::size_t points = scene.points.size();
    scene.ConstructOnFace(kOnFaceBySelection);
    ASSERT_EQ(scene.polyhedra.size(), 2u);
    EXPECT_EQ(scene.points.size(), points + 3);  // the top's three corners
    EXPECT_EQ(scene.polyhedra.back()->vertices.size(), 6u);
    const auto volume = [](const Polyhedron& solid) {
        SolidSize size{};
        EXPECT_TRUE(ShapeMeasures::SizeOfSolid(solid, size));
        return size.volume;
    };
    EXPECT_NEAR(volume(*scene.polyhedra.front()), 2.0, 1e-5);
    EXPECT_NEAR(volume(*scene.polyhedra.back()), 6.0, 1e-5);
    // The top follows P: moving it up doubles the prism's height.
    Point3D higher(0, 0, 6, 1);
    dynamic_cast<PointNormal*>(Named("P").get())->SetGeometry(&higher, 1);
    EXPECT_NEAR(Model(*scene.points.back()).z, 6.0f, 1e-5f);
    EXPECT_NEAR(volume(*scene.polyhedra.back()), 12.0, 1e-4);
    // Nothing to build on: a face alone, or a point alone.
    scene.ClearSelected();
    scene.selectedFaces.push_back(face);
    scene.ConstructOnFace(kOnFaceBySelection);
    EXPECT_EQ(scene.polyhedra.size(), 2u);
}

struct BadLine {
    const char* line;
    int code;
};

TEST_F(RoundAndImageTest, BadLinesAreRefusedAndChangeNothing) {
    std::string key;
    ScriptResult error;
    ASSERT_EQ(session.RunScript(*world, "cube ABCD-A1B1C1D1 edge 1\nS = sphere(A, B, D, A1)\n", key, error, false), 1);
    const BadLine cases[] = {
        {"T = sphere(A, B, C)", kScriptExpected},          // three points make no sphere
        {"T = circle(A, B, C, D)", kScriptExpected},       // four make no circle
        {"T = sphere(A, B, A, C)", kScriptRepeatedPoint},
        {"S = circle(A, B, C)", kScriptNameInUse},
        {"O = centre(ABCD)", kScriptUnknownShape},        // no sphere through points
        {"A = centre(S)", kScriptNameInUse},
        {"X = rotate(A, B, 90)", kScriptExpected},         // about a point
        {"X = scale(A, BC, 2)", kScriptExpected},          // about a line
        {"XY = reflect(A, BC)", kScriptNameCount},
        {"X1Y1 = extrude(AB, C, D)", kScriptExpected},     // not a face
        {"tetrahedron ABC edge 1", kScriptNameCount},
        {"octahedron EFGHIJ edge 0", kScriptNoSuchSolid},
        {"icosahedron edge", kScriptExpected},
        {"measure radius(ABCD-A1B1C1D1)", kScriptUndefined},
    };
    const std::string before = Bytes();
    for (const BadLine& c : cases) {
        EXPECT_EQ(Run(c.line).code, c.code) << c.line;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
}
}  // namespace
