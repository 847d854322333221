// SPDX-License-Identifier: GPL-3.0-or-later
// Nets as shapes: the construction language's unfold, unfold … by and
// shortest path with their textbook answers, the net folding back onto the
// solid and lying flat, its lines drawn once with the folds and the hidden
// stretches dashed, its corners named with primes, kept by documents,
// deleted with its solid, and the menu's unfold from a selection refusing
// an overlapping choice.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "net/SurfacePath.h"
#include "scene/Container.h"
#include "scene/NetBuilder.h"
#include "scene/SolidBuilder.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"
#include "support/Fixtures.h"
#include "support/ScriptChecks.h"

namespace {
constexpr double kFoldBack = 1e-6;  // how near a folded corner comes back

class SolidNetTest : public ScriptWorldTest {
protected:
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (const auto& s : world->scene.otherShapes)
            if (auto* t = dynamic_cast<T*>(s.get())) out.push_back(t);
        return out;
    }
    std::vector<NetVec> Corners(SolidNet& net) {
        NetSheet sheet;
        EXPECT_TRUE(net.SheetNow(sheet));
        std::vector<NetVec> out;
        for (const auto& f : sheet.faces) out.insert(out.end(), f.begin(), f.end());
        return out;
    }
    std::set<std::string> Texts() {
        std::set<std::string> out;
        for (const PixraCall& c : RecordingPixra::Only(Frame(), PixraCall::kText)) out.insert(c.text);
        return out;
    }
};

TEST_F(SolidNetTest, CubeNetAndPathGiveTheTextbookAnswersAndThePathIsStraightOnTheFlatNet) {
    const std::string key = Run(
        "cube ABCD-A1B1C1D1 edge 1\n"
        "N = unfold(ABCD-A1B1C1D1)\n"
        "p = shortest(A, C1, ABCD-A1B1C1D1)\n"
        "measure area(N)\n"
        "measure length(p)\n"
        "cuboid EFGH-E1F1G1H1 1 1 2\n"
        "M = 展开(EFGH-E1F1G1H1, EFF1E1)\n"
        "q = shortest(E, G1, M)\n"
        "度量 长度(q)\n");
    EXPECT_EQ(ExactAnswers(key, InexactMeasure::kSkipped), (std::vector<std::string>{"6", "√5", "2√2"})) << key;
    ASSERT_EQ(All<SolidNet>().size(), 2u);
    ASSERT_EQ(All<ShortestPath>().size(), 2u);
    SolidNet& net = *All<SolidNet>()[0];
    EXPECT_EQ(All<ShortestPath>()[0]->net.get(), &net);
    EXPECT_FALSE(net.solid->visible);  // the net takes the solid's place
    // Flat in the base's plane; the path one straight segment of length √5.
    for (const NetVec& p : Corners(net)) EXPECT_NEAR(p.z, 0.0, kFoldBack);
    const auto onNet = All<ShortestPath>()[0]->OnNet();
    ASSERT_GE(onNet.size(), 4u);
    const NetVec a = onNet.front(), b = onNet.back();
    EXPECT_NEAR(Norm(b - a), std::sqrt(5.0), 1e-6);
    for (const NetVec& p : onNet) EXPECT_NEAR(Norm(Cross(p - a, b - a)), 0.0, 1e-6);
    // The cuboid's net stays down on the side it was given.
    SolidNet* side = All<SolidNet>()[1];
    EXPECT_NE(side->base, LowestFace(SurfaceOf(*dynamic_cast<Polyhedron*>(side->solid.get()))));
}

