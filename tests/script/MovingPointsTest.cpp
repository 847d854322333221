// SPDX-License-Identifier: GPL-3.0-or-later
// Parameters and the points they drive: where each path puts its point in
// every kind of view, what the statements refuse, parameters through a
// document, expressions that name them, and a plot's curve against the
// function sampled here.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "motion/Parameter.h"
#include "motion/Plot.h"
#include "motion/Trace.h"
#include "scene/Container.h"
#include "script/ScriptMessages.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "support/Fixtures.h"

namespace {

// Runs construction statements through a ScriptSession and checks the figure they leave, against
// values worked out by hand or by formula. MustRun takes the lines that have to succeed, Run the
// ones whose code, column or exact answer is tested, and Where and Param then read the result out
// of the scene by name. The helpers share one world and one session, so order matters: a point or
// parameter has to exist before a line names it. Saved bytes act as the figure's fingerprint, both
// after a refused line and after a round trip through a document. The last test needs no world and
// steps a bare Parameter.
struct Model {
    double x, y, z;
};

class MovingPointsTest : public WorldTest {
protected:
    ScriptResult Run(const std::string& line) {
        ScriptResult r;
        session.RunStatement(*world, line, r, false);
        return r;
    }
    // The fatal assertion leaves only this helper, so after a failed line the test still goes on
    // to its next statement with the failure recorded.
    void MustRun(const std::string& line) {
        const ScriptResult r = Run(line);
        ASSERT_EQ(r.code, 0) << line << ": " << r.column << " " << r.message;
    }
    // Comparing two of these strings compares whole figures. The check is non-fatal because a
    // fatal one needs a function returning void.
    std::string Bytes() {
        std::string out;
        EXPECT_EQ(world->SaveToBuffer(out), 1);
        return out;
    }
    // A point's model position, by its name.
    Model Where(const std::string& name) {
        for (const auto& p : world->scene.points)
            if (p->label && p->label->text == name) {
                // Position() is in the turned coordinates of the current view, and Unrotate takes
                // this copy back to the model's in place. The point itself is not touched, and one
                // expected position holds for every view.
                Point3D m = p->Position();
                Unrotate(m);
                return {m.x, m.y, m.z};
            }
        // An unknown name fails the test without stopping it; the origin returned here is only a
        // filler.
        ADD_FAILURE() << "no point " << name;
        return {0, 0, 0};
    }
    // Null when no parameter has the name. The scene holds the object, so look it up again after
    // NewFigure or a load instead of keeping the pointer.
    Parameter* Param(const std::string& name) {
        for (const auto& s : world->scene.otherShapes)
            if (auto* p = dynamic_cast<Parameter*>(s.get()))
                if (p->name == name) return p;
        return nullptr;
    }
    ScriptSession session;
};

struct PathCase {
    const char* statement;
    Model expected;  // with s = 0.25 and t = 0.75
};

// A(0,0,0) B(4,0,0) C(4,2,0) D(0,2,0) with the face ABCD: perimeter 12,
// polyline ABC of length 6; the circle about O(1,1,1) through Q, 2 along
// x, turning toward R above O.
const PathCase kPaths[] = {
    {"P = point(A, B, t)", {3, 0, 0}},
    {"P = point(A, B, 1 - t)", {1, 0, 0}},
    {"P = 动点(A, B, 2t - 1)", {2, 0, 0}},
    {"P = point(AB, t)", {3, 0, 0}},
    {"P = point(ABC, t)", {4, 0.5, 0}},          // 4.5 of 6: past B by 0.5
    {"P = point(ABCD, s)", {3, 0, 0}},           // 3 of 12 round the face
    {"P = point(ABCD, t)", {1, 2, 0}},           // 9 of 12: 3 past C toward D
    {"P = point(ABCD, s, t)", {1, 1.5, 0}},      // A + s·AB + t·AD
    {"P = point(O, Q, R, 360t)", {1, 1, -1}},    // 270° from Q toward R
    {"P = point(O, Q, R, 120s)", {1 + 2 * 0.8660254037844386, 1, 1 + 2 * 0.5}},  // 30°
};

TEST_F(MovingPointsTest, EachPathPutsItsPointInEveryView) {
    const char* views[] = {"", "view 30 20", "view oblique"};
    for (const char* view : views) {
        for (const PathCase& c : kPaths) {
            SCOPED_TRACE(std::string(view) + " / " + c.statement);
            world->NewFigure();
            // A new session for each case, so that nothing held from the previous one reaches this
            // figure.
            session = ScriptSession();
            // The view is set before any point exists, so the points are both placed and driven
            // under it. The empty entry keeps the view as it is.
            if (*view) MustRun(view);
            // The fourth argument of slider is the starting value, so s begins at 0.25, while t is
            // brought to 0.75 by an assignment. Both must be set before the path statement runs.
            for (const char* line : {"A = (0, 0, 0)", "B = (4, 0, 0)", "C = (4, 2, 0)", "D = (0, 2, 0)", "face ABCD",
                                     "O = (1, 1, 1)", "Q = (3, 1, 1)", "R = (1, 1, 3)", "s = slider(0, 1, 0, 0.25)",
                                     "t = slider(0, 1)", "t = 0.75"})
                MustRun(line);
            MustRun(c.statement);
            const Model m = Where("P");
            EXPECT_NEAR(m.x, c.expected.x, 1e-5);
            EXPECT_NEAR(m.y, c.expected.y, 1e-5);
            EXPECT_NEAR(m.z, c.expected.z, 1e-5);
        }
    }
}

TEST_F(MovingPointsTest, WhatIsBuiltOnADrivenPointFollowsIt) {
    for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(0, 1)", "P = point(A1, C1, t)",
                             "H = foot(P, ABCD)", "segment PH, HB"})
        MustRun(line);
    // P is then the middle of A1C1, (1, 1, 2), and its foot H is (1, 1, 0). With B at (2, 0, 0),
    // HB is √(1 + 1) = √2.
    MustRun("t = 0.5");
    EXPECT_NEAR(Where("H").x, 1.0, 1e-6);
    EXPECT_NEAR(Where("H").y, 1.0, 1e-6);
    EXPECT_EQ(Run("measure HB").exact, "√2");
    // P reaches C1 and H reaches C, so HB is the edge 2 and PH adds another 2.
    MustRun("t = 1");
    EXPECT_EQ(Run("measure HB").exact, "2");
    EXPECT_EQ(Run("measure PH + HB").exact, "4");
}

