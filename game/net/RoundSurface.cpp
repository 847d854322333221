// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/RoundSurface.h"

#include <algorithm>
#include <cmath>

#include "geometry/Projection.h"
#include "shapes/Point.h"
#include "shapes/RoundSolid.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
// Strip s has its middle at angle s · kStripAngle and reaches half of it to either side.
constexpr double kStripAngle = 2.0 * kPi / kRoundStrips;

NetVec NetOf(const Vec3& v) { return {v.x, v.y, v.z}; }

NetVec ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return {m.x, m.y, m.z};
}

// The angle of side line j: strip s lies between side lines s and s + 1.
double LineAngle(int j) { return (2 * j - 1) * kPi / kRoundStrips; }

// The side line where the side is cut: opposite the middle of strip 0.
constexpr int kSeamLine = (kRoundStrips + 1) / 2;

// The search takes u and v in either order, but counts on each edge being stored with its smaller
// corner as a. It gives -1 when no edge joins them.
int EdgeIndex(const std::vector<SolidEdge>& edges, int u, int v) {
    const int a = std::min(u, v), b = std::max(u, v);
    for (int i = 0; i < static_cast<int>(edges.size()); ++i)
        if (edges[i].a == a && edges[i].b == b) return i;
    return -1;
}

// One corner more than the strips means a cone, whose side lines all end at the apex, corner n.
// Otherwise the upper ring holds corners n to 2n - 1, and j wraps round it, so that j = n gives
// corner n again.
int TopCorner(const SolidSurface& s, int j) {
    const int n = kRoundStrips;
    return static_cast<int>(s.corners.size()) == n + 1 ? n : n + (j % n + n) % n;
}
}  // namespace

NetVec RoundBody::Rim(bool onTop, double angle) const {
    const NetVec across = std::cos(angle) * u + std::sin(angle) * v;
    return onTop ? top + r2 * across : base + r1 * across;
}

double RoundBody::Slant() const { return std::hypot(height, r1 - r2); }

// The two discs and the true curved side, not the flat strips: radii 1 and 1 with height 2 give
// 6π.
double RoundBody::Area() const { return kPi * (r1 * r1 + r2 * r2 + (r1 + r2) * Slant()); }

// ShortestRoundPath scales its tolerances by this.
double RoundBody::Size() const { return std::max(2.0 * std::max(r1, r2), height); }

// A solid without both end points, or of another kind, gives the body as default-built.
RoundBody RoundBodyOf(const RoundSolid& solid) {
    RoundBody b;
    if (!solid.base || !solid.top) return b;
    if (solid.kind != kRoundCylinder && solid.kind != kRoundCone && solid.kind != kRoundConeFrustum) return b;
    const NetVec base = ModelOf(*solid.base), top = ModelOf(*solid.top);
    const RoundFrame f = RoundFrame::Frustum(Vec3(base.x, base.y, base.z), Vec3(top.x, top.y, top.z), solid.radius,
                                             solid.TopRadius());
    b.base = base;
    b.top = top;
    b.axis = NetOf(f.axis);
    b.u = NetOf(f.u);
    b.v = NetOf(f.v);
    b.r1 = solid.radius;
    b.r2 = solid.TopRadius();
    b.height = f.height;
    return b;
}

// The base ring comes first among the corners, then the apex or the upper ring, as TopCorner
// expects. The faces go base, strips in order, top, and the face numbers used by RoundNet and
// RoundSheet rely on that.
SolidSurface RoundSurfaceOf(const RoundBody& body, const std::string& apexName) {
    const int n = kRoundStrips;
    SolidSurface s;
    for (int j = 0; j < n; ++j) s.corners.push_back(body.Rim(false, LineAngle(j)));
    if (body.Cone()) {
        s.corners.push_back(body.top);
    } else {
        for (int j = 0; j < n; ++j) s.corners.push_back(body.Rim(true, LineAngle(j)));
    }
    s.names.assign(s.corners.size(), std::string());
    if (body.Cone()) s.names.back() = apexName;
    // Counter-clockwise seen from outside: the base seen from below runs
    // against the angles, the top and each strip with them.
    std::vector<int> bottom;
    for (int j = n - 1; j >= 0; --j) bottom.push_back(j);
    s.faces.push_back(bottom);
    for (int j = 0; j < n; ++j) {
        const int next = (j + 1) % n;
        if (body.Cone())
            s.faces.push_back({j, next, n});
        else
            s.faces.push_back({j, next, TopCorner(s, next), TopCorner(s, j)});
    }
    if (!body.Cone()) {
        std::vector<int> upper;
        for (int j = 0; j < n; ++j) upper.push_back(n + j);
        s.faces.push_back(upper);
    }
    return s;
}

