// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nets of a convex polyhedron: a spanning tree of its faces, rooted at the
// face that stays down, whose tree edges are the hinges and whose other
// edges are cut. Folding by t turns every face about its hinge by t times
// its exterior dihedral angle, so t = 0 is the solid and t = 1 lies flat in
// the base's plane.
#include <string>
#include <utility>
#include <vector>

#include "net/SolidSurface.h"

enum NetCode {
    kNetOk = 0,
    kNetNoSurface,     // no closed surface of faces
    kNetBadBase,       // the base is not a face of the solid
    kNetNotAnEdge,     // a cut names two corners that are not an edge
    kNetNotSpanning,   // the joined edges leave faces apart or close a ring
    kNetOverlaps,      // the flat net covers some part of the plane twice
};

struct Net {
    int base = 0;
    std::vector<int> parent;        // each face's parent face; -1 for the base
    std::vector<int> hinge;         // index into `edges` of the hinge; -1 for the base
    std::vector<int> order;         // faces parents first
    std::vector<SolidEdge> edges;   // the solid's edges
    std::vector<bool> cut;          // per edge: not a hinge
};

struct NetResult {
    int code = kNetOk;  // a NetCode
    std::string reason; // in Chinese, when code != 0
    Net net;
};

// The net with the given cut edges (corner index pairs, either order).
// Refused with a reason when the edges left joined are not a spanning tree
// of the faces or the flat net overlaps.
NetResult UnfoldWithCuts(const SolidSurface& solid, int base, const std::vector<std::pair<int, int>>& cuts);
// The default net from the base: the tree of hinges found breadth first,
// or, when that overlaps, the first of other spanning trees that does not.
NetResult Unfold(const SolidSurface& solid, int base);

// Every face's corners at fold fraction t (clamped to [0, 1]), face by face
// in the solid's corner order.
std::vector<std::vector<NetVec>> FoldedFaces(const SolidSurface& solid, const Net& net, double t);
// Each face's motion from the solid to its place at fold fraction t
// (clamped to [0, 1]): what FoldedFaces applies to the face's corners.
std::vector<NetMotion> FaceMotions(const SolidSurface& solid, const Net& net, double t);
// The flat net in the base's plane as plane coordinates (x, y; z = 0): the
// base's first corner at the origin, its first edge along +x.
std::vector<std::vector<NetVec>> FlatFaces(const SolidSurface& solid, const Net& net);
// Whether two of the flat faces share interior points (touching along an
// edge or at a corner is not an overlap).
bool FlatFacesOverlap(const std::vector<std::vector<NetVec>>& flat);
// The names of the flat net's corners, face by face: a corner of the solid
// takes its own name where it first appears and a prime more (A′, A″) at
// each further place of the net.
std::vector<std::vector<std::string>> NetCornerNames(const SolidSurface& solid, const Net& net);
// The face that faces down the most (model z): the default base.
int LowestFace(const SolidSurface& solid);
