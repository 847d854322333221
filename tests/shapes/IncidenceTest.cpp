// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and planes through a point parallel or perpendicular to others, the
// perpendicular to a line and the common perpendicular, and where planes
// meet: the textbook answers through the construction language in both
// views, the shapes following their parents, undefined when parallel (drawn
// nowhere, kept by documents), deleted with what they are built on, and bad
// statements refused; a copied line takes what its own point is built on.
#include <array>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/IncidencePoint.h"
#include "shapes/Label.h"
#include "shapes/Mark.h"
#include "shapes/Plane.h"
#include "shapes/PointNormal.h"
#include "shapes/StraightLine.h"
#include "support/Fixtures.h"
#include "support/ModelPosition.h"
#include "support/ScriptChecks.h"
#include "world/FigureClip.h"

namespace {
using Model = std::array<float, 3>;

class IncidenceTest : public ScriptWorldTest {
protected:
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (const auto& s : world->scene.allShapes)
            if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
        return out;
    }
};

constexpr float kRoundOff = 2e-5f;

void ExpectAt(Point& p, const Model& m) { ExpectAtModel(p, m, kRoundOff); }

// The cube of edge 2 with α = A1BD (x + y + z = 2), and the constructions
// of the course on it, in English and in Chinese spellings.
const char* const kCubeScript =
    "cube ABCD-A1B1C1D1 edge 2\n"
    "plane α = A1BD\n"
    "m = perpendicular(A, α)\n"
    "measure angle(m, α)\n"            // the perpendicular through A is AC1
    "measure distance(C1, m)\n"
    "measure angle(AC1, α)\n"
    "β = parallelplane(C1, α)\n"
    "measure distance(α, β)\n"
    "measure distance(C1, α)\n"
    "measure dihedral(α, ABCD)\n"
    "plane δ = ABC1D1\n"                // y = z
    "plane ε = A1B1CD\n"                // y + z = 2
    "n = intersect(δ, ε)\n"             // y = z = 1, along x
    "measure distance(A, n)\n"
    "X = intersect(δ, ε, α)\n"
    "l2 = 平行线(C1, AB)\n"
    "measure distance(l2, AB)\n"
    "Y = intersect(l2, α)\n"
    "γ = 垂直平面(A, AC1)\n"             // x + y + z = 0
    "measure distance(γ, α)\n"
    "H = 垂线(C1, BD)\n"
    "measure C1H\n"
    "MN = 公垂线(AC1, BD)\n"
    "measure MN\n"
    "measure dihedral(A-n-D)\n"         // half-planes about n through A and D
    "measure distance(α, ABCD)\n"       // planes that meet
    "S = section(α, ABCD-A1B1C1D1)\n"   // the triangle A1BD
    "measure area(S)\n";

const std::vector<std::string> kCubeAnswers = {"90°", "0", "90°", "4√3/3", "4√3/3", "cos θ = √3/3", "√2",
                                               "2√2", "2√3/3", "√6", "√6/3", "90°", "0", "2√3"};

TEST_F(IncidenceTest, CubeOfEdgeTwoGivesTheTextbookAnswersInBothViews) {
    for (const bool oblique : {false, true}) {
        SCOPED_TRACE(oblique ? "oblique" : "ordinary view");
        world->NewFigure();
        session = ScriptSession();
        const std::string key = Run(std::string(oblique ? "oblique\n" : "") + kCubeScript);
        EXPECT_EQ(ExactAnswers(key, InexactMeasure::kSkipped), kCubeAnswers) << key;
        ExpectAt(*Named("X"), {0, 1, 1});
        ExpectAt(*Named("Y"), {-2, 2, 2});
        ExpectAt(*Named("H"), {1, 1, 0});
        // The feet of the common perpendicular of AC1 (t, t, t) and BD.
        const float t = 2.0f / 3;
        ExpectAt(*Named("M"), {t, t, t});
        ExpectAt(*Named("N"), {1, 1, 0});
        // A right-angle mark at each foot, between the perpendicular and its line.
        for (const char* foot : {"H", "M", "N"}) {
            int marks = 0;
            for (const auto& mark : world->scene.marks)
                if (mark->MarkKind() == Mark::kRightAngle && mark->on[0] == Named(foot)) ++marks;
            EXPECT_EQ(marks, 1) << foot;
        }
        // The parallel plane passes through C1 with its name and its own
        // points across the normal.
        Plane* beta = nullptr;
        for (Plane* p : All<Plane>())
            if (p->name == "β") beta = p;
        ASSERT_NE(beta, nullptr);
        EXPECT_EQ(beta->through[0], Named("C1"));
        for (const auto& p : beta->through) {
            const Model m = ModelCoordinates(*p);
            EXPECT_NEAR(m[0] + m[1] + m[2], 6.0f, 1e-4f);
        }
    }
}

