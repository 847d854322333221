// SPDX-License-Identifier: GPL-3.0-or-later
// Undo records of steps that only add shapes: taken back and put back,
// the document's bytes are exactly those before and after the step; a
// step that edits in place gets no record but the document as it was; a
// record that no longer fits the figure refuses and changes nothing.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/FacadeTest.h"

namespace {

class FigureStepTest : public FacadeTest {
protected:
    // The step run as the program runs a command.
    std::shared_ptr<FigureStep> Run(void (*step)(GameApi&), std::string* before = nullptr) {
        game.BeginFigureStep(before ? 1 : 0);
        step(game);
        std::string kept;
        std::shared_ptr<FigureStep> record = game.EndFigureStep(kept);
        if (before) *before = kept;
        return record;
    }
};

struct AddingRow {
    const char* name;
    void (*step)(GameApi& game);  // on the triangle, B and C selected
};
void PrintTo(const AddingRow& row, std::ostream* os) { *os << row.name; }

class AddingSteps : public FigureStepTest, public ::testing::WithParamInterface<AddingRow> {};

TEST_P(AddingSteps, UndoAndRedoGiveTheBytesBeforeAndAfter) {
    Triangle();
    const std::string before = Bytes();
    const std::shared_ptr<FigureStep> record = Run(GetParam().step);
    ASSERT_TRUE(record);
    const std::string after = Bytes();
    ASSERT_NE(after, before) << "the step changed nothing";
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(game.UndoFigureStep(*record), 1);
        EXPECT_EQ(Bytes(), before);
        game.UndoFigureStep(*record);
        EXPECT_EQ(Bytes(), before) << "undone twice";
        ASSERT_EQ(game.RedoFigureStep(*record), 1);
        EXPECT_EQ(Bytes(), after);
    }
}

const AddingRow kAdding[] = {
    {"point", [](GameApi& g) { g.CreatePN(2, 2, 0, "D"); }},
    {"segment", [](GameApi& g) { g.ConstructLine(); }},
    {"face", [](GameApi& g) {
         g.CreatePN(1, 0, 0, "");
         g.ConstructFace();
     }},
    {"solid", [](GameApi& g) {
         g.SelectAll();
         g.CreatePN(0.3f, 0.3f, 0.3f, "D");
         g.CreatePolyhedron();
     }},
    {"midpoint", [](GameApi& g) {
         g.ClearSelected();
         g.SelectAll();
         g.ConstructPoint(kPointOnSegment);
     }},
    {"plane", [](GameApi& g) {
         g.CreatePN(1, 0, 0, "");
         g.ConstructPlane();
     }},
    {"ready-made solid and its selection", [](GameApi& g) {
         SolidParams cube{kSolidCuboid, 4, 1, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0};
         g.ConstructSolid(cube);
     }},
    // Marks live in a list of their own, beside the shapes.
    {"right-angle mark", [](GameApi& g) {
         g.SelectAll();
         g.AddMark(kMarkRightAngle, 0, nullptr);
     }},
    {"ticks", [](GameApi& g) {
         g.SelectAll();
         g.AddMark(kMarkTicks, 2, nullptr);
     }},
    {"foot and its right-angle mark", [](GameApi& g) {
         g.ClearSelected();
         g.CreatePN(2, 2, 0, "D");
         g.SelectAll();
         g.ConstructFoot();
     }},
    {"selection only", [](GameApi& g) { g.ClearSelected(); }},
    {"built and selected alone", [](GameApi& g) {
         const int tally = g.ShapeTally();
         g.CreatePN(3, 1, 0, "");
         g.CreatePN(3, 2, 0, "");
         g.ConstructLine();
         g.SelectOnlyAdded(tally);
     }},
};
INSTANTIATE_TEST_SUITE_P(Steps, AddingSteps, ::testing::ValuesIn(kAdding));

