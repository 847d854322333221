// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/NetSheet.h"

#include <algorithm>
#include <cmath>

namespace {
// Two lines whose ends are this share of the net's size apart are one.
constexpr double kSameLineShare = 1e-7;
// A face hides what lies this share of the size behind it and at least
// this far inside its outline on screen, so that the lines along its own
// sides and its neighbours' stay seen.
constexpr double kBehindShare = 1e-6;
constexpr double kInsideShare = 1e-6;
// Hidden stretches this many insets apart are one: the gap is where two
// faces that hide a line meet.
constexpr double kGapInsets = 4.0;

double Cross2(double uy, double uz, double vy, double vz) { return uy * vz - uz * vy; }

bool Near(const NetVec& a, const NetVec& b, double tolerance) { return Norm(a - b) <= tolerance; }

// The stretch [t0, t1] of a → b inside the polygon on screen (y, z), the
// outline drawn in by `inset`; false when none.
bool ClipInside(const NetVec& a, const NetVec& b, const std::vector<NetVec>& poly, double inset, double& t0,
                double& t1) {
    double twiceArea = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const NetVec& p = poly[i];
        const NetVec& q = poly[(i + 1) % poly.size()];
        twiceArea += Cross2(p.y, p.z, q.y, q.z);
    }
    if (std::fabs(twiceArea) <= inset * inset) return false;  // edge-on: covers nothing
    const double sense = twiceArea > 0.0 ? 1.0 : -1.0;
    t0 = 0.0;
    t1 = 1.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const NetVec& p = poly[i];
        const NetVec& q = poly[(i + 1) % poly.size()];
        const double dy = q.y - p.y, dz = q.z - p.z, len = std::hypot(dy, dz);
        if (len <= 0.0) continue;
        // Inside is f(t) = f0 + t·f1 > 0.
        const double f0 = sense * Cross2(dy, dz, a.y - p.y, a.z - p.z) / len - inset;
        const double f1 = sense * Cross2(dy, dz, b.y - a.y, b.z - a.z) / len;
        if (f1 == 0.0) {
            if (f0 <= 0.0) return false;
        } else if (f1 > 0.0) {
            t0 = std::max(t0, -f0 / f1);
        } else {
            t1 = std::min(t1, -f0 / f1);
        }
        if (t0 >= t1) return false;
    }
    return true;
}

// The depth (x) of the polygon's plane at the screen place (y, z); false
// for a polygon seen edge-on.
bool DepthAt(const std::vector<NetVec>& poly, double y, double z, double& x) {
    NetVec n;
    for (std::size_t i = 0; i < poly.size(); ++i) n = n + Cross(poly[i], poly[(i + 1) % poly.size()]);
    const double length = Norm(n);
    if (!(length > 0.0) || std::fabs(n.x) <= 1e-9 * length) return false;
    const NetVec& o = poly[0];
    x = o.x - (n.y * (y - o.y) + n.z * (z - o.z)) / n.x;
    return true;
}

// Sorts and joins the stretches, with the gaps of at most `gap` between
// them and the ends that the inset of the outlines leaves.
void Merge(std::vector<std::pair<double, double>>& stretches, double gap) {
    std::sort(stretches.begin(), stretches.end());
    std::vector<std::pair<double, double>> out;
    for (const auto& s : stretches) {
        if (!out.empty() && s.first <= out.back().second + gap)
            out.back().second = std::max(out.back().second, s.second);
        else
            out.push_back(s);
    }
    if (!out.empty() && out.front().first <= gap) out.front().first = 0.0;
    if (!out.empty() && out.back().second >= 1.0 - gap) out.back().second = 1.0;
    stretches.swap(out);
}
}  // namespace

double NetSheet::Area() const {
    double sum = 0.0;
    for (const auto& f : faces) {
        NetVec n;
        for (std::size_t i = 0; i < f.size(); ++i) n = n + Cross(f[i], f[(i + 1) % f.size()]);
        sum += 0.5 * Norm(n);
    }
    return sum;
}

