// The names the program gives points: A … Z, then A1 … Z1, A2 …; the first
// name no point carries, so a freed name is given again.
#include <gtest/gtest.h>

#include "scene/PointNames.h"
#include "shapes/Label.h"
#include "support/Fixtures.h"

namespace {

class PointNamesTest : public WorldTest {
protected:
    // Asking for a name reserves nothing: it stays free until a point carries it, so D is still
    // unused after Next() has returned it.
    std::string Next() { return PointNames::NextFree(world->scene); }
};

TEST_F(PointNamesTest, SequenceRunsThroughTheAlphabetThenNumbersEachRound) {
    // Counting starts at 0. The letter is n modulo 26 and the number is n / 26, left out in round
    // 0: 263 = 26 * 10 + 3 gives the fourth letter and round 10, hence D10.
    const std::pair<long, const char*> rows[] = {{0, "A"},   {1, "B"},   {25, "Z"}, {26, "A1"},
                                                 {51, "Z1"}, {52, "A2"}, {26 * 10 + 3, "D10"}};
    for (const auto& [n, name] : rows) EXPECT_EQ(PointNames::Nth(n), name) << n;
}

TEST_F(PointNamesTest, NextFreeSkipsUsedNamesAndGivesAFreedNameAgain) {
    EXPECT_EQ(Next(), "A");
    AddPoint(0, 0, 0, "A");
    AddPoint(1, 0, 0, "C");
    EXPECT_EQ(Next(), "B");
    const auto b = AddPoint(2, 0, 0, "B");
    EXPECT_EQ(Next(), "D");
    EXPECT_TRUE(PointNames::IsUsed(world->scene, "B"));
    EXPECT_FALSE(PointNames::IsUsed(world->scene, "D"));

    // AddPoint leaves each new point selected, so without this clearing A and C would be deleted
    // along with B. The deletion goes by the list, as b's own flag stays 0 here.
    world->scene.ClearSelected();
    world->scene.selectedPoints.push_back(b);
    world->scene.DeleteWithDependants();
    EXPECT_FALSE(PointNames::IsUsed(world->scene, "B"));
    EXPECT_EQ(Next(), "B");
}

TEST_F(PointNamesTest, AfterZComeTheSubscriptedNames) {
    for (int i = 0; i < PointNames::kLetters; ++i) AddPoint(static_cast<float>(i), 0, 0, PointNames::Nth(i).c_str());
    EXPECT_EQ(Next(), "A1");
}

TEST_F(PointNamesTest, NameUnnamedNamesOnlyPointsWithoutALabelInListOrder) {
    AddPoint(0, 0, 0, "A");
    const auto first = AddPoint(1, 0, 0);
    const auto second = AddPoint(2, 0, 0);
    const auto blank = AddPoint(3, 0, 0);
    blank->label.reset(new Label(blank, ""));  // named blank on purpose: kept
    // The result counts the points named in this run, so the repeat below gives 0.
    EXPECT_EQ(PointNames::NameUnnamed(world->scene), 2);
    ASSERT_TRUE(first->label && second->label);
    EXPECT_EQ(first->label->text, "B");
    EXPECT_EQ(second->label->text, "C");
    EXPECT_EQ(blank->label->text, "");
    EXPECT_EQ(PointNames::NameUnnamed(world->scene), 0);
}

}  // namespace
