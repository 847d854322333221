// SPDX-License-Identifier: GPL-3.0-or-later
// The centres of a triangle (外心, 内心, 垂心): where the language puts them
// in a triangle and on a cube, that both spellings and run-together names
// build the same point, the statements refused with their reasons, and the
// documents that keep them and refuse a kind that is not one.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "support/Fixtures.h"

namespace {
using Model = std::array<double, 3>;

class TriangleCentreTest : public WorldTest {
protected:
    void Run(const std::string& script) {
        std::string key;
        ScriptResult error;
        EXPECT_EQ(session.RunScript(*world, script, key, error, false), 1)
            << error.line << ":" << error.column << " " << error.message;
    }
    std::string Bytes() {
        std::string out;
        EXPECT_EQ(world->SaveToBuffer(out), 1);
        return out;
    }
    boost::shared_ptr<Point> Named(const char* name) {
        for (const auto& p : world->scene.points)
            if (p->label && p->label->text == name) return p;
        return nullptr;
    }
    Model At(const char* name) {
        const auto p = Named(name);
        EXPECT_TRUE(p) << name;
        if (!p) return {};
        Point3D at = p->Position();
        Unrotate(at);
        return {at.x, at.y, at.z};
    }
    ScriptSession session;
};

constexpr double kRoundOff = 2e-5;

void ExpectNear(const Model& at, const Model& expected, const std::string& what) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(at[k], expected[k], kRoundOff) << what << " coordinate " << k;
}

