// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/PickIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>
#include <utility>

#include "geometry/ScreenBox.h"
#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Point.h"
#include "shapes/PositionCache.h"

namespace {
// Cells per side: about one shape per cell, within bounds that keep the
// grid small beside the figure.
constexpr std::size_t kMostCellsPerSide = 1024;
// A segment crossing more cells than this is asked at every pick instead.
constexpr std::size_t kMostCellsPerSegment = 1024;
// Float rounding in the shapes' own tests: reaches grow by this fraction
// and by this much per unit of the coordinates' size, so that no shape a
// pick hits is left out.
constexpr float kRelativeMargin = 0.01f;
constexpr float kRoundingPerUnit = 1e-6f;
// Each row of cells is widened by this fraction of its height when a
// segment is cut to it.
constexpr double kRowOverlap = 1e-3;

// The grid lies in y and z, so x is not looked at.
bool Finite(const Point3D& p) { return std::isfinite(p.y) && std::isfinite(p.z); }

// A reach of 10 at magnitude 999 becomes 10 * 1.01 + 1e-6 * 1000 = 10.101. The second term keeps a
// margin even when the reach is zero.
float Margin(float reach, float magnitude) { return reach * (1.0f + kRelativeMargin) + kRoundingPerUnit * (1.0f + magnitude); }

// Ordinals binned per cell, from (cell, ordinal) pairs.
void Fill(std::vector<std::size_t>& start, std::vector<std::size_t>& entries, std::size_t cells,
          const std::vector<std::pair<std::size_t, std::size_t>>& pairs) {
    // Counting sort into one flat array: the ordinals of cell c end up at entries[start[c]] up to,
    // but not including, entries[start[c + 1]]. With 3 cells and the pairs (2,0), (0,1), (2,2),
    // the counts are 0,1,0,2, the sums make `start` 0,1,1,3, and `entries` becomes 1,0,2.
    start.assign(cells + 1, 0);
    for (const auto& [cell, ordinal] : pairs) ++start[cell + 1];
    for (std::size_t i = 0; i < cells; ++i) start[i + 1] += start[i];
    entries.assign(pairs.size(), 0);
    // A separate write position per cell, so `start` stays intact while the entries go in. Pairs
    // of one cell keep their order.
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (const auto& [cell, ordinal] : pairs) entries[next[cell]++] = ordinal;
}
}  // namespace

// Empties both cell tables. PointsNear and LinesAt index them unchecked, so a Build must come
// before the next lookup.
void PickIndex::Clear() {
    built_ = false;
    points_.clear();
    lines_.clear();
    pointCells_ = Grid();
    lineCells_ = Grid();
    loosePoints_.clear();
    looseLines_.clear();
}

// Coordinates outside the grid land in the edge cells. With minY_ 0, cellY_ 2 and 4 columns, y = 5
// gives column 2, y = -3 gives 0, and y = 8, the far edge, gives 3 instead of 4. Clamping before
// the cast keeps huge values within int.
int PickIndex::Column(float y) const {
    const double v = std::floor((static_cast<double>(y) - minY_) / cellY_);
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(columns_ - 1)));
}

int PickIndex::Row(float z) const {
    const double v = std::floor((static_cast<double>(z) - minZ_) / cellZ_);
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(rows_ - 1)));
}

