// SPDX-License-Identifier: GPL-3.0-or-later
// Nets of the cylinder, cone and frustum: the side rolled out to a
// rectangle, sector or annular sector of the right size with the discs
// beside it, folding back onto the solid, drawn with its silhouettes and
// no seam while folded, kept by documents and deleted with the solid; the
// shortest paths over those surfaces with their textbook answers, straight
// on the flat net.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "net/RoundSurface.h"
#include "scene/Container.h"
#include "scene/NetBuilder.h"
#include "script/ScriptMessages.h"
#include "shapes/RoundSolid.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"
#include "support/Fixtures.h"
#include "support/ScriptChecks.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kFoldBack = 1e-6;
// The side is cut into strips: its rolled-out size is that of a polygon of
// kRoundStrips sides, within this share of the round one.
constexpr double kStripShare = 1e-3;

class RoundNetTest : public ScriptWorldTest {
protected:
    SolidNet* OnlyNet() {
        SolidNet* found = nullptr;
        for (const auto& s : world->scene.otherShapes)
            if (auto* n = dynamic_cast<SolidNet*>(s.get())) found = n;
        return found;
    }
    // The two sides the seam cut, as drawn at the net's fraction.
    std::vector<std::pair<NetVec, NetVec>> Seam(SolidNet& net) {
        NetSheet sheet;
        EXPECT_TRUE(net.SheetNow(sheet));
        std::vector<std::pair<NetVec, NetVec>> out;
        for (std::size_t f = 0; f < sheet.faces.size(); ++f)
            for (std::size_t k = 0; k < sheet.sides[f].size(); ++k)
                if (sheet.sides[f][k] == kNetSideSeam)
                    out.emplace_back(sheet.faces[f][k], sheet.faces[f][(k + 1) % sheet.faces[f].size()]);
        return out;
    }
    std::set<std::string> Texts() {
        std::set<std::string> out;
        for (const PixraCall& c : RecordingPixra::Only(Frame(), PixraCall::kText)) out.insert(c.text);
        return out;
    }
};

struct RoundCase {
    const char* script;
    const char* area;          // the net's exact area: the solid's surface
    double width;              // cylinder: the rectangle's width; else 0
    double sector;             // cone and frustum: the sector's angle (radians); else 0
    std::set<std::string> names;
};

const RoundCase kRound[] = {
    {"圆柱 O-O1 半径 1 高 2\nN = 展开(O-O1)\n度量 面积(N)\n", "6π", 2 * kPi, 0, {"O", "O₁"}},
    {"cone O-P radius 1 height 2√2\nN = unfold(O-P)\nmeasure area(N)\n", "4π", 0, 2 * kPi / 3, {"O", "P"}},
    {"圆台 O-O1 半径 2 上底半径 1 高 1\nN = 展开(O-O1)\n度量 面积(N)\n", "(5+3√2)π", 0, 2 * kPi / std::sqrt(2.0),
     {"O", "O₁"}},
};

class RoundNetCases : public RoundNetTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundNetCases, SideRollsOutToItsTextbookShapeBesideTheDiscsAndFoldsBack) {
    {
        const RoundCase& c = GetParam();
        const std::string key = Run(c.script);
        EXPECT_EQ(ExactAnswers(key, InexactMeasure::kSkipped), std::vector<std::string>{c.area});
        SolidNet* net = OnlyNet();
        ASSERT_TRUE(net);
        auto* round = dynamic_cast<RoundSolid*>(net->solid.get());
        ASSERT_TRUE(round);
        const RoundBody body = RoundBodyOf(*round);
        EXPECT_NEAR(net->Area(), body.Area(), 1e-9 * body.Area());
        EXPECT_FALSE(round->visible);  // the net takes the solid's place
        // Flat in the base's plane, no piece over another.
        NetSheet flat;
        ASSERT_TRUE(net->SheetNow(flat));
        for (const auto& face : flat.faces)
            for (const NetVec& p : face) EXPECT_NEAR(p.z, 0.0, kFoldBack);
        EXPECT_FALSE(FlatFacesOverlap(flat.faces));
        // The seam's two sides lie as far apart as the side is wide.
        const auto seam = Seam(*net);
        ASSERT_EQ(seam.size(), 2u);
        if (c.width > 0) {
            const NetVec d = seam[0].second - seam[0].first;
            const double apart = Norm(Cross(seam[1].first - seam[0].first, Unit(d)));
            EXPECT_NEAR(apart, c.width, kStripShare * c.width);
        } else {
            // The two sides run opposite ways round their faces: the
            // sector's angle is the turn between one and the other reversed,
            // the long way round past a half-turn.
            const NetVec a = seam[0].second - seam[0].first, b = seam[1].first - seam[1].second;
            double angle = std::acos(Dot(Unit(a), Unit(b)));
            if (c.sector > kPi) angle = 2 * kPi - angle;
            EXPECT_NEAR(angle, c.sector, kStripShare * c.sector);
        }
        EXPECT_EQ(Texts(), c.names);
        // Folded back, every corner is the solid's again; half-way between.
        Run("unfold N by 0");
        NetSheet folded;
        ASSERT_TRUE(net->SheetNow(folded));
        const SolidSurface solid = RoundSurfaceOf(body);
        for (std::size_t f = 0; f < solid.faces.size(); ++f)
            for (std::size_t k = 0; k < solid.faces[f].size(); ++k)
                EXPECT_LT(Norm(folded.faces[f][k] - solid.corners[solid.faces[f][k]]), kFoldBack);
        EXPECT_TRUE(Seam(*net).size() == 2u);
        Run("unfold N by 0.5");
        NetSheet half;
        ASSERT_TRUE(net->SheetNow(half));
        double top = 0.0;
        for (const auto& face : half.faces)
            for (const NetVec& p : face) top = std::max(top, p.z);
        EXPECT_GT(top, 0.1 * body.height);
        EXPECT_LT(top, body.Slant() + 2 * body.r1);
    }
}

