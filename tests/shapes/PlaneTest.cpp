// SPDX-License-Identifier: GPL-3.0-or-later
// Planes: the textbook answers through the construction language, the
// parallelogram drawn with its name and its sides dashed behind faces,
// undefined on collinear points, Greek names offered in order, and kept by
// documents and deleted with their points.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "draw/LabelLayout.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"
#include "support/ModelPosition.h"
#include "support/ScriptChecks.h"

namespace {
using Model = std::array<float, 3>;

class PlaneTest : public ScriptWorldTest {
protected:
    std::vector<Plane*> Planes() {
        std::vector<Plane*> out;
        for (const auto& f : world->scene.faces)
            if (auto* p = dynamic_cast<Plane*>(f.get())) out.push_back(p);
        return out;
    }
};

constexpr float kRoundOff = 1e-5f;

void ExpectAt(Point& p, const Model& m) { ExpectAtModel(p, m, kRoundOff); }

TEST_F(PlaneTest, CubeOfEdgeTwoGivesTheTextbookAnswers) {
    const std::string key = Run(
        "cube ABCD-A1B1C1D1 edge 2\n"
        "plane α = A1BD\n"
        "measure angle(AC1, α)\n"
        "measure distance(C1, α)\n"
        "measure dihedral(α, ABCD)\n"
        "平面 β = A1B1CD\n"
        "measure distance(A, β)\n"
        "line l = AC1\n"
        "plane γ = (l, B)\n"
        "measure distance(D, γ)\n"
        "segment AB, AD\n"
        "plane δ = (AB, AD)\n"
        "measure distance(C1, δ)\n"
        "E = foot(C1, α)\n"
        "X = intersect(AC1, α)\n");
    EXPECT_EQ(ExactAnswers(key, InexactMeasure::kSkipped), (std::vector<std::string>{"90°", "4√3/3", "cos θ = √3/3", "√2", "√2", "2"})) << key;
    // A plane has no area: the answer key lists no face.
    EXPECT_NE(key.find("\"faces\": []"), std::string::npos) << key;
    const float third = 2.0f / 3;
    ExpectAt(*Named("E"), {third, third, third});
    ExpectAt(*Named("X"), {third, third, third});
    ASSERT_EQ(Planes().size(), 4u);
    EXPECT_EQ(Planes()[0]->name, "α");
}

TEST_F(PlaneTest, DrawnAsAParallelogramWithItsNameAndItsSidesDashedBehindFaces) {
    Run("cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\n");
    const auto calls = Frame();
    bool named = false;
    for (const PixraCall& c : calls) named = named || (c.kind == PixraCall::kText && c.text == "α");
    EXPECT_TRUE(named);
    Plane& plane = *Planes()[0];
    ASSERT_EQ(plane.edges.size(), 4u);
    // Its corners lie in the plane x + y + z = 2, past the three points.
    for (const auto& corner : plane.vertices) {
        Point3D m = corner->Position();
        Unrotate(m);
        EXPECT_NEAR(m.x + m.y + m.z, 2.0f, 1e-4f);
    }
    // The sides lie partly behind the cube: some stretch dashed, none wholly.
    bool anyHidden = false;
    for (const auto& side : plane.edges) {
        anyHidden = anyHidden || !side->hiddenParts.empty();
        EXPECT_TRUE(side->HasVisiblePart());
    }
    EXPECT_TRUE(anyHidden);
    // It hides nothing: the cube's edges are dashed as they are without it.
    std::vector<HiddenParts> withPlane;
    for (const auto& edge : world->scene.polyhedra.front()->edges) withPlane.push_back(edge->hiddenParts);
    world->NewFigure();
    Run("cube ABCD-A1B1C1D1 edge 2\n");
    Frame();
    std::size_t k = 0;
    for (const auto& edge : world->scene.polyhedra.front()->edges) {
        ASSERT_EQ(edge->hiddenParts.size(), withPlane[k].size());
        for (std::size_t i = 0; i < edge->hiddenParts.size(); ++i) {
            EXPECT_EQ(edge->hiddenParts[i].lo, withPlane[k][i].lo);
            EXPECT_EQ(edge->hiddenParts[i].hi, withPlane[k][i].hi);
        }
        ++k;
    }
}

TEST_F(PlaneTest, APlaneDashesTheSidesOfAnotherWhereItCoversThemAndHidesNothingElse) {
    // A horizontal plane α and a vertical one β through its middle: seen
    // from above, β's lowest side runs under α, its highest above it.
    Run("axes off\nA = (-3, -3, 0)\nB = (3, -3, 0)\nC = (0, 3, 0)\nplane α = ABC\n"
        "P = (0, -1, -0.3)\nQ = (0, 1, -0.3)\nR = (0, 0, 1)\nplane β = PQR\nsegment PQ\n");
    Frame();
    const std::vector<Plane*> planes = Planes();
    ASSERT_EQ(planes.size(), 2u);
    const auto lowest = [](Plane& plane, bool low) {
        CLine* pick = nullptr;
        float at = 0.0f;
        for (const auto& side : plane.edges) {
            Point3D a = side->start->Position(), b = side->end->Position();
            Unrotate(a);
            Unrotate(b);
            const float z = a.z + b.z;
            if (!pick || (low ? z < at : z > at)) {
                pick = side.get();
                at = z;
            }
        }
        return pick;
    };
    CLine* under = lowest(*planes[1], true);
    CLine* over = lowest(*planes[1], false);
    EXPECT_FALSE(under->hiddenParts.empty());
    EXPECT_TRUE(under->HasVisiblePart());
    EXPECT_TRUE(over->hiddenParts.empty());
    // The segment PQ runs under α too, but a plane hides no segment.
    EXPECT_TRUE(world->scene.lines.back()->hiddenParts.empty());
    // Either plane alone has no side dashed.
    world->NewFigure();
    Run("axes off\nP = (0, -1, -1)\nQ = (0, 1, -1)\nR = (0, 0, 1)\nplane β = PQR\n");
    Frame();
    for (const auto& side : Planes()[0]->edges) EXPECT_TRUE(side->hiddenParts.empty());
}

TEST_F(PlaneTest, CollinearPointsLeaveItUndefinedDrawnNowhereAndKeptByDocuments) {
    Run("A = (0, 0, 0)\nB = (1, 1, 1)\nC = (2, 2, 2)\n");
    const auto framePlain = Frame();
    Run("plane α = ABC\nE = foot(A, α)\n");
    ASSERT_EQ(Planes().size(), 1u);
    EXPECT_TRUE(Planes()[0]->IsUndefined());
    EXPECT_TRUE(Named("E")->IsUndefined());
    EXPECT_EQ(Frame(), framePlain);
    const std::string bytes = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_EQ(Planes().size(), 1u);
    EXPECT_TRUE(Planes()[0]->IsUndefined());
    EXPECT_EQ(Planes()[0]->name, "α");
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Frame(), framePlain);
}

