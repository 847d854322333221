// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortest path over a convex polyhedron's surface between two of its
// points (corners, points of edges or of faces): a straight segment in some
// unfolding of a chain of faces. Every chain of distinct faces from a face
// of the start to a face of the end is unfolded into the start face's
// plane, pruned as soon as no straight line from the start passes through
// all of its hinges, so the search is exact over those chains.
#include <vector>

#include "net/SolidSurface.h"

// Points this share of the solid's size off a face still lie on it.
constexpr double kOnFaceShare = 1e-9;

struct SurfacePath {
    bool found = false;       // false when a point is not on the surface
    double length = 0.0;
    std::vector<NetVec> points;  // on the solid: start, each edge crossed, end
    std::vector<int> faces;      // the chain of faces it runs over
};

// The points may lie off the surface by onFaceShare of the solid's size
// (the figure's corners are rounded to floats).
SurfacePath ShortestSurfacePath(const SolidSurface& solid, const NetVec& from, const NetVec& to,
                                double onFaceShare = kOnFaceShare);
