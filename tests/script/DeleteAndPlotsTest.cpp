// SPDX-License-Identifier: GPL-3.0-or-later
// Plots kept with the figure (through a document, with their range), and
// deleting named shapes, parameters, traces and plots with what is built
// on them: by the delete statement, by the facade and by a click on a
// trace. Every figure left behind must save and read back.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "motion/Parameter.h"
#include "motion/Plot.h"
#include "motion/Trace.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "shapes/Label.h"
#include "support/ScriptChecks.h"

namespace {

class DeleteAndPlotsTest : public StatementWorldTest {
protected:
    void MustRun(const std::string& line) {
        const ScriptResult r = Run(line);
        ASSERT_EQ(r.code, 0) << line << ": " << r.message;
    }
    // The figure of every case: a cube, a parameter driving P along BD₁,
    // a second parameter, P's trace, and two plots on P.
    void BuildMovingFigure() {
        for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(0, 1, 0, 1/4)", "s = slider(0, 2)",
                                 "P = point(B, D1, t)", "Q = midpoint(P, A)", "trace Q", "plot(PA + PC, t)",
                                 "plot(AB, s)", "plot(PA, t, 0, 1/2)"})
            MustRun(line);
    }
    // What the figure holds now: point names, parameter names, traces and
    // plot functions, each in the order of the figure's lists.
    std::string Inventory() {
        std::string out;
        for (const auto& p : world->scene.points)
            if (p->label) out += p->label->text + " ";
        out += "|";
        for (const auto& s : world->scene.otherShapes) {
            if (const auto* p = dynamic_cast<const Parameter*>(s.get())) out += " " + p->name;
            if (dynamic_cast<const Trace*>(s.get())) out += " trace";
            if (const auto* p = dynamic_cast<const Plot*>(s.get())) out += " [" + p->function + "]";
        }
        out += " | solids " + std::to_string(world->scene.polyhedra.size());
        return out;
    }
    // The figure saves, and what it reads back saves to the same bytes.
    void ExpectReadsBack() {
        const std::string saved = Bytes();
        ASSERT_FALSE(saved.empty());
        world->NewFigure();
        State state;
        ASSERT_EQ(world->LoadFromBuffer(saved, state), 1);
        EXPECT_EQ(Bytes(), saved);
    }
};

TEST_F(DeleteAndPlotsTest, PlotsAreKeptInTheDocumentWithTheirRange) {
    BuildMovingFigure();
    const std::string saved = Bytes();
    EXPECT_NE(saved.find("PA + PC"), std::string::npos);
    world->NewFigure();
    EXPECT_TRUE(ScriptSession::Plots(world->scene).empty());
    State state;
    ASSERT_EQ(world->LoadFromBuffer(saved, state), 1);
    const std::vector<Plot*> plots = ScriptSession::Plots(world->scene);
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[0]->function, "PA + PC");
    EXPECT_EQ(plots[0]->parameter->name, "t");
    EXPECT_EQ(plots[1]->parameter->name, "s");
    EXPECT_EQ(plots[2]->low, 0.0);
    EXPECT_EQ(plots[2]->high, 0.5);
    EXPECT_EQ(Bytes(), saved);
    // The read plots draw their curves: the whole range, and half of it.
    PlotData whole, half;
    ASSERT_EQ(session.PlotCurve(*world, 0, 21, whole), 1);
    EXPECT_EQ(whole.minExact, "4√6/3");
    EXPECT_EQ(whole.minAtExact, "1/3");
    ASSERT_EQ(session.PlotCurve(*world, 2, 21, half), 1);
    EXPECT_DOUBLE_EQ(half.t.front(), 0.0);
    EXPECT_DOUBLE_EQ(half.t.back(), 0.5);
    // PA² = 4 − 8t + 12t²: least 8/3 at t = 1/3, inside the half; its
    // greatest at B.
    EXPECT_EQ(half.minExact, "2√6/3");
    EXPECT_EQ(half.minAtExact, "1/3");
    EXPECT_EQ(half.maxExact, "2");
    EXPECT_EQ(half.maxAtExact, "0");
    // The same plot again adds nothing; a plot of another range is another.
    MustRun("plot(PA + PC, t)");
    MustRun("plot(PA + PC, t, 1/4, 1)");
    EXPECT_EQ(ScriptSession::Plots(world->scene).size(), 4u);
}

TEST_F(DeleteAndPlotsTest, PlotStatementsRefuseBadRangesAndLeaveTheFigure) {
    BuildMovingFigure();
    ExpectRefusedLeavingBytes(session, *world,
                              {{"plot(PA, t, 1/2, 1/4)", kScriptBadRange, "滑块应满足 最小值 < 最大值，步长不超过范围，初值在范围内"},
                               {"plot(PA, t, 0, 2)", kScriptBadRange, "滑块应满足 最小值 < 最大值，步长不超过范围，初值在范围内"},
                               {"plot(PA, t, 0)", kScriptExpected, "此处应为“,”"},
                               {"plot(PA, u)", kScriptExpected, "此处应为参数名（如 t）"}},
                              Bytes());
}

struct DeleteCase {
    const char* statement;
    const char* left;  // Inventory() afterwards
};

