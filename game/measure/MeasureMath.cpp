#include "measure/MeasureMath.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <limits>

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
    return Between(u1, u2, false);
}

Polygon ConvexOutline(const std::vector<Vec3>& corners) {
    // Corners closer than this (relative to the polygon's size) are one.
    constexpr double kSameCorner = 1e-9;
    Polygon unique;
    double size = 0.0;
    for (const Vec3& p : corners) size = std::fmax(size, Norm(p - corners.front()));
    for (const Vec3& p : corners) {
        bool seen = false;
        for (const Vec3& q : unique) seen = seen || Norm(p - q) <= kSameCorner * size;
        if (!seen) unique.push_back(p);
    }
    if (unique.size() < 3) return unique;
    const Vec3 c = Centre(unique);
    // The plane's normal: the largest cross product of two corner directions.
    Vec3 n;
    for (const Vec3& p : unique)
        for (const Vec3& q : unique) {
            const Vec3 m = CrossOf(p - c, q - c);
            if (Norm(m) > Norm(n)) n = m;
        }
    Vec3 u;
    for (const Vec3& p : unique)
        if (Norm(p - c) > Norm(u)) u = p - c;
    const Vec3 v = CrossOf(n, u);
    std::vector<std::pair<double, Vec3>> keyed;
    for (const Vec3& p : unique) keyed.emplace_back(std::atan2(DotOf(p - c, v), DotOf(p - c, u)), p);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Polygon outline;
    for (const auto& k : keyed) outline.push_back(k.second);
    return outline;
}

Vec3 PolygonNormal(const Polygon& polygon) {
    const Vec3 c = Centre(polygon);
    Vec3 n;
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
        if (area > 0.0) volume += area * std::fabs(DotOf(c - f.front(), n)) / area / 3.0;
    }
    return volume;
}