TEST_F(PlaneTest, MenuPlanesTakeTheGreekLettersInOrderAndGoWithTheirPoints) {
    Run("cube ABCD-A1B1C1D1 edge 2\n");
    Container& c = world->scene;
    auto select = [&](std::initializer_list<const char*> names) {
        c.ClearSelected();
        for (const char* n : names) {
            c.selectedPoints.push_back(Named(n));
            Named(n)->SetSelected(1);
        }
    };
    select({"A1", "B", "D"});
    c.ConstructPlane("");
    select({"B1", "D1", "C"});
    c.ConstructPlane("");
    select({"A", "B"});  // two points span no plane
    c.ConstructPlane("");
    ASSERT_EQ(Planes().size(), 2u);
    EXPECT_EQ(Planes()[0]->name, "α");
    EXPECT_EQ(Planes()[1]->name, "β");
    select({"A1"});
    c.DeleteWithDependants();
    ASSERT_EQ(Planes().size(), 1u);
    EXPECT_EQ(Planes()[0]->name, "β");
    select({"A", "B", "C"});
    c.ConstructPlane("");
    EXPECT_EQ(Planes().back()->name, "α");
}

TEST_F(PlaneTest, BadPlaneStatementsSayWhy) {
    Run("cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\nline l = AC1\n");
    const std::string before = Bytes();
    ExpectRefusedLeavingBytes(session, *world, {
        {"plane β = AB", kScriptExpected, "此处应为面（如 ABCD 或名称）"},
        {"plane α = ABC", kScriptNameInUse, "名称 α 已被使用"},
        {"plane β = (A, l)", kScriptExpected, "此处应为点、直线或平面"},
        {"plane β = (l, α)", kScriptExpected, "此处应为点、直线或平面"},
        {"plane β = (l, B", kScriptExpected, "此处应为“)”"},
        {"measure dihedral(α, AB)", kScriptExpected, "此处应为面（如 ABCD 或名称）"},
    }, before);
}

