// SPDX-License-Identifier: GPL-3.0-or-later
// The undo stack on its own: every step gives back exactly the bytes it was
// given, however the snapshots share their chunks, and what it holds grows
// with what changed, not with the size of the figure.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CUndoStack.h"

namespace {

// A document-like text of about `lines` lines; `seed` varies its numbers.
std::string Figure(int lines, unsigned seed) {
    std::mt19937 random(seed);
    std::string out;
    for (int i = 0; i < lines; ++i) out += std::to_string(i) + " 1 0 " + std::to_string(random() % 100000) + "\n";
    return out;
}

// `figure` with the line at `at` replaced and a line appended, as a
// construction changes a document in a few places.
std::string Edited(const std::string& figure, std::size_t at, int mark) {
    std::string out = figure;
    const std::size_t start = out.rfind('\n', at) == std::string::npos ? 0 : out.rfind('\n', at) + 1;
    out.insert(start, "edit " + std::to_string(mark) + "\n");
    return out + "tail " + std::to_string(mark) + "\n";
}

TEST(UndoStack, UndoAndRedoGiveBackEveryFigureExactly) {
    CUndoStack stack;
    std::vector<std::string> befores, afters;
    std::string figure = Figure(5000, 1);
    std::mt19937 random(2);
    for (int i = 0; i < 30; ++i) {
        // Every third step starts from a figure the last step did not leave
        // (a selection changed in between).
        if (i % 3 == 2) figure = Edited(figure, random() % figure.size(), -i);
        befores.push_back(figure);
        figure = Edited(figure, random() % figure.size(), i);
        afters.push_back(figure);
        stack.Push("step " + std::to_string(i), befores.back(), afters.back());
    }
    std::string got;
    for (int i = 29; i >= 0; --i) {
        EXPECT_EQ(stack.UndoName(), "step " + std::to_string(i));
        ASSERT_TRUE(stack.Undo(got));
        ASSERT_TRUE(got == befores[i]) << "undo of step " << i;
    }
    EXPECT_FALSE(stack.Undo(got));
    EXPECT_EQ(stack.UndoName(), "");
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(stack.RedoName(), "step " + std::to_string(i));
        ASSERT_TRUE(stack.Redo(got));
        ASSERT_TRUE(got == afters[i]) << "redo of step " << i;
    }
    EXPECT_FALSE(stack.Redo(got));
}

TEST(UndoStack, ANewStepDropsWhatWasUndoneAndTheOldestGoesFirst) {
    CUndoStack stack;
    stack.Push("a", "0", "1");
    stack.Push("b", "1", "2");
    std::string got;
    ASSERT_TRUE(stack.Undo(got));
    stack.Push("c", "1", "3");
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(stack.UndoName(), "c");
    for (std::size_t i = 0; i < CUndoStack::kMaxLevels; ++i) stack.Push("n", std::to_string(i), std::to_string(i + 1));
    EXPECT_EQ(stack.Size(), CUndoStack::kMaxLevels);
    std::size_t undone = 0;
    while (stack.Undo(got)) ++undone;
    EXPECT_EQ(undone, CUndoStack::kMaxLevels);
    EXPECT_EQ(got, "0") << "the first of the kept steps";
    stack.Clear();
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_EQ(stack.MemoryBytes(), 0u);
}

// 200 steps on a figure of 300 kB hold a small multiple of one figure, not
// 400 of them: each step adds the chunks around its two changes.
TEST(UndoStack, MemoryGrowsWithWhatChanged) {
    CUndoStack stack;
    std::string figure = Figure(20000, 3);
    std::mt19937 random(4);
    for (std::size_t i = 0; i < CUndoStack::kMaxLevels; ++i) {
        const std::string after = Edited(figure, random() % figure.size(), static_cast<int>(i));
        stack.Push("step", figure, after);
        figure = after;
    }
    // Two changed places, each a chunk of about 8 kB before and after.
    constexpr std::size_t kPerStep = 48 * 1024;
    EXPECT_LT(stack.MemoryBytes(), figure.size() + CUndoStack::kMaxLevels * kPerStep);
    EXPECT_LT(stack.MemoryBytes(), 40 * figure.size()) << "not two whole figures a step";
}

}  // namespace