TEST_F(IncidenceTest, DrawnLinesReachBeyondTheFigureWithTheirHiddenStretchesDashed) {
    Run("cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\nm = perpendicular(A, α)\n");
    Frame();
    StraightLine* m = All<StraightLine>().front();
    EXPECT_FALSE(m->IsUndefined());
    // Along AC1, inside the cube and past A and C1.
    Model a = ModelCoordinates(*m->start), b = ModelCoordinates(*m->end);
    if (a[0] > b[0]) std::swap(a, b);
    EXPECT_LT(a[0], 0.0f);
    EXPECT_GT(b[0], 2.0f);
    EXPECT_NEAR(a[0], a[1], 1e-4f);
    EXPECT_NEAR(b[1], b[2], 1e-4f);
    EXPECT_FALSE(m->hiddenParts.empty());
    EXPECT_TRUE(m->HasVisiblePart());
}

TEST_F(IncidenceTest, ConstructionsFollowTheirParents) {
    Run("A = (0, 0, 0)\nB = (2, 0, 0)\nC = (0, 2, 0)\nP = (1, 1, 3)\n"
        "plane α = ABC\n"
        "l = parallel(P, AB)\n"
        "m = perpendicular(P, α)\n"
        "β = parallelplane(P, α)\n"
        "F = intersect(m, α)\n");
    ExpectAt(*Named("F"), {1, 1, 0});
    // Tilt α by lifting C: the perpendicular, its foot and β turn with it.
    auto c = boost::dynamic_pointer_cast<PointNormal>(Named("C"));
    const Point3D to = View(0, 2, 2);
    c->SetXYZ(to.x, to.y, to.z, 1.0f);
    Frame();
    // α is now z = y: the foot of P(1, 1, 3) is (1, 2, 2).
    ExpectAt(*Named("F"), {1, 2, 2});
    Plane* beta = All<Plane>().back();
    for (const auto& p : beta->through) {
        const Model q = ModelCoordinates(*p);
        EXPECT_NEAR(q[2] - q[1], 2.0f, 1e-4f);  // z − y as at P
    }
    // Moving B turns the parallel line's direction.
    auto b = boost::dynamic_pointer_cast<PointNormal>(Named("B"));
    const Point3D toB = View(0, 0, 2);
    b->SetXYZ(toB.x, toB.y, toB.z, 1.0f);
    const StraightLine* l = All<StraightLine>().front();
    const Model d = ModelCoordinates(*l->through2), p = ModelCoordinates(*Named("P"));
    EXPECT_NEAR(d[0] - p[0], 0.0f, 1e-5f);
    EXPECT_NEAR(d[2] - p[2], 1.0f, 1e-5f);
}

