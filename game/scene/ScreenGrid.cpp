#include "scene/ScreenGrid.h"

#include <algorithm>
#include <cmath>

#include "shapes/Shape.h"

namespace {
// Cells per axis: this many per square root of the boxes, capped so that
// the bit sets stay small next to the figure. A query's cost does not
// depend on the cells; finer cells only hand over fewer boxes.
constexpr float kCellsPerOccluderRoot = 8.0f;
constexpr int kMaxCellsPerAxis = 256;
// Up to this many boxes every query gets them all.
constexpr std::size_t kWholeList = 8;

bool Finite(float v) { return std::isfinite(v); }
}  // namespace

int ScreenGrid::Axis::Cell(float v) const {
    if (cells == 1) return 0;
    // Clamping before the conversion keeps infinities and far boxes in range
    // (v is never NaN here); truncating a value clamped to 0 or more is
    // rounding down. The mapping stays monotone, which is all the box
    // argument needs.
    return static_cast<int>(std::clamp((v - origin) * perCell, 0.0f, static_cast<float>(cells - 1)));
}

void ScreenGrid::Axis::Fill(const std::vector<float>& low, const std::vector<float>& high,
                              const std::vector<char>& placed, std::size_t words) {
    // The span of the finite ends; infinite ends land in the edge cells.
    float lo = 0.0f, hi = 0.0f;
    bool any = false;
    for (std::size_t i = 0; i < low.size(); ++i) {
        if (!placed[i]) continue;
        for (const float v : {low[i], high[i]}) {
            if (!Finite(v)) continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    }
    const int side = std::clamp(static_cast<int>(std::ceil(kCellsPerOccluderRoot *
                                                           std::sqrt(static_cast<float>(low.size())))),
                                1, kMaxCellsPerAxis);
    origin = lo;
    perCell = any && hi > lo ? static_cast<float>(side) / (hi - lo) : 0.0f;
    cells = perCell > 0.0f && Finite(perCell) ? side : 1;

    // Each occluder's bit in the cell of its low end and of its high end,
    // then running unions: up the cells for the low ends, down for the high.
    const std::size_t size = static_cast<std::size_t>(cells) * words;
    lowBefore.assign(size, 0);
    highAfter.assign(size, 0);
    for (std::size_t i = 0; i < low.size(); ++i) {
        if (!placed[i]) continue;
        const std::uint64_t bit = std::uint64_t{1} << (i % kBitsPerWord);
        lowBefore[static_cast<std::size_t>(Cell(low[i])) * words + i / kBitsPerWord] |= bit;
        highAfter[static_cast<std::size_t>(Cell(high[i])) * words + i / kBitsPerWord] |= bit;
    }
    for (std::size_t c = 1; c < static_cast<std::size_t>(cells); ++c)
        for (std::size_t w = 0; w < words; ++w) lowBefore[c * words + w] |= lowBefore[(c - 1) * words + w];
    for (std::size_t c = static_cast<std::size_t>(cells) - 1; c-- > 0;)
        for (std::size_t w = 0; w < words; ++w) highAfter[c * words + w] |= highAfter[(c + 1) * words + w];
}

void ScreenGrid::Build(const std::vector<Shape*>& occluders) {
    bounds.clear();
    for (const Shape* occluder : occluders) bounds.push_back({occluder->boundsMin, occluder->boundsMax});
    Place();
}

void ScreenGrid::Build(const std::vector<Bounds>& boxes) {
    bounds = boxes;
    Place();
}

void ScreenGrid::Place() {
    const std::size_t count = bounds.size();
    lowY.clear();
    highY.clear();
    lowZ.clear();
    highZ.clear();
    placed.clear();
    words = (count + kBitsPerWord - 1) / kBitsPerWord;
    unplaced.assign(words, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Point3D& a = bounds[i].min;
        const Point3D& b = bounds[i].max;
        // Each pair ordered, whatever the box.
        lowY.push_back(std::min(a.y, b.y));
        highY.push_back(std::max(a.y, b.y));
        lowZ.push_back(std::min(a.z, b.z));
        highZ.push_back(std::max(a.z, b.z));
        const bool nan = std::isnan(a.y) || std::isnan(b.y) || std::isnan(a.z) || std::isnan(b.z);
        placed.push_back(nan ? 0 : 1);
        if (nan) unplaced[i / kBitsPerWord] |= std::uint64_t{1} << (i % kBitsPerWord);
    }
    // A few boxes are cheaper to hand over whole than to look up.
    whole = count <= kWholeList;
    if (whole) return;
    y.Fill(lowY, highY, placed, words);
    z.Fill(lowZ, highZ, placed, words);
}

ScreenGrid::Near ScreenGrid::NearTo(const Point3D& min, const Point3D& max) const {
    Near near;
    near.grid_ = this;
    if (whole || std::isnan(min.y) || std::isnan(max.y) || std::isnan(min.z) || std::isnan(max.z)) return near;
    // A box is near when its low end is at or before the query's high end
    // and its high end at or after the query's low end, on both axes.
    near.lowYBefore_ = y.LowBefore(y.Cell(std::max(min.y, max.y)), words);
    near.highYAfter_ = y.HighAfter(y.Cell(std::min(min.y, max.y)), words);
    near.lowZBefore_ = z.LowBefore(z.Cell(std::max(min.z, max.z)), words);
    near.highZAfter_ = z.HighAfter(z.Cell(std::min(min.z, max.z)), words);
    return near;
}
