// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The surface of a cylinder, cone or frustum as the nets see it. The side
// is cut into kRoundStrips narrow strips between side lines at equal
// angles and the discs are polygons on the same angles, so that the
// polyhedron nets' folding applies: each strip turns about the side line
// it shares with its neighbour, and the side rolls out as the strips open
// one after the other. The net is the textbook one: the base disc stays
// down, the strip facing the angle 0 stays joined to it, the side is cut
// along the side line opposite, and the top disc hangs on that strip's top.
#include <string>
#include <vector>

#include "net/NetSheet.h"
#include "net/SolidSurface.h"
#include "net/Unfolding.h"

class RoundSolid;

// An odd count: the side line opposite the middle of the strip at angle 0
// is one of the strips' sides, so the side is cut there.
constexpr int kRoundStrips = 99;

struct RoundBody {
    NetVec base, top;     // the centres; the top is a cone's apex
    NetVec axis, u, v;    // unit axis and two unit vectors across it: angles start at u, toward v
    double r1 = 0.0, r2 = 0.0, height = 0.0;  // base radius, top radius (0 for a cone), height

    bool Valid() const { return height > 0.0 && r1 > 0.0 && r2 >= 0.0; }
    bool Cone() const { return r2 == 0.0; }
    // The point of the base (top) circle at `angle` about the axis.
    NetVec Rim(bool onTop, double angle) const;
    double Slant() const;   // the length of a side line
    double Area() const;    // the discs and the side, exactly
    double Size() const;    // the largest of the diameter and the height
};

// The body of a cylinder, cone or frustum from its centres in model
// coordinates; not Valid for any other kind or while the axis has no length.
RoundBody RoundBodyOf(const RoundSolid& solid);

// The faces' places in RoundSurfaceOf: the base disc, the strips in order
// of angle (strip s about the angle 2πs/kRoundStrips), the top disc last
// (none for a cone).
constexpr int kRoundBaseFace = 0;
inline int RoundStripFace(int strip) { return 1 + strip; }
constexpr int kRoundTopFace = 1 + kRoundStrips;

// The polygonal surface: corners of the base ring, then of the top ring or
// the apex alone (named `apexName`).
SolidSurface RoundSurfaceOf(const RoundBody& body, const std::string& apexName = std::string());
// The textbook net of that surface.
Net RoundNet(const SolidSurface& surface);
// The net drawn at fold fraction t: the discs touch the side with no
// fold line, the sides between strips are not drawn (but where the side turns away from the viewer, as a silhouette),
// the cut side line only where its two sides have come apart, and the
// centres of the discs named `baseName` and `topName`.
NetSheet RoundSheet(const SolidSurface& surface, const Net& net, double t, const std::string& baseName,
                    const std::string& topName);
// The point of strip `face` of the polygonal surface that stands for the
// point of the true side at `angle` and height `along`: the same share
// along the strip (held within it) and along the height.
NetVec RoundSidePoint(const RoundBody& body, double angle, double along, int face);