TEST_F(SolidNetTest, FoldingBackReturnsEveryCornerAndHalfWayIsBetween) {
    Run("pyramid P-ABCDE edge 1 height 1.5\nN = unfold(P-ABCDE)\n");
    SolidNet& net = *All<SolidNet>()[0];
    const SolidSurface solid = SurfaceOf(*dynamic_cast<Polyhedron*>(net.solid.get()));
    Run("unfold N by 0");
    EXPECT_EQ(net.fraction, 0.0f);
    NetSheet sheet;
    ASSERT_TRUE(net.SheetNow(sheet));
    for (std::size_t f = 0; f < solid.faces.size(); ++f)
        for (std::size_t k = 0; k < solid.faces[f].size(); ++k)
            EXPECT_LT(Norm(sheet.faces[f][k] - solid.corners[solid.faces[f][k]]), kFoldBack);
    Run("展开 N 到 0.5");
    const auto half = Corners(net);
    const double top = std::max_element(half.begin(), half.end(), [](auto& u, auto& v) { return u.z < v.z; })->z;
    EXPECT_GT(top, 0.1);
    EXPECT_LT(top, 1.5 - 0.1);
    EXPECT_NEAR(net.Area(), solid.Area(), 1e-9 * solid.Area());
}

TEST_F(SolidNetTest, LinesDrawnOnceFoldsDashedWhenOpenHiddenStretchesOnlyWhileFolded) {
    Run("cube ABCD-A1B1C1D1 edge 1\nN = unfold(ABCD-A1B1C1D1)\n");
    SolidNet& net = *All<SolidNet>()[0];
    SolidSurface s;
    Net layout;
    double size = 0.0;
    ASSERT_TRUE(net.LayoutNow(s, layout, size));
    auto strokes = [&](double t) {
        NetSheet view = PolyhedronSheet(s, layout, t);
        for (auto& f : view.faces)
            for (auto& p : f) {
                Point3D v(float(p.x), float(p.y), float(p.z), 1.0f);
                Rotate(v);
                p = {v.x, v.y, v.z};
            }
        return SheetStrokes(view, t < 1.0, size);
    };
    struct Case {
        double t;
        std::size_t lines, folds;
        int wholeHidden;  // -1: any number
        bool someHidden;
    } cases[] = {
        {0.0, 12, 5, 3, true},    // the cube: three edges at its back corner
        {0.5, 19, 5, -1, true},   // the side faces half open
        {1.0, 19, 5, 0, false},   // 24 sides, five hinges drawn once
    };
    for (const Case& c : cases) {
        const auto lines = strokes(c.t);
        std::size_t folds = 0;
        int whole = 0;
        bool some = false;
        for (const NetStroke& k : lines) {
            folds += k.fold;
            some = some || !k.hidden.empty();
            whole += k.hidden.size() == 1 && k.hidden[0].first < 1e-6 && k.hidden[0].second > 1 - 1e-6;
        }
        EXPECT_EQ(lines.size(), c.lines) << c.t;
        EXPECT_EQ(folds, c.folds) << c.t;
        if (c.wholeHidden >= 0) {
            EXPECT_EQ(whole, c.wholeHidden) << c.t;
        }
        EXPECT_EQ(some, c.someHidden) << c.t;
    }
    // The frame: dashed folds on the flat net, the names with primes.
    EXPECT_FALSE(RecordingPixra::Only(Frame(), PixraCall::kLine, RecordingPixra::kAny, 1).empty());
    const auto flat = Texts();
    EXPECT_EQ(flat.size(), 14u);
    EXPECT_TRUE(flat.count("A₁") && flat.count("A₁′")) << flat.size();
    Run("unfold N by 0");
    EXPECT_EQ(Texts().size(), 8u);  // folded, each corner once
}

TEST_F(SolidNetTest, KeptByDocumentsAndDeletedWithItsSolid) {
    Run("cube ABCD-A1B1C1D1 edge 1\nN = unfold(ABCD-A1B1C1D1, BCC1B1)\np = shortest(A, C1, N)\nunfold N by 0.25\n");
    const std::string bytes = Bytes();
    const auto frame = Frame();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_EQ(All<SolidNet>().size(), 1u);
    EXPECT_EQ(All<SolidNet>()[0]->fraction, 0.25f);
    EXPECT_EQ(All<SolidNet>()[0]->name, "N");
    ASSERT_EQ(All<ShortestPath>().size(), 1u);
    EXPECT_EQ(All<ShortestPath>()[0]->net.get(), All<SolidNet>()[0]);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Frame(), frame);
    // A damaged fraction is refused.
    std::string bad = bytes;
    const std::size_t at = bad.find(" 2.500000000e-01 ");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 17, " 1.250000000e+00 ");
    EXPECT_EQ(world->LoadFromBuffer(bad, state), 0);
    EXPECT_EQ(Bytes(), bytes);
    // The solid goes, and its net and the path with it.
    Container& c = world->scene;
    c.ClearSelected();
    c.selectedPolyhedra.push_back(c.polyhedra.front());
    c.DeleteWithDependants();
    EXPECT_TRUE(All<SolidNet>().empty());
    EXPECT_TRUE(All<ShortestPath>().empty());
}

