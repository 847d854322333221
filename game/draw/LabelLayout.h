// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each point's label goes in one frame. While the figure is drawn the
// drawing context hands in every line and point marker it draws (window
// pixels at the frame's scale) and the labels it is asked for; at the end
// of the figure each label takes, in order, the first free place among
// candidates around its point: eight places next to it (up-right, today's
// place, first), then rings of places a little farther out. A place is free
// when the label's box meets no drawn line, marker or label placed before;
// among the free ones the one on the side away from the figure's centre
// (the mean of the labelled points) wins, ties keeping the earlier one.
// Without a free place the one with the fewest meetings is taken. A label
// the user dragged keeps its offset. In a crowd (more than kCrowd labels)
// each label keeps the first place and is left out where it would overlap
// a label drawn before it. A frame of the same lines, markers and labels as
// the one before is placed as that one was. Offsets are in pixels at scale 1, so
// the screen and every export put a label at the same place relative to
// its point, scaled.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class Label;

class LabelLayout {
public:
    // A box in pixels at scale 1: left ≤ right, top ≤ bottom (y down).
    struct Box {
        float left, top, right, bottom;
    };
    // The text's box relative to its top-left anchor, in pixels at scale 1:
    // an estimate that holds the glyphs of the screen's and the textbook's
    // label fonts (widths per kind of character).
    static Box TextBox(const std::string& shownText);
    // Candidate `index` (0 … kCandidates − 1) for a text box: the anchor's
    // offset from the point; its direction from the point in (dx, dy).
    static void Candidate(int index, const Box& text, float& anchorX, float& anchorY, float& dirX, float& dirY);
    // Eight places next to the point, then three rings of sixteen.
    static constexpr int kNextTo = 8;
    static constexpr int kRingDirections = 16;
    static constexpr int kRings = 3;
    static constexpr int kCandidates = kNextTo + kRings * kRingDirections;
    // The anchor of candidate 0 (up-right), as Candidate gives it.
    static void FirstPlace(const Box& text, float& anchorX, float& anchorY);
    // 0 for the places next to the point, then 1, 2, … outward.
    static int RingOf(int index);
    // With more labels than this every label not dragged keeps the first
    // place (up-right), unless it would overlap one drawn before: no place
    // would be clear in such a crowd, and the search would cost a large
    // figure a frame's time.
    static constexpr std::size_t kCrowd = 2000;

    // Starts a frame drawn at `scale` window pixels per screen pixel.
    void Begin(int scale);
    bool Active() const { return active_; }
    // Lines and markers count while obstacles are taken (the figure's own
    // drawing, not the cursor's guide lines or the buttons).
    void TakeObstacles(bool on) { taking_ = on; }
    void AddLine(int x0, int y0, int x1, int y1);
    void AddMarker(int left, int top, int right, int bottom);
    // A label of `owner` at the window pixel of its point; asked again in
    // the same frame (a selected point is drawn twice) it keeps its first
    // place in the order and takes the later colour. The owner's own
    // ShownName() is read in place until Place; any other text is copied.
    void AddLabel(Label* owner, int x, int y, const std::string& shownText, int colour);
    // A label held at one of up to kMostChoices offsets (pixels at scale 1
    // from the window pixel x, y): the first whose box meets no line,
    // marker or label placed before (placed with the dragged labels,
    // before the others); with none clear, the free place round the point
    // that an undragged label would take.
    static constexpr int kMostChoices = 4;
    void AddLabelChoices(Label* owner, int x, int y, const std::string& shownText, int colour, const float* choiceX,
                         const float* choiceY, int choices);
    // Places every label and emits its text at its top-left window pixel;
    // each label is told its offset. Ends the frame.
    void Place(const std::function<void(int x, int y, const char* text, int colour)>& emit);

