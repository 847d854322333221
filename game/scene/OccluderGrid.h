#pragma once
// The occluders (faces and solids) of one frame on a screen grid (view y
// and z), so that the hidden-line pass hands a shape only the occluders
// whose boxes can pass its own box test instead of every occluder.
//
// The shapes' box tests (CLine, Face and Polyhedron ApplyOccluder) all
// require, on y and on z, other.boundsMax > this.min and other.boundsMin <
// this.max (or ≥ and ≤). Either way the two closed intervals share a
// point, so the occluder's low end lies in a column at or before the one
// of the shape's high end, and its high end in a column at or after the
// one of the shape's low end (and likewise in rows): a pair the grid
// leaves out is a pair the box test rejects. NaN bounds pass every test
// and are therefore never placed: such an occluder goes to every shape,
// and a shape with NaN bounds gets every occluder.
//
// Each column holds two bit sets over the occluders, those whose low end
// lies in it or before and those whose high end lies in it or after, and
// each row the same; a query ands four of them, so it costs the same for a
// long segment as for a short one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Point3D.h"

class Shape;

class OccluderGrid {
public:
    // Starts a frame: `occluders` in the pass's order; their boundsMin and
    // boundsMax must be this frame's.
    void Build(const std::vector<Shape*>& occluders);

    // Calls f(index) for every occluder, in ascending index order, whose box
    // may pass a box test against the box min..max (y and z are read).
    template <class F>
    void ForEachNear(const Point3D& min, const Point3D& max, F f) const {
        const Query q = Find(min, max);
        if (!q.lowYBefore) {
            const int count = static_cast<int>(bounds.size());
            for (int i = 0; i < count; ++i) f(i);
            return;
        }
        for (std::size_t word = 0; word < words; ++word) {
            std::uint64_t bits = (q.lowYBefore[word] & q.highYAfter[word] & q.lowZBefore[word] &
                                  q.highZAfter[word]) |
                                 unplaced[word];
            while (bits) {
                const int bit = __builtin_ctzll(bits);
                bits &= bits - 1;
                f(static_cast<int>(word * kBitsPerWord) + bit);
            }
        }
    }

    // Occluder i's boundsMin and boundsMax as Build read them, so the shapes'
    // own box tests can run on the flat array before any call.
    struct Bounds {
        Point3D min, max;
    };
    const Bounds& BoundsOf(int i) const { return bounds[static_cast<std::size_t>(i)]; }

private:
    static constexpr std::size_t kBitsPerWord = 64;

    // The four sets a query ands, each `words` long; all null when every
    // occluder is near (a few occluders, or a box with NaN bounds).
    struct Query {
        const std::uint64_t* lowYBefore = nullptr;
        const std::uint64_t* highYAfter = nullptr;
        const std::uint64_t* lowZBefore = nullptr;
        const std::uint64_t* highZAfter = nullptr;
    };
    Query Find(const Point3D& min, const Point3D& max) const;

    // One screen axis: `cells` cells from `origin`, `perCell` cells per
    // unit; lowBefore[c] and highAfter[c] are the bit sets of cell c.
    struct Axis {
        float origin = 0.0f;
        float perCell = 0.0f;
        int cells = 1;
        std::vector<std::uint64_t> lowBefore, highAfter;
        // The cell of v, clamped to the axis (infinities included).
        int Cell(float v) const;
        // Sets from the occluders' ends on this axis (placed ones only).
        void Fill(const std::vector<float>& low, const std::vector<float>& high, const std::vector<char>& placed,
                  std::size_t words);
        const std::uint64_t* LowBefore(int cell, std::size_t words) const {
            return lowBefore.data() + static_cast<std::size_t>(cell) * words;
        }
        const std::uint64_t* HighAfter(int cell, std::size_t words) const {
            return highAfter.data() + static_cast<std::size_t>(cell) * words;
        }
    };

    std::vector<Bounds> bounds;
    std::vector<std::uint64_t> unplaced;  // occluders with NaN bounds, near every shape
    std::size_t words = 0;                 // words of one bit set
    bool whole = true;                     // every query gets every occluder
    Axis y, z;
    // Build's scratch: each occluder's ordered ends and whether it is placed.
    std::vector<float> lowY, highY, lowZ, highZ;
    std::vector<char> placed;
};
