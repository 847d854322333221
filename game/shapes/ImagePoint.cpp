// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ImagePoint.h"

#include <cmath>

#include "geometry/Projection.h"
#include "shapes/IncidencePoint.h"

namespace {
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Position is in view space; Unrotate takes the copy back to model space, where Map does its work.
Vec3 ModelOf(Point& p) {
    Point3D at = p.Position();
    Unrotate(at);
    return Vec3(at);
}

bool UnitOf(const Vec3& d, double spread, Vec3& out) {
    const double n = Norm(d);
    // Written as !(n > limit) so that NaN fails too, as does a zero vector when spread is 0; out
    // is left untouched then.
    if (!(n > ImagePoint::kFlatness * spread)) return false;
    out = d * (1.0 / n);
    return true;
}

double SpreadOf(const std::vector<Vec3>& points) {
    double s = 0.0;
    for (const Vec3& a : points)
        for (const Vec3& b : points) s = std::max(s, Norm(a - b));
    return s;
}

// The exact cosine and sine of the right and straight angles, so a quarter
// turn lands on the grid.
void CosSin(double degrees, double& c, double& s) {
    const double turns = degrees / 90.0;
    // Negative angles work as well: −90° gives turns = −1, then (−1 + 4) mod 4 = 3, so c = 0 and s
    // = −1.
    if (turns == std::floor(turns)) {
        const int q = static_cast<int>(std::fmod(std::fmod(turns, 4.0) + 4.0, 4.0));
        const double cs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        c = cs[q][0];
        s = cs[q][1];
        return;
    }
    c = std::cos(degrees * kDegree);
    s = std::sin(degrees * kDegree);
}
}  // namespace

std::size_t ImagePoint::PointsOf(int k) {
    switch (k) {
        case kReflectInLine:
        case kTranslate:
        case kRotate: return 2;
        case kReflectInPlane: return 3;
        default: return 1;
    }
}

bool ImagePoint::Map(int kind, const std::vector<Vec3>& a, double amount, const Vec3& p, Vec3& out) {
    // The size check is what allows a[1] and a[2] to be read below. PointsOf answers 1 for an
    // unknown kind, so ValidKind is needed beside it.
    if (!ValidKind(kind) || a.size() != PointsOf(kind)) return false;
    // Counting p's distance from the origin raises the limit for far points: two points 1 apart
    // and p at distance 10 give 11, so a line needs a length above 1.1e-5.
    const double spread = SpreadOf(a) + Norm(p);
    switch (kind) {
        case kReflectInPoint: out = a[0] * 2.0 - p; return true;
        case kTranslate: out = p + (a[1] - a[0]); return true;
        case kScale: out = a[0] + (p - a[0]) * amount; return true;
        case kReflectInLine: {
            Vec3 d;
            if (!UnitOf(a[1] - a[0], spread, d)) return false;
            const Vec3 w = p - a[0];
            const Vec3 foot = a[0] + d * DotOf(w, d);
            out = foot * 2.0 - p;
            return true;
        }
        case kReflectInPlane: {
            const Vec3 u = a[1] - a[0], v = a[2] - a[0];
            Vec3 n;
            // |u × v| is |u||v| times the sine of the angle at a[0], so the limit applies to that
            // sine, whatever the triangle's size.
            if (!UnitOf(CrossOf(u, v), Norm(u) * Norm(v), n)) return false;
            out = p - n * (2.0 * DotOf(p - a[0], n));
            return true;
        }
        case kRotate: {
            Vec3 d;
            if (!UnitOf(a[1] - a[0], spread, d)) return false;
            double c = 1.0, s = 0.0;
            CosSin(amount, c, s);
            // Rodrigues' formula about the axis through a[0].
            const Vec3 w = p - a[0];
            // Only the part across the axis turns. With d = (0, 0, 1), w = (1, 0, 5) and 90°,
            // along stays (0, 0, 5) and across (1, 0, 0) becomes (0, 1, 0).
            const Vec3 along = d * DotOf(w, d), across = w - along;
            out = a[0] + along + across * c + CrossOf(d, across) * s;
            return true;
        }
    }
    return false;
}

Point3D ImagePoint::Evaluate() {
    if (!source) return NoAnswer();
    std::vector<Vec3> points;
    for (const auto& p : about) {
        if (!p) return NoAnswer();
        points.push_back(ModelOf(*p));
    }
    Vec3 image;
    if (!Map(kind, points, amount, ModelOf(*source), image)) return NoAnswer();
    Point3D at(static_cast<float>(image.x), static_cast<float>(image.y), static_cast<float>(image.z), 1.0f);
    Rotate(at);
    return at;
}

void ImagePoint::ForEachParent(const ShapeVisitor& visit) const {
    // A line's or plane's own point answers what it is built on too.
    IncidencePoint::VisitThrough({&source}, visit);
    // Each call drops repeats only among the shapes it reaches itself, so one shared with source
    // is visited again here.
    for (const auto& p : about) IncidencePoint::VisitThrough({&p}, visit);
}

void ImagePoint::ForEachStoredNumber(const std::function<void(float)>& visit) const { visit(amount); }

// With source gone, Evaluate gives NoAnswer before it looks at anything else.
void ImagePoint::ReleaseLinks() {
    Point::ReleaseLinks();
    source.reset();
    about.clear();
}

ImagePoint::~ImagePoint() = default;