// Columns count from 1 and point at the part refused: in "u = slider(1, 0)" column 12 is the first
// argument, in "u = slider(0)" column 13 is the closing bracket where more was expected.
struct BadMovingLine {
    const char* line;
    int code;
    int column;
};

TEST_F(MovingPointsTest, BadLinesSayWhyAndChangeNothing) {
    for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(0, 1)", "s = slider(0, 1)"}) MustRun(line);
    // The ranges fail in turn for ends in the wrong order, a step longer than the range and a
    // start above the top. A path takes a linear expression in one parameter, such as 2t - 1, so
    // t*t, s + t and 1/(t + 1) are all refused at column 17, where the expression starts.
    const BadMovingLine cases[] = {
        {"u = slider(1, 0)", kScriptBadRange, 12},
        {"u = slider(0, 1, 2)", kScriptBadRange, 12},
        {"u = slider(0, 1, 0.1, 3)", kScriptBadRange, 12},
        {"u = slider(0)", kScriptExpected, 13},
        {"U = slider(0, 1)", kScriptExpected, 1},
        {"t = slider(0, 1)", kScriptNameInUse, 1},
        {"t = 2", kScriptOutOfRange, 5},
        {"P = point(A, B, t*t)", kScriptNotLinear, 17},
        {"P = point(A, B, s + t)", kScriptNotLinear, 17},
        {"P = point(A, B, 1/(t + 1))", kScriptNotLinear, 17},
        {"P = point(A, B, q)", kScriptExpected, 17},
        {"P = point(A, B, C, D, t)", kScriptExpected, 11},
        {"P = point(A, B, s, t)", kScriptExpected, 11},
        {"measure min(AB, q)", kScriptExpected, 17},
        {"measure min(AB)", kScriptExpected, 15},
        {"measure max(angle(A, B), t)", kScriptUndefined, 9},
        {"plot(AB +, t)", kScriptExpected, 10},
    };
    // Taken once, before the loop: every refused line must leave these same bytes, so a change
    // made by one case would also show in those after it.
    const std::string before = Bytes();
    for (const BadMovingLine& c : cases) {
        const ScriptResult r = Run(c.line);
        EXPECT_EQ(r.code, c.code) << c.line << ": " << r.message;
        EXPECT_EQ(r.column, c.column) << c.line;
        EXPECT_FALSE(r.message.empty()) << c.line;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
}

TEST_F(MovingPointsTest, ADocumentKeepsEachParameterAndWhatItDrives) {
    for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(-1, 2, 0.5)", "s = slider(0, 1)",
                             "P = point(B, D1, t)", "Q = point(ABCD, s, 1 - t)", "t = 0.3"})
        MustRun(line);
    // Set on the object directly, to values the load must bring back.
    Param("s")->speed = 0.5;
    Param("s")->mode = Parameter::kOnce;
    const Model p = Where("P"), q = Where("Q");
    const std::string saved = Bytes();
    world->NewFigure();
    State state;
    ASSERT_EQ(world->LoadFromBuffer(saved, state), 1);
    ASSERT_NE(Param("t"), nullptr);
    EXPECT_EQ(Param("t")->low, -1.0);
    EXPECT_EQ(Param("t")->high, 2.0);
    EXPECT_EQ(Param("t")->step, 0.5);
    // The step is 0.5, yet an assigned 0.3 is kept as given and not moved to a multiple of the
    // step.
    EXPECT_EQ(Param("t")->value, 0.3);
    EXPECT_EQ(Param("s")->speed, 0.5);
    EXPECT_EQ(Param("s")->mode, Parameter::kOnce);
    EXPECT_NEAR(Where("P").x, p.x, 1e-7);
    EXPECT_NEAR(Where("Q").y, q.y, 1e-7);
    // Saving the loaded figure must give the same bytes. This has to come before the next
    // statement, which changes t.
    EXPECT_EQ(Bytes(), saved);
    // The loaded parameter still drives its points.
    MustRun("t = 1");
    EXPECT_NEAR(Where("P").x, 0.0, 1e-6);
    EXPECT_NEAR(Where("P").z, 2.0, 1e-6);
    // A figure without parameters has no trace of the moving kinds.
    world->NewFigure();
    MustRun("cube ABCD-A1B1C1D1 edge 2");
    EXPECT_EQ(Bytes().find("Parameter"), std::string::npos);
}

