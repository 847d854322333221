// SPDX-License-Identifier: GPL-3.0-or-later
// What the facade says a call did. The answers must agree with the
// document: a call that reports no change leaves SaveToBuffer's bytes as
// they were, and a call that changed them reports what kind of change.
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/FacadeTest.h"

namespace {

// Values handed to Hide, Move and Rotator as their mode. The random test draws modes 1 to 4, so it
// also tries 3, which has no name here.
constexpr int kGroupStart = 1;
constexpr int kGroupStopLast = 2;
constexpr int kGroupButton = 4;
constexpr int kWeightedCentre = 5;

class CommandResultTest : public FacadeTest {
protected:
    // Triangle ABC with segments AB and BC, nothing selected.
    void Triangle() {
        FacadeTest::Triangle();
        // Rows that prepare with Nothing rely on this empty selection: ClearNothing, for instance,
        // expects a further clear to report no change.
        game.ClearSelected();
    }
};

// One facade call with the answer expected from it. The functions are plain pointers, so a lambda
// in the table can't capture anything and gets its state from the game. The changed field is a
// mask of kChanged bits, and reason stays kBuildDone for calls that build nothing but aren't
// refused.
struct ResultRow {
    const char* name;
    void (*prepare)(GameApi& game);  // after the triangle
    void (*call)(GameApi& game);
    unsigned changed;
    int built;
    int reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of its raw bytes.
void PrintTo(const ResultRow& row, std::ostream* os) { *os << row.name; }

void Nothing(GameApi&) {}
void SelectAll(GameApi& g) { g.SelectAll(); }
// Ends with D and E as the two selected points, which is what the segment row joins. E is the last
// one created, and the rename row acts on it.
void SelectTwo(GameApi& g) {
    g.SelectAll();
    g.Hide(kGroupStart);  // hides and deselects everything
    g.Hide(kGroupStopLast);
    g.CreatePN(2, 2, 0, "D");
    g.CreatePN(2, 0, 2, "E");
}

// Segments as far out as free points go, selected after the first point:
// their cross product, the foot of the last point on their line, and the
// meeting of two lines nearly parallel lie beyond that reach.
void Segment(GameApi& g, float ax, float ay, float bx, float by) {
    // Emptied first, so that ConstructLine sees just the two points created below.
    g.ClearSelected();
    g.CreatePN(ax, ay, 0, "");
    g.CreatePN(bx, by, 0, "");
    g.ConstructLine();
}
// Two segments of length 4e5 from the origin, along x and along y. Their cross product has length
// 1.6e11 and is refused, while the sum of the two vectors ends at (4e5, 4e5, 0) and is still
// accepted.
void FarSegments(GameApi& g) {
    g.NewFigure();
    Segment(g, 0, 0, 4e5f, 0);
    Segment(g, 0, 0, 0, 4e5f);
    g.SelectAll();
}
void FootFarAlongALine(GameApi& g) {
    g.NewFigure();
    g.CreatePN(5e5f, 5e5f, 0, "");
    Segment(g, -5e5f, -5e5f, 5e5f, -4e5f);
    g.SelectAll();
}
// The second line starts 1 above the first and drops 0.0005 over a length of 1000, so the two meet
// near x = 1 / 5e-7 = 2000000, far beyond the reach.
void NearlyParallelLines(GameApi& g) {
    g.NewFigure();
    g.SetView(0, 0, 0);  // straight on: the lines stay in one plane
    Segment(g, 0, 0, 1000, 0);
    Segment(g, 0, 1, 1000, 0.9995f);
    g.SelectAll();
}

class CommandResults : public CommandResultTest, public ::testing::WithParamInterface<ResultRow> {};

// The bytes are taken after the row's preparation, so the comparison covers the one call under
// test. The last check works in both directions: a reported change must show in the bytes, and a
// changed document must be reported.
TEST_P(CommandResults, SayWhatChangedAndWhyNothingWasBuilt) {
    const ResultRow& row = GetParam();
    Triangle();
    row.prepare(game);
    const std::string before = Bytes();
    row.call(game);
    const CommandResult r = game.LastResult();
    EXPECT_EQ(r.changed, row.changed);
    EXPECT_EQ(r.built, row.built);
    EXPECT_EQ(r.reason, row.reason);
    // Rows that report just a selection or a view change must alter the bytes too, so this check
    // also relies on the saved document holding both.
    EXPECT_EQ(Bytes() != before, row.changed != kChangedNothing);
}

constexpr unsigned kFigure = kChangedFigure;
constexpr unsigned kSelection = kChangedSelection;
constexpr unsigned kView = kChangedView;

// Refused constructions expect no change, 0 built and their own reason. Calls that merely find
// nothing to do, such as ClearNothing or PanByNothing, also change nothing but expect kBuildDone.
// Hiding the selection counts as one thing built, while deleting and recolouring count as none.
const ResultRow kResultRows[] = {
    {"PointBuilt", Nothing, [](GameApi& g) { g.CreatePN(3, 3, 3, "P"); }, kFigure | kSelection, 1, kBuildDone},
    {"PointOutOfReach", Nothing, [](GameApi& g) { g.CreatePN(1e9f, 0, 0, "P"); }, kChangedNothing, 0,
     kBuildCursorUnplaceable},
    {"SegmentOfTwo", SelectTwo, [](GameApi& g) { g.ConstructLine(); }, kFigure | kSelection, 1, kBuildDone},
    {"SegmentOfNothing", Nothing, [](GameApi& g) { g.ConstructLine(); }, kChangedNothing, 0,
     kBuildSelectionUnfit},
    {"CentreOfAll", SelectAll, [](GameApi& g) { g.ConstructPoint(kWeightedCentre); }, kFigure | kSelection, 1,
     kBuildDone},
    {"CrossProductBeyondReach", FarSegments, [](GameApi& g) { g.ConstructPoint(kPointPlusCross); },
     kChangedNothing, 0, kBuildBeyondReach},
    {"VectorsWithinReach", FarSegments, [](GameApi& g) { g.ConstructPoint(kPointPlusVectors); }, kFigure | kSelection,
     1, kBuildDone},
    {"FootBeyondReach", FootFarAlongALine, [](GameApi& g) { g.ConstructFoot(); }, kChangedNothing, 0,
     kBuildBeyondReach},
    {"LinesMeetingBeyondReach", NearlyParallelLines, [](GameApi& g) { g.ConstructPoint(kLineLineIntersection); },
     kChangedNothing, 0, kBuildBeyondReach},
    {"PointBeyondTheSegmentsEnd", FarSegments, [](GameApi& g) { g.ConstructPointOnSegment(3.0f); }, kChangedNothing,
     0, kBuildBeyondReach},
    {"FootOfNothing", Nothing, [](GameApi& g) { g.ConstructFoot(); }, kChangedNothing, 0, kBuildFootUnfit},
    {"SectionOfNothing", Nothing, [](GameApi& g) { g.ConstructSection(); }, kChangedNothing, 0,
     kBuildSectionUnfit},
    {"SolidOfNoSize", Nothing,
     [](GameApi& g) {
         SolidParams p{kSolidPrism, 4, 0, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0};
         g.ConstructSolid(p);
     },
     kChangedNothing, 0, kBuildSolidUnfit},
    {"SelectAll", Nothing, SelectAll, kSelection, 0, kBuildDone},
    {"ClearNothing", Nothing, [](GameApi& g) { g.ClearSelected(); }, kChangedNothing, 0, kBuildDone},
    {"DeleteTheSelection", SelectAll, [](GameApi& g) { g.DeleteWithDependants(); }, kFigure | kSelection, 0,
     kBuildDone},
    {"DeleteNothing", Nothing, [](GameApi& g) { g.DeleteWithDependants(); }, kChangedNothing, 0, kBuildDone},
    {"RecolourTheSelection", SelectAll, [](GameApi& g) { g.SetColor(0x00AA00); }, kFigure | kSelection, 0,
     kBuildDone},
    {"RecolourNothing", Nothing, [](GameApi& g) { g.SetColor(0x00AA00); }, kChangedNothing, 0, kBuildDone},
    {"HideTheSelection", SelectAll, [](GameApi& g) { g.Hide(kGroupStart); }, kFigure | kSelection, 1,
     kBuildDone},
    {"HideButton", SelectAll, [](GameApi& g) { g.Hide(kGroupButton); }, kFigure | kSelection, 1, kBuildDone},
    {"ShowWithNothingHidden", Nothing, [](GameApi& g) { g.Hide(kGroupStopLast); }, kChangedNothing, 0,
     kBuildDone},
    {"Axes", Nothing, [](GameApi& g) { g.SetCDTShow(0); }, kFigure, 0, kBuildDone},
    {"Rename", SelectTwo, [](GameApi& g) { g.RenameCurrentPoint("Q"); }, kFigure, 0, kBuildDone},
    {"TurnTheView", Nothing, [](GameApi& g) { g.SetView(300, 200, 0); }, kView, 0, kBuildDone},
    {"Pan", Nothing, [](GameApi& g) { g.PanBy(10, -4); }, kView, 0, kBuildDone},
    {"PanByNothing", Nothing, [](GameApi& g) { g.PanBy(0, 0); }, kChangedNothing, 0, kBuildDone},
    {"Zoom", Nothing, [](GameApi& g) { g.ZoomAbout(100, 80, 150, 150); }, kView, 0, kBuildDone},
    {"MouseMove", Nothing,
     [](GameApi& g) {
         float x, y, z;
         g.OnMouseMove(300, 200, x, y, z);
     },
     kChangedNothing, 0, kBuildDone},
};

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Calls, CommandResults, ::testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Random calls on a small figure: whenever the facade says nothing the
// document holds changed, the bytes are the same; whenever they differ, a
// change was reported. Frames of running motions move the figure and are
// counted apart.
TEST_F(CommandResultTest, RandomCallsNeverHideAChange) {
    Triangle();
    // A fixed seed replays the same draws in each run of a build, so the call number in a failure
    // message can be reached again.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, 15), px(0, 700), py(0, 520), mode(1, 4);
    for (int i = 0; i < 600; ++i) {
        const std::string before = Bytes();
        Revisions start{};
        // Change is judged by comparing revision counters from before and after, not by
        // LastResult, because one pass may make two facade calls, as the click does.
        game.GetRevisions(start);
        float x, y, z;
        std::string name;
        const int x0 = px(random), y0 = py(random);
        switch (pick(random)) {
            case 0:  // anywhere, on-screen buttons at the top left too
            case 1:
                game.OnLButtonDown(x0, y0, x, y, z, name);
                game.OnLButtonUp(x0, y0, x, y, z);
                break;
            case 2: game.ClearSelected(); break;
            case 3: game.SelectAll(); break;
            case 4: game.ConstructLine(); break;
            case 5: game.ConstructFace(); break;
            case 6: game.ConstructPoint(kWeightedCentre); break;
            case 7: game.Hide(mode(random)); break;
            case 8: game.Move(mode(random)); break;
            case 9: game.Rotator(mode(random)); break;
            case 10: game.DeleteWithDependants(); break;
            case 11: game.SetColor(random() % 2 ? 0xFF : 0xFF00); break;
            // Coordinates fall on a small grid, x from -3 to 3 and z from 0 to 4 with y fixed at
            // 1, so over 600 calls points often land on the same place.
            case 12: game.CreatePN(static_cast<float>(x0 % 7) - 3.0f, 1.0f, static_cast<float>(y0 % 5), ""); break;
            // Offsets run from -4 to 4 on each axis, so a pan by nothing turns up as well.
            case 13: game.PanBy(x0 % 9 - 4, y0 % 9 - 4); break;
            case 14: game.NameUnnamedPoints(); break;
            // A draw of 15 renders a frame, and this is where motions started by Move or Rotator
            // can advance the figure. The steps counter below accounts for such changes.
            default: game.Go(); break;
        }
        Revisions end{};
        game.GetRevisions(end);
        const bool reported = end.figure != start.figure || end.selection != start.selection ||
                              end.view != start.view || end.steps != start.steps;
        // Both checks demand that differing bytes come with a report. The reverse is not required
        // here, unlike in the table test: a counter may move while the bytes stay equal.
        if (!reported) {
            ASSERT_EQ(Bytes(), before) << "call " << i;
        }
        if (Bytes() != before) {
            ASSERT_TRUE(reported) << "call " << i;
        }
    }
}

// The undo step's name: the points of what was built, as they are drawn.
TEST_F(CommandResultTest, BuiltSubjectNamesThePointsOfTheNewShape) {
    game.CreatePN(1, 0, 0, "A");
    // The digit in the name shows that names come back as drawn: C1 is expected with the subscript
    // one, U+2081.
    game.CreatePN(0, 1, 0, "C1");
    std::string names;
    game.BuiltSubject(names);
    EXPECT_EQ(names, "C\u2081");
    game.ConstructLine();
    game.BuiltSubject(names);
    // The subject has moved on from the last point to the new segment, named by its end points in
    // the order they were created.
    EXPECT_EQ(names, "AC\u2081");
    // Deleting everything takes the segment away too, and the subject must then be empty instead
    // of repeating the old names.
    game.SelectAll();
    game.DeleteWithDependants();
    game.BuiltSubject(names);
    EXPECT_EQ(names, "") << "the segment is gone";
}

}  // namespace
