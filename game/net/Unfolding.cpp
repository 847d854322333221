// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/Unfolding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numeric>

namespace {

// Other spanning trees tried when the default one overlaps.
constexpr int kTreeTries = 400;
// Overlaps smaller than this share of the net's size are touching.
constexpr double kTouchShare = 1e-9;

// The ends are put in order first because SolidEdge stores a < b; either order of u and v finds
// the same edge.
int EdgeOf(const std::vector<SolidEdge>& edges, int u, int v) {
    const int a = std::min(u, v), b = std::max(u, v);
    for (int i = 0; i < static_cast<int>(edges.size()); ++i)
        if (edges[i].a == a && edges[i].b == b) return i;
    return -1;
}

NetResult Refuse(int code, const std::string& reason) {
    NetResult r;
    r.code = code;
    r.reason = reason;
    return r;
}

// The net whose hinges are the joined edges; refused unless they span the
// faces as a tree.
NetResult Build(const SolidSurface& solid, int base, const std::vector<SolidEdge>& edges,
                const std::vector<bool>& joined) {
    const int faces = static_cast<int>(solid.faces.size());
    NetResult r;
    Net& net = r.net;
    net.base = base;
    net.edges = edges;
    net.parent.assign(faces, -1);
    net.hinge.assign(faces, -1);
    // Every edge counts as cut until the search below crosses it, so a joined edge that would
    // close a ring stays marked as cut.
    net.cut.assign(edges.size(), true);
    const auto count = std::count(joined.begin(), joined.end(), true);
    std::vector<bool> reached(faces, false);
    std::deque<int> queue{base};
    reached[base] = true;
    while (!queue.empty()) {
        const int f = queue.front();
        queue.pop_front();
        // Faces are listed as they leave the queue, hence after their parent. FaceMotions and
        // NetCornerNames depend on that order.
        net.order.push_back(f);
        for (int e = 0; e < static_cast<int>(edges.size()); ++e) {
            if (!joined[e]) continue;
            const int g = edges[e].left == f ? edges[e].right : edges[e].right == f ? edges[e].left : -1;
            if (g < 0 || reached[g]) continue;
            reached[g] = true;
            net.parent[g] = f;
            net.hinge[g] = e;
            net.cut[e] = false;
            queue.push_back(g);
        }
    }
    // A tree over n faces has n - 1 edges and reaches them all; a cube needs 5 hinges, leaving 7
    // of its 12 edges cut. Both tests are needed, as 5 joined edges may close a ring and miss a
    // face. The net stays filled in even when refused, because Unfold reads its cut marks.
    if (count != faces - 1 || static_cast<int>(net.order.size()) != faces) {
        r.code = kNetNotSpanning;
        r.reason = static_cast<int>(net.order.size()) != faces ? "剪开的棱太多：有的面与其余的面分开了"
                                                                : "剪开的棱太少：连着的棱围成了一圈，展不平";
    }
    return r;
}

// A spanning tree of the faces from random edge weights (Kruskal's order).
std::vector<bool> RandomTree(const std::vector<SolidEdge>& edges, int faces, std::uint32_t& seed) {
    std::vector<int> order(edges.size());
    std::iota(order.begin(), order.end(), 0);
    // A Fisher-Yates shuffle: place i - 1 swaps with one of the places 0 to i - 1. The seed is the
    // caller's, so successive calls go on along one repeatable sequence.
    for (std::size_t i = order.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder is taken.
        std::swap(order[i - 1], order[(seed >> 8) % i]);
    }
    std::vector<int> group(faces);
    std::iota(group.begin(), group.end(), 0);
    auto find = [&](int x) {
        while (group[x] != x) x = group[x] = group[group[x]];
        return x;
    };
    std::vector<bool> joined(edges.size(), false);
    for (int e : order) {
        const int a = find(edges[e].left), b = find(edges[e].right);
        // Both faces are already connected, so joining this edge too would close a ring.
        if (a == b) continue;
        group[a] = b;
        joined[e] = true;
    }
    return joined;
}

NetResult Checked(const SolidSurface& solid, NetResult r) {
    // The overlap test needs a parent and hinge for every face but the base, so it runs only on a
    // net that spans. A refused result carries an empty net.
    if (r.code != kNetOk) r.net = Net();
    if (r.code == kNetOk && FlatFacesOverlap(FlatFaces(solid, r.net)))
        return Refuse(kNetOverlaps, "这样剪开，展开图的面会互相重叠");
    return r;
}

std::string Primes(int count) {
    static const char* const kMarks[] = {"", "′", "″", "‴"};
    // Counts 0 to 3 give no mark or one to three primes; from 4 on the number is written out, as
    // in A′4.
    if (count < 4) return kMarks[count];
    return "′" + std::to_string(count);
}

}  // namespace