    // Pixels between a point and the nearest side of its label's box.
    static constexpr float kGap = 3.0f;
    // A line this close to a box meets it.
    static constexpr float kClearance = 1.0f;

private:
    struct Line {
        float x0, y0, x1, y1;
    };
    // Where a dragged label (or the one being dragged) is held.
    struct Held {
        bool fixed = false;
        float x = 0.0f, y = 0.0f;
        // Places to choose from instead of x, y (none for a dragged label).
        int choices = 0;
        float choiceX[kMostChoices] = {}, choiceY[kMostChoices] = {};
        bool operator==(const Held& o) const {
            if (fixed != o.fixed || x != o.x || y != o.y || choices != o.choices) return false;
            for (int k = 0; k < choices; ++k)
                if (choiceX[k] != o.choiceX[k] || choiceY[k] != o.choiceY[k]) return false;
            return true;
        }
    };
    // Whether the owner is held, and where (see Held).
    static bool HeldOf(const Label* owner, Held& held);
    // A request's or an asked one's place in the frame's helds_ (or the
    // last placement's), or kNotHeld: few labels are held, and a large
    // figure's requests stay small without them.
    static constexpr int kNotHeld = -1;
    struct Request {
        Label* owner;
        float x, y;  // the point, scale 1
        const std::string* text;  // the owner's shown name, or one of copies_
        int colour;
        int held;  // the owner's, when it asked
        Box box;   // TextBox(*text)
        // The number of the owner's shown name when the text is that name,
        // else 0: read while the owner is at hand, not again.
        std::uint64_t revision;
    };
    const Held& HeldAt(const Request& r) const { return r.held == kNotHeld ? kFree : helds_[r.held]; }
    static const Held kFree;
    // A request as the last placement saw it: an owner's text by the
    // number of its shown name (no other name ever has it), any other as
    // last_.texts from textAt, textLength bytes.
    struct Asked {
        Label* owner;
        float x, y;
        std::uint64_t revision;
        std::uint32_t textAt, textLength;
        int held;  // in last_.helds
    };
    // Whether the request's text is its owner's shown name.
    static bool OwnersText(const Request& r);
    // Meetings of a box with the lines, markers and placed labels, counted
    // up to `enough`.
    int Meetings(const Box& box, int enough) const;
    // Keeps a box among the placed labels unless it overlaps one placed
    // before; whether it was kept.
    bool KeepUnlessPlacedMeets(const Box& box);
    // More labels than a crowd this frame.
    bool Crowd() const { return requests_.size() > kCrowd; }
    // The grid over the requests, empty; with `obstacles` it lists the
    // lines and markers too.
    void BuildGrid(bool obstacles);
    // Whether this frame's lines, markers and requests are those the last
    // placement was computed for.
    bool SameAsLast() const;
    // Places every request into last_.
    void Compute();
    void Remember();
    // The grid cells a box covers, clamped to the grid.
    void CellRange(const Box& box, int& c0, int& r0, int& c1, int& r1) const;

    bool active_ = false;
    bool taking_ = false;
    float scale_ = 1.0f;
    std::vector<Line> lines_;
    std::vector<Box> markers_;
    std::vector<Box> placed_;
    std::vector<Request> requests_;
    std::vector<Held> helds_;
    std::uint64_t frame_ = 0;  // this frame's number, unique among all layouts
    std::deque<std::string> copies_;  // texts not held by their owner
    // A coarse grid over the labels' surroundings: each cell lists the
    // lines and markers that may meet a box in it.
    float gridLeft_ = 0.0f, gridTop_ = 0.0f, cell_ = 1.0f;
    int columns_ = 0, rows_ = 0;
    std::vector<std::vector<int>> lineCells_, markerCells_;
    // The placed labels of each cell, newest first: a list through
    // placedLinks_ from placedHead_, kNoPlaced ending it.
    struct PlacedLink {
        int box, next;
    };
    static constexpr int kNoPlaced = -1;
    std::vector<int> placedHead_;
    std::vector<PlacedLink> placedLinks_;
    mutable std::vector<unsigned> seenLine_, seenMarker_, seenPlaced_;
    mutable unsigned stamp_ = 0;
    // The last placement: what it was computed for and what it gave (each
    // request's offset, and whether it is drawn).
    struct Last {
        bool valid = false;
        bool crowd = false;  // placed as a crowd: lines and markers not kept
        float scale = 0.0f;
        std::vector<Line> lines;
        std::vector<Box> markers;
        std::vector<Asked> requests;
        std::vector<Held> helds;
        std::string texts;
        std::vector<float> offsetX, offsetY;
        std::vector<char> shown;
    } last_;
};
