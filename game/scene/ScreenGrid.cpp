// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/ScreenGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shapes/Shape.h"

namespace {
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

void ScreenGrid::Axis::Fill(const std::vector<Bounds>& boxes, float Point3D::*coordinate,
                            const std::vector<std::uint64_t>& unplaced, bool anyUnplaced, std::size_t words,
                            Fineness fineness, bool highs) {
    const auto placed = [&unplaced, anyUnplaced](std::size_t i) {
        return !anyUnplaced || !((unplaced[i / kBitsPerWord] >> (i % kBitsPerWord)) & 1);
    };
    // The span of the finite ends; infinite ends land in the edge cells.
    float lo = std::numeric_limits<float>::infinity(), hi = -lo;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!placed(i)) continue;
        const float a = boxes[i].min.*coordinate, b = boxes[i].max.*coordinate;
        if (Finite(a)) lo = std::min(lo, a), hi = std::max(hi, a);
        if (Finite(b)) lo = std::min(lo, b), hi = std::max(hi, b);
    }
    const int side = std::clamp(static_cast<int>(std::ceil(fineness.cellsPerRoot *
                                                           std::sqrt(static_cast<float>(boxes.size())))),
                                1, fineness.mostCells);
    origin = lo;
    perCell = hi > lo ? static_cast<float>(side) / (hi - lo) : 0.0f;
    cells = perCell > 0.0f && Finite(perCell) ? side : 1;

    // Each box's bit in the cell of its low end and of its high end, then
    // running unions: up the cells for the low ends, down for the high.
    const std::size_t size = static_cast<std::size_t>(cells) * words;
    lowBefore.assign(size, 0);
    highAfter.assign(highs ? size : 0, 0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!placed(i)) continue;
        const float a = boxes[i].min.*coordinate, b = boxes[i].max.*coordinate;
        const std::uint64_t bit = std::uint64_t{1} << (i % kBitsPerWord);
        lowBefore[static_cast<std::size_t>(Cell(std::min(a, b))) * words + i / kBitsPerWord] |= bit;
        if (highs) highAfter[static_cast<std::size_t>(Cell(std::max(a, b))) * words + i / kBitsPerWord] |= bit;
    }
    for (std::size_t c = 1; c < static_cast<std::size_t>(cells); ++c)
        for (std::size_t w = 0; w < words; ++w) lowBefore[c * words + w] |= lowBefore[(c - 1) * words + w];
    if (!highs) return;
    for (std::size_t c = static_cast<std::size_t>(cells) - 1; c-- > 0;)
        for (std::size_t w = 0; w < words; ++w) highAfter[c * words + w] |= highAfter[(c + 1) * words + w];
}

void ScreenGrid::Build(const std::vector<Shape*>& occluders) {
    bounds.clear();
    for (const Shape* occluder : occluders) bounds.push_back({occluder->boundsMin, occluder->boundsMax});
    Build();
}

void ScreenGrid::Build() {
    const std::size_t count = bounds.size();
    depthNow_ = depth_ && count >= kDepthFromBoxes;
    words = (count + kBitsPerWord - 1) / kBitsPerWord;
    unplaced.assign(words, 0);
    bool anyUnplaced = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Point3D& a = bounds[i].min;
        const Point3D& b = bounds[i].max;
        // A NaN makes the sum NaN; this one test instead of four per box.
        const float depth = depthNow_ ? a.x + b.x : 0.0f;
        if (!std::isnan(a.y + b.y + a.z + b.z + depth)) continue;
        if (std::isnan(a.y) || std::isnan(b.y) || std::isnan(a.z) || std::isnan(b.z) ||
            (depthNow_ && (std::isnan(a.x) || std::isnan(b.x)))) {
            unplaced[i / kBitsPerWord] |= std::uint64_t{1} << (i % kBitsPerWord);
            anyUnplaced = true;
        }
    }
    // A few boxes are cheaper to hand over whole than to look up.
    whole = count <= kWholeList;
    if (whole) return;
    y.Fill(bounds, &Point3D::y, unplaced, anyUnplaced, words, fineness_);
    z.Fill(bounds, &Point3D::z, unplaced, anyUnplaced, words, fineness_);
    if (depthNow_) x.Fill(bounds, &Point3D::x, unplaced, anyUnplaced, words, fineness_, false);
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
    // Boxes whose low depth end is at or before the query's high one; a
    // NaN there passes every depth test.
    if (depthNow_ && !std::isnan(min.x) && !std::isnan(max.x))
        near.lowXBefore_ = x.LowBefore(x.Cell(std::max(min.x, max.x)), words);
    return near;
}
