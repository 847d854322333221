// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The convex hull as a standard hull library computes it, for comparing
// the solids the engine builds. Test code only.
#include <cstddef>
#include <set>
#include <utility>
#include <vector>

#include "geometry/Point3D.h"

struct OracleHull {
    bool solid = false;  // false when the library finds the points flat
    std::vector<std::set<std::size_t>> faces;                // corner indices of each merged facet
    std::set<std::pair<std::size_t, std::size_t>> edges;     // (low, high) corner indices
    std::set<std::pair<std::size_t, std::size_t>> backEdges;  // edges whose two facets face away (normal x < 0)
    // For every edge: the angle in degrees between its two facets' normals,
    // and how close the corners of one come to lying in the other's plane
    // (the smaller of the two facets' farthest corner distances).
    std::vector<std::pair<double, double>> bends;
};

// Hull of the x, y, z of the points. `premerge` > 0 merges facets whose
// centrums lie within that distance of a neighbour's plane; 0 merges only
// what roundoff cannot tell apart.
OracleHull QhullOf(const std::vector<Point3D>& points, double premerge = 0);
