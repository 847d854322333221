// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface of a convex polyhedron as nets and surface paths see it:
// corners in double precision and each face as a cycle of corner indices,
// counter-clockwise seen from outside.
#include <string>
#include <vector>

#include "net/NetVec.h"

class Face;
class Point;
class Polyhedron;

struct SolidEdge {
    int a = 0, b = 0;          // corner indices, a < b
    int left = 0, right = 0;   // the two faces that share it
};

struct SolidSurface {
    std::vector<NetVec> corners;
    std::vector<std::string> names;        // one per corner ("" when unnamed)
    std::vector<std::vector<int>> faces;   // outward counter-clockwise cycles

    // The edges, each once with its two faces; empty when some edge does
    // not have exactly two faces (not a closed surface).
    std::vector<SolidEdge> Edges() const;
    NetVec Normal(int face) const;   // outward unit normal
    double FaceArea(int face) const;
    double Area() const;             // the sum of the faces' areas
    // The signed turn about the edge's a → b that takes the face's normal
    // onto the neighbour's across that edge: its exterior dihedral angle.
    double HingeAngle(int face, int onto, const SolidEdge& edge) const;
    // The face turned by `share` of its HingeAngle about the edge.
    NetMotion HingeTurn(int face, int onto, const SolidEdge& edge, double share) const;
};

// The polyhedron's hull faces in model coordinates, with the corners'
// label texts; no faces when it has none.
SolidSurface SurfaceOf(const Polyhedron& solid);
// The corner index SurfaceOf gives the point, or -1 when it is no corner.
int SurfaceCornerOf(const Polyhedron& solid, const Point* corner);
// The face index SurfaceOf gives the face, or -1 when it is no face of it.
int SurfaceFaceOf(const Polyhedron& solid, const Face* face);
// The surface of the convex polygon cycles given over the corners, each
// cycle reordered counter-clockwise seen from outside the corners' centroid.
SolidSurface SurfaceOfCycles(const std::vector<NetVec>& corners, const std::vector<std::vector<int>>& faces);