TEST_F(IncidenceTest, ParallelsMeetNowhereDrawNothingAndAreKeptByDocuments) {
    Run("cube ABCD-A1B1C1D1 edge 2\nhide ABCD-A1B1C1D1\nplane α = ABCD\nplane β = A1B1C1D1\n"
        "segment AB, C1D1\n");
    const auto framePlain = Frame();
    Run("m = intersect(α, β)\n"
        "X = intersect(α, β, ABB1A1)\n"
        "MN = commonperpendicular(AB, C1D1)\n"
        "Y = intersect(m, ADD1A1)\n");
    const auto lines = All<StraightLine>();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->IsUndefined());
    for (const char* name : {"X", "M", "N", "Y"}) EXPECT_TRUE(Named(name)->IsUndefined()) << name;
    EXPECT_EQ(Frame(), framePlain);
    ScriptResult r;
    session.RunStatement(*world, "measure distance(A, m)", r, false);
    EXPECT_EQ(r.code, kScriptUndefined);
    const std::string bytes = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_TRUE(All<StraightLine>()[0]->IsUndefined());
    EXPECT_TRUE(Named("X")->IsUndefined());
    EXPECT_EQ(Frame(), framePlain);
    // Tilting β makes them meet again, after the load too.
    auto c1 = boost::dynamic_pointer_cast<PointNormal>(Named("C1"));
    const Point3D to = View(2, 2, 3);
    c1->SetXYZ(to.x, to.y, to.z, 1.0f);
    EXPECT_FALSE(All<StraightLine>()[0]->IsUndefined());
}

TEST_F(IncidenceTest, DocumentsKeepEveryKindAndItsPlace) {
    Run(std::string("oblique\n") + kCubeScript);
    Frame();
    const std::string bytes = Bytes();
    std::vector<Model> before;
    for (const auto& p : world->scene.points) before.push_back(ModelCoordinates(*p));
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    EXPECT_EQ(Bytes(), bytes);
    ASSERT_EQ(world->scene.points.size(), before.size());
    std::size_t k = 0;
    for (const auto& p : world->scene.points) {
        const Model m = ModelCoordinates(*p);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[i], before[k][i], 1e-5f);
        ++k;
    }
    EXPECT_EQ(All<StraightLine>().size(), 3u);
    EXPECT_EQ(All<Plane>().size(), 5u);
}

TEST_F(IncidenceTest, DeletingAParentTakesWhatIsBuiltOnIt) {
    Run("cube ABCD-A1B1C1D1 edge 2\n"
        "plane α = A1BD\n"
        "l = parallel(C1, AB)\n"
        "plane φ = (l, D)\n"             // through l's own point
        "β = parallelplane(C1, α)\n"
        "m = intersect(α, ABCD)\n"
        "MN = commonperpendicular(AC1, BD)\n"
        "P2Q2 = reflect(m, C1)\n");
    Container& c = world->scene;
    const auto lineCount = [&] { return All<StraightLine>().size(); };
    const auto planeCount = [&] { return All<Plane>().size(); };
    ASSERT_EQ(lineCount(), 3u);
    ASSERT_EQ(planeCount(), 3u);
    // A takes the cube with its edge AB and face ABCD, and so l (along
    // AB), φ (through l's own point), m (on ABCD) with its image through
    // the images P2, Q2 of m's own points, and the feet on AC1.
    c.ClearSelected();
    c.selectedPoints.push_back(Named("A"));
    c.DeleteWithDependants();
    EXPECT_EQ(lineCount(), 0u);
    EXPECT_EQ(Named("P2"), nullptr);
    EXPECT_EQ(Named("Q2"), nullptr);
    EXPECT_EQ(Named("M"), nullptr);
    EXPECT_EQ(Named("N"), nullptr);
    ASSERT_EQ(planeCount(), 2u);
    for (Plane* p : All<Plane>()) EXPECT_NE(p->name, "φ");
    // α takes β, parallel to it.
    c.ClearSelected();
    for (const auto& f : c.faces)
        if (auto* p = dynamic_cast<Plane*>(f.get()); p && p->name == "α") c.selectedFaces.push_back(f);
    ASSERT_EQ(c.selectedFaces.size(), 1u);
    c.DeleteWithDependants();
    EXPECT_EQ(planeCount(), 0u);
}