NetResult UnfoldWithCuts(const SolidSurface& solid, int base, const std::vector<std::pair<int, int>>& cuts) {
    const auto edges = solid.Edges();
    if (edges.empty()) return Refuse(kNetNoSurface, "这不是一个封闭的多面体");
    if (base < 0 || base >= static_cast<int>(solid.faces.size())) return Refuse(kNetBadBase, "底面不是这个多面体的面");
    // Everything starts joined and each cut releases one edge, so naming an edge twice does no
    // harm. A cube passes the spanning test only with 7 different cuts.
    std::vector<bool> joined(edges.size(), true);
    for (const auto& [u, v] : cuts) {
        const int e = EdgeOf(edges, u, v);
        if (e < 0) return Refuse(kNetNotAnEdge, "剪开的不是这个多面体的棱");
        joined[e] = false;
    }
    return Checked(solid, Build(solid, base, edges, joined));
}

NetResult Unfold(const SolidSurface& solid, int base) {
    const auto edges = solid.Edges();
    if (edges.empty()) return Refuse(kNetNoSurface, "这不是一个封闭的多面体");
    if (base < 0 || base >= static_cast<int>(solid.faces.size())) return Refuse(kNetBadBase, "底面不是这个多面体的面");
    // Breadth first over every edge: Build hinges the first edge reaching
    // each face (and refuses the rings, which is of no matter here).
    const NetResult first = Build(solid, base, edges, std::vector<bool>(edges.size(), true));
    std::vector<bool> joined(edges.size());
    // The edges that first reached a face become the joined set, exactly a spanning tree, so the
    // second Build passes the test that the first one fails on its rings.
    for (std::size_t e = 0; e < edges.size(); ++e) joined[e] = !first.net.cut[e];
    NetResult r = Checked(solid, Build(solid, base, edges, joined));
    std::uint32_t seed = 1;
    // Only an overlap leads to another try. The seed starts at 1 on every call, so the same solid
    // and base give the same net. When all tries overlap, the last refusal is returned.
    for (int i = 0; i < kTreeTries && r.code == kNetOverlaps; ++i)
        r = Checked(solid, Build(solid, base, edges, RandomTree(edges, static_cast<int>(solid.faces.size()), seed)));
    return r;
}

std::vector<NetMotion> FaceMotions(const SolidSurface& solid, const Net& net, double t) {
    t = std::clamp(t, 0.0, 1.0);
    std::vector<NetMotion> motion(solid.faces.size());
    // The base keeps the default motion. Parents come first in the order, so a parent's motion is
    // final before its children build on it.
    for (int f : net.order) {
        if (net.parent[f] < 0) continue;
        const NetMotion turn = solid.HingeTurn(f, net.parent[f], net.edges[net.hinge[f]], t);
        // The turn is worked out where the face sits on the solid, and the parent's motion then
        // carries the result along. On a cube at t = 0.5, a side turns 45 degrees, and the top
        // hinged to it turns 45 about their shared edge and 45 more with the side.
        motion[f] = motion[net.parent[f]].After(turn);
    }
    return motion;
}

std::vector<std::vector<NetVec>> FoldedFaces(const SolidSurface& solid, const Net& net, double t) {
    const auto motion = FaceMotions(solid, net, t);
    // Each face gets its own copy of its corners, since faces that share a corner on the solid
    // come apart at the cuts.
    std::vector<std::vector<NetVec>> out(solid.faces.size());
    for (std::size_t f = 0; f < solid.faces.size(); ++f)
        for (int c : solid.faces[f]) out[f].push_back(motion[f].Apply(solid.corners[c]));
    return out;
}

std::vector<std::vector<NetVec>> FlatFaces(const SolidSurface& solid, const Net& net) {
    auto faces = FoldedFaces(solid, net, 1.0);
    const auto& b = solid.faces[net.base];
    // The base does not move, so its corners on the solid also serve as the frame for the flat
    // net.
    const NetVec origin = solid.corners[b[0]];
    const NetVec ex = Unit(solid.corners[b[1]] - origin);
    // ex, ey and the outward normal are right-handed: the net is seen from outside the solid, and
    // the cycles stay counter-clockwise in x and y.
    const NetVec ey = Cross(solid.Normal(net.base), ex);
    for (auto& face : faces)
        for (auto& p : face) {
            const NetVec d = p - origin;
            // At t = 1 every face lies in the base's plane, so the part along the normal is only
            // rounding and is dropped.
            p = {Dot(d, ex), Dot(d, ey), 0.0};
        }
    return faces;
}

