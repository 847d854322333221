#pragma once
// The occluders (faces and solids) of one frame binned by their screen boxes (view y
// and z), so that the hidden-line pass hands a shape only the occluders
// whose boxes can pass its own box test instead of every occluder.
//
// The shapes' box tests (CLine, Face and Polyhedron ApplyOccluder) all
// require, on y and on z, other.boundsMax > this.min and other.boundsMin <
// this.max (or ≥ and ≤). Either way the two closed intervals share a
// point, so the occluder lies in a grid cell that the shape's box covers:
// a pair the grid leaves out is a pair the box test rejects. NaN bounds
// pass every test and are therefore never binned: such an occluder goes to
// every shape, and a shape with NaN bounds gets every occluder.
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
    void ForEachNear(const Point3D& min, const Point3D& max, F f) {
        if (!Collect(min, max)) {
            const int count = static_cast<int>(boxes.size());
            for (int i = 0; i < count; ++i) f(i);
            return;
        }
        // The marked words in ascending order, lowest bit first; each word
        // is cleared as it is read so the next query starts from zero.
        for (std::size_t word = firstWord; word <= lastWord; ++word) {
            std::uint64_t bits = marks[word];
            marks[word] = 0;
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
    struct ScreenBox {
        float loY, hiY, loZ, hiZ;  // each pair ordered, whatever the box
        bool binned;               // false: NaN bounds, near every shape
    };
    std::vector<Bounds> bounds;
    // The cell range a y..z box covers, clamped to the grid.
    struct CellRange {
        int y0, y1, z0, z1;
    };

    static constexpr std::size_t kBitsPerWord = 64;
    // Marks the occluders near the box min..max in `marks` (words firstWord
    // .. lastWord; none when lastWord < firstWord). False when every
    // occluder is near (a few occluders, or a box with NaN bounds) and
    // nothing was marked.
    bool Collect(const Point3D& min, const Point3D& max);
    CellRange Cells(float loY, float hiY, float loZ, float hiZ) const;
    int Column(float y) const;
    int Row(float z) const;

    std::vector<ScreenBox> boxes;
    std::vector<int> unbinned;     // occluders with NaN bounds
    std::vector<int> cellStart;    // cell c holds cellItems[cellStart[c] .. cellStart[c + 1])
    std::vector<int> cellItems;
    std::vector<int> fill;         // Build's next free slot per cell
    std::vector<std::uint64_t> marks;  // one bit per occluder, all zero between queries
    std::size_t firstWord = 1, lastWord = 0;  // the words the last query marked
    float originY = 0.0f, originZ = 0.0f;
    float perCellY = 0.0f, perCellZ = 0.0f;  // cells per unit
    int columns = 1, rows = 1;
};