// Inside a corner of its own parallelogram: the one at the picture's lower
// right when that one is clear of the figure's lines, another on the screen
// where the axes cross the lower right one (the export has no axes).
TEST_F(PlaneTest, NameSitsInsideACornerOfItsParallelogramOnScreenAndInExports) {
    const struct {
        const char* script;
        bool lowerRightOnScreen;
    } figures[] = {{"cube ABCD-A1B1C1D1 edge 2\nplane α = A1BD\n", true},
                   {"cube ABCD-A1B1C1D1 edge 2\nplane α = ABC\n", false},
                   {"cube ABCD-A1B1C1D1 edge 2\nplane α = ABB1\n", false}};
    for (const auto& [script, lowerRightOnScreen] : figures) {
        SCOPED_TRACE(script);
        world->NewFigure();
        Run(script);
        for (int scale : {1, 16}) {
            SCOPED_TRACE(scale);
            RecordingPixra file;
            std::vector<PixraCall> calls;
            if (scale == 1) {
                calls = Frame();
            } else {
                ASSERT_EQ(world->DrawFigure(&file, scale, GameApi::kFigureAxesOff), 1);
                calls = file.calls;
            }
            Plane& plane = *Planes()[0];
            float px[4], py[4];
            int k = 0, lowRight = 0;
            for (const auto& v : plane.vertices) {
                const Point3D p = v->Position();
                px[k] = scale * (ViewInForce().originX + ViewInForce().unitX * p.y);
                py[k] = scale * (ViewInForce().originY - ViewInForce().unitY * p.z);
                if (px[k] + py[k] > px[lowRight] + py[lowRight]) lowRight = k;
                ++k;
            }
            const PixraCall* name = nullptr;
            for (const PixraCall& c : calls)
                if (c.kind == PixraCall::kText && c.text == "α") name = &c;
            ASSERT_TRUE(name);
            // Every corner of the name's box inside the parallelogram …
            const LabelLayout::Box box = LabelLayout::TextBox("α");
            const float left = name->a + scale * box.left, top = name->b + scale * box.top;
            const float right = name->a + scale * box.right, bottom = name->b + scale * box.bottom;
            for (const auto& q : {std::array<float, 2>{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
                int sign = 0;
                for (int i = 0; i < 4; ++i) {
                    const int j = (i + 1) % 4;
                    const float cross = (px[j] - px[i]) * (q[1] - py[i]) - (py[j] - py[i]) * (q[0] - px[i]);
                    const int s = cross > 0 ? 1 : -1;
                    if (sign == 0) sign = s;
                    EXPECT_EQ(s, sign) << "outside the side " << i;
                }
            }
            // … and near a corner: the one at the picture's lower right
            // when that one is clear.
            const float cx = 0.5f * (left + right), cy = 0.5f * (top + bottom);
            int nearest = 0;
            for (int i = 1; i < 4; ++i)
                if (std::hypot(cx - px[i], cy - py[i]) < std::hypot(cx - px[nearest], cy - py[nearest])) nearest = i;
            EXPECT_LT(std::hypot(cx - px[nearest], cy - py[nearest]), scale * 60.0f);
            EXPECT_EQ(nearest == lowRight, scale != 1 || lowerRightOnScreen);
        }
    }
}

}  // namespace