INSTANTIATE_TEST_SUITE_P(Solids, RoundNetCases, ::testing::ValuesIn(kRound));

TEST_F(RoundNetTest, FoldedNetDrawsTheSilhouettesAndNoSeamFlatNetNoSideLines) {
    Run("cylinder O-O1 radius 1 height 2\nN = unfold(O-O1)\n");
    SolidNet& net = *OnlyNet();
    SolidSurface s;
    Net layout;
    double size = 0.0;
    ASSERT_TRUE(net.LayoutNow(s, layout, size));
    // The strokes drawn, those whose model direction runs along the axis
    // (z) and those with hidden stretches.
    auto sideLines = [&](double t, int& hidden, std::size_t& lines) {
        net.fraction = static_cast<float>(t);
        NetSheet view;
        EXPECT_TRUE(net.SheetNow(view));
        for (auto& f : view.faces)
            for (auto& p : f) {
                Point3D v(float(p.x), float(p.y), float(p.z), 1.0f);
                Rotate(v);
                p = {v.x, v.y, v.z};
            }
        int upright = 0;
        hidden = 0;
        const auto strokes = SheetStrokes(view, t < 1.0, size);
        lines = strokes.size();
        for (const NetStroke& k : strokes) {
            Point3D a(float(k.from.x), float(k.from.y), float(k.from.z), 1), b(float(k.to.x), float(k.to.y), float(k.to.z), 1);
            Unrotate(a);
            Unrotate(b);
            upright += std::fabs(a.z - b.z) > 1.0f;
            hidden += !k.hidden.empty();
        }
        return upright;
    };
    int hidden = 0;
    std::size_t lines = 0;
    const std::size_t n = kRoundStrips;
    // Folded: the two circles once, the two silhouettes, the seam at the
    // back not drawn, the back of the base circle hidden.
    EXPECT_EQ(sideLines(0.0, hidden, lines), 2);
    EXPECT_EQ(lines, 2 * n + 2);
    EXPECT_GT(hidden, 0);
    // Flat: the two circles and the rectangle's long sides, each touching
    // the other at one chord, and its short sides (the seam's halves); no
    // line between the strips, nothing hidden.
    sideLines(1.0, hidden, lines);
    EXPECT_EQ(lines, 4 * n - 2 + 2);
    EXPECT_EQ(hidden, 0);
    const auto seam = Seam(net);
    ASSERT_EQ(seam.size(), 2u);
    EXPECT_GT(Norm(seam[0].first - seam[1].second), 1.0);
}