bool FlatFacesOverlap(const std::vector<std::vector<NetVec>>& flat) {
    double size = 0.0;
    for (const auto& f : flat)
        for (const auto& p : f) size = std::max({size, std::abs(p.x), std::abs(p.y)});
    // The tolerance grows with the net but never falls below kTouchShare itself, for nets smaller
    // than one unit.
    const double touch = kTouchShare * std::max(size, 1.0);
    // Convex faces: apart when some edge's normal separates them.
    auto separated = [&](const std::vector<NetVec>& p, const std::vector<NetVec>& q) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            const NetVec d = p[(i + 1) % p.size()] - p[i];
            // The edge turned by a quarter gives the axis on which both faces cast their shadows.
            // Unit squares side by side cast [0, 1] and [1, 2], an overlap of 0, so they count as
            // apart.
            const NetVec n = Unit({-d.y, d.x, 0.0});
            double pLow = 1e300, pHigh = -1e300, qLow = 1e300, qHigh = -1e300;
            for (const auto& v : p) pLow = std::min(pLow, Dot(n, v)), pHigh = std::max(pHigh, Dot(n, v));
            for (const auto& v : q) qLow = std::min(qLow, Dot(n, v)), qHigh = std::max(qHigh, Dot(n, v));
            if (std::min(pHigh, qHigh) - std::max(pLow, qLow) <= touch) return true;
        }
        return false;
    };
    // Each pair is tested both ways, because the line that separates two convex polygons may run
    // along an edge of only one of them.
    for (std::size_t i = 0; i < flat.size(); ++i)
        for (std::size_t j = i + 1; j < flat.size(); ++j)
            if (!separated(flat[i], flat[j]) && !separated(flat[j], flat[i])) return true;
    return false;
}

std::vector<std::vector<std::string>> NetCornerNames(const SolidSurface& solid, const Net& net) {
    // One place of the net per class of (face, corner) joined across hinges.
    std::vector<std::size_t> first(solid.faces.size() + 1, 0);
    // Numbers every (face, corner) pair in one run: faces with 4 and 3 corners start at 0 and 4,
    // and the last entry, 7, is the total.
    for (std::size_t f = 0; f < solid.faces.size(); ++f) first[f + 1] = first[f] + solid.faces[f].size();
    std::vector<std::size_t> group(first.back());
    std::iota(group.begin(), group.end(), 0);
    auto find = [&](std::size_t x) {
        while (group[x] != x) x = group[x] = group[group[x]];
        return x;
    };
    // The corner must belong to the face; otherwise the search ends past the cycle and the slot
    // falls outside this face's range.
    auto slot = [&](int face, int corner) {
        const auto& c = solid.faces[face];
        return first[face] + (std::find(c.begin(), c.end(), corner) - c.begin());
    };
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        if (net.parent[f] < 0) continue;
        const SolidEdge& e = net.edges[net.hinge[f]];
        // Across a hinge, both ends of the edge are the same place of the net for the two faces.
        // Cut edges merge nothing, so their corners remain separate places unless hinges link them
        // some other way.
        for (int corner : {e.a, e.b}) group[find(slot(f, corner))] = find(slot(net.parent[f], corner));
    }
    std::vector<int> seen(solid.corners.size(), 0);
    std::vector<int> placeOf(group.size(), -1);
    std::vector<std::vector<std::string>> names(solid.faces.size());
    for (int f : net.order)
        for (int corner : solid.faces[f]) {
            const std::size_t root = find(slot(f, corner));
            // A place gets its number on first sight, and the base is visited first, so its
            // corners keep their plain names. A tetrahedron with its three sides hinged to the
            // base has its apex D at three places: D, D′ and D″.
            if (placeOf[root] < 0) placeOf[root] = seen[corner]++;
            names[f].push_back(solid.names[corner] + Primes(placeOf[root]));
        }
    return names;
}

// Compares the z of the outward unit normals, -1 for a face looking straight down. On a tie the
// lower index wins, and a surface without faces gives 0, which Unfold then refuses for want of
// edges.
int LowestFace(const SolidSurface& solid) {
    int best = 0;
    for (int f = 1; f < static_cast<int>(solid.faces.size()); ++f)
        if (solid.Normal(f).z < solid.Normal(best).z) best = f;
    return best;
}