TEST_F(IncidenceTest, APlaneMadeFromTheMenuIsKnownToTheLanguageByItsName) {
    Run("cube ABCD-A1B1C1D1 edge 2\n");
    Container& c = world->scene;
    c.ClearSelected();
    for (const char* n : {"A1", "B", "D"}) c.selectedPoints.push_back(Named(n));
    c.ConstructPlane("");
    c.ClearSelected();
    EXPECT_EQ(ExactAnswers(Run("β = parallelplane(C1, α)\nmeasure distance(α, β)\n"), InexactMeasure::kSkipped),
              std::vector<std::string>{"4√3/3"});
    ScriptResult r;
    session.RunStatement(*world, "plane α = ABC", r, false);
    EXPECT_EQ(r.code, kScriptNameInUse);
}

TEST_F(IncidenceTest, ACopiedLineTakesWhatItsOwnPointIsBuiltOn) {
    Run("cube ABCD-A1B1C1D1 edge 2\nl = parallel(C1, AB)\n");
    Container& c = world->scene;
    // Built on C1, its own point and the edge AB, each once (C1 is also its
    // own point's base).
    std::vector<Shape*> parents;
    c.lines.back()->ForEachParent([&parents](Shape* s) { parents.push_back(s); });
    ASSERT_EQ(parents.size(), 3u);
    EXPECT_EQ(parents[0], Named("C1").get());
    EXPECT_NE(dynamic_cast<IncidencePoint*>(parents[1]), nullptr);
    EXPECT_NE(dynamic_cast<CLine*>(parents[2]), nullptr);
    c.ClearSelected();
    c.selectedLines.push_back(c.lines.back());
    std::string clip;
    ASSERT_EQ(FigureClip::Copy(*world, clip), 1);
    world->NewFigure();
    ASSERT_EQ(FigureClip::Paste(*world, clip), 1);
    // The line, C1 and the edge AB it is parallel to (with the solid that owns it).
    ASSERT_EQ(All<StraightLine>().size(), 1u);
    StraightLine& l = *All<StraightLine>().front();
    EXPECT_FALSE(l.IsUndefined());
    const Model p = ModelCoordinates(*l.through1), q = ModelCoordinates(*l.through2);
    EXPECT_NEAR(std::fabs(q[0] - p[0]), 1.0f, 1e-5f);  // along the edge, either way
    EXPECT_NEAR(q[1] - p[1], 0.0f, 1e-5f);
    EXPECT_NEAR(q[2] - p[2], 0.0f, 1e-5f);
}

TEST_F(IncidenceTest, BadStatementsSayWhyAndChangeNothing) {
    Run("cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\nline l = AC1\n");
    const std::string before = Bytes();
    ExpectRefusedLeavingBytes(session, *world, {
        {"k = parallel(AB, AB)", kScriptExpected, "此处应为点名（如 E）"},
        {"k = parallel(P, AB)", kScriptUnknownPoint, "没有名为 P 的点"},
        {"k = parallel(C, α)", kScriptExpected, "此处应为点名（如 AC1）"},
        {"β = parallelplane(C, AB)", kScriptExpected, "此处应为面（如 ABCD 或名称）"},
        {"β = perpendicularplane(C, α)", kScriptExpected, "此处应为点名（如 AC1）"},
        {"k = perpendicular(C, B)", kScriptExpected, "此处应为点、直线或平面"},
        {"α = parallelplane(C1, α)", kScriptNameInUse, "名称 α 已被使用"},
        {"HK = perpendicular(C1, BD)", kScriptExpected, "此处应为点名（如 E）"},
        {"MM = commonperpendicular(AC1, BD)", kScriptRepeatedPoint, "点 M 重复出现"},
        {"MA = commonperpendicular(AC1, BD)", kScriptNameInUse, "名称 A 已被使用"},
        {"k = commonperpendicular(A, BD)", kScriptExpected, "此处应为点名（如 AC1）"},
        {"k = intersect(α, l)", kScriptExpected, "此处应为面（如 ABCD 或名称）"},
        {"k = intersect(α, ABCD, A1B1C1D1, BCC1B1)", kScriptExpected, "此处应为“)”"},
        {"k = intersect(α, ABCD, A1B1C1D1)", kScriptBadName, "“k”不是点名（大写字母后跟数字或撇号）"},
    }, before);
}

}  // namespace