TEST_F(RoundNetTest, KeptByDocumentsMadeFromTheSelectionAndDeletedWithItsSolid) {
    Run("圆锥 O-P 半径 1 高 2\nN = 展开(O-P)\n展开 N 到 0.75\n");
    const std::string bytes = Bytes();
    const auto frame = Frame();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_TRUE(OnlyNet());
    EXPECT_EQ(OnlyNet()->fraction, 0.75f);
    EXPECT_TRUE(dynamic_cast<RoundSolid*>(OnlyNet()->solid.get()));
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Frame(), frame);
    // A round net with cut edges is none that can be made.
    std::string bad = bytes;
    const std::size_t at = bad.find(" 0 0 7.500000000e-01 ");
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 21, " 0 1 0 1 7.500000000e-01 ");
    EXPECT_EQ(world->LoadFromBuffer(bad, state), 0);
    EXPECT_EQ(Bytes(), bytes);
    // The solid goes, and its net with it.
    Container& c = world->scene;
    c.ClearSelected();
    for (const auto& s : c.otherShapes)
        if (boost::dynamic_pointer_cast<RoundSolid>(s)) c.selectedOthers.push_back(s);
    c.DeleteWithDependants();
    EXPECT_FALSE(OnlyNet());
    // The menu's unfold takes a selected round solid, not a sphere.
    Run("圆柱 Q-Q1 半径 1 高 1\n球 S 半径 1\n");
    std::string why;
    int code = kUnfoldMade;
    c.ClearSelected();
    for (const auto& s : c.otherShapes)
        if (const auto round = boost::dynamic_pointer_cast<RoundSolid>(s))
            if (round->kind == kRoundSphere) c.selectedOthers.push_back(round);
    EXPECT_FALSE(NetBuilder(c).UnfoldSelection(why, &code));
    EXPECT_EQ(code, kUnfoldNoSolid);
    c.ClearSelected();
    for (const auto& s : c.otherShapes)
        if (const auto round = boost::dynamic_pointer_cast<RoundSolid>(s))
            if (round->kind == kRoundCylinder) c.selectedOthers.push_back(round);
    const auto net = NetBuilder(c).UnfoldSelection(why);
    ASSERT_TRUE(net);
    EXPECT_EQ(net->fraction, 1.0f);
}

struct PathCase {
    const char* script;  // builds the solid, A and B, p = shortest(A, B, …)
    const char* length;  // its exact form
    bool straight;       // one straight segment on the flat net
};

const PathCase kPaths[] = {
    // The ant's way to the opposite point of the top circle, over the side.
    {"cylinder O-O1 radius 1 height 2\nA = (1, 0, 0)\nB = (-1, 0, 2)\nN = unfold(O-O1)\np = shortest(A, B, N)\n",
     "√(π²+4)", true},
    // Lower, the way up a side line and across the top is shorter.
    {"圆柱 O-O1 半径 1 高 1\nA = (1, 0, 0)\nB = (-1, 0, 1)\np = 最短路径(A, B, O-O1)\n", "3", false},
    // From the centre of one disc to the other's: out, up, in.
    {"cylinder O-O1 radius 1 height 2\np = shortest(O, O1, O-O1)\n", "4", false},
    // A cone of slant 3 (a sector of 120°) to the middle of the opposite
    // side line: a chord of the sector at 60°.
    {"cone O-P radius 1 height √8\nA = (1, 0, 0)\nB = (-1/2, 0, √2)\nN = unfold(O-P)\np = shortest(A, B, N)\n",
     "3√3/2", true},
    // A frustum: up its side line, then across the top.
    {"圆台 O-O1 半径 2 上底半径 1 高 1\nA = (2, 0, 0)\nB = (-1, 0, 1)\np = 最短路径(A, B, O-O1)\n", "2 + √2",
     false},
};

class RoundPathCases : public RoundNetTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RoundPathCases, ShortestPathsOverRoundSurfacesGiveTheTextbookAnswers) {
    const PathCase& c = GetParam();
    const std::string key = Run(std::string(c.script) + "measure length(p)\n");
    EXPECT_EQ(ExactAnswers(key, InexactMeasure::kEmpty), std::vector<std::string>{c.length}) << key;
    ShortestPath* path = nullptr;
    for (const auto& s : world->scene.otherShapes)
        if (auto* p = dynamic_cast<ShortestPath*>(s.get())) path = p;
    ASSERT_TRUE(path);
    // The measure of the same points says the same.
    const SurfacePath now = path->Now();
    ASSERT_TRUE(now.found);
    EXPECT_EQ(now.points.size(), now.faces.size() + 1);
    if (!c.straight) return;
    ASSERT_TRUE(path->net);
    const auto onNet = path->OnNet();
    ASSERT_GE(onNet.size(), 4u);
    const NetVec a = onNet.front(), b = onNet.back();
    EXPECT_NEAR(Norm(b - a), now.length, kStripShare * now.length);
    for (const NetVec& p : onNet) EXPECT_LT(Norm(Cross(p - a, Unit(b - a))), kStripShare * now.length);
}

INSTANTIATE_TEST_SUITE_P(Solids, RoundPathCases, ::testing::ValuesIn(kPaths));