NetSheet PolyhedronSheet(const SolidSurface& solid, const Net& net, double t) {
    NetSheet sheet;
    sheet.faces = FoldedFaces(solid, net, t);
    sheet.names = NetCornerNames(solid, net);
    sheet.sides.resize(solid.faces.size());
    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const auto& cycle = solid.faces[f];
        for (std::size_t k = 0; k < cycle.size(); ++k) {
            const int u = std::min(cycle[k], cycle[(k + 1) % cycle.size()]);
            const int v = std::max(cycle[k], cycle[(k + 1) % cycle.size()]);
            int e = 0;
            while (e < static_cast<int>(net.edges.size()) && !(net.edges[e].a == u && net.edges[e].b == v)) ++e;
            unsigned char side = kNetSideCut;
            if (e < static_cast<int>(net.cut.size()) && !net.cut[e])
                side = net.hinge[f] == e ? kNetSideFold : kNetSideShared;
            sheet.sides[f].push_back(side);
        }
    }
    return sheet;
}

std::vector<NetStroke> SheetStrokes(const NetSheet& sheet, bool hide, double size) {
    const double same = kSameLineShare * size;
    std::vector<NetStroke> strokes;
    // Whether a face faces the viewer (+x), for the silhouettes.
    std::vector<int> facing(sheet.faces.size(), 0);
    for (std::size_t f = 0; hide && f < sheet.faces.size(); ++f) {
        NetVec n;
        const auto& face = sheet.faces[f];
        for (std::size_t i = 0; i < face.size(); ++i) n = n + Cross(face[i], face[(i + 1) % face.size()]);
        facing[f] = n.x > 0.0 ? 1 : n.x < 0.0 ? -1 : 0;
    }
    auto seamTwin = [&](std::size_t f, const NetVec& a, const NetVec& b) {
        for (std::size_t g = 0; g < sheet.faces.size(); ++g) {
            if (g == f) continue;
            const auto& face = sheet.faces[g];
            for (std::size_t k = 0; k < face.size() && k < sheet.sides[g].size(); ++k)
                if (sheet.sides[g][k] == kNetSideSeam && Near(face[k], b, same) &&
                    Near(face[(k + 1) % face.size()], a, same))
                    return true;
        }
        return false;
    };
    for (std::size_t f = 0; f < sheet.faces.size(); ++f) {
        const auto& face = sheet.faces[f];
        for (std::size_t k = 0; k < face.size() && k < sheet.sides[f].size(); ++k) {
            const unsigned char side = sheet.sides[f][k];
            if (side == kNetSideShared) continue;
            NetStroke s;
            s.from = face[k];
            s.to = face[(k + 1) % face.size()];
            if (side == kNetSideInner) {
                const int g = f < sheet.across.size() && k < sheet.across[f].size() ? sheet.across[f][k] : -1;
                // Each silhouette once, from the face of the lower index.
                if (!hide || g < static_cast<int>(f) || facing[f] * facing[g] >= 0) continue;
            }
            // A seam whose sides still meet is no line of the solid.
            if (side == kNetSideSeam && seamTwin(f, s.from, s.to)) continue;
            s.fold = side == kNetSideFold;
            const bool again = std::any_of(strokes.begin(), strokes.end(), [&](const NetStroke& o) {
                return (Near(o.from, s.from, same) && Near(o.to, s.to, same)) ||
                       (Near(o.from, s.to, same) && Near(o.to, s.from, same));
            });
            if (!again) strokes.push_back(s);
        }
    }
    if (hide) HideBehindSheet(strokes, sheet, size);
    return strokes;
}

void HideBehindSheet(std::vector<NetStroke>& strokes, const NetSheet& sheet, double size) {
    const double behind = kBehindShare * size, inset = kInsideShare * size;
    for (NetStroke& s : strokes) {
        const double onScreen = std::hypot(s.to.y - s.from.y, s.to.z - s.from.z);
        if (onScreen <= inset) continue;  // a dot on screen
        for (const auto& face : sheet.faces) {
            double t0 = 0.0, t1 = 0.0, depth = 0.0;
            if (!ClipInside(s.from, s.to, face, inset, t0, t1)) continue;
            const NetVec m = s.from + (0.5 * (t0 + t1)) * (s.to - s.from);
            if (DepthAt(face, m.y, m.z, depth) && depth > m.x + behind) s.hidden.emplace_back(t0, t1);
        }
        Merge(s.hidden, kGapInsets * inset / onScreen);
    }
}