void PickIndex::Build(Container& scene, const Key& key) {
    Clear();
    const PositionCache::Scope positions;
    struct Binned {
        std::size_t ordinal;
        Point3D a, b;
    };
    std::vector<Binned> points, lines;
    ScreenBox box;
    for (const auto& point : scene.points) {
        // Taken before the push, so the ordinal is the shape's index in `points_` and follows the
        // scene's order. Loose shapes get one too, which lets lookups restore that order by
        // sorting.
        const std::size_t ordinal = points_.size();
        points_.push_back(point);
        const Point3D p = point->IsUndefined() ? Point3D() : point->Position();
        if (point->IsUndefined() || !Finite(p)) {
            loosePoints_.push_back(ordinal);
            continue;
        }
        points.push_back(Binned{ordinal, p, p});
        box.Add(p);
    }
    for (const auto& line : scene.lines) {
        const std::size_t ordinal = lines_.size();
        lines_.push_back(line);
        // Only the plain segment's pick is known to stay near its ends.
        const CLine& shape = *line;
        const bool plain = typeid(shape) == typeid(CLine) && line->start && line->end && !line->IsUndefined();
        // The ends are read only for a plain segment, since another line may lack them. The
        // placeholder points are never binned, because the next test sends such a line to the
        // loose list.
        const Point3D a = plain ? line->start->Position() : Point3D(), b = plain ? line->end->Position() : Point3D();
        if (!plain || !Finite(a) || !Finite(b)) {
            looseLines_.push_back(ordinal);
            continue;
        }
        lines.push_back(Binned{ordinal, a, b});
        box.Add(a);
        box.Add(b);
    }
    // Ten points and six segments give 4 cells per side, 16 in all. The lower bound of 1 keeps a
    // grid even when nothing was binned.
    const std::size_t side = std::clamp<std::size_t>(
        static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(points.size() + lines.size())))), 1,
        kMostCellsPerSide);
    columns_ = rows_ = static_cast<int>(side);
    minY_ = box.minY;
    minZ_ = box.minZ;
    cellY_ = box.maxY > box.minY ? (box.maxY - box.minY) / static_cast<float>(side) : 1.0f;
    cellZ_ = box.maxZ > box.minZ ? (box.maxZ - box.minZ) / static_cast<float>(side) : 1.0f;
    // A tiny span can round to zero and a huge one overflow to infinity. Column and Row divide by
    // this size, so it must stay positive and finite.
    if (!(cellY_ > 0.0f) || !std::isfinite(cellY_)) cellY_ = 1.0f;
    if (!(cellZ_ > 0.0f) || !std::isfinite(cellZ_)) cellZ_ = 1.0f;
    const std::size_t cells = side * side;

    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    pairs.reserve(points.size());
    // A point goes into exactly one cell, numbered row by row: with 4 cells per side, row 2 and
    // column 3 make cell 11. Both lookups use the same numbering.
    for (const Binned& p : points)
        pairs.emplace_back(static_cast<std::size_t>(Row(p.a.z)) * side + static_cast<std::size_t>(Column(p.a.y)),
                           p.ordinal);
    Fill(pointCells_.start, pointCells_.entries, cells, pairs);

    // A segment goes into every cell within its pick reach: row by row, the
    // stretch of it inside the row (widened by the reach) spans columns.
    pairs.clear();
    // The tolerance is treated as a squared distance, so its root is the reach.
    const float reach = std::sqrt(kSegmentPickTolerance);
    std::vector<std::pair<std::size_t, std::size_t>> own;
    for (const Binned& l : lines) {
        const float magnitude = std::max({std::fabs(l.a.y), std::fabs(l.a.z), std::fabs(l.b.y), std::fabs(l.b.z)});
        const double m = Margin(reach, magnitude);
        const double y0 = l.a.y, z0 = l.a.z, dy = static_cast<double>(l.b.y) - y0, dz = static_cast<double>(l.b.z) - z0;
        const int firstRow = Row(static_cast<float>(std::min(z0, z0 + dz) - m));
        const int lastRow = Row(static_cast<float>(std::max(z0, z0 + dz) + m));
        own.clear();
        bool tooLong = false;
        for (int row = firstRow; row <= lastRow && !tooLong; ++row) {
            // The first and last rows are open outward, because Row sends everything beyond the
            // grid into them.
            const double low = row == 0 ? -INFINITY : minZ_ + (row - kRowOverlap) * cellZ_ - m;
            const double high = row == rows_ - 1 ? INFINITY : minZ_ + (row + 1 + kRowOverlap) * cellZ_ + m;
            double t0 = 0.0, t1 = 1.0;
            // Finds the part t0..t1 of the segment inside the row. From z0 = 10 with dz = -10, a
            // row from 2 to 4 gives 0.8 and 0.6, swapped to 0.6..0.8. A level segment has no slope
            // to divide by and keeps its whole length.
            if (dz != 0.0) {
                t0 = (low - z0) / dz;
                t1 = (high - z0) / dz;
                if (t0 > t1) std::swap(t0, t1);
                t0 = std::max(t0, 0.0);
                t1 = std::min(t1, 1.0);
                if (t0 > t1) continue;
            }
            const double ya = y0 + t0 * dy, yb = y0 + t1 * dy;
            const int firstColumn = Column(static_cast<float>(std::min(ya, yb) - m));
            const int lastColumn = Column(static_cast<float>(std::max(ya, yb) + m));
            for (int column = firstColumn; column <= lastColumn; ++column)
                own.emplace_back(static_cast<std::size_t>(row) * side + static_cast<std::size_t>(column), l.ordinal);
            // Checked after each row, so the list may pass the limit by up to one row. Its cells
            // are then discarded and the segment goes to the loose list, never to both.
            tooLong = own.size() > kMostCellsPerSegment;
        }
        if (tooLong) looseLines_.push_back(l.ordinal);
        else pairs.insert(pairs.end(), own.begin(), own.end());
    }
    // Too-long segments were appended after the lines that were loose from the start, so 7 may
    // stand before 3. LinesAt merges this list and needs it ascending.
    std::sort(looseLines_.begin(), looseLines_.end());
    Fill(lineCells_.start, lineCells_.entries, cells, pairs);
    key_ = key;
    built_ = true;
}

