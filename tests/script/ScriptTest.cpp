// SPDX-License-Identifier: GPL-3.0-or-later
// The construction language: exact numbers, the textbook figures typed as
// scripts with their answers, and bad lines that say where and why and
// leave the figure as it was.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/Container.h"
#include "shapes/Polyhedron.h"
#include "script/ExactExpression.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "support/Fixtures.h"
#include "support/ScriptChecks.h"

namespace {

// Checks the expression evaluator on its own, and then whole statements and scripts run against a
// world. The first tests feed text straight to Evaluate and look at the value, or at the error's
// code and column. The later ones use a fixture that supplies the world, the session and the
// helpers Run and Bytes: Run executes one line, while RunScript takes several and hands its
// answers back through key. Names stay taken for as long as a figure lives, so a test that reuses
// them calls NewFigure first.
struct ExpressionCase {
    const char* text;
    double value;
};

// The rows pin precedence as well as notation. A root covers only the number or bracket right
// after it, so √3π/3 is (√3)·π/3. A power binds tighter than a leading minus, so -2^2 is -4, yet
// an exponent may carry its own sign, so 2^-1 is 0.5. Division groups from the left: 1/2/2 is
// 0.25.
TEST(ExactExpression, ReadsTheTextbookForms) {
    const ExpressionCase cases[] = {
        {"2", 2.0},          {"1.5", 1.5},          {"1/3", 1.0 / 3.0},      {"√2", std::sqrt(2.0)},
        {"√2/2", std::sqrt(2.0) / 2}, {"2√3", 2 * std::sqrt(3.0)}, {"2*sqrt(3)", 2 * std::sqrt(3.0)},
        {"4√2/3", 4 * std::sqrt(2.0) / 3}, {"π", M_PI}, {"2pi", 2 * M_PI}, {"√3π/3", std::sqrt(3.0) * M_PI / 3},
        {"2^3", 8.0},        {"2^-1", 0.5},         {"-2^2", -4.0},          {"(1+2)*3", 9.0},
        {"1 - 2 - 3", -4.0}, {"√(8)/2", std::sqrt(2.0)}, {"（1＋1）×2", 4.0}, {"1/2/2", 0.25},
    };
    for (const ExpressionCase& c : cases) {
        double v = 0.0;
        ScriptError e;
        ASSERT_TRUE(ExactExpression::Evaluate(c.text, v, e)) << c.text;
        // Four units in the last place are allowed here, since the evaluator may round in another
        // order than the C++ expression in the table.
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

// Columns count from 1, and a fault at the end of the text lies one past the last character: 2+
// fails at column 3.
struct BadExpression {
    const char* text;
    int code;
    int column;
};

// Faults of arithmetic are reported at the operator, not at the operand: 1/0 at the slash, column
// 2, and 10^400 at the caret, column 3. A minus straight after a root sign does not parse, so √-2
// is a syntax fault at column 2, while √(-2) parses and is refused for its value at column 1.
TEST(ExactExpression, NamesTheFaultAndItsColumn) {
    const BadExpression cases[] = {
        {"", kScriptExpected, 1},          {"2+", kScriptExpected, 3},     {"1/0", kScriptDivisionByZero, 2},
        {"√(-2)", kScriptNegativeRoot, 1}, {"√-2", kScriptExpected, 2},   {"sqrt(2", kScriptExpected, 7}, {"2 3", kScriptExpected, 3},
        {"10^400", kScriptOutOfRange, 3},  {"(-8)^0.5", kScriptNegativeRoot, 5}, {"a", kScriptExpected, 1},
    };
    // Nesting this deep must end in an error; plain recursion, one call for each bracket or sign,
    // could exhaust the stack.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    const std::string signs = std::string(100000, '-') + "1";
    // The pointers borrow from deep and signs, so both strings have to outlive this array. The
    // loop below compares just the code, not the column.
    const BadExpression nested[] = {{deep.c_str(), kScriptOutOfRange, 0}, {signs.c_str(), kScriptOutOfRange, 0}};
    for (const BadExpression& c : nested) {
        double v = 7.0;
        ScriptError e;
        EXPECT_FALSE(ExactExpression::Evaluate(c.text, v, e));
        EXPECT_EQ(e.code, c.code);
    }
    for (const BadExpression& c : cases) {
        // A value that is put there beforehand and must still be there afterwards: a failed
        // evaluation does not write to its output.
        double v = 7.0;
        ScriptError e;
        EXPECT_FALSE(ExactExpression::Evaluate(c.text, v, e)) << c.text;
        EXPECT_EQ(e.code, c.code) << c.text;
        EXPECT_EQ(e.column, c.column) << c.text;
        EXPECT_EQ(v, 7.0) << c.text;
    }
}

using ScriptTest = StatementWorldTest;

// Each measure line of the script yields one entry in answers, in script order; the other
// statements yield none.
struct TextbookScript {
    const char* name;
    const char* script;
    std::vector<std::string> answers;
};

// The answers can be worked by hand. In the pyramid with edge 2 and lateral edge 2, half the base
// diagonal is √2, so the height is √(4-2) = √2, the lateral edge stands at 45° and the volume is
// 4√2/3. In the folded square B and D each lie √2 from AC, so at a right angle BD is √(2+2) = 2.
// The cone has slant √(1+8) = 3, and its sector opens 360°/3 = 120°.
const TextbookScript kTextbook[] = {
    {"cube diagonals",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "measure AC1\n"
     "segment AC1, BD1\n"
     "O = intersect(AC1, BD1)\n"
     "measure OA\n"
     "measure angle(AC1, ABCD)\n",
     {"2√3", "√3", "cos θ = √6/3"}},
    {"cube midpoint, in Chinese",
     "正方体 ABCD-A1B1C1D1 棱长 2  # 教材例题\n"
     "E = 中点(B, B1)\n"
     "度量 夹角(AE, BC1)\n"
     "度量 距离(AE, BC1)\n",
     {"cos θ = √10/10", "2/3"}},
    {"tetrahedron with PA perpendicular to ABC",
     "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (2, 2, 0)\nP = (0, 0, 2)\n"
     "solid PABC\n"
     "measure volume(P-ABC)\n"
     "measure dihedral(P-BC-A)\n",
     {"4/3", "45°"}},
    {"regular pyramid by its lateral edge",
     "pyramid P-ABCD edge 2 lateral 2\n"
     "measure angle(PA, ABCD)\n"
     "measure volume(P-ABCD)\n",
     {"45°", "4√2/3"}},
    {"regular pyramid by a height of √2",
     "正棱锥 P-ABCD 底棱 2 高 √2\n"
     "度量 夹角(PA, ABCD)\n"
     "度量 体积(P-ABCD)\n",
     {"45°", "4√2/3"}},
    {"hexagonal section",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "E = midpoint(A, B)\nF = midpoint(B, C)\nG = midpoint(C, C1)\n"
     "S = section(EFG, ABCD-A1B1C1D1)\n"
     "measure area(S)\n",
     {"3√3"}},
    {"cylinder",
     "cylinder O-O1 radius 1 height 2\n"
     "measure surface(O-O1)\n"
     "measure volume(O-O1)\n",
     {"6π", "2π"}},
    {"folded square",
     "A = (0, 0, 0)\nB = (2, 0, 0)\nC = (2, 2, 0)\nD = (0, 2, 0)\n"
     "face ABC\nface ACD\n"
     "fold ACD about AC by 90\n"
     "measure BD\n",
     {"2"}},
    {"cuboid and corner",
     "cuboid ABCD-A1B1C1D1 1 2 3\n"
     "measure AC1\n"
     "corner P-EFG 1 1 1\n"
     "measure volume(P-EFG)\n"
     "measure distance(P, EFG)\n",
     {"√14", "1/6", "√3/3"}},
    {"distance of parallel edges",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "measure distance(AB, C1D1)\n"
     "measure distance(AA1, CC1)\n",
     {"2√2", "2√2"}},
    {"distances of lines and planes",
     "cube ABCD-A1B1C1D1 edge 2\n"
     "measure distance(AB, C1D1)\n"     // parallel lines
     "measure distance(AB, CC1)\n"      // skew lines
     "measure distance(AB, BC)\n"       // lines that meet
     "measure distance(A1B1, ABCD)\n"   // a line parallel to a plane
     "measure distance(AC1, ABCD)\n"    // a line that meets the plane
     "measure distance(C1, AB)\n"
     "measure angle(ABCD, A1BD)\n",
     {"2√2", "2", "0", "2", "0", "2√2", "cos θ = √3/3"}},
    {"shortest paths over the surface and a cone's sector",
     "cube ABCD-A1B1C1D1 edge 1\n"
     "measure shortest(A, C1, ABCD-A1B1C1D1)\n"
     "M = midpoint(A, B)\n"
     "measure shortest(M, C1, ABCD-A1B1C1D1)\n"
     "长方体 EFGH-E1F1G1H1 1 1 2\n"
     "度量 最短路径(E, G1, EFGH-E1F1G1H1)\n"
     "cone O-P radius 1 height sqrt(8)\n"
     "measure sector(O-P)\n"
     "度量 扇形角(O-P)\n",
     {"√5", "√13/2", "2√2", "120°", "120°"}},
};

TEST_F(ScriptTest, TextbookFiguresGiveTheirExactAnswers) {
    for (const TextbookScript& t : kTextbook) {
        SCOPED_TRACE(t.name);
        // The scripts share names such as A and E, and a name in use is refused, so each script
        // starts on an empty figure.
        world->NewFigure();
        std::string key;
        ScriptResult error;
        ASSERT_EQ(session.RunScript(*world, t.script, key, error, false), 1) << error.line << ":" << error.column << " " << error.message;
        // Answers are compared as text, so a value that is right but written in another form, such
        // as a decimal, still fails.
        EXPECT_EQ(ExactAnswers(key), t.answers) << key;
    }
}

// Round solids' paths have no radical form; their values are the
// unrolled sides', and points off the side or solids without one refuse.
TEST_F(ScriptTest, PathsOverRoundSidesAndTheirRefusals) {
    ASSERT_EQ(Run("cylinder O-O1 radius 1 height 2").code, kScriptOk);
    ASSERT_EQ(Run("A = (1, 0, 0)").code, kScriptOk);
    ASSERT_EQ(Run("B = (-1, 0, 2)").code, kScriptOk);
    // Half a radius from the axis, so Q is inside the cylinder and not on its side.
    ASSERT_EQ(Run("Q = (0.5, 0, 1)").code, kScriptOk);
    // A and B are on opposite sides, one at the foot and one at the top. On the unrolled side they
    // are half a turn, π, apart across and 2 apart in height, hence √(π²+4), about 3.72.
    const ScriptResult around = Run("measure shortest(A, B, O-O1)");
    ASSERT_EQ(around.code, kScriptOk) << around.message;
    constexpr double kFloatCorners = 1e-5;
    EXPECT_EQ(around.kind, kMeasureSurfacePath);
    EXPECT_NEAR(around.value, std::sqrt(M_PI * M_PI + 4), kFloatCorners);
    EXPECT_EQ(Run("measure shortest(A, Q, O-O1)").code, kScriptUndefined);
    // A cylinder's side unrolls to a rectangle, which has no sector angle.
    EXPECT_EQ(Run("measure sector(O-O1)").code, kScriptUndefined);

    ASSERT_EQ(Run("cone K-P radius 1 height sqrt(3)").code, kScriptOk);  // slant 2: a half-disc
    const ScriptResult sector = Run("measure sector(K-P)");
    ASSERT_EQ(sector.code, kScriptOk) << sector.message;
    EXPECT_EQ(sector.kind, kMeasureSectorAngle);
    constexpr double kFloatDegrees = 1e-4;
    EXPECT_NEAR(sector.value, 180.0, kFloatDegrees);

    // A, B and O1 are taken by the figure so far, and the cube and the point below need them.
    world->NewFigure();
    ASSERT_EQ(Run("cube ABCD-A1B1C1D1 edge 1").code, kScriptOk);
    // The centre of the cube is on no face, so no path over the surface starts or ends there.
    ASSERT_EQ(Run("O1 = (0.5, 0.5, 0.5)").code, kScriptOk);
    EXPECT_EQ(Run("measure shortest(A, O1, ABCD-A1B1C1D1)").code, kScriptUndefined);
    // Without a third argument to name the solid, the line fails as syntax and not as an undefined
    // measure.
    EXPECT_EQ(Run("measure shortest(A, C1)").code, kScriptExpected);
}

// The base runs round from the origin, and each top corner stands above the base corner of the
// same letter: C at (2, 2, 0) has C1 at (2, 2, 2). The points must also be stored in that order,
// because the loop pairs them with the tables by position.
TEST_F(ScriptTest, CubeDeclarationPlacesAndNamesEveryCorner) {
    ASSERT_EQ(Run("cube ABCD-A1B1C1D1 edge 2").code, kScriptOk);
    const char* names[] = {"A", "B", "C", "D", "A1", "B1", "C1", "D1"};
    const float at[][3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}};
    // This has to stop the test, since a ninth point would index past both tables.
    ASSERT_EQ(world->scene.points.size(), 8u);
    std::size_t k = 0;
    for (const auto& p : world->scene.points) {
        ASSERT_TRUE(p->label);
        EXPECT_EQ(p->label->text, names[k]);
        Point3D v = p->Position();
        // Positions are held rotated into the view; undoing that in place gives the model
        // coordinates that the table lists.
        Unrotate(v);
        constexpr double kRotationRoundOff = 1e-6;  // into view space and back in floats
        EXPECT_NEAR(v.x, at[k][0], kRotationRoundOff) << names[k];
        EXPECT_NEAR(v.y, at[k][1], kRotationRoundOff) << names[k];
        EXPECT_NEAR(v.z, at[k][2], kRotationRoundOff) << names[k];
        ++k;
    }
    EXPECT_EQ(world->scene.polyhedra.size(), 1u);
    EXPECT_EQ(world->scene.polyhedra.front()->edges.size(), 12u);
    EXPECT_FALSE(world->scene.HasSelection());
}

struct BadLine {
    const char* line;
    int code;
    int column;
    const char* message;  // Chinese
};

TEST_F(ScriptTest, BadLinesSayWhereAndWhyAndChangeNothing) {
    ASSERT_EQ(Run("cube ABCD-A1B1C1D1 edge 2").code, kScriptOk);
    ASSERT_EQ(Run("E = midpoint(B, B1)").code, kScriptOk);
    // The cube's names and E are taken, so EFGH is refused for E. Columns count characters, not
    // bytes: 边长 starts at 19 although each Chinese character takes three bytes in UTF-8. Numbers
    // have no exponent form, so 1e9 stops at the e. Names are checked before sizes: P-ABCD is
    // refused for A, while P-FGHI gets as far as its lateral edge 1, which is shorter than the √2
    // from the centre of the base to a corner.
    const BadLine cases[] = {
        {"cube KLMN-K1L1M1N1 edge", kScriptExpected, 24, "此处应为数"},
        {"cube KLMN-K1L1M1N1 side 2", kScriptExpected, 20, "此处应为“edge”"},
        {"正方体 KLMN-K1L1M1N1 边长 2", kScriptExpected, 19, "此处应为“棱长”"},
        {"cube KLM-K1L1M1 edge 2", kScriptNameCount, 6, "KLM-K1L1M1 的点名与语句不符"},
        {"cube EFGH-E1F1G1H1 edge 2", kScriptNameInUse, 6, "名称 E 已被使用"},
        {"F = midpoint(B, X)", kScriptUnknownPoint, 17, "没有名为 X 的点"},
        {"F = midpoint(B B1)", kScriptExpected, 16, "此处应为“,”"},
        {"F = (1, 2)", kScriptExpected, 10, "此处应为“,”"},
        {"F = (1, 2, 3", kScriptExpected, 13, "此处应为“)”"},
        {"F = (1/0, 2, 3)", kScriptDivisionByZero, 7, "除数为零"},
        {"F = (√(-1), 0, 0)", kScriptNegativeRoot, 6, "负数不能开平方"},
        {"F = (1e9, 0, 0)", kScriptExpected, 7, "此处应为“,”"},
        {"F = (900000, 0, 0)", kScriptOutOfRange, 5, "数值超出范围"},
        {"F = middle(A, B)", kScriptExpected, 5, "此处应为坐标 (x, y, z) 或作点"},
        {"build ABC", kScriptUnknownStatement, 1, "未知的语句“build”"},
        {"画 ABC", kScriptUnknownStatement, 1, "未知的语句“画”"},
        {"face AB", kScriptExpected, 6, "此处应为点名（如 AC1）"},
        {"face AAB", kScriptRepeatedPoint, 6, "点 A 重复出现"},
        {"segment ab", kScriptBadName, 9, "“ab”不是点名（大写字母后跟数字或撇号）"},
        {"measure AB extra", kScriptExpected, 12, "此处应为行尾"},
        {"measure volume(XYZ)", kScriptUnknownPoint, 16, "没有名为 X 的点"},
        {"measure area(S)", kScriptUnknownPoint, 14, "没有名为 S 的点"},
        {"measure angle(A, B)", kScriptUndefined, 9, "此度量在图中无定义"},
        {"pyramid P-ABCD edge 2 lateral 1", kScriptNameInUse, 11, "名称 A 已被使用"},
        {"pyramid P-FGHI edge 2 lateral 1", kScriptNoSuchSolid, 31, "这些尺寸构不成这样的立体"},
        {"cylinder O-O1 radius 0 height 1", kScriptNoSuchSolid, 22, "这些尺寸构不成这样的立体"},
        {"axes maybe", kScriptExpected, 6, "此处应为“开”或“关”"},
        {"fold ABC about AC by 4000", kScriptOutOfRange, 22, "数值超出范围"},
    };
    // Taken once, after the setup. As no row may change the figure, F stays free for each line
    // that tries to define it.
    const std::string before = Bytes();
    for (const BadLine& c : cases) {
        const ScriptResult r = Run(c.line);
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.column, c.column) << c.line;
        EXPECT_EQ(r.message, c.message) << c.line;
        EXPECT_EQ(Bytes(), before) << c.line;
    }
    ScriptResult english;
    // The last argument asks for the English message; the rows above expect the Chinese one.
    session.RunStatement(*world, "F = midpoint(B, X)", english, true);
    EXPECT_EQ(english.message, "there is no point named X");
}

TEST_F(ScriptTest, ParallelLinesStillGiveTheirUndefinedIntersection) {
    ASSERT_EQ(Run("cube ABCD-A1B1C1D1 edge 2").code, kScriptOk);
    const std::size_t points = world->scene.points.size();
    // As the menu's 线线交点 does, the point is made all the same.
    EXPECT_EQ(Run("X = intersect(AB, DC)").code, kScriptOk);
    EXPECT_EQ(world->scene.points.size(), points + 1);
    EXPECT_EQ(world->scene.points.back()->label->text, "X");
}

TEST_F(ScriptTest, MeasureLeavesTheSelectionAndTheDocumentAlone) {
    ASSERT_EQ(Run("cube ABCD-A1B1C1D1 edge 2").code, kScriptOk);
    // A selection is held twice, in the scene's list and as a flag on the point, so both are set.
    world->scene.selectedPoints.push_back(world->scene.points.front());
    world->scene.points.front()->SetSelected(1);
    const std::string before = Bytes();
    // BCC1 names the plane x = 2 by three corners, and A is at the origin, so the distance is 2.
    const ScriptResult r = Run("measure distance(A, BCC1)");
    EXPECT_EQ(r.measured, 1);
    EXPECT_EQ(r.exact, "2");
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(world->scene.selectedPoints.size(), 1u);
}

TEST_F(ScriptTest, ScriptsSavedOnWindowsRunToo) {
    std::string key;
    ScriptResult error;
    // The byte order mark is a literal of its own because a hex escape swallows all hex digits
    // that follow it, and the c of cube is one. The carriage returns must not be read as extra
    // text at the end of a statement.
    ASSERT_EQ(session.RunScript(*world, "\xEF\xBB\xBF" "cube ABCD-A1B1C1D1 edge 2\r\nmeasure AC1\r\n", key, error, false), 1)
        << error.line << ":" << error.column << " " << error.message;
    EXPECT_EQ(ExactAnswers(key), std::vector<std::string>{"2√3"});
}

TEST_F(ScriptTest, FailedScriptPutsTheFigureBack) {
    const std::string before = Bytes();
    std::string key = "untouched";
    ScriptResult error;
    EXPECT_EQ(session.RunScript(*world, "cube ABCD-A1B1C1D1 edge 2\n\nmeasure AX\n", key, error, false), 0);
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.column, 9);
    EXPECT_EQ(key, "untouched");
    EXPECT_EQ(Bytes(), before);
}

}  // namespace
