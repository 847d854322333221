// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and rays: drawn reaching past the figure, hidden stretches as
// segments have them, undefined while their points coincide, kept by
// documents and deleted with their points, and usable wherever the
// construction language takes a line.
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/FootOnLine.h"
#include "shapes/Label.h"
#include "shapes/StraightLine.h"
#include "support/Fixtures.h"
#include "support/ModelPosition.h"
#include "support/ScriptChecks.h"

namespace {
using Model = std::array<float, 3>;

class StraightLineTest : public ScriptWorldTest {
protected:
    void Run(const std::string& script) {
        std::string key;
        ScriptResult error;
        ASSERT_EQ(session.RunScript(*world, script, key, error, false), 1)
            << error.line << ":" << error.column << " " << error.message;
        answerKey = key;
    }
    std::vector<StraightLine*> Lines() {
        std::vector<StraightLine*> out;
        for (const auto& l : world->scene.lines)
            if (auto* s = dynamic_cast<StraightLine*>(l.get())) out.push_back(s);
        return out;
    }
    std::string answerKey;
};

constexpr float kRoundOff = 1e-5f;

void ExpectAt(Point& p, const Model& m) { ExpectAtModel(p, m, kRoundOff); }

struct ReachCase {
    const char* statement;
    Model from, to;  // the drawn ends in model coordinates
};

TEST_F(StraightLineTest, DrawnEndsReachJustPastTheFiguresPointsAlongTheLine) {
    const float r = StraightLine::kReachBeyond, d = r / std::sqrt(3.0f);
    const ReachCase cases[] = {
        {"line l = AC1", {-d, -d, -d}, {2 + d, 2 + d, 2 + d}},
        {"ray r = AC1", {0, 0, 0}, {2 + d, 2 + d, 2 + d}},
        {"射线 s = C1A", {2, 2, 2}, {-d, -d, -d}},
        // Through the midpoint of AB and B: the line reaches past A too.
        {"直线 m = EB", {-r, 0, 0}, {2 + r, 0, 0}},
        // Along the figure's edge named as a segment.
        {"line n = AB", {-r, 0, 0}, {2 + r, 0, 0}},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.statement);
        world->NewFigure();
        Run(std::string("cube ABCD-A1B1C1D1 edge 2\nE = midpoint(A, B)\nsegment AB\n") + c.statement + "\n");
        ASSERT_EQ(Lines().size(), 1u);
        Frame();
        ExpectAt(*Lines()[0]->start, c.from);
        ExpectAt(*Lines()[0]->end, c.to);
    }
}

TEST_F(StraightLineTest, TheStretchInsideTheCubeIsHiddenAndTheEndsAreNot) {
    Run("cube ABCD-A1B1C1D1 edge 2\nline l = AC1\n");
    Frame();
    StraightLine& line = *Lines()[0];
    ASSERT_TRUE(line.HasVisiblePart());
    bool centreHidden = false;
    for (const HiddenInterval& part : line.hiddenParts) centreHidden = centreHidden || (part.lo < 0.5f && part.hi > 0.5f);
    EXPECT_TRUE(centreHidden);
    // Whatever the view, the stretches beyond A and beyond C1 are outside the
    // cube: only one of them can lie behind it.
    const bool fromHidden = !line.hiddenParts.empty() && line.hiddenParts.front().lo == 0.0f;
    const bool toHidden = !line.hiddenParts.empty() && line.hiddenParts.back().hi == 1.0f;
    EXPECT_FALSE(fromHidden && toHidden);
}

TEST_F(StraightLineTest, MeasuresAndConstructionsTakeANamedLine) {
    Run("cube ABCD-A1B1C1D1 edge 2\n"
        "line l = AC1\n"
        "measure distance(B, l)\n"
        "measure angle(l, ABCD)\n"
        "measure angle(l, A1BD)\n"
        "E = foot(B, l)\n"
        "X = intersect(l, A1BD)\n");
    EXPECT_NE(answerKey.find("\"exact\": \"2√6/3\""), std::string::npos) << answerKey;
    EXPECT_NE(answerKey.find("\"exact\": \"cos θ = √6/3\""), std::string::npos) << answerKey;
    EXPECT_NE(answerKey.find("\"exact\": \"90°\""), std::string::npos) << answerKey;
    // A line has no length: the answer key lists the segments only.
    EXPECT_NE(answerKey.find("\"segments\": []"), std::string::npos) << answerKey;
    // The foot is built on the line itself, not on a new segment AC1.
    auto* foot = dynamic_cast<FootOnLine*>(world->scene.points.back().get());
    ASSERT_EQ(foot, nullptr);  // the last point is X
    const float third = 2.0f / 3;
    for (const auto& p : world->scene.points) {
        if (auto* f = dynamic_cast<FootOnLine*>(p.get())) {
            EXPECT_EQ(f->line.get(), Lines()[0]);
            ExpectAt(*f, {third, third, third});
        }
    }
    ExpectAt(*world->scene.points.back(), {third, third, third});
}

TEST_F(StraightLineTest, BadLineStatementsSayWhy) {
    Run("cube ABCD-A1B1C1D1 edge 2\nline l = AB\n");
    const std::string before = Bytes();
    ExpectRefusedLeavingBytes(session, *world, {
        {"line k = A", kScriptExpected, "此处应为点名（如 AC1）"},
        {"line k = ABC", kScriptExpected, "此处应为点名（如 AC1）"},
        {"line l = BC", kScriptNameInUse, "名称 l 已被使用"},
        {"line A = BC", kScriptNameInUse, "名称 A 已被使用"},
        {"line k = l", kScriptExpected, "此处应为点名（如 AC1）"},
        {"ray = BC", kScriptExpected, "此处应为名称（如 l）"},
        {"line k BC", kScriptExpected, "此处应为“=”"},
    }, before);
}

TEST_F(StraightLineTest, CoincidentPointsLeaveItUndefinedDrawnNowhereAndKeptByDocuments) {
    Run("P = (1, 1, 1)\nQ = (1, 1, 1)\n");
    const auto framePlain = Frame();
    Run("line l = PQ\nray r = QP\nE = foot(P, l)\n");
    ASSERT_EQ(Lines().size(), 2u);
    for (StraightLine* line : Lines()) EXPECT_TRUE(line->IsUndefined());
    EXPECT_TRUE(world->scene.points.back()->IsUndefined());
    EXPECT_EQ(Frame(), framePlain);
    const std::string bytes = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1]->kind, StraightLine::kRay);
    for (StraightLine* line : Lines()) EXPECT_TRUE(line->IsUndefined());
    EXPECT_EQ(Bytes(), bytes);
    EXPECT_EQ(Frame(), framePlain);
}

TEST_F(StraightLineTest, DeletingAPointTakesItsLinesAndWhatIsBuiltOnThem) {
    Run("cube ABCD-A1B1C1D1 edge 2\nline l = AC1\nray r = BD\nE = foot(B, l)\n");
    Container& c = world->scene;
    const std::size_t points = c.points.size();
    c.ClearSelected();
    for (const auto& p : c.points)
        if (p->label && p->label->text == "A") {
            c.selectedPoints.push_back(p);
            p->SetSelected(1);
        }
    c.DeleteWithDependants();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]->kind, StraightLine::kRay);
    EXPECT_EQ(c.points.size(), points - 2);  // A and the foot on l
}

}  // namespace