// The net is a tree rooted at the base: strip 0 hinges on the base, the top on strip 0, and the
// other strips follow in two chains. Each face enters the order after its parent.
Net RoundNet(const SolidSurface& surface) {
    const int n = kRoundStrips;
    Net net;
    net.base = kRoundBaseFace;
    net.edges = surface.Edges();
    const int faces = static_cast<int>(surface.faces.size());
    net.parent.assign(faces, -1);
    net.hinge.assign(faces, -1);
    // Every edge starts as cut, and join clears those that become hinges; the seam is never joined
    // and so stays cut.
    net.cut.assign(net.edges.size(), true);
    auto join = [&](int face, int parent, int u, int v) {
        const int e = EdgeIndex(net.edges, u, v);
        net.parent[face] = parent;
        net.hinge[face] = e;
        if (e >= 0) net.cut[e] = false;
        net.order.push_back(face);
    };
    net.order.push_back(kRoundBaseFace);
    join(RoundStripFace(0), kRoundBaseFace, 0, 1);
    // A cone has no top face, so its count ends before this number.
    if (faces > kRoundTopFace) join(kRoundTopFace, RoundStripFace(0), TopCorner(surface, 0), TopCorner(surface, 1));
    // The strips open from strip 0 both ways round, up to the seam.
    for (int k = 1; k < kSeamLine; ++k) {
        join(RoundStripFace(k), RoundStripFace(k - 1), k, TopCorner(surface, k));
        const int back = n - k;
        if (back >= kSeamLine) join(RoundStripFace(back), RoundStripFace((back + 1) % n), (back + 1) % n,
                                    TopCorner(surface, back + 1));
    }
    return net;
}

NetSheet RoundSheet(const SolidSurface& surface, const Net& net, double t, const std::string& baseName,
                    const std::string& topName) {
    // The sides come back marked as for any polyhedron; the loop below marks them anew for a
    // curved side.
    NetSheet sheet = PolyhedronSheet(surface, net, t);
    const int faces = static_cast<int>(surface.faces.size());
    auto strip = [](int face) { return face >= RoundStripFace(0) && face < RoundStripFace(kRoundStrips); };
    sheet.across.assign(faces, {});
    for (int f = 0; f < faces; ++f) {
        const auto& cycle = surface.faces[f];
        sheet.across[f].assign(cycle.size(), -1);
        for (std::size_t k = 0; k < cycle.size(); ++k) {
            const int u = cycle[k], v = cycle[(k + 1) % cycle.size()];
            const int e = EdgeIndex(net.edges, u, v);
            // A disc touches the rolled-out side, with no fold line.
            if (sheet.sides[f][k] == kNetSideFold) sheet.sides[f][k] = kNetSideCut;
            // Only sides between two strips go on from here; those along a disc have no face
            // across and keep -1.
            if (e < 0 || !strip(f)) continue;
            const int g = net.edges[e].left == f ? net.edges[e].right : net.edges[e].left;
            if (!strip(g)) continue;
            sheet.sides[f][k] = net.cut[e] ? kNetSideSeam : kNetSideInner;
            sheet.across[f][k] = g;
        }
        for (std::size_t k = 0; k < cycle.size(); ++k) sheet.names[f][k] = surface.names[cycle[k]];
    }
    // The mean of the corners is the centre because they are evenly spaced round the rim, and it
    // holds at any fold since a face moves as a whole. An unnamed disc, or the top a cone lacks,
    // gets no spot.
    auto centre = [&](int face, const std::string& name) {
        if (face >= faces || name.empty()) return;
        NetVec c;
        for (const NetVec& p : sheet.faces[face]) c = c + p;
        sheet.spots.push_back({(1.0 / sheet.faces[face].size()) * c, name});
    };
    centre(kRoundBaseFace, baseName);
    centre(kRoundTopFace, topName);
    return sheet;
}

// The face must be a strip's; RoundSurfacePointOf tests that before it calls.
NetVec RoundSidePoint(const RoundBody& body, double angle, double along, int face) {
    const int s = face - RoundStripFace(0);
    // The share is 0 on side line s, 0.5 in the strip's middle and 1 on line s + 1. The remainder
    // keeps this right across the full turn: for strip 0, an angle a quarter strip below 2π gives
    // 0.25.
    double share = std::remainder(angle - s * kStripAngle, 2.0 * kPi) / kStripAngle + 0.5;
    // Rounding can put a point on a side line slightly past it, and the clamp keeps it on this
    // strip.
    share = std::clamp(share, 0.0, 1.0);
    const double up = body.height > 0.0 ? std::clamp(along / body.height, 0.0, 1.0) : 0.0;
    const NetVec b0 = body.Rim(false, LineAngle(s)), b1 = body.Rim(false, LineAngle(s + 1));
    // On a cone both upper corners are the apex, so the strip narrows to a triangle and the share
    // no longer matters at the top.
    const NetVec t0 = body.Cone() ? body.top : body.Rim(true, LineAngle(s));
    const NetVec t1 = body.Cone() ? body.top : body.Rim(true, LineAngle(s + 1));
    const NetVec low = b0 + share * (b1 - b0), high = t0 + share * (t1 - t0);
    return low + up * (high - low);
}