TEST_F(MovingPointsTest, ExpressionsOfStatementsAndFieldsReadParameters) {
    MustRun("t = slider(0, 4, 0, 3)");
    // With t = 3 this is (3, 6, 9 − 1), which covers a bare name, a product without a sign and a
    // power.
    MustRun("A = (t, 2t, t^2 - 1)");
    EXPECT_NEAR(Where("A").x, 3.0, 1e-6);
    EXPECT_NEAR(Where("A").y, 6.0, 1e-6);
    EXPECT_NEAR(Where("A").z, 8.0, 1e-6);
    double v = 0.0;
    ScriptResult error;
    // √(3 + 1)/2 = 1, read straight from the world's parameters without running a statement.
    EXPECT_EQ(ScriptSession::Evaluate(*world, "√(t + 1)/2", v, error, false), 1);
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_EQ(ScriptSession::Evaluate(*world, "u + 1", v, error, false), 0);
}

TEST_F(MovingPointsTest, PlotCurveIsTheFunctionSampledIndependently) {
    for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(0, 1, 0.01, 0.25)", "P = point(B, D1, t)",
                             "plot(PA + PC, t)", "plot(PA + PC, t)", "plot(PA * 2 - AB, t)"})
        MustRun(line);
    // Three plot lines leave two plots, since repeating the same function and parameter adds
    // nothing.
    ASSERT_EQ(ScriptSession::Plots(world->scene).size(), 2u);
    EXPECT_EQ(ScriptSession::Plots(world->scene)[0]->function, "PA + PC");
    PlotData d;
    // 41 samples make 40 equal steps of 0.025 with both ends included.
    constexpr int kSamples = 41;
    ASSERT_EQ(session.PlotCurve(*world, 0, kSamples, d), 1);
    ASSERT_EQ(d.t.size(), static_cast<std::size_t>(kSamples));
    // The same function written out from coordinates, so that the curve is not checked against the
    // program's own measuring.
    auto f = [](double t) {
        // B(2,0,0) + t·(D1 − B), D1 = (0,2,2); A = (0,0,0), C = (2,2,0).
        const double x = 2 - 2 * t, y = 2 * t, z = 2 * t;
        return std::sqrt(x * x + y * y + z * z) + std::sqrt((x - 2) * (x - 2) + (y - 2) * (y - 2) + z * z);
    };
    for (int k = 0; k < kSamples; ++k) {
        EXPECT_NEAR(d.t[k], k / 40.0, 1e-12);
        EXPECT_EQ(d.defined[k], 1);
        EXPECT_NEAR(d.value[k], f(d.t[k]), 1e-5) << d.t[k];
    }
    // The curve also carries the parameter's present value, 0.25, and the function there.
    EXPECT_DOUBLE_EQ(d.at, 0.25);
    EXPECT_NEAR(d.atValue, f(0.25), 1e-5);
    // At t = 1/3, P is (4/3, 2/3, 2/3) and PA = PC = 2√6/3. No sample falls on 1/3 (the nearest is
    // 13/40), so the exact answer cannot simply be the lowest sample.
    EXPECT_EQ(d.minExact, "4√6/3");
    EXPECT_EQ(d.minAtExact, "1/3");
    EXPECT_NEAR(d.maxValue, f(1.0), 1e-5);  // PA + PC at D1: 2√2 + 2√2 … the ends tie
    // Sampling put the parameter back.
    EXPECT_DOUBLE_EQ(Param("t")->value, 0.25);
}

