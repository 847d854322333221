// SPDX-License-Identifier: GPL-3.0-or-later
// The names the program gives points: A … Z, then A1 … Z1, A2 …; the first
// name no point carries, so a freed name is given again.
#include <set>
#include <vector>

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

// The names given must be those of the plain rule, a scan of the sequence
// from A for each point, whatever texts the named points already carry:
// names of the sequence with holes among them, texts it never gives
// (leading zeros, "A0", lower case, subscript digits, overlong rounds), and
// names far beyond the figure's size.
TEST_F(PointNamesTest, NameUnnamedGivesTheNamesOfAScanFromTheStartForEachPoint) {
    const std::vector<std::string> carried = {"A",  "C",   "A1", "A0",  "B01", "a",   "AB",  "C1x", "D₁", "",
                                              "Z2", "E3",  "P",  "Q40", "F9",  "G00", "H1",  "Y",   "Z",  "B1",
                                              "A99999999999999999999999", "K-1", "L+2", " M", "N ", "E"};
    std::vector<boost::shared_ptr<Point>> unnamed;
    std::set<std::string> used;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        AddPoint(static_cast<float>(i), 0, 0, carried[i].c_str());
        const auto point = world->scene.points.back();
        if (!point->label) point->label.reset(new Label(point, carried[i]));
        used.insert(carried[i]);
        for (std::size_t k = 0; k < i % 4; ++k) unnamed.push_back(AddPoint(static_cast<float>(i), 1, 0));
    }
    for (int i = 0; i < 40; ++i) unnamed.push_back(AddPoint(0, 0, static_cast<float>(i)));

    const auto firstFree = [&used] {
        long n = 0;
        while (used.count(PointNames::Nth(n))) ++n;
        return PointNames::Nth(n);
    };
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < unnamed.size(); ++i) expected.push_back(*used.insert(firstFree()).first);
    EXPECT_EQ(PointNames::NameUnnamed(world->scene), static_cast<int>(unnamed.size()));
    for (std::size_t i = 0; i < unnamed.size(); ++i) {
        ASSERT_TRUE(unnamed[i]->label) << i;
        EXPECT_EQ(unnamed[i]->label->text, expected[i]) << i;
    }
    EXPECT_EQ(Next(), firstFree());
}

}  // namespace