// Each statement on the moving figure, and what it leaves.
const DeleteCase kDeletes[] = {
    // A parameter takes the points it drives, what stands on them, its
    // trace and its plots; the other parameter and its plot stay.
    {"delete t", "A B C D A1 B1 C1 D1 | s [AB] | solids 1"},
    {"删除 t", "A B C D A1 B1 C1 D1 | s [AB] | solids 1"},
    // A point takes what is built on it: the midpoint, the trace, its plots.
    {"delete P", "A B C D A1 B1 C1 D1 | t s [AB] | solids 1"},
    {"delete Q", "A B C D A1 B1 C1 D1 P | t s [PA + PC] [AB] [PA] | solids 1"},
    // A trace or a plot alone.
    {"delete trace Q", "A B C D A1 B1 C1 D1 P Q | t s [PA + PC] [AB] [PA] | solids 1"},
    {"删除 轨迹 Q", "A B C D A1 B1 C1 D1 P Q | t s [PA + PC] [AB] [PA] | solids 1"},
    {"delete plot(PA + PC, t)", "A B C D A1 B1 C1 D1 P Q | t s trace [AB] [PA] | solids 1"},
    {"delete plot(PA, t, 0, 1/2)", "A B C D A1 B1 C1 D1 P Q | t s trace [PA + PC] [AB] | solids 1"},
    // Without a range every plot of the function against the parameter goes.
    {"delete plot(PA, t), s", "A B C D A1 B1 C1 D1 P Q | t trace [PA + PC] | solids 1"},
    // A solid goes alone: its corners stay, and with them P on the diagonal
    // BD₁ and the plot of its edge AB, measured on A and B.
    {"delete ABCD-A1B1C1D1", "A B C D A1 B1 C1 D1 P Q | t s trace [PA + PC] [AB] [PA] | solids 0"},
    // A corner takes the solid and P, whose segment ends there.
    {"delete B", "A C D A1 B1 C1 D1 | t s | solids 0"},
};

TEST_F(DeleteAndPlotsTest, DeleteTakesTheNamedShapeWithWhatIsBuiltOnIt) {
    for (const DeleteCase& c : kDeletes) {
        world->NewFigure();
        BuildMovingFigure();
        const ScriptResult r = Run(c.statement);
        ASSERT_EQ(r.code, 0) << c.statement << ": " << r.message;
        EXPECT_EQ(Inventory(), c.left) << c.statement;
        ExpectReadsBack();
        EXPECT_EQ(Inventory(), c.left) << c.statement << " (read back)";
    }
}

TEST_F(DeleteAndPlotsTest, DeleteOfWhatIsNotThereSaysSoAndChangesNothing) {
    BuildMovingFigure();
    ExpectRefusedLeavingBytes(session, *world,
                              {{"delete u", kScriptNothingNamed, "图中没有 u"},
                               {"delete AC", kScriptNothingNamed, "图中没有 AC"},
                               {"delete E", kScriptUnknownPoint, "没有名为 E 的点"},
                               {"delete trace P", kScriptNothingNamed, "图中没有 trace P"},
                               {"delete plot(PB, t)", kScriptNothingNamed, "图中没有 plot(PB, t)"},
                               {"delete t, u", kScriptNothingNamed, "图中没有 u"},
                               {"delete", kScriptExpected, "此处应为点名（如 AC1）"}},
                              Bytes());
    ScriptResult r;
    session.RunStatement(*world, "delete u", r, true);
    EXPECT_EQ(r.message, "the figure has no u");
}

TEST_F(DeleteAndPlotsTest, TheFacadeDeletesAParameterOrAPlotByIndex) {
    const std::unique_ptr<GameApi> game = CreateGame();
    game->Init();
    ScriptResult r;
    for (const char* line : {"A = (0, 0, 0)", "B = (4, 0, 0)", "t = slider(0, 1)", "s = slider(0, 1)",
                             "P = point(A, B, t)", "plot(PA, t)", "plot(PB, t)", "plot(AB, s)"})
        ASSERT_EQ(game->RunStatement(line, r, 0), 1) << line;
    EXPECT_EQ(game->DeletePlot(3), 0);
    EXPECT_EQ(game->DeleteParameter(2), 0);
    ASSERT_EQ(game->DeletePlot(1), 1);
    ASSERT_EQ(game->PlotCount(), 2);
    std::string function, parameter;
    double t = 0.0, value = 0.0;
    ASSERT_EQ(game->PlotNow(1, function, parameter, t, value), 1);
    EXPECT_EQ(function, "AB");
    ASSERT_EQ(game->DeleteParameter(0), 1);
    EXPECT_EQ(game->ParameterCount(), 1);
    EXPECT_EQ(game->PlotCount(), 1);
    EXPECT_EQ(game->IsPointNameUsed("P"), 0);
    EXPECT_EQ(game->IsPointNameUsed("A"), 1);
}

TEST_F(DeleteAndPlotsTest, AClickOnATraceSelectsItAndDeleteTakesItAlone) {
    for (const char* line : {"O = (0, 0, 0)", "A = (2, 0, 0)", "B = (0, 2, 0)", "t = slider(0, 1)",
                             "P = point(O, A, B, 360t)", "trace P"})
        MustRun(line);
    Frame();  // samples the trace
    const Trace* trace = nullptr;
    for (const auto& s : world->scene.otherShapes)
        if (const auto* found = dynamic_cast<const Trace*>(s.get())) trace = found;
    ASSERT_NE(trace, nullptr);
    // Halfway along the chord an eighth of the way round, clear of the
    // points and the axes.
    const std::vector<Point3D>& path = trace->Path();
    const std::size_t k = path.size() / 8;
    Point3D at((path[k].x + path[k + 1].x) / 2, (path[k].y + path[k + 1].y) / 2, (path[k].z + path[k + 1].z) / 2, 1);
    world->scene.selType = kPickInOrder;
    world->scene.Click(at);
    ASSERT_EQ(world->scene.selectedOthers.size(), 1u);
    EXPECT_EQ(world->scene.selectedOthers.front().get(), trace);
    world->scene.DeleteWithDependants();
    EXPECT_EQ(Inventory(), "O A B P | t | solids 0");
    ExpectReadsBack();
}

}  // namespace