TEST_F(MovingPointsTest, TraceOfAPointOnACircleIsTheCircle) {
    // The circle of radius 2 about O(1, 1, 1) in the plane through O
    // spanned by (1, 0, 0) and (0, 1, 1)/√2, seen from a turned view.
    for (const char* line : {"view 220 25", "O = (1, 1, 1)", "A = (3, 1, 1)", "B = (1, 2, 2)", "t = slider(0, 1)",
                             "P = point(O, A, B, 360t)", "trace P", "cube KLMN-K1L1M1N1 edge 3"})
        MustRun(line);
    Trace* trace = nullptr;
    for (const auto& s : world->scene.otherShapes)
        if (auto* t = dynamic_cast<Trace*>(s.get())) trace = t;
    ASSERT_NE(trace, nullptr);
    // Each call draws a whole new frame and counts its line calls of one style, so the counts
    // follow the trace's visible flag at that moment.
    auto lines = [&](int style) {
        int n = 0;
        for (const PixraCall& c : Frame()) n += c.kind == PixraCall::kLine && c.style == style ? 1 : 0;
        return n;
    };
    // The counts with the trace hidden are the cube's and the other shapes' own lines; any rise
    // afterwards comes from the trace.
    trace->visible = 0;
    const int dashedWithout = lines(DC::kDashed), solidWithout = lines(DC::kSolid);
    trace->visible = 1;
    // The circle runs through the cube: the chords inside it are dashed,
    // those outside drawn solid.
    EXPECT_GT(lines(DC::kDashed), dashedWithout);
    EXPECT_GT(lines(DC::kSolid), solidWithout);
    const std::vector<Point3D>& path = trace->Path();
    // One more point than chords: t runs from 0 to 1, a full 360°, so the last point falls on the
    // first.
    ASSERT_EQ(path.size(), static_cast<std::size_t>(Trace::kPointChords + 1));
    // B − O = (0, 1, 1) only gives the direction of turning and is scaled to unit length; the
    // radius 2 comes from OA. A quarter of the way round, y and z are both 2/√2 = √2.
    const double k = 1.0 / std::sqrt(2.0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        Point3D m = path[i];
        Unrotate(m);
        const double x = m.x - 1, y = m.y - 1, z = m.z - 1;
        const double angle = 2 * M_PI * static_cast<double>(i) / Trace::kPointChords;
        // The circle's own point at this angle.
        EXPECT_NEAR(x, 2 * std::cos(angle), 1e-6) << i;
        EXPECT_NEAR(y, 2 * std::sin(angle) * k, 1e-6) << i;
        EXPECT_NEAR(z, 2 * std::sin(angle) * k, 1e-6) << i;
    }
    EXPECT_EQ(Param("t")->value, 0.0);  // sampling put it back
    const std::string saved = [&] {
        std::string out;
        world->SaveToBuffer(out);
        return out;
    }();
    world->NewFigure();
    State state;
    ASSERT_EQ(world->LoadFromBuffer(saved, state), 1);
    int traces = 0;
    for (const auto& s : world->scene.otherShapes) traces += dynamic_cast<Trace*>(s.get()) ? 1 : 0;
    EXPECT_EQ(traces, 1);
    EXPECT_EQ(Bytes(), saved);
}

