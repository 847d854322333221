// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/SolidSurface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "geometry/Projection.h"
#include "measure/ShapeMeasures.h"
#include "shapes/Point.h"
#include "shapes/Polyhedron.h"

// Each undirected edge is keyed by its corner pair, smaller index first, so the two faces beside
// it fill in the same entry. The map hands the edges out sorted by a, then b, and Net::hinge and
// Net::cut index into that order.
std::vector<SolidEdge> SolidSurface::Edges() const {
    std::map<std::pair<int, int>, SolidEdge> found;
    std::map<std::pair<int, int>, int> uses;
    for (int f = 0; f < static_cast<int>(faces.size()); ++f) {
        const auto& cycle = faces[f];
        for (std::size_t i = 0; i < cycle.size(); ++i) {
            const int u = cycle[i], v = cycle[(i + 1) % cycle.size()];
            const auto key = std::make_pair(std::min(u, v), std::max(u, v));
            SolidEdge& e = found[key];
            e.a = key.first;
            e.b = key.second;
            // Counter-clockwise outlines run along a shared edge in opposite
            // directions: the face that runs a → b is on its left.
            (u < v ? e.left : e.right) = f;
            // A closed surface uses each edge twice. One use means an open rim, and with three or
            // more, later faces would have overwritten left or right, so the whole list is
            // refused.
            ++uses[key];
        }
    }
    std::vector<SolidEdge> edges;
    for (const auto& [key, e] : found) {
        if (uses[key] != 2) return {};
        edges.push_back(e);
    }
    return edges;
}

// The cross products of successive corners sum to twice the face's area along its normal, wherever
// the origin lies. The square (0,0), (1,0), (1,1), (0,1) gives (0,0,2), hence the normal (0,0,1).
// The sign follows the cycle's direction, so the cycle has to be counter-clockwise from outside.
NetVec SolidSurface::Normal(int face) const {
    const auto& c = faces[face];
    NetVec n;
    for (std::size_t i = 0; i < c.size(); ++i) n = n + Cross(corners[c[i]], corners[c[(i + 1) % c.size()]]);
    return Unit(n);
}

double SolidSurface::FaceArea(int face) const {
    const auto& c = faces[face];
    NetVec n;
    for (std::size_t i = 0; i < c.size(); ++i) n = n + Cross(corners[c[i]], corners[c[(i + 1) % c.size()]]);
    return 0.5 * Norm(n);
}

double SolidSurface::Area() const {
    double sum = 0.0;
    for (int f = 0; f < static_cast<int>(faces.size()); ++f) sum += FaceArea(f);
    return sum;
}

// atan2 takes the sine and cosine of the angle between the normals together, which stays accurate
// near 0 and a half-turn. For two faces of a cube they are 1 and 0, a quarter-turn. The sign tells
// whether the turn's axis runs along a → b or against it, so swapping face and onto flips it.
double SolidSurface::HingeAngle(int face, int onto, const SolidEdge& edge) const {
    const NetVec nf = Normal(face), np = Normal(onto);
    const double turn = std::atan2(Norm(Cross(nf, np)), Dot(nf, np));
    return Dot(Cross(nf, np), corners[edge.b] - corners[edge.a]) >= 0.0 ? turn : -turn;
}

NetMotion SolidSurface::HingeTurn(int face, int onto, const SolidEdge& edge, double share) const {
    const NetVec a = corners[edge.a];
    // The axis passes through the edge itself, so both its ends stay put and the face remains
    // attached. Its direction must be the a → b that HingeAngle measured the sign against.
    return NetMotion::About(a, Unit(corners[edge.b] - a), share * HingeAngle(face, onto, edge));
}

