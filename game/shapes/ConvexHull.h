// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The convex hull of a point set, in double precision, with its coplanar
// facets merged into flat faces. A solid built on selected points draws
// these faces and edges: every corner an extreme point, every hull edge
// once, no line across a flat face, whatever the order of the points.
//
// Near-coplanar decisions are relative to the set's size L (the longest
// side of its bounding box): a point closer than kFlatTolerance·L to a
// plane counts as lying on it. So points within that distance of one plane
// span no solid, and facets whose corners lie within it of a face's plane
// are part of that face, provided their normals differ by at most
// kMergeAngleDegrees (a sliver facet, thinner than the tolerance, joins
// whatever its corners lie on).
#include <cstddef>
#include <utility>
#include <vector>

#include "geometry/Point3D.h"

class ConvexHull {
public:
    static constexpr double kFlatTolerance = 0.0002;
    static constexpr double kMergeAngleDegrees = 1.0;

    // Hull of the x, y, z of the points; indices below refer to this list.
    explicit ConvexHull(const std::vector<Point3D>& points);

    // False when the points lie in one plane (within the tolerance).
    bool Solid() const { return !faces_.empty(); }
    // Each face's corners in order around it (counterclockwise seen from
    // outside), starting at its smallest index; faces ordered by those lists.
    const std::vector<std::vector<std::size_t>>& Faces() const { return faces_; }

private:
    std::vector<std::vector<std::size_t>> faces_;
};