TEST_F(RoundNetTest, PathsRoundTheSideTurnsTimesAndTheirRefusals) {
    const std::string key = Run(
        "cylinder O-O1 radius 1 height 2\nA = (1, 0, 0)\nA1 = (1, 0, 2)\n"
        "measure shortest(A, A1, O-O1, 1)\n"   // the ant once round: √((2π)² + 2²)
        "measure shortest(A, A1, O-O1, 2)\n"
        "圆锥 K-P 半径 1 高 √15\nB = (0, 1, 0)\n"  // slant 4, a sector of 90°
        "度量 最短路径(B, B, K-P, 1)\n"            // the chord of the whole sector
        "圆锥 L-Q 半径 1 高 √3\nC = (0, -1, 0)\n"   // slant 2, a half-disc: round through the apex
        "measure shortest(C, C, L-Q, 1)\n");
    EXPECT_EQ(ExactAnswers(key, InexactMeasure::kEmpty),
              (std::vector<std::string>{"2√(π²+1)", "2√(4π²+1)", "4√2", "4"}))
        << key;
    const std::string before = Bytes();
    const struct {
        const char* line;
        int code;
    } cases[] = {
        {"measure shortest(A, A1, O-O1, 0)", kScriptOutOfRange},
        {"measure shortest(A, A1, O-O1, 1.5)", kScriptOutOfRange},
        {"measure shortest(A, O1, O-O1, 1)", kScriptUndefined},  // a disc's centre is off the side
    };
    for (const auto& c : cases) {
        ScriptResult r;
        session.RunStatement(*world, c.line, r, false);
        EXPECT_EQ(r.code, c.code) << c.line << ": " << r.message;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
    // Drawn, the path once round is kept by documents with its turns.
    const std::string drawnKey = Run(
        "N = unfold(O-O1)\np = shortest(A, A1, N, 1)\nq = shortest(A, A1, O-O1, 2)\nunfold N by 0.5\n"
        "measure length(p)\nmeasure length(q)\ncube EFGH-E1F1G1H1 edge 1\n");
    EXPECT_EQ(ExactAnswers(drawnKey, InexactMeasure::kEmpty), (std::vector<std::string>{"2√(π²+1)", "2√(4π²+1)"}));
    // A polyhedron is not gone round.
    ScriptResult r;
    session.RunStatement(*world, "c = shortest(E, G1, EFGH-E1F1G1H1, 1)", r, false);
    EXPECT_EQ(r.code, kScriptUndefined) << r.message;
    const std::string drawn = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(drawn, state), 1);
    EXPECT_EQ(Bytes(), drawn);
    std::vector<int> turns;
    for (const auto& s : world->scene.otherShapes)
        if (const auto* path = dynamic_cast<const ShortestPath*>(s.get())) turns.push_back(path->Turns());
    EXPECT_EQ(turns, (std::vector<int>{1, 2}));
    // Turns a document cannot hold are refused.
    std::string bad = Bytes();
    const std::size_t at = bad.find(" 1 q 2 ");  // q's name, then its turns
    ASSERT_NE(at, std::string::npos);
    bad.replace(at, 7, " 1 q 0 ");
    const std::string good = Bytes();
    EXPECT_EQ(world->LoadFromBuffer(bad, state), 0);
    EXPECT_EQ(Bytes(), good);
}

TEST_F(RoundNetTest, PathsOverRoundSolidsAreKeptAndRefusedOffTheSurface) {
    Run("圆锥 O-P 半径 1 高 √8\nA = (1, 0, 0)\nB = (-1/2, 0, √2)\nQ = (0, 0, 1)\nN = 展开(O-P)\n"
        "p = 最短路径(A, B, N)\n展开 N 到 0.5\n");
    const std::string bytes = Bytes();
    const auto frame = Frame();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Frame(), frame);
    // The end that the open net carries away is named there too; the one
    // it leaves in place once.
    auto named = [&](const char* text) {
        int count = 0;
        for (const PixraCall& c : RecordingPixra::Only(Frame(), PixraCall::kText)) count += c.text == text;
        return count;
    };
    EXPECT_EQ(named("B"), 2);
    EXPECT_EQ(named("A"), 1);
    ScriptResult r;
    session.RunStatement(*world, "q = shortest(A, Q, O-P)", r, false);
    EXPECT_EQ(r.code, kScriptUndefined) << r.message;
    session.RunStatement(*world, "measure shortest(Q, B, O-P)", r, false);
    EXPECT_EQ(r.code, kScriptUndefined) << r.message;
    EXPECT_EQ(Bytes(), bytes);
}

}  // namespace