SolidSurface SurfaceOfCycles(const std::vector<NetVec>& corners, const std::vector<std::vector<int>>& faces) {
    SolidSurface s;
    s.corners = corners;
    s.names.assign(corners.size(), std::string());
    NetVec middle;
    for (const auto& c : corners) middle = middle + c;
    // The mean of the corners lies inside a convex solid and serves below to tell outward from
    // inward.
    if (!corners.empty()) middle = (1.0 / corners.size()) * middle;
    for (auto cycle : faces) {
        // A skipped cycle moves the later faces' indices down by one, which SurfaceFaceOf has to
        // reproduce.
        if (cycle.size() < 3) continue;
        // Around the face's own centre, by angle in its plane: the hull's
        // faces keep their corners in the order they were added.
        NetVec centre;
        for (int i : cycle) centre = centre + corners[i];
        centre = (1.0 / cycle.size()) * centre;
        // The first three corners fix the plane whatever their order, provided they are not in one
        // line. The order decides only the sign, which the next step settles.
        NetVec normal = Unit(Cross(corners[cycle[1]] - corners[cycle[0]], corners[cycle[2]] - corners[cycle[0]]));
        if (Dot(normal, centre - middle) < 0.0) normal = -1.0 * normal;
        // With v = normal × u, angles grow counter-clockwise seen from outside. Corners at 0, -120
        // and 120 degrees come out as -120, 0, 120, so the cycle need not start at the corner it
        // was given first.
        const NetVec u = Unit(corners[cycle[0]] - centre);
        const NetVec v = Cross(normal, u);
        std::sort(cycle.begin(), cycle.end(), [&](int a, int b) {
            const NetVec da = corners[a] - centre, db = corners[b] - centre;
            return std::atan2(Dot(da, v), Dot(da, u)) < std::atan2(Dot(db, v), Dot(db, u));
        });
        s.faces.push_back(cycle);
    }
    return s;
}

SolidSurface SurfaceOf(const Polyhedron& solid) {
    // Corners are told apart by Point object, not by position: faces holding the same Point share
    // one index, and that sharing is what lets Edges pair them up.
    std::unordered_map<const Point*, int> index;
    std::vector<NetVec> corners;
    std::vector<std::string> names;
    std::vector<std::vector<int>> cycles;
    for (const auto& face : solid.faces) {
        std::vector<int> cycle;
        for (const auto& p : face->vertices) {
            // emplace leaves a known point's index alone, so only a first sight adds a corner and
            // its name. Both lists therefore grow in step with the indices.
            auto [it, fresh] = index.emplace(p.get(), static_cast<int>(corners.size()));
            if (fresh) {
                Point3D m = p->Position();
                Unrotate(m);
                corners.push_back({m.x, m.y, m.z});
                names.push_back(ShapeMeasures::NameOf(*p));
            }
            cycle.push_back(it->second);
        }
        cycles.push_back(cycle);
    }
    SolidSurface s = SurfaceOfCycles(corners, cycles);
    // SurfaceOfCycles keeps the corner order but fills in empty names, so the real ones go in
    // afterwards.
    s.names = names;
    return s;
}

int SurfaceCornerOf(const Polyhedron& solid, const Point* corner) {
    // The order SurfaceOf meets the corners in: face by face, first sight.
    std::unordered_map<const Point*, int> index;
    for (const auto& face : solid.faces)
        for (const auto& p : face->vertices) index.emplace(p.get(), static_cast<int>(index.size()));
    // These indices hold only while the walk above matches SurfaceOf's, including the points of
    // faces too small to be kept.
    const auto it = index.find(corner);
    return it == index.end() ? -1 : it->second;
}

// Counts only the faces kept: with faces of 4, 2 and 3 vertices, the third has index 1.
int SurfaceFaceOf(const Polyhedron& solid, const Face* face) {
    // SurfaceOfCycles leaves out the cycles of fewer than three corners.
    int at = 0;
    for (const auto& f : solid.faces) {
        if (f->vertices.size() < 3) continue;
        if (f.get() == face) return at;
        ++at;
    }
    return -1;
}
