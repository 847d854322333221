// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/IncidencePoint.h"

#include <cmath>
#include <vector>

#include "geometry/Projection.h"
#include "shapes/Face.h"
#include "shapes/Plane.h"
#include "shapes/PlaneOf.h"
#include "shapes/StraightLine.h"

namespace {
// Model coordinates in double precision.
struct M3 {
    double x = 0.0, y = 0.0, z = 0.0;
};
M3 operator+(const M3& a, const M3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
M3 operator-(const M3& a, const M3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
M3 operator*(const M3& a, double t) { return {a.x * t, a.y * t, a.z * t}; }
double Dot(const M3& a, const M3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
M3 Cross(const M3& a, const M3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Size(const M3& a) { return std::sqrt(Dot(a, a)); }

Point3D ModelPoint(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return m;
}
// Widened to double here, so that the cross products and determinants below lose little to
// rounding; ViewOf narrows the result again.
M3 ModelOf(Point& p) {
    const Point3D m = ModelPoint(p);
    return {m.x, m.y, m.z};
}

// A view position from model coordinates.
Point3D ViewOf(const M3& m) {
    Point3D p(static_cast<float>(m.x), static_cast<float>(m.y), static_cast<float>(m.z), 1.0f);
    Rotate(p);
    // Set again after Rotate, so the result is a point with w = 1 whatever the rotation left
    // there.
    p.w = 1.0f;
    return p;
}

// A line by a point and its direction; false while it has none. A line
// (直线) is taken by the points it passes through, a segment by its ends.
bool LineOf(const CLine& line, M3& a, M3& d) {
    // The direction runs from the first point to the second and keeps their distance as its
    // length, so a caller that needs a unit vector must divide by Size(d).
    boost::shared_ptr<Point> p = line.start, q = line.end;
    if (const auto* straight = dynamic_cast<const StraightLine*>(&line)) {
        p = straight->through1;
        q = straight->through2;
    }
    if (!p || !q) return false;
    a = ModelOf(*p);
    d = ModelOf(*q) - a;
    // Refusing short directions here is what lets callers divide by the length. a and d are
    // already overwritten when this is false, so they must not be used then.
    return Size(d) >= StraightLine::kNoLength;
}

// A plane by a point of it and its unit normal; false while it has none.
// A plane (平面) is taken by its three points, a face by its corners.
bool PlaneOfFace(const Face& face, M3& c, M3& n) {
    std::vector<Point3D> corners;
    // Null corners are skipped; whether enough usable ones remain is left to fit.Defined().
    auto add = [&corners](const boost::shared_ptr<Point>& p) {
        if (p) corners.push_back(ModelPoint(*p));
    };
    if (const auto* plane = dynamic_cast<const Plane*>(&face))
        for (const auto& p : plane->through) add(p);
    else
        for (const auto& p : face.vertices) add(p);
    const PlaneOf fit(corners);
    if (!fit.Defined()) return false;
    c = {fit.Centre()[0], fit.Centre()[1], fit.Centre()[2]};
    n = {fit.Normal()[0], fit.Normal()[1], fit.Normal()[2]};
    return true;
}

// The unit direction at right angles to t along the horizontal, and the
// one at right angles to both (t a unit vector).
void Across(const M3& t, M3& u, M3& v) {
    // The cross product is (−t.y, t.x, 0), whose length is the sine of t's angle to the vertical.
    // For t = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1).
    u = Cross(M3{0, 0, 1}, t);
    // Near the vertical that length goes to 0 and could not be divided by, so the x axis stands
    // in: t = (0, 0, 1) gives u = (1, 0, 0) and v = (0, 1, 0).
    if (Size(u) < IncidencePoint::kParallel) u = M3{1, 0, 0};  // t is vertical
    u = u * (1.0 / Size(u));
    v = Cross(t, u);
}
}  // namespace

boost::shared_ptr<IncidencePoint> IncidencePoint::Directed(int rule, const boost::shared_ptr<Point>& from,
                                                           const boost::shared_ptr<CLine>& line,
                                                           const boost::shared_ptr<Face>& plane) {
    boost::shared_ptr<IncidencePoint> p(new IncidencePoint());
    p->rule = rule;
    p->base = from;
    // Exactly one of the two links is set, as Complete demands: the line wins when both are given.
    // With both null the point is built but stays without an answer.
    if (line)
        p->lines[0] = line;
    else
        p->planes[0] = plane;
    return p;
}

// c matters only to kThreePlanes; the two rules for a common line need just a and b, and their
// order sets which way kMeetAlong steps.
boost::shared_ptr<IncidencePoint> IncidencePoint::Meeting(int rule, const boost::shared_ptr<Face>& a,
                                                          const boost::shared_ptr<Face>& b,
                                                          const boost::shared_ptr<Face>& c) {
    boost::shared_ptr<IncidencePoint> p(new IncidencePoint());
    p->rule = rule;
    p->planes[0] = a;
    p->planes[1] = b;
    p->planes[2] = c;
    return p;
}

// The order matters: the foot lies on the first line, so the other end of the common perpendicular
// takes a second point with the lines swapped.
boost::shared_ptr<IncidencePoint> IncidencePoint::Foot(const boost::shared_ptr<CLine>& on,
                                                       const boost::shared_ptr<CLine>& other) {
    boost::shared_ptr<IncidencePoint> p(new IncidencePoint());
    p->rule = kCommonFoot;
    p->lines[0] = on;
    p->lines[1] = other;
    return p;
}

bool IncidencePoint::Complete() const {
    switch (rule) {
        case kAlong:
        case kAcrossU:
        case kAcrossV:
            // Evaluate takes the line first and the plane otherwise, so a point with both set
            // would have an ambiguous direction and counts as incomplete.
            return base && (lines[0] || planes[0]) && !(lines[0] && planes[0]);
        case kMeetPoint:
        case kMeetAlong:
            return planes[0] && planes[1];
        case kThreePlanes:
            return planes[0] && planes[1] && planes[2];
        case kCommonFoot:
            return lines[0] && lines[1];
        default:
            return false;
    }
}

Point3D IncidencePoint::Evaluate() {
    // The cases below dereference their links without further checks and rely on this one.
    if (!Complete()) return NoAnswer();
    M3 c[3], n[3];
    switch (rule) {
        case kAlong:
        case kAcrossU:
        case kAcrossV: {
            M3 t;
            if (lines[0]) {
                M3 a;
                if (!LineOf(*lines[0], a, t)) return NoAnswer();
                t = t * (1.0 / Size(t));
            } else if (!PlaneOfFace(*planes[0], c[0], t)) {
                return NoAnswer();
            }
            const M3 from = ModelOf(*base);
            if (rule == kAlong) return ViewOf(from + t);
            M3 u, v;
            Across(t, u, v);
            return ViewOf(from + (rule == kAcrossU ? u : v));
        }
        case kMeetPoint:
        case kMeetAlong: {
            if (!PlaneOfFace(*planes[0], c[0], n[0]) || !PlaneOfFace(*planes[1], c[1], n[1])) return NoAnswer();
            const M3 along = Cross(n[0], n[1]);
            // The normals are unit vectors, so this length is the sine of the angle between the
            // planes. The test also keeps det below, which is that sine squared, away from 0.
            if (Size(along) < kParallel) return NoAnswer();
            // The point of the common line nearest q: q + a·n0 + b·n1 on both planes.
            const M3 q = (c[0] + c[1]) * 0.5;
            // Putting q + a·n0 + b·n1 into both planes gives a + k·b = r0 and k·a + b = r1. For
            // the planes z = 0 and x = 2 with first points (0, 0, 0) and (2, 0, 4), q is (1, 0,
            // 2), r0 = −2, r1 = 1 and k = 0, so x is (2, 0, 0).
            const double k = Dot(n[0], n[1]), r0 = Dot(n[0], c[0] - q), r1 = Dot(n[1], c[1] - q);
            const double det = 1.0 - k * k;
            const M3 x = q + n[0] * ((r0 - k * r1) / det) + n[1] * ((r1 - k * r0) / det);
            return ViewOf(rule == kMeetPoint ? x : x + along * (1.0 / Size(along)));
        }
        case kThreePlanes: {
            for (int i = 0; i < 3; ++i)
                if (!PlaneOfFace(*planes[i], c[i], n[i])) return NoAnswer();
            // ±1 for three planes at right angles, and near 0 when the normals lie in one plane:
            // two planes parallel, or all three parallel to one line.
            const double det = Dot(n[0], Cross(n[1], n[2]));
            if (std::fabs(det) < kParallel) return NoAnswer();
            // Each term meets one plane's condition and adds nothing to the other two. The planes
            // x = 1, y = 2 and z = 3 give (1, 0, 0) + (0, 2, 0) + (0, 0, 3), with det = 1.
            const M3 x = Cross(n[1], n[2]) * Dot(n[0], c[0]) + Cross(n[2], n[0]) * Dot(n[1], c[1]) +
                         Cross(n[0], n[1]) * Dot(n[2], c[2]);
            return ViewOf(x * (1.0 / det));
        }
        case kCommonFoot: {
            M3 a1, d1, a2, d2;
            if (!LineOf(*lines[0], a1, d1) || !LineOf(*lines[1], a2, d2)) return NoAnswer();
            // The directions are not unit vectors here, so the limit is scaled by both lengths. It
            // keeps A·C − B·B, the square of the cross product's length, from vanishing.
            if (Size(Cross(d1, d2)) < kParallel * Size(d1) * Size(d2)) return NoAnswer();
            const M3 w = a1 - a2;
            const double A = Dot(d1, d1), B = Dot(d1, d2), C = Dot(d2, d2), D = Dot(d1, w), E = Dot(d2, w);
            // s counts in lengths of d1 from a1 and is not clamped, so the foot may lie beyond a
            // segment's ends. With a1 = (0, 0, 0), d1 = (1, 0, 0), a2 = (3, 0, 5) and d2 = (0, 2,
            // 0), D = −3 and C = 4 give s = 12 / 4 = 3.
            const double s = (B * E - C * D) / (A * C - B * B);
            return ViewOf(a1 + d1 * s);
        }
        default:
            return NoAnswer();
    }
}

void IncidencePoint::VisitThrough(std::initializer_list<const boost::shared_ptr<Point>*> points,
                                  const ShapeVisitor& visit) {
    constexpr std::size_t kMostParents = 16;  // three helpers of five links each, and a point
    Shape* seen[kMostParents];
    std::size_t count = 0;
    const auto once = [&](Shape* s) {
        for (std::size_t k = 0; k < count; ++k)
            if (seen[k] == s) return;
        // A shape past the array's capacity is still visited but not remembered, so a repeat of it
        // would be visited again.
        if (count < kMostParents) seen[count++] = s;
        visit(s);
    };
    for (const boost::shared_ptr<Point>* p : points) {
        const auto* helper = dynamic_cast<const IncidencePoint*>(p->get());
        once(p->get());
        // Passing once as the visitor puts the helper's parents through the same repeat check.
        // This goes one level down: a parent that is itself a helper is not opened up here.
        if (helper && IsHelperRule(helper->rule)) helper->ForEachParent(once);
    }
}

bool IncidencePoint::HelperUndefined(const boost::shared_ptr<Point>& p) {
    auto* helper = dynamic_cast<IncidencePoint*>(p.get());
    // False for null, for other kinds of point, and for kThreePlanes and kCommonFoot, even when
    // such a point has no position.
    return helper && IsHelperRule(helper->rule) && helper->IsUndefined();
}

// Null links are skipped but repeats are not: a face held in two slots is visited twice.
void IncidencePoint::ForEachParent(const ShapeVisitor& visit) const {
    if (base) visit(base.get());
    for (const auto& l : lines)
        if (l) visit(l.get());
    for (const auto& f : planes)
        if (f) visit(f.get());
}

// Afterwards Complete is false for every rule, so Evaluate can only give NoAnswer.
void IncidencePoint::ReleaseLinks() {
    Point::ReleaseLinks();
    base.reset();
    for (auto& l : lines) l.reset();
    for (auto& f : planes) f.reset();
}

IncidencePoint::~IncidencePoint() = default;