// Returns false as soon as one shape no longer exists. `out` is then only partly filled, and the
// caller must not use it.
template <class T>
bool PickIndex::Collect(const std::vector<std::size_t>& ordinals, const std::vector<boost::weak_ptr<T>>& shapes,
                        std::vector<boost::shared_ptr<T>>& out) {
    out.clear();
    for (const std::size_t i : ordinals) {
        boost::shared_ptr<T> shape = shapes[i].lock();
        if (!shape) return false;
        out.push_back(std::move(shape));
    }
    return true;
}

// Gathers candidates, not hits: everything in the cells touched by the widened box, plus the loose
// points. False means that a candidate has gone and the index is stale.
bool PickIndex::PointsNear(const Point3D& at, float reachY, float reachZ,
                           std::vector<boost::shared_ptr<Point>>& out) const {
    const float magnitude = std::max(std::fabs(at.y), std::fabs(at.z));
    const float my = Margin(reachY, magnitude), mz = Margin(reachZ, magnitude);
    std::vector<std::size_t> found(loosePoints_);
    const std::size_t side = static_cast<std::size_t>(columns_);
    for (int row = Row(at.z - mz); row <= Row(at.z + mz); ++row)
        for (int column = Column(at.y - my); column <= Column(at.y + my); ++column) {
            const std::size_t cell = static_cast<std::size_t>(row) * side + static_cast<std::size_t>(column);
            found.insert(found.end(), pointCells_.entries.begin() + static_cast<long>(pointCells_.start[cell]),
                         pointCells_.entries.begin() + static_cast<long>(pointCells_.start[cell + 1]));
        }
    // Puts loose and binned points back in scene order. There are no duplicates, as a point is
    // either loose or in one cell.
    std::sort(found.begin(), found.end());
    return Collect(found, points_, out);
}

// One cell is enough, because Build already entered each binned segment in the cells within its
// reach. The result holds candidates in scene order, still to be tested by the caller.
bool PickIndex::LinesAt(const Point3D& at, std::vector<boost::shared_ptr<CLine>>& out) const {
    const std::size_t cell = static_cast<std::size_t>(Row(at.z)) * static_cast<std::size_t>(columns_) +
                             static_cast<std::size_t>(Column(at.y));
    std::vector<std::size_t> found(lineCells_.entries.begin() + static_cast<long>(lineCells_.start[cell]),
                                   lineCells_.entries.begin() + static_cast<long>(lineCells_.start[cell + 1]));
    // A binned segment is in a cell once and a loose one in none, so the
    // merged list has each once.
    std::vector<std::size_t> merged;
    merged.reserve(found.size() + looseLines_.size());
    std::sort(found.begin(), found.end());
    std::merge(found.begin(), found.end(), looseLines_.begin(), looseLines_.end(), std::back_inserter(merged));
    return Collect(merged, lines_, out);
}
