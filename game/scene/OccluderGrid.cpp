#include "scene/OccluderGrid.h"

#include <algorithm>
#include <cmath>

#include "shapes/Shape.h"

namespace {
// About two cells per occluder along each axis of a square grid, capped so
// the grid stays small next to the figure.
constexpr float kCellsPerOccluderRoot = 2.0f;
constexpr int kMaxCellsPerAxis = 128;
// Up to this many occluders every shape gets them all.
constexpr std::size_t kWholeList = 8;

bool Finite(float v) { return std::isfinite(v); }

// One axis of the grid over lo..hi: `side` cells when the span gives a
// finite, positive scale, else one cell.
void Axis(bool any, float lo, float hi, int side, float& origin, float& perCell, int& count) {
    origin = lo;
    perCell = any && hi > lo ? static_cast<float>(side) / (hi - lo) : 0.0f;
    count = perCell > 0.0f && Finite(perCell) ? side : 1;
}
}  // namespace

int OccluderGrid::Column(float y) const {
    if (columns == 1) return 0;
    // Clamping before the conversion keeps infinities and far boxes in range;
    // the mapping stays monotone, which is all the box argument needs.
    const float cell = std::floor((y - originY) * perCellY);
    return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(columns - 1)));
}

int OccluderGrid::Row(float z) const {
    if (rows == 1) return 0;
    const float cell = std::floor((z - originZ) * perCellZ);
    return static_cast<int>(std::clamp(cell, 0.0f, static_cast<float>(rows - 1)));
}

OccluderGrid::CellRange OccluderGrid::Cells(float loY, float hiY, float loZ, float hiZ) const {
    return {Column(loY), Column(hiY), Row(loZ), Row(hiZ)};
}

void OccluderGrid::Build(const std::vector<Shape*>& occluders) {
    boxes.clear();
    bounds.clear();
    unbinned.clear();
    // The grid spans the finite ends of the binned boxes; infinite ends
    // land in the edge cells.
    float minY = 0.0f, maxY = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    bool anyY = false, anyZ = false;
    auto widen = [](float v, float& lo, float& hi, bool& any) {
        if (!Finite(v)) return;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    };
    for (std::size_t i = 0; i < occluders.size(); ++i) {
        const Point3D& a = occluders[i]->boundsMin;
        const Point3D& b = occluders[i]->boundsMax;
        bounds.push_back({a, b});
        ScreenBox box{std::min(a.y, b.y), std::max(a.y, b.y), std::min(a.z, b.z), std::max(a.z, b.z), true};
        if (std::isnan(a.y) || std::isnan(b.y) || std::isnan(a.z) || std::isnan(b.z)) {
            box.binned = false;
            unbinned.push_back(static_cast<int>(i));
        } else {
            widen(box.loY, minY, maxY, anyY);
            widen(box.hiY, minY, maxY, anyY);
            widen(box.loZ, minZ, maxZ, anyZ);
            widen(box.hiZ, minZ, maxZ, anyZ);
        }
        boxes.push_back(box);
    }
    const int side = std::clamp(static_cast<int>(std::ceil(kCellsPerOccluderRoot *
                                                           std::sqrt(static_cast<float>(boxes.size())))),
                                1, kMaxCellsPerAxis);
    Axis(anyY, minY, maxY, side, originY, perCellY, columns);
    Axis(anyZ, minZ, maxZ, side, originZ, perCellZ, rows);

    // Counting pass, prefix sums, filling pass: one flat array of cells.
    const int cells = columns * rows;
    cellStart.assign(static_cast<std::size_t>(cells) + 1, 0);
    for (const ScreenBox& box : boxes) {
        if (!box.binned) continue;
        const CellRange r = Cells(box.loY, box.hiY, box.loZ, box.hiZ);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y) ++cellStart[static_cast<std::size_t>(z * columns + y) + 1];
    }
    for (int c = 0; c < cells; ++c) cellStart[c + 1] += cellStart[c];
    cellItems.resize(static_cast<std::size_t>(cellStart[cells]));
    fill.assign(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const ScreenBox& box = boxes[i];
        if (!box.binned) continue;
        const CellRange r = Cells(box.loY, box.hiY, box.loZ, box.hiZ);
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y) cellItems[fill[z * columns + y]++] = static_cast<int>(i);
    }
    marks.assign((boxes.size() + kBitsPerWord - 1) / kBitsPerWord, 0);
}

bool OccluderGrid::Collect(const Point3D& min, const Point3D& max) {
    firstWord = 1;
    lastWord = 0;
    // A few occluders are cheaper to hand over whole than to look up.
    if (boxes.size() <= kWholeList ||
        std::isnan(min.y) || std::isnan(max.y) || std::isnan(min.z) || std::isnan(max.z))
        return false;
    std::size_t lowest = boxes.size(), highest = 0;
    auto mark = [&](int i) {
        const std::size_t index = static_cast<std::size_t>(i);
        marks[index / kBitsPerWord] |= std::uint64_t{1} << (index % kBitsPerWord);
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    };
    const CellRange r = Cells(std::min(min.y, max.y), std::max(min.y, max.y), std::min(min.z, max.z),
                              std::max(min.z, max.z));
    if (marks.size() == 1) {
        // One word: gathered in a register, without a store per occluder.
        std::uint64_t word = 0;
        for (int z = r.z0; z <= r.z1; ++z)
            for (int y = r.y0; y <= r.y1; ++y) {
                const int cell = z * columns + y;
                for (int k = cellStart[cell]; k < cellStart[cell + 1]; ++k)
                    word |= std::uint64_t{1} << static_cast<unsigned>(cellItems[k]);
            }
        for (const int i : unbinned) word |= std::uint64_t{1} << static_cast<unsigned>(i);
        marks[0] = word;
        firstWord = 0;
        lastWord = 0;
        return true;
    }
    for (int z = r.z0; z <= r.z1; ++z)
        for (int y = r.y0; y <= r.y1; ++y) {
            const int cell = z * columns + y;
            for (int k = cellStart[cell]; k < cellStart[cell + 1]; ++k) mark(cellItems[k]);
        }
    for (const int i : unbinned) mark(i);
    if (lowest <= highest) {
        firstWord = lowest / kBitsPerWord;
        lastWord = highest / kBitsPerWord;
    }
    return true;
}