// The 3-4-5 triangle with its right angle at A: circumcentre on the
// hypotenuse's midpoint, inradius (3 + 4 − 5)/2 = 1, orthocentre at A.
TEST_F(TriangleCentreTest, RightTriangleCentresWhereTheTextbookPutsThem) {
    Run("A = (0, 0, 0)\nB = (4, 0, 0)\nC = (0, 3, 0)\n");
    struct Case {
        const char* statement;
        Model expected;
    };
    const Case cases[] = {
        {"O = circumcentre(A, B, C)", {2, 1.5, 0}},
        {"O1 = 外心(BCA)", {2, 1.5, 0}},
        {"I = incentre(A, B, C)", {1, 1, 0}},
        {"I1 = 内心(C, AB)", {1, 1, 0}},
        {"H = orthocentre(A, B, C)", {0, 0, 0}},
        {"H1 = 垂心(B, C, A)", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Run(c.statement);
        const std::string name(c.statement, std::string(c.statement).find(' '));
        ExpectNear(At(name.c_str()), c.expected, c.statement);
    }
}

double Dot(const Model& a, const Model& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Model Minus(const Model& a, const Model& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// On the cube's equilateral triangle A₁BD the three centres are its
// centroid, off every coordinate plane. With A₁ raised they follow it: the
// circumcentre equidistant from the corners, the orthocentre on two
// altitudes, the incentre moved.
TEST_F(TriangleCentreTest, EquilateralTriangleOfTheCubeHasOneCentreAndTheyFollowTheCorners) {
    Run("cube ABCD-A1B1C1D1 edge 2\nO = circumcentre(A1, B, D)\nI = incentre(A1, B, D)\n"
        "H = orthocentre(A1, B, D)\nG = centroid(A1, B, D)\n");
    for (const char* name : {"O", "I", "H"}) ExpectNear(At(name), At("G"), name);
    const Model incentre = At("I");
    const Model a1 = At("A1");
    world->scene.currentPoint = Named("A1");
    world->ReSetP(static_cast<float>(a1[0]), static_cast<float>(a1[1]), static_cast<float>(a1[2] + 2), "A1");
    const Model a = At("A1"), b = At("B"), d = At("D"), o = At("O"), h = At("H");
    const Model oa = Minus(a, o), ob = Minus(b, o), od = Minus(d, o);
    EXPECT_NEAR(Dot(oa, oa), Dot(ob, ob), kRoundOff);
    EXPECT_NEAR(Dot(oa, oa), Dot(od, od), kRoundOff);
    EXPECT_NEAR(Dot(Minus(h, a), Minus(b, d)), 0, kRoundOff);
    EXPECT_NEAR(Dot(Minus(h, b), Minus(a, d)), 0, kRoundOff);
    EXPECT_GT(Dot(Minus(At("I"), incentre), Minus(At("I"), incentre)), 0.01);
}

// 外心 and the centre of the circle through the same corners stand on one
// rule in model space, so they coincide, and the centres keep their
// properties, in ordinary views and in 斜二测, whose view is no rotation.
TEST_F(TriangleCentreTest, CentresHoldInEveryViewAndTheCircumcentreIsTheCircleCentre) {
    Run("A = (1, 0, 0)\nB = (0, 2, 0)\nC = (0, 0, 3)\nO = circumcentre(A, B, C)\nk = circle(A, B, C)\n"
        "M = centre(k)\nH = orthocentre(A, B, C)\n");
    struct View {
        const char* name;
        int a, b;  // SetView's angles; a < 0: 斜二测
    };
    const View views[] = {{"first", 195, 183}, {"front", 0, 0}, {"turned", 900, 450}, {"oblique", -1, 0}};
    for (const View& v : views) {
        if (v.a < 0)
            world->SetOblique();
        else
            world->SetView(v.a, v.b);
        const Model a = At("A"), b = At("B"), c = At("C"), o = At("O"), h = At("H");
        ExpectNear(o, At("M"), v.name);
        const Model oa = Minus(a, o), ob = Minus(b, o), oc = Minus(c, o);
        EXPECT_NEAR(Dot(oa, oa), Dot(ob, ob), kRoundOff) << v.name;
        EXPECT_NEAR(Dot(oa, oa), Dot(oc, oc), kRoundOff) << v.name;
        EXPECT_NEAR(Dot(Minus(h, a), Minus(b, c)), 0, kRoundOff) << v.name;
        EXPECT_NEAR(Dot(Minus(h, b), Minus(a, c)), 0, kRoundOff) << v.name;
    }
}

TEST_F(TriangleCentreTest, BadStatementsSayWhyAndChangeNothing) {
    Run("A = (0, 0, 0)\nB = (4, 0, 0)\nC = (0, 3, 0)\nD = (0, 0, 5)\n");
    const std::string before = Bytes();
    struct Bad {
        const char* line;
        int code;
        const char* message;
    };
    const Bad cases[] = {
        {"O = circumcentre(A, B)", kScriptExpected, "此处应为“,”"},
        {"O = circumcentre(A, B, C, D)", kScriptExpected, "此处应为“)”"},
        {"O = 外心(ABCD)", kScriptExpected, "此处应为“)”"},
        {"O = circumcentre(A, B, A)", kScriptRepeatedPoint, "点 A 重复出现"},
        {"O = incentre(A, B, E)", kScriptUnknownPoint, "没有名为 E 的点"},
        {"A = orthocentre(B, C, D)", kScriptNameInUse, "名称 A 已被使用"},
    };
    for (const Bad& c : cases) {
        ScriptResult r;
        session.RunStatement(*world, c.line, r, false);
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.message, c.message) << c.line;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
}

// The saved figure reads back to the same bytes and the same places, flat
// triangles undefined still; a document naming a kind that is no centre
// of a triangle, or none at all, is refused and the figure stays.
TEST_F(TriangleCentreTest, DocumentsKeepThemAndRefuseOtherKinds) {
    Run("A = (0, 0, 0)\nB = (4, 0, 0)\nC = (0, 3, 0)\nE = (8, 0, 0)\nO = circumcentre(A, B, C)\n"
        "F = circumcentre(A, B, E)\n");
    const std::string circum = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(circum, state), 1);
    EXPECT_EQ(Bytes(), circum);
    ExpectNear(At("O"), {2, 1.5, 0}, "O read back");
    EXPECT_TRUE(Named("F")->IsUndefined());

    // The same figure with incentres differs in the kinds' numbers alone.
    world->NewFigure();
    Run("A = (0, 0, 0)\nB = (4, 0, 0)\nC = (0, 3, 0)\nE = (8, 0, 0)\nO = incentre(A, B, C)\n"
        "F = incentre(A, B, E)\n");
    const std::string in = Bytes();
    ASSERT_EQ(in.size(), circum.size());
    std::size_t kindAt = 0;
    while (kindAt < in.size() && in[kindAt] == circum[kindAt]) ++kindAt;
    ASSERT_LT(kindAt, in.size());
    EXPECT_EQ(circum[kindAt], '8');
    EXPECT_EQ(in[kindAt], '9');
    for (const char* kind : {"0", "1", "5", "7", "11", "999"}) {
        std::string bad = circum;
        bad.replace(kindAt, 1, kind);
        ASSERT_EQ(world->LoadFromBuffer(bad, state), 0) << kind;
        EXPECT_EQ(Bytes(), in) << kind;
    }
}

}  // namespace