TEST_F(SolidNetTest, MenuUnfoldTakesTheSelectedFaceAndEdgesAndRefusesAnOverlap) {
    Container& c = world->scene;
    // A pyramid leaning far over its base: these cuts hang its sides back
    // over the base.
    ASSERT_TRUE(SolidBuilder(c).Build(SolidParams{kSolidPyramid, 5, 0, 1.0f, 0.5f, 0.0f, 3.0f, 0.0f, 0}, Point3D(0, 0, 0, 1)));
    const auto solid = c.polyhedra.back();
    auto edge = [&](const char* u, const char* v) {
        for (const auto& e : solid->edges) {
            const std::string a = e->start->label->text, b = e->end->label->text;
            if ((a == u && b == v) || (a == v && b == u)) return e;
        }
        return boost::shared_ptr<CLine>();
    };
    c.ClearSelected();
    for (auto [u, v] : {std::pair{"C", "D"}, {"A", "P"}, {"A", "B"}, {"E", "P"}, {"D", "E"}})
        c.selectedLines.push_back(edge(u, v));
    const std::string before = Bytes();
    std::string why;
    int code = kUnfoldMade;
    EXPECT_FALSE(NetBuilder(c).UnfoldSelection(why, &code));
    EXPECT_EQ(why, "这样剪开，展开图的面会互相重叠");
    EXPECT_EQ(code, kUnfoldOverlaps);
    EXPECT_EQ(Bytes(), before);
    // Nothing selected that belongs to a solid.
    c.ClearSelected();
    EXPECT_FALSE(NetBuilder(c).UnfoldSelection(why, &code));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(code, kUnfoldNoSolid);
    // A side face selected stays down; the default cuts make a good net.
    c.selectedFaces.push_back(solid->faces.back());
    const auto net = NetBuilder(c).UnfoldSelection(why);
    ASSERT_TRUE(net);
    EXPECT_EQ(net->base, SurfaceFaceOf(*solid, solid->faces.back().get()));
    EXPECT_EQ(net->cuts.size(), 5u);  // 10 edges, 5 hinges for 6 faces
    EXPECT_EQ(NetBuilder(c).CurrentNet(), net);
}

TEST_F(SolidNetTest, BadNetStatementsSayWhy) {
    Run("cube ABCD-A1B1C1D1 edge 1\nN = unfold(ABCD-A1B1C1D1)\nsegment AB\n");
    const std::string before = Bytes();
    const struct {
        const char* line;
        int code;
    } cases[] = {
        {"M = unfold(AB)", kScriptUnknownShape},
        {"M = unfold(ABCD-A1B1C1D1, AC1)", kScriptExpected},
        {"N = unfold(ABCD-A1B1C1D1)", kScriptNameInUse},
        {"unfold Q by 0.5", kScriptUnknownShape},
        {"unfold N by 1.5", kScriptOutOfRange},
        {"unfold N 0.5", kScriptExpected},
        {"q = shortest(A, C1, AB)", kScriptUnknownShape},
        {"measure length(Q)", kScriptUnknownShape},
    };
    for (const auto& c : cases) {
        ScriptResult r;
        session.RunStatement(*world, c.line, r, false);
        EXPECT_EQ(r.code, c.code) << c.line << ": " << r.message;
        EXPECT_FALSE(r.message.empty()) << c.line;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
}

}  // namespace
