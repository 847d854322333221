// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace {

struct V3 {
    double x, y, z;
};
V3 Minus(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double DotV(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 CrossV(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(V3 a) { return std::sqrt(DotV(a, a)); }

// Closer than this (relative to the set's size) to a facet's plane does
// not see the facet. Above the rounding of single-precision coordinates,
// so points that lie in one plane up to that rounding (a turned figure)
// are built as coplanar, not as slivers.
constexpr double kExactTolerance = 1e-6;
constexpr double kPi = 3.14159265358979323846;

// A triangle of the hull, counterclockwise seen from outside; nb[i] is the
// facet across the edge v[i] → v[(i + 1) % 3].
struct Facet {
    std::size_t v[3];
    int nb[3];
    V3 n;         // unit outward normal
    double d;     // n·p + d is the signed distance of p
    double area;  // twice the area
    bool alive;
};

class Builder {
public:
    explicit Builder(const std::vector<Point3D>& points) {
        for (const Point3D& p : points) p_.push_back({p.x, p.y, p.z});
    }

    std::vector<std::vector<std::size_t>> Run() {
        if (p_.size() < 4) return {};
        V3 lo = p_[0], hi = p_[0];
        for (const V3& q : p_) {
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
        const double size = std::max(hi.x - lo.x, std::max(hi.y - lo.y, hi.z - lo.z));
        flat_ = ConvexHull::kFlatTolerance * size;
        exact_ = kExactTolerance * size;
        if (!(size > 0) || !Start()) return {};
        for (std::size_t i = 0; i < p_.size(); ++i)
            if (!used_[i]) Insert(i);
        return Faces();
    }

private:
    double Distance(const Facet& f, std::size_t i) const { return DotV(f.n, p_[i]) + f.d; }

    int Add(std::size_t a, std::size_t b, std::size_t c) {
        Facet f{{a, b, c}, {-1, -1, -1}, {0, 0, 0}, 0, 0, true};
        const V3 n = CrossV(Minus(p_[b], p_[a]), Minus(p_[c], p_[a]));
        f.area = Norm(n);
        if (f.area > 0) f.n = {n.x / f.area, n.y / f.area, n.z / f.area};
        f.d = -DotV(f.n, p_[a]);
        facets_.push_back(f);
        return static_cast<int>(facets_.size() - 1);
    }

    // The first tetrahedron from four far-apart points; false when all
    // points lie within the tolerance of one point, line or plane.
    bool Start() {
        used_.assign(p_.size(), false);
        std::size_t i0 = 0;
        for (std::size_t i = 1; i < p_.size(); ++i)
            if (p_[i].x < p_[i0].x) i0 = i;
        const auto farthest = [&](auto measure) {
            std::size_t best = 0;
            double bestValue = -1;
            for (std::size_t i = 0; i < p_.size(); ++i) {
                const double m = measure(p_[i]);
                if (m > bestValue) bestValue = m, best = i;
            }
            return std::make_pair(best, bestValue);
        };
        const auto [i1, d1] = farthest([&](V3 q) { return Norm(Minus(q, p_[i0])); });
        if (!(d1 > flat_)) return false;
        const V3 u = Minus(p_[i1], p_[i0]);
        const auto [i2, d2] = farthest([&](V3 q) { return Norm(CrossV(u, Minus(q, p_[i0]))) / Norm(u); });
        if (!(d2 > flat_)) return false;
        V3 n = CrossV(u, Minus(p_[i2], p_[i0]));
        n = {n.x / Norm(n), n.y / Norm(n), n.z / Norm(n)};
        const auto [i3, d3] = farthest([&](V3 q) { return std::fabs(DotV(n, Minus(q, p_[i0]))); });
        if (!(d3 > flat_)) return false;
        std::size_t a = i0, b = i1, c = i2;
        if (DotV(n, Minus(p_[i3], p_[i0])) > 0) std::swap(b, c);  // i3 below (a, b, c)
        Add(a, b, c);
        Add(a, i3, b);
        Add(b, i3, c);
        Add(c, i3, a);
        Link(0, 4);
        for (std::size_t i : {a, b, c, i3}) used_[i] = true;
        return true;
    }

    // Neighbours among facets [from, from + count) by matching edges.
    void Link(std::size_t from, std::size_t count) {
        std::map<std::pair<std::size_t, std::size_t>, std::pair<int, int>> edges;
        for (std::size_t k = from; k < from + count; ++k)
            for (int e = 0; e < 3; ++e)
                edges[{facets_[k].v[e], facets_[k].v[(e + 1) % 3]}] = {static_cast<int>(k), e};
        for (std::size_t k = from; k < from + count; ++k)
            for (int e = 0; e < 3; ++e) {
                const auto other = edges.find({facets_[k].v[(e + 1) % 3], facets_[k].v[e]});
                if (other != edges.end()) facets_[k].nb[e] = other->second.first;
            }
    }

    void Insert(std::size_t i) {
        // The facets the point sees, grown from the one it sees best.
        int seed = -1;
        double best = exact_;
        for (std::size_t k = 0; k < facets_.size(); ++k) {
            if (!facets_[k].alive) continue;
            const double d = Distance(facets_[k], i);
            if (d > best) best = d, seed = static_cast<int>(k);
        }
        if (seed < 0) return;  // inside or on the hull
        std::vector<int> seen{seed};
        std::vector<char> visible(facets_.size(), 0);
        visible[static_cast<std::size_t>(seed)] = 1;
        for (std::size_t q = 0; q < seen.size(); ++q)
            for (int nb : facets_[static_cast<std::size_t>(seen[q])].nb) {
                if (nb < 0 || visible[static_cast<std::size_t>(nb)]) continue;
                if (Distance(facets_[static_cast<std::size_t>(nb)], i) > exact_) {
                    visible[static_cast<std::size_t>(nb)] = 1;
                    seen.push_back(nb);
                }
            }
        // The horizon: edges from a seen facet to one not seen; a triangle
        // over each, with the point as apex.
        std::map<std::size_t, int> fromVertex;  // new facet by its first horizon vertex
        std::vector<int> made;
        for (int k : seen) {
            const Facet f = facets_[static_cast<std::size_t>(k)];
            for (int e = 0; e < 3; ++e) {
                const int w = f.nb[e];
                if (w >= 0 && visible[static_cast<std::size_t>(w)]) continue;
                const int t = Add(f.v[e], f.v[(e + 1) % 3], i);
                facets_[static_cast<std::size_t>(t)].nb[0] = w;
                if (w >= 0) {
                    Facet& g = facets_[static_cast<std::size_t>(w)];
                    for (int& back : g.nb)
                        if (back == k) back = t;
                }
                fromVertex[f.v[e]] = t;
                made.push_back(t);
            }
        }
        for (int k : seen) facets_[static_cast<std::size_t>(k)].alive = false;
        for (int t : made) {
            Facet& f = facets_[static_cast<std::size_t>(t)];
            const int next = fromVertex[f.v[1]];  // over the horizon edge that starts at this one's end
            f.nb[1] = next;
            facets_[static_cast<std::size_t>(next)].nb[2] = t;
        }
        used_[i] = true;
    }

    bool Sliver(const Facet& f) const {
        double longest = 0;
        for (int e = 0; e < 3; ++e) longest = std::max(longest, Norm(Minus(p_[f.v[(e + 1) % 3]], p_[f.v[e]])));
        return !(longest > 0) || f.area / longest <= flat_;
    }

    // Facets grouped into flat faces: each group grows from its largest
    // facet over neighbours whose corners lie on the seed's plane.
    std::vector<int> Groups() const {
        std::vector<int> order;
        for (std::size_t k = 0; k < facets_.size(); ++k)
            if (facets_[k].alive) order.push_back(static_cast<int>(k));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return facets_[static_cast<std::size_t>(a)].area > facets_[static_cast<std::size_t>(b)].area;
        });
        const double cosLimit = std::cos(ConvexHull::kMergeAngleDegrees * kPi / 180.0);
        std::vector<int> group(facets_.size(), -1);
        int groups = 0;
        for (int s : order) {
            if (group[static_cast<std::size_t>(s)] >= 0) continue;
            const Facet& seed = facets_[static_cast<std::size_t>(s)];
            group[static_cast<std::size_t>(s)] = groups;
            std::deque<int> queue{s};
            while (!queue.empty()) {
                const int k = queue.front();
                queue.pop_front();
                for (int nb : facets_[static_cast<std::size_t>(k)].nb) {
                    if (nb < 0 || group[static_cast<std::size_t>(nb)] >= 0) continue;
                    const Facet& f = facets_[static_cast<std::size_t>(nb)];
                    bool onPlane = true;
                    for (std::size_t v : f.v) onPlane &= std::fabs(DotV(seed.n, p_[v]) + seed.d) <= flat_;
                    if (!onPlane || !(DotV(f.n, seed.n) >= cosLimit || Sliver(f))) continue;
                    group[static_cast<std::size_t>(nb)] = groups;
                    queue.push_back(nb);
                }
            }
            ++groups;
        }
        return group;
    }

    // The outline of each group, cut down to the hull's corners: the points
    // where three or more faces meet.
    std::vector<std::vector<std::size_t>> Faces() {
        std::vector<int> group = Groups();
        std::vector<std::vector<std::size_t>> outlines = Outlines(group);
        if (outlines.empty()) {
            // A group that is not one flat disc: keep every facet apart.
            for (std::size_t k = 0; k < facets_.size(); ++k) group[k] = static_cast<int>(k);
            outlines = Outlines(group);
        }
        std::vector<int> faceCount(p_.size(), 0);
        for (const auto& outline : outlines)
            for (std::size_t v : outline) ++faceCount[v];
        std::vector<std::vector<std::size_t>> faces;
        for (const auto& outline : outlines) {
            std::vector<std::size_t> corners;
            for (std::size_t v : outline)
                if (faceCount[v] >= 3) corners.push_back(v);
            if (corners.size() < 3) continue;
            std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
            faces.push_back(corners);
        }
        std::sort(faces.begin(), faces.end());
        return faces;
    }

    // Boundary cycle of every group; empty when one is not a single cycle.
    std::vector<std::vector<std::size_t>> Outlines(const std::vector<int>& group) const {
        std::map<int, std::map<std::size_t, std::size_t>> next;  // group → boundary edge u → v
        for (std::size_t k = 0; k < facets_.size(); ++k) {
            const Facet& f = facets_[k];
            if (!f.alive) continue;
            for (int e = 0; e < 3; ++e) {
                const int nb = f.nb[e];
                if (nb >= 0 && group[static_cast<std::size_t>(nb)] == group[k]) continue;
                if (!next[group[k]].emplace(f.v[e], f.v[(e + 1) % 3]).second) return {};
            }
        }
        std::vector<std::vector<std::size_t>> outlines;
        for (const auto& [g, edges] : next) {
            std::vector<std::size_t> cycle;
            std::size_t v = edges.begin()->first;
            do {
                cycle.push_back(v);
                const auto it = edges.find(v);
                if (it == edges.end()) return {};
                v = it->second;
            } while (v != edges.begin()->first && cycle.size() <= edges.size());
            if (cycle.size() != edges.size()) return {};
            outlines.push_back(cycle);
        }
        return outlines;
    }

    std::vector<V3> p_;
    std::vector<bool> used_;
    std::vector<Facet> facets_;
    double flat_ = 0, exact_ = 0;
};

}  // namespace

ConvexHull::ConvexHull(const std::vector<Point3D>& points) : faces_(Builder(points).Run()) {}