TEST_F(MovingPointsTest, TraceNeedsAPointThatMoves) {
    for (const char* line : {"A = (0, 0, 0)", "B = (1, 0, 0)", "M = midpoint(A, B)", "t = slider(0, 1)",
                             "P = point(A, B, t)", "Q = midpoint(P, B)"})
        MustRun(line);
    // M stands on two fixed points, so no parameter moves it.
    EXPECT_EQ(Run("trace M").code, kScriptNotMoving);
    EXPECT_EQ(Run("trace ABM").code, kScriptExpected);
    EXPECT_EQ(Run("轨迹 Q").code, 0);   // through the midpoint it is built on
    EXPECT_EQ(Run("trace QA").code, 0);  // a segment with one moving end
}

TEST(ParameterAnimation, RunsOnceOrBackAndForth) {
    Parameter p;
    p.low = 0.0;
    p.high = 1.0;
    p.speed = 0.5;
    p.playing = 1;
    p.mode = Parameter::kBackAndForth;
    // The speed 0.5 over 3.0 covers 1.5, and the turn at the top leaves the direction at −1, which
    // the next step relies on.
    EXPECT_TRUE(p.Advance(3.0));  // 1.5 of the range: up to the top, then half of it back
    EXPECT_NEAR(p.value, 0.5, 1e-12);
    EXPECT_EQ(p.direction, -1);
    p.mode = Parameter::kOnce;
    // Still heading down from 0.5, a step of 2 would pass the low end. In this mode the value
    // stops exactly there and playing is cleared, so the next Advance reports no change.
    EXPECT_TRUE(p.Advance(4.0));
    EXPECT_EQ(p.value, 0.0);
    EXPECT_EQ(p.playing, 0);
    EXPECT_FALSE(p.Advance(1.0));
}

}  // namespace
