// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame's boxes on a screen grid (view y and z, and for segments also
// depth): the occluders (faces and solids), or the segments, so that the
// hidden-line pass hands a shape only the boxes that can pass its box test
// instead of every one.
//
// The shapes' box tests (CLine, Face and Polyhedron ApplyOccluder) all
// require, on y and on z, other.boundsMax > this.min and other.boundsMin <
// this.max (or ≥ and ≤). Either way the two closed intervals share a
// point, so a box's low end lies in a column at or before the one of the
// query's high end, and its high end in a column at or after the one of
// the query's low end (and likewise in rows): a pair the grid leaves out
// is a pair the box test rejects, whichever of the two is the query. NaN
// bounds pass every test and are therefore never placed: such a box is
// near every query, and a query with NaN bounds is near every box.
//
// Each column holds two bit sets over the boxes, those whose low end lies
// in it or before and those whose high end lies in it or after, and each
// row the same; a query ands four of them, so it costs the same for a long
// segment as for a short one.
//
// A grid of the segments may also hold low-end sets by depth (view x,
// larger in front): those box tests also require the occluder's
// boundsMax.x > the segment's min.x, so a segment whose low depth end lies
// in a depth cell after the one of the query's high end, wholly in front
// of the occluder, is left out as well. (The occluder's low end is never
// tested against the segment's high end: a shape wholly in front still
// hides.) A box with a NaN depth end is then unplaced too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Point3D.h"

class Shape;

class ScreenGrid {
public:
    struct Bounds {
        Point3D min, max;
    };
    // How finely the screen is cut: cells per axis for each square root of
    // the boxes, and at most so many. Finer cells hand a query fewer boxes,
    // coarser ones cost less to build, so a grid asked few queries (one per
    // occluder, of a grid of the segments) is kept coarse.
    struct Fineness {
        float cellsPerRoot;
        int mostCells;
    };
    static constexpr Fineness kFine{8.0f, 256};
    static constexpr Fineness kCoarse{2.0f, 64};
    // Depth: whether queries also leave out the boxes wholly in front of
    // the query's box, as a grid of segments asked by occluders may (see
    // above).
    enum class Depth { kIgnored, kUsed };
    // Below this many boxes a grid that may use depth does not: the few
    // boxes it would leave out cost less to test than the depth sets to build.
    static constexpr std::size_t kDepthFromBoxes = 512;
    explicit ScreenGrid(Fineness fineness = kFine, Depth depth = Depth::kIgnored)
        : fineness_(fineness), depth_(depth == Depth::kUsed) {}

    // Starts a frame: `occluders` in the pass's order; their boundsMin and
    // boundsMax must be this frame's.
    void Build(const std::vector<Shape*>& occluders);
    // The boxes (min, max as a shape's bounds) of the next Build(): filled
    // in place, so a frame's boxes are not copied.
    std::vector<Bounds>& Boxes() { return bounds; }
    // Starts a frame with the boxes in Boxes().
    void Build();

    // The boxes near a query box, as a bit set read a word at a time.
    class Near {
    public:
        // Word `word` of the set: bit b for box word·64 + b.
        std::uint64_t Word(std::size_t word) const {
            if (!lowYBefore_) return grid_->Present(word);
            std::uint64_t near = lowYBefore_[word] & highYAfter_[word] & lowZBefore_[word] & highZAfter_[word];
            if (lowXBefore_) near &= lowXBefore_[word];
            return near | grid_->unplaced[word];
        }

    private:
        friend class ScreenGrid;
        const ScreenGrid* grid_ = nullptr;
        const std::uint64_t* lowYBefore_ = nullptr;
        const std::uint64_t* highYAfter_ = nullptr;
        const std::uint64_t* lowZBefore_ = nullptr;
        const std::uint64_t* highZAfter_ = nullptr;
        const std::uint64_t* lowXBefore_ = nullptr;  // only on a grid that uses depth
    };
    // The boxes that may pass a box test against the box min..max (y and z
    // are read, and x on a grid that uses depth).
    Near NearTo(const Point3D& min, const Point3D& max) const;
    // Words of a bit set over this frame's boxes.
    std::size_t Words() const { return words; }
    static constexpr std::size_t kBitsPerWord = 64;

    // Box i as Build read it, so the shapes' own box tests can run on the
    // flat array before any call.
    const Bounds& BoundsOf(int i) const { return bounds[static_cast<std::size_t>(i)]; }

private:
    // Every box present in word `word` (the last word partly).
    std::uint64_t Present(std::size_t word) const {
        const std::size_t left = bounds.size() - word * kBitsPerWord;
        return left >= kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
    }

    // One screen axis: `cells` cells from `origin`, `perCell` cells per
    // unit; lowBefore[c] and highAfter[c] are the bit sets of cell c.
    struct Axis {
        float origin = 0.0f;
        float perCell = 0.0f;
        int cells = 1;
        std::vector<std::uint64_t> lowBefore, highAfter;
        // The cell of v, clamped to the axis (infinities included).
        int Cell(float v) const;
        // Sets from the boxes' ends on this axis (the placed ones: those
        // without a bit in `unplaced`); the high ends' only if `highs`.
        void Fill(const std::vector<Bounds>& boxes, float Point3D::*coordinate,
                  const std::vector<std::uint64_t>& unplaced, bool anyUnplaced, std::size_t words,
                  Fineness fineness, bool highs = true);
        const std::uint64_t* LowBefore(int cell, std::size_t words) const {
            return lowBefore.data() + static_cast<std::size_t>(cell) * words;
        }
        const std::uint64_t* HighAfter(int cell, std::size_t words) const {
            return highAfter.data() + static_cast<std::size_t>(cell) * words;
        }
    };

    Fineness fineness_;
    bool depth_;
    bool depthNow_ = false;  // this frame's: depth_ and boxes enough to pay for it
    std::vector<Bounds> bounds;
    std::vector<std::uint64_t> unplaced;  // boxes with NaN bounds, near every query
    std::size_t words = 0;                 // words of one bit set
    bool whole = true;                     // every query gets every box
    Axis y, z;
    Axis x;  // low ends only, on a grid that uses depth
};
