// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the scene's points and segments lie on screen (view y, z), binned
// in a grid, so that a click asks only the few shapes near it instead of
// every one. The index answers candidates; each shape's own Pick still
// decides. It is built from the positions as they stand and holds while
// they stand: its owner rebuilds it when its key (what may have moved
// them) changes. Shapes are held weakly; a candidate gone means the index
// is stale.
#include <cstddef>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "geometry/Point3D.h"

class CLine;
class Container;
class Point;

class PickIndex {
public:
    // What the positions depend on: the owner's counts of changes to the
    // figure and the view, and of animation steps, with the list sizes.
    struct Key {
        unsigned long long figure = 0, view = 0, steps = 0;
        std::size_t points = 0, lines = 0;
        bool operator==(const Key& o) const {
            return figure == o.figure && view == o.view && steps == o.steps && points == o.points &&
                   lines == o.lines;
        }
    };

    // Bins every point and segment of `scene` as they stand now.
    void Build(Container& scene, const Key& key);
    // True when built for `key` and no binned shape is gone.
    bool Holds(const Key& key) const { return built_ && key == key_; }
    void Clear();

    // The scene's points whose screen position may lie within `reachY`,
    // `reachZ` of `at` (view units), in the scene's list order; false when
    // one of them is gone (the index is stale).
    bool PointsNear(const Point3D& at, float reachY, float reachZ, std::vector<boost::shared_ptr<Point>>& out) const;
    // The scene's segments a pick at `at` may hit (those near it and those
    // not binned: lines, rays, segments too long to bin), in list order;
    // false when one of them is gone.
    bool LinesAt(const Point3D& at, std::vector<boost::shared_ptr<CLine>>& out) const;

private:
    // A shape's place in its scene list, binned in cells.
    struct Grid {
        std::vector<std::size_t> start;    // per cell, into entries; one more at the end
        std::vector<std::size_t> entries;  // ordinals
    };
    bool CellOf(float y, float z, int& column, int& row) const;
    int Column(float y) const;
    int Row(float z) const;
    template <class T>
    static bool Collect(const std::vector<std::size_t>& ordinals, const std::vector<boost::weak_ptr<T>>& shapes,
                        std::vector<boost::shared_ptr<T>>& out);

    bool built_ = false;
    Key key_;
    float minY_ = 0.0f, minZ_ = 0.0f, cellY_ = 1.0f, cellZ_ = 1.0f;
    int columns_ = 0, rows_ = 0;
    std::vector<boost::weak_ptr<Point>> points_;
    std::vector<boost::weak_ptr<CLine>> lines_;
    Grid pointCells_, lineCells_;
    std::vector<std::size_t> loosePoints_, looseLines_;  // asked at every pick
};
