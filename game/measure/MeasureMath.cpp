// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/MeasureMath.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <limits>
#include <unordered_map>
#include <functional>

namespace {
constexpr double kPi = 3.14159265358979323846;
const double kUndefined = std::numeric_limits<double>::quiet_NaN();
const AngleValue kUndefinedAngle{kUndefined, kUndefined};

Vec3 Centre(const Polygon& polygon) {
    Vec3 c;
    for (const Vec3& p : polygon) c = c + p;
    return polygon.empty() ? c : c * (1.0 / polygon.size());
}

// Cosine and sine of the angle between two vectors; `acute` folds it into
// 0°..90° (lines and planes have no sense of direction).
AngleValue Between(const Vec3& a, const Vec3& b, bool acute) {
    const double n = Norm(a) * Norm(b);
    if (!(n > 0.0)) return kUndefinedAngle;
    double c = DotOf(a, b) / n;
    if (acute) c = std::fabs(c);
    // The cross product keeps small angles accurate where the cosine is nearly flat, and its
    // length makes the sine non-negative.
    return AngleValue{c, Norm(CrossOf(a, b)) / n};
}
}  // namespace

Vec3 operator+(const Vec3& a, const Vec3& b) { return Vec3(a.x + b.x, a.y + b.y, a.z + b.z); }
Vec3 operator-(const Vec3& a, const Vec3& b) { return Vec3(a.x - b.x, a.y - b.y, a.z - b.z); }
Vec3 operator*(const Vec3& a, double t) { return Vec3(a.x * t, a.y * t, a.z * t); }
double DotOf(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 CrossOf(const Vec3& a, const Vec3& b) {
    return Vec3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}
double Norm(const Vec3& a) { return std::sqrt(DotOf(a, a)); }

// With sine ≥ 0 the result lies in 0..180, and using both parts keeps precision near either end.
double AngleValue::Degrees() const { return std::atan2(sine, cosine) * 180.0 / kPi; }

double DistancePointLine(const Vec3& p, const Vec3& a, const Vec3& direction) {
    const double length = Norm(direction);
    if (!(length > 0.0)) return kUndefined;
    return Norm(CrossOf(p - a, direction)) / length;
}

double DistancePointPlane(const Vec3& p, const Vec3& onPlane, const Vec3& normal) {
    const double length = Norm(normal);
    if (!(length > 0.0)) return kUndefined;
    return std::fabs(DotOf(p - onPlane, normal)) / length;
}

double DistanceLines(const Vec3& a1, const Vec3& d1, const Vec3& a2, const Vec3& d2) {
    // The length of n is |d1||d2| times the sine, so the test below does not depend on how long
    // the directions are. A zero d2 also counts as parallel and gives the distance of a2 from the
    // first line.
    const Vec3 n = CrossOf(d1, d2);
    // Parallel when the sine of the angle is at rounding level.
    if (Norm(n) <= 1e-12 * Norm(d1) * Norm(d2)) return DistancePointLine(a2, a1, d1);
    return DistancePointPlane(a2, a1, n);
}

bool Parallel(const Vec3& d1, const Vec3& d2, double noise) {
    // Each factor of d1 × d2 moves by up to `noise` per component, so the
    // product by up to about noise · (|d1| + |d2|).
    return Norm(CrossOf(d1, d2)) <= noise * (Norm(d1) + Norm(d2));
}

AngleValue AngleLines(const Vec3& d1, const Vec3& d2) { return Between(d1, d2, true); }

AngleValue AngleLinePlane(const Vec3& d, const Vec3& normal) {
    const AngleValue toNormal = Between(d, normal, true);
    return AngleValue{toNormal.sine, toNormal.cosine};  // the complement
}

AngleValue AnglePlanes(const Vec3& n1, const Vec3& n2) { return Between(n1, n2, true); }

AngleValue DihedralOnEdge(const Vec3& e0, const Vec3& e1, const Vec3& p1, const Vec3& p2) {
    const Vec3 e = e1 - e0;
    const double ee = DotOf(e, e);
    if (!(ee > 0.0)) return kUndefinedAngle;
    // The parts of p1 − e0 and p2 − e0 square to the edge.
    const Vec3 u1 = (p1 - e0) - e * (DotOf(p1 - e0, e) / ee);
    const Vec3 u2 = (p2 - e0) - e * (DotOf(p2 - e0, e) / ee);
    // Not folded, so an obtuse angle stays obtuse. With the edge (0,0,0) to (2,0,0), p1 = (1,1,0)
    // and p2 = (5,0,3), the square parts are (0,1,0) and (0,0,3), giving 90°.
    return Between(u1, u2, false);
}

namespace {
// Corners closer than this (relative to the polygon's size) are one.
constexpr double kSameCorner = 1e-9;
// Up to this many corners the normal is the largest cross product of all
// pairs of corner directions; beyond, a search of two passes finds a pair
// as good for the plane in linear time.
constexpr std::size_t kPairSearchCorners = 256;

// The corners in their order with each later one within `near` of a kept
// one left out. The kept corners are filed in cubes of side `near` about
// the first corner, so each corner is compared only with those in the 27
// cubes around its own: linear in the corners.
Polygon DistinctCorners(const std::vector<Vec3>& corners, double near) {
    struct Cell {
        long long x, y, z;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            const std::size_t h = std::hash<long long>()(c.x);
            return (h * 31 + std::hash<long long>()(c.y)) * 31 + std::hash<long long>()(c.z);
        }
    };
    const double side = near > 0.0 ? near : 1.0;  // a zero reach still files equal corners together
    auto finite = [](const Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
    const auto first = std::find_if(corners.begin(), corners.end(), finite);
    const Vec3 origin = first == corners.end() ? Vec3() : *first;
    auto cellOf = [&](const Vec3& p) {
        const Vec3 d = (p - origin) * (1.0 / side);
        return Cell{static_cast<long long>(std::floor(d.x)), static_cast<long long>(std::floor(d.y)),
                    static_cast<long long>(std::floor(d.z))};
    };
    std::unordered_map<Cell, std::vector<std::size_t>, CellHash> filed;
    Polygon unique;
    for (const Vec3& p : corners) {
        // A corner off the figure (not finite) is never the same as another.
        if (!finite(p) || !std::isfinite(Norm(p - origin))) {
            unique.push_back(p);
            continue;
        }
        const Cell c = cellOf(p);
        bool seen = false;
        for (long long dx = -1; dx <= 1 && !seen; ++dx)
            for (long long dy = -1; dy <= 1 && !seen; ++dy)
                for (long long dz = -1; dz <= 1 && !seen; ++dz) {
                    const auto it = filed.find(Cell{c.x + dx, c.y + dy, c.z + dz});
                    if (it == filed.end()) continue;
                    for (std::size_t k : it->second) seen = seen || Norm(p - unique[k]) <= near;
                }
        if (seen) continue;
        filed[c].push_back(unique.size());
        unique.push_back(p);
    }
    return unique;
}

// The plane's normal of corners about their centre c: the largest cross
// product of two corner directions, the earlier corner first.
Vec3 LargestCross(const Polygon& unique, const Vec3& c) {
    Vec3 n;
    if (unique.size() <= kPairSearchCorners) {
        for (const Vec3& p : unique)
            for (const Vec3& q : unique) {
                const Vec3 m = CrossOf(p - c, q - c);
                if (Norm(m) > Norm(n)) n = m;
            }
        return n;
    }
    // The corner farthest from the centre, then the one that makes the
    // largest cross product with it: their triangle with the centre is
    // at least a fair share of the largest, which fixes the plane as well.
    std::size_t far = 0;
    for (std::size_t i = 0; i < unique.size(); ++i)
        if (Norm(unique[i] - c) > Norm(unique[far] - c)) far = i;
    std::size_t best = far;
    double most = 0.0;
    for (std::size_t i = 0; i < unique.size(); ++i) {
        const double m = Norm(CrossOf(unique[far] - c, unique[i] - c));
        if (m > most) {
            most = m;
            best = i;
        }
    }
    const std::size_t first = std::min(far, best), second = std::max(far, best);
    return CrossOf(unique[first] - c, unique[second] - c);
}
}  // namespace

Polygon ConvexOutline(const std::vector<Vec3>& corners) {
    if (corners.empty()) return Polygon();
    double size = 0.0;
    for (const Vec3& p : corners) size = std::fmax(size, Norm(p - corners.front()));
    Polygon unique = DistinctCorners(corners, kSameCorner * size);
    if (unique.size() < 3) return unique;
    const Vec3 c = Centre(unique);
    const Vec3 n = LargestCross(unique, c);
    Vec3 u;
    for (const Vec3& p : unique)
        if (Norm(p - c) > Norm(u)) u = p - c;
    const Vec3 v = CrossOf(n, u);
    std::vector<std::pair<double, Vec3>> keyed;
    keyed.reserve(unique.size());
    for (const Vec3& p : unique) keyed.emplace_back(std::atan2(DotOf(p - c, v), DotOf(p - c, u)), p);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Polygon outline;
    outline.reserve(keyed.size());
    for (const auto& k : keyed) outline.push_back(k.second);
    return outline;
}

Vec3 PolygonNormal(const Polygon& polygon) {
    const Vec3 c = Centre(polygon);
    Vec3 n;
    // For a unit square the four cross products have length 0.5 each and sum to 2, which the
    // halving turns into the area 1.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        n = n + CrossOf(polygon[i] - c, polygon[(i + 1) % polygon.size()] - c);
    return n * 0.5;
}

double PolygonArea(const Polygon& polygon) { return Norm(PolygonNormal(polygon)); }

double SolidVolume(const std::vector<Polygon>& faces) {
    // Pyramids from the centre of the corners onto every face; the centre
    // lies inside a convex solid, so the heights need no sign.
    Vec3 c;
    std::size_t count = 0;
    for (const Polygon& f : faces)
        for (const Vec3& p : f) {
            c = c + p;
            ++count;
        }
    if (count == 0) return 0.0;
    c = c * (1.0 / count);
    double volume = 0.0;
    for (const Polygon& f : faces) {
        const Vec3 n = PolygonNormal(f);
        const double area = Norm(n);
        // Dividing by the area turns the dot product into the height; a unit cube gives 6 · (1 ·
        // 0.5 / 3) = 1. The test also keeps front() from being called on an empty face.
        if (area > 0.0) volume += area * std::fabs(DotOf(c - f.front(), n)) / area / 3.0;
    }
    return volume;
}
