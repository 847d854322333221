// SPDX-License-Identifier: GPL-3.0-or-later
// The label layout on its own: a crowd of labels keeps the first place and
// leaves out each label that would overlap one drawn before; a frame of the
// same lines and labels is placed as the frame before, and any change
// (a line, a point, a name, a drag) is placed as a fresh layout places it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/LabelLayout.h"
#include "shapes/Label.h"

namespace {

struct Emitted {
    int x, y;
    std::string text;
    bool operator==(const Emitted& o) const { return x == o.x && y == o.y && text == o.text; }
};

struct Figure {
    struct Line {
        int x0, y0, x1, y1;
    };
    std::vector<Line> lines;
    std::vector<std::unique_ptr<Label>> labels;
    std::vector<std::pair<int, int>> at;  // each label's point, window pixels

    Label& Add(const std::string& name, int x, int y) {
        labels.emplace_back(new Label());
        labels.back()->text = name;
        at.emplace_back(x, y);
        return *labels.back();
    }
    std::vector<Emitted> Frame(LabelLayout& layout) const {
        layout.Begin(1);
        layout.TakeObstacles(true);
        for (const Line& l : lines) layout.AddLine(l.x0, l.y0, l.x1, l.y1);
        layout.TakeObstacles(false);
        for (std::size_t i = 0; i < labels.size(); ++i)
            layout.AddLabel(labels[i].get(), at[i].first, at[i].second, labels[i]->ShownName(), 0);
        std::vector<Emitted> out;
        layout.Place([&](int x, int y, const char* text, int) { out.push_back({x, y, text}); });
        return out;
    }
};

LabelLayout::Box BoxAt(const Emitted& e) {
    const LabelLayout::Box t = LabelLayout::TextBox(e.text);
    return {e.x + t.left, e.y + t.top, e.x + t.right, e.y + t.bottom};
}

bool Overlap(const LabelLayout::Box& a, const LabelLayout::Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(LabelLayoutCrowd, LeavesOutEachLabelThatWouldOverlapOneDrawnBefore) {
    Figure figure;
    // Rows of points closer than a label's width: neighbours overlap.
    constexpr int kColumns = 60;
    constexpr int kSpacing = 9;
    const int count = static_cast<int>(LabelLayout::kCrowd) + 200;
    for (int i = 0; i < count; ++i)
        figure.Add("P" + std::to_string(i), (i % kColumns) * kSpacing, (i / kColumns) * kSpacing);
    // A dragged label is drawn where it was put, whatever it overlaps.
    Label& held = *figure.labels[kColumns + 1];
    held.PlaceAt(4.0f, 4.0f);
    LabelLayout layout;
    const std::vector<Emitted> out = figure.Frame(layout);
    ASSERT_LT(out.size(), figure.labels.size());
    ASSERT_GT(out.size(), 1u);

    std::vector<LabelLayout::Box> drawn;
    bool heldDrawn = false;
    for (const Emitted& e : out) {
        drawn.push_back(BoxAt(e));
        heldDrawn = heldDrawn || e.text == held.ShownName();
    }
    EXPECT_TRUE(heldDrawn);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(Overlap(drawn[i], drawn[j])) << out[i].text << " and " << out[j].text;
    // Every label left out is told so and would have met a drawn one at
    // its first place (up-right of its point).
    std::size_t left = 0;
    for (std::size_t i = 0; i < figure.labels.size(); ++i) {
        const Label& l = *figure.labels[i];
        if (l.drawn) continue;
        ++left;
        const LabelLayout::Box t = LabelLayout::TextBox(l.ShownName());
        float ax, ay, dx, dy;
        LabelLayout::Candidate(0, t, ax, ay, dx, dy);
        const float x = figure.at[i].first + ax, y = figure.at[i].second + ay;
        const LabelLayout::Box box{x + t.left, y + t.top, x + t.right, y + t.bottom};
        bool meets = false;
        for (const LabelLayout::Box& d : drawn) meets = meets || Overlap(box, d);
        EXPECT_TRUE(meets) << l.text;
    }
    EXPECT_EQ(left + out.size(), figure.labels.size());
}

TEST(LabelLayoutFrames, AnUnchangedFrameKeepsItsPlacesAndAChangedOneIsPlacedAfresh) {
    // Each change is given the first frame's place of A's label.
    const auto middle = [](const Emitted& e) {
        const LabelLayout::Box b = BoxAt(e);
        return std::pair<int, int>(static_cast<int>(b.left + b.right) / 2, static_cast<int>(b.top + b.bottom) / 2);
    };
    const struct {
        const char* name;
        std::function<void(Figure&, const Emitted&)> change;
    } changes[] = {
        {"a line across A's place",
         [&](Figure& f, const Emitted& a) {
             const auto [x, y] = middle(a);
             f.lines.push_back({x - 15, y, x + 15, y});
         }},
        {"a line moved onto A's place",
         [&](Figure& f, const Emitted& a) {
             const auto [x, y] = middle(a);
             f.lines[1] = {x - 40, y + 1, x + 60, y};
         }},
        {"a point moved", [](Figure& f, const Emitted&) { f.at[1].first += 2; }},
        {"a name changed", [](Figure& f, const Emitted&) { f.labels[2]->text = "W12"; }},
        {"a label dragged", [](Figure& f, const Emitted&) { f.labels[0]->PlaceAt(-20.0f, 6.0f); }},
        {"a drag let go", [](Figure& f, const Emitted&) { f.labels[3]->Unplace(); }},
    };
    for (const auto& [name, change] : changes) {
        Figure figure;
        figure.lines = {{80, 40, 140, 120}, {60, 100, 160, 100}};
        figure.Add("A", 100, 100);
        figure.Add("B1", 118, 96);
        figure.Add("C", 90, 70);
        figure.Add("D", 130, 110).PlaceAt(5.0f, -30.0f);
        LabelLayout layout;
        const std::vector<Emitted> first = figure.Frame(layout);
        EXPECT_EQ(figure.Frame(layout), first) << name;
        ASSERT_EQ(first.front().text, "A");
        change(figure, first.front());
        LabelLayout fresh;
        const std::vector<Emitted> expected = figure.Frame(fresh);
        EXPECT_NE(expected, first) << name;  // the change shows
        EXPECT_EQ(figure.Frame(layout), expected) << name;
    }
}

TEST(LabelLayoutFrames, ACrowdPlacedAgainIsPlacedAsAFreshLayoutPlacesIt) {
    // A crowd is placed without the figure's lines: a frame that changes
    // only those keeps the placement, any other change is placed afresh.
    constexpr int kColumns = 50;
    constexpr int kSpacing = 11;
    const struct {
        const char* name;
        std::function<void(Figure&)> change;
    } changes[] = {
        {"a line added", [](Figure& f) { f.lines.push_back({0, 5, 300, 5}); }},
        {"a point moved", [](Figure& f) { f.at[kColumns].first += 3; }},
        {"a name changed", [](Figure& f) { f.labels[1]->text = "W"; }},
        {"a label dragged", [](Figure& f) { f.labels[kColumns + 2]->PlaceAt(-6.0f, 2.0f); }},
    };
    for (const auto& [name, change] : changes) {
        Figure figure;
        figure.lines.push_back({0, 0, 500, 400});
        const int count = static_cast<int>(LabelLayout::kCrowd) + 50;
        for (int i = 0; i < count; ++i)
            figure.Add("Q" + std::to_string(i % 30), (i % kColumns) * kSpacing, (i / kColumns) * kSpacing);
        LabelLayout layout;
        const std::vector<Emitted> first = figure.Frame(layout);
        EXPECT_EQ(figure.Frame(layout), first) << name;
        change(figure);
        LabelLayout fresh;
        const std::vector<Emitted> expected = figure.Frame(fresh);
        EXPECT_EQ(figure.Frame(layout), expected) << name;
    }
}

}  // namespace