// A point put where a deleted one left its registry entry free takes that
// entry; taking the point back gives the entry its old value again.
TEST_F(FigureStepTest, AStepThatTakesAFreedRegistryEntryGivesItBack) {
    Triangle();
    game.ClearSelected();
    game.CreatePN(3, 3, 3, "E");
    game.DeleteWithDependants();
    const std::string before = Bytes();
    const std::shared_ptr<FigureStep> record = Run([](GameApi& g) { g.CreatePN(-1, 2, 0, "F"); });
    ASSERT_TRUE(record);
    const std::string after = Bytes();
    ASSERT_EQ(game.UndoFigureStep(*record), 1);
    EXPECT_EQ(Bytes(), before);
    ASSERT_EQ(game.RedoFigureStep(*record), 1);
    EXPECT_EQ(Bytes(), after);
}

// Steps that edit in place or remove shapes get no record; asked for, the
// document as it was at the start comes back instead, even when the step
// added shapes before it edited.
TEST_F(FigureStepTest, AStepThatEditsGivesTheDocumentBeforeIt) {
    const struct {
        const char* name;
        void (*step)(GameApi&);
    } rows[] = {
        {"colour", [](GameApi& g) { g.SetColor(0x00FF00); }},
        {"delete", [](GameApi& g) { g.DeleteWithDependants(); }},
        {"rename", [](GameApi& g) { g.RenameCurrentPoint("Q"); }},
        {"mark, then delete", [](GameApi& g) {
             g.SelectAll();
             g.AddMark(kMarkTicks, 1, nullptr);
             g.DeleteWithDependants();
         }},
        {"add, then colour", [](GameApi& g) {
             g.CreatePN(2, 2, 2, "D");
             g.SetColor(0x0000FF);
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        game.NewFigure();
        Triangle();
        const std::string before = Bytes();
        std::string kept;
        EXPECT_FALSE(Run(row.step, &kept));
        EXPECT_EQ(kept, before);
        EXPECT_NE(Bytes(), before);
        game.NewFigure();
        Triangle();
        EXPECT_FALSE(Run(row.step)) << "no record without the document either";
    }
}

TEST_F(FigureStepTest, ARecordThatNoLongerFitsRefusesAndChangesNothing) {
    Triangle();
    const std::string start = Bytes();
    const std::shared_ptr<FigureStep> record = Run([](GameApi& g) { g.CreatePN(2, 2, 0, "D"); });
    ASSERT_TRUE(record);
    const std::string withD = Bytes();

    // A later step still in place: this one's shapes are not at the ends.
    const std::shared_ptr<FigureStep> later = Run([](GameApi& g) { g.CreatePN(3, 2, 0, "E"); });
    ASSERT_TRUE(later);
    const std::string withE = Bytes();
    EXPECT_EQ(game.UndoFigureStep(*record), 0);
    EXPECT_EQ(Bytes(), withE);
    ASSERT_EQ(game.UndoFigureStep(*later), 1);

    // Read back from its own bytes, the figure still takes the undo (shapes
    // are known by place), but not a redo of what an earlier undo took off.
    State state{};
    ASSERT_EQ(game.LoadFromBuffer(withD, state), 1);
    EXPECT_EQ(game.RedoFigureStep(*later), 0);
    EXPECT_EQ(Bytes(), withD);
    ASSERT_EQ(game.UndoFigureStep(*record), 1);
    EXPECT_EQ(Bytes(), start);
    ASSERT_EQ(game.RedoFigureStep(*record), 1);
    EXPECT_EQ(Bytes(), withD);
}

// Points taken off by an undo turn with the view: redone after a turn, the
// figure is the one the document after the step gives in the new view.
TEST_F(FigureStepTest, ARedoAfterATurnPutsThePointsWhereTheViewHasThem) {
    Triangle();
    const std::shared_ptr<FigureStep> record = Run([](GameApi& g) {
        g.CreatePN(2, 2, 0, "D");
        g.CreatePN(2, 3, 1, "E");
        g.ConstructLine();
    });
    ASSERT_TRUE(record);
    const std::string after = Bytes();
    ASSERT_EQ(game.UndoFigureStep(*record), 1);
    game.SetView(300, 200, 0);
    ASSERT_EQ(game.RedoFigureStep(*record), 1);
    const std::string redone = Bytes();
    State state{};
    ASSERT_EQ(game.LoadFromBuffer(after, state), 1);
    game.SetView(300, 200, 0);
    EXPECT_EQ(redone, Bytes());
}

}  // namespace
