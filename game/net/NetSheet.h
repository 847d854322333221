// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A net as it is drawn: its faces at some fold fraction as convex polygons,
// each side marked with how the net draws it, and the corners' names. The
// strokes are its outline with each line once and the stretches its own
// faces hide in the view.
#include <string>
#include <utility>
#include <vector>

#include "net/NetVec.h"
#include "net/Unfolding.h"

enum NetSide : unsigned char {
    kNetSideCut = 0,     // an outline the face draws itself
    kNetSideFold = 1,    // a hinge, drawn by the face it carries
    kNetSideShared = 2,  // the same hinge seen from the carrying face: drawn by the other
    kNetSideInner = 3,   // a side between two pieces of one curved face: drawn only as a silhouette
    kNetSideSeam = 4,    // a cut across a curved face: drawn once its two sides have come apart
};

// A named place of a net that is no corner of it: a disc's centre.
struct NetSpot {
    NetVec at;
    std::string name;
};

struct NetSheet {
    std::vector<std::vector<NetVec>> faces;         // convex polygons
    std::vector<std::vector<unsigned char>> sides;  // per face, side k joins corner k to k + 1 (NetSide)
    std::vector<std::vector<std::string>> names;    // per face corner; empty where unnamed
    std::vector<std::vector<int>> across;           // per face side, the face across an inner side; may be empty
    std::vector<NetSpot> spots;                     // named places within faces
    double Area() const;                            // the sum of the faces' areas
};

// The net of a polyhedron at fold fraction t.
NetSheet PolyhedronSheet(const SolidSurface& solid, const Net& net, double t);

struct NetStroke {
    NetVec from, to;
    bool fold = false;                              // a hinge
    std::vector<std::pair<double, double>> hidden;  // parameter stretches behind faces, in order
};

// The sheet's lines, each once (two cut sides that coincide, as in the
// folded solid, are one line). With `hide`, each line's stretches behind a
// face of the sheet, for a sheet in view coordinates (x toward the
// viewer, y right, z up), and the inner sides where the surface turns
// from facing the viewer to facing away; `size` sets the tolerances.
std::vector<NetStroke> SheetStrokes(const NetSheet& sheet, bool hide, double size);
// Adds to each stroke its stretches behind the faces of the sheet, both in
// view coordinates.
void HideBehindSheet(std::vector<NetStroke>& strokes, const NetSheet& sheet, double size);
