// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/SelectionMeasures.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "measure/ExactForm.h"
#include "measure/ShapeMeasures.h"
#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundThrough.h"
#include "shapes/StraightLine.h"

namespace {
using SM = ShapeMeasures;

// Powers of length in each kind of measure, passed on so that the tolerance suits it.
constexpr int kLength = 1;
constexpr int kArea = 2;
constexpr int kVolume = 3;

struct Line {
    Vec3 a;
    Vec3 d;
};

// A missing end gives a zero direction: the length is then 0, and the angle and point-to-line
// measures drop out as undefined.
Line LineOf(CLine& line) {
    const Vec3 a = line.start ? SM::PositionOf(*line.start) : Vec3();
    const Vec3 b = line.end ? SM::PositionOf(*line.end) : a;
    return Line{a, b - a};
}

// Parallel lines: from the longer segment's line, whose direction the
// rounding tilts least, to the other's end nearer its start, where the tilt
// moves the line least.
double DistanceParallel(const Line& l, const Line& m) {
    const Line& along = Norm(l.d) >= Norm(m.d) ? l : m;
    const Line& other = &along == &l ? m : l;
    const Vec3 near = Norm(other.a - along.a) <= Norm(other.a + other.d - along.a) ? other.a : other.a + other.d;
    return DistancePointLine(near, along.a, along.d);
}

// A shape with no position (an intersection with no single answer, or
// anything built on one) has only its placeholder coordinates: every
// measurement that takes it is undefined and left out.
bool Undefined(Shape& s) { return s.IsUndefined(); }

template <typename... Shapes>
bool AnyUndefined(Shapes&... shapes) {
    return (Undefined(shapes) || ...);
}

// One unnamed part empties the whole subject, so a pair is not shown under half its name.
std::string Both(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? std::string() : a + ", " + b;
}

// How far the points are from the face's plane when they are all as far
// from it as the positions' rounding (noise) can tell, and farther than
// that: a line's or plane's distance from a plane it is parallel to; NaN
// otherwise.
double ParallelGap(const Polygon& face, const std::vector<Vec3>& points, double noise) {
    const Vec3 n = PolygonNormal(face);
    const double size = Norm(n);
    if (!(size > 0.0) || points.empty()) return std::nan("");
    double lo = INFINITY, hi = -INFINITY;
    for (const Vec3& p : points) {
        const double s = DotOf(p - face.front(), n) / size;
        lo = std::fmin(lo, s);
        hi = std::fmax(hi, s);
    }
    const double gap = std::fabs(lo + hi) / 2;
    return hi - lo <= 2 * noise && gap > noise ? gap : std::nan("");
}

class Collector {
public:
    std::vector<Measurement> items;

    void Size(MeasureKind kind, double value, const std::string& subject, double scale, int dimensions) {
        if (!std::isfinite(value)) return;
        items.push_back(
            Measurement{kind, value, subject, ExactForm::Radical(value, SM::FormTolerance(value, scale, dimensions))});
    }

    // The global qualifier is needed because this method hides the struct of the same name inside
    // the class.
    void SolidSize(MeasureKind kind, double value, const ::SolidSize& size, const std::string& subject, double scale,
                   int dimensions) {
        if (!std::isfinite(value)) return;
        items.push_back(Measurement{kind, value, subject, SM::ExactOfSize(value, size, scale, dimensions)});
    }

    // The tolerance of an angle grows as its shortest direction shrinks
    // against the figure's scale, until the angle has no exact form.
    void Angle(MeasureKind kind, const AngleValue& angle, const std::string& subject, double scale, double shortest) {
        if (!std::isfinite(angle.cosine) || !(shortest > 0.0)) return;
        const double tolerance = SM::AngleTolerance(scale, shortest);
        items.push_back(Measurement{kind, angle.Degrees(), subject, ExactForm::Angle(angle.cosine, angle.sine, tolerance)});
    }
};

double ScaleOf(std::initializer_list<Vec3> points) { return SM::ScaleOf(Polygon(points)); }

// The corners two outlines share: the places where a corner of one lies
// within `near` of a corner of the other, whether the faces share the point
// itself or carry separate points there. Each place counts once, up to
// three. The second outline is sorted by x, so each corner of the first
// looks only at the corners of the other within its reach.
std::vector<Vec3> CommonCorners(const Polygon& f, const Polygon& g, double near) {
    Polygon byX = g;
    std::sort(byX.begin(), byX.end(), [](const Vec3& a, const Vec3& b) { return a.x < b.x; });
    std::vector<Vec3> common;
    // A third common place already rules out a common edge.
    constexpr std::size_t kEnough = 3;
    for (const Vec3& p : f) {
        if (common.size() == kEnough) break;
        auto it = std::lower_bound(byX.begin(), byX.end(), p.x - near, [](const Vec3& q, double x) { return q.x < x; });
        bool shared = false;
        for (; it != byX.end() && it->x <= p.x + near && !shared; ++it) shared = Norm(*it - p) <= near;
        if (!shared) continue;
        bool seen = false;
        for (const Vec3& c : common) seen = seen || Norm(c - p) <= near;
        if (!seen) common.push_back(p);
    }
    return common;
}

// The corner of a face farthest from the line through e0, e1.
Vec3 FarthestFrom(const Polygon& face, const Vec3& e0, const Vec3& e1) {
    Vec3 best = face.front();
    // Starts below any distance so that the first corner is taken even at 0. With a zero-length
    // edge the distances are NaN, the comparison fails, and front() is returned; the face must
    // therefore not be empty.
    double most = -1.0;
    for (const Vec3& p : face) {
        const double d = DistancePointLine(p, e0, e1 - e0);
        if (d > most) {
            most = d;
            best = p;
        }
    }
    return best;
}

void Dihedral(Collector& out, const Face& f, const Face& g) {
    const Polygon pf = SM::OutlineOf(f), pg = SM::OutlineOf(g);
    if (pf.size() < 3 || pg.size() < 3) return;
    const double scale = std::fmax(SM::ScaleOf(pf), SM::ScaleOf(pg));
    const std::string subject = Both(SM::NameOf(f), SM::NameOf(g));
    // Two common corners make a common edge: the angle of the half-planes
    // from it through each face's farthest corner, 0° to 180°.
    const std::vector<Vec3> common = CommonCorners(pf, pg, SM::Tolerance(scale, kLength));
    if (common.size() == 2) {
        const Vec3 e0 = common[0], e1 = common[1];
        out.Angle(kMeasureDihedral, DihedralOnEdge(e0, e1, FarthestFrom(pf, e0, e1), FarthestFrom(pg, e0, e1)),
                  subject, scale, std::fmin(Norm(e1 - e0), std::sqrt(std::fmin(PolygonArea(pf), PolygonArea(pg)))));
        return;
    }
    out.Angle(kMeasureDihedral, AnglePlanes(PolygonNormal(pf), PolygonNormal(pg)), subject, scale,
              std::sqrt(std::fmin(PolygonArea(pf), PolygonArea(pg))));
    out.Size(kMeasurePlanePlane, ParallelGap(pf, pg, SM::Tolerance(scale, kLength)), subject, scale, kLength);
}
}  // namespace

std::vector<Measurement> SelectionMeasures::Of(Container& scene) {
    Collector out;
    const auto& points = scene.selectedPoints;
    const auto& lines = scene.selectedLines;
    const auto& faces = scene.selectedFaces;

    if (points.size() >= 2 && !AnyUndefined(*points.front(), **std::next(points.begin()))) {
        Point& p = *points.front();
        Point& q = **std::next(points.begin());
        const Vec3 a = SM::PositionOf(p), b = SM::PositionOf(q);
        out.Size(kMeasureDistance, Norm(b - a), Both(SM::NameOf(p), SM::NameOf(q)), ScaleOf({a, b}), kLength);
    }
    std::size_t listed = 0;
    for (const auto& line : lines) {
        if (dynamic_cast<const StraightLine*>(line.get())) continue;  // a line or ray has no length
        if (listed++ == kMaxListed) break;
        if (Undefined(*line)) continue;
        const Line l = LineOf(*line);
        out.Size(kMeasureLength, Norm(l.d), SM::NameOf(*line), ScaleOf({l.a, l.a + l.d}), kLength);
    }
    // A point that is an end of the segment or a corner of the face is
    // trivially on it: no distance to show.
    if (!points.empty() && !lines.empty() && points.front() != lines.front()->start &&
        points.front() != lines.front()->end && !AnyUndefined(*points.front(), *lines.front())) {
        const Vec3 p = SM::PositionOf(*points.front());
        const Line l = LineOf(*lines.front());
        out.Size(kMeasurePointLine, DistancePointLine(p, l.a, l.d),
                 Both(SM::NameOf(*points.front()), SM::NameOf(*lines.front())), ScaleOf({p, l.a, l.a + l.d}), kLength);
    }
    if (!points.empty() && !faces.empty() && !Contains(faces.front()->vertices, points.front()) &&
        !AnyUndefined(*points.front(), *faces.front())) {
        const Vec3 p = SM::PositionOf(*points.front());
        const Polygon f = SM::OutlineOf(*faces.front());
        if (f.size() >= 3) {
            Polygon all = f;
            all.push_back(p);
            out.Size(kMeasurePointPlane, DistancePointPlane(p, f.front(), PolygonNormal(f)),
                     Both(SM::NameOf(*points.front()), SM::NameOf(*faces.front())), SM::ScaleOf(all), kLength);
        }
    }
    if (lines.size() >= 2 && !AnyUndefined(*lines.front(), **std::next(lines.begin()))) {
        CLine& first = *lines.front();
        CLine& second = **std::next(lines.begin());
        const Line l = LineOf(first), m = LineOf(second);
        const std::string subject = Both(SM::NameOf(first), SM::NameOf(second));
        const double scale = ScaleOf({l.a, l.a + l.d, m.a, m.a + m.d});
        out.Angle(kMeasureAngleLines, AngleLines(l.d, m.d), subject, scale, std::fmin(Norm(l.d), Norm(m.d)));
        // Parallel lines first, with the positions' own rounding as the
        // test: otherwise the noise in two parallel directions spans a
        // meaningless common normal and the skew formula reads nonsense.
        const double noise = SM::Tolerance(scale, kLength);
        const bool parallel = Parallel(l.d, m.d, noise);
        const double gap = parallel ? DistanceParallel(l, m) : DistanceLines(l.a, l.d, m.a, m.d);
        if (gap > noise) out.Size(parallel ? kMeasureParallelLines : kMeasureLineLine, gap, subject, scale, kLength);
    }
    if (!lines.empty() && !faces.empty() && !AnyUndefined(*lines.front(), *faces.front())) {
        const Line l = LineOf(*lines.front());
        const Polygon f = SM::OutlineOf(*faces.front());
        if (f.size() >= 3) {
            Polygon all = f;
            all.push_back(l.a);
            all.push_back(l.a + l.d);
            const std::string subject = Both(SM::NameOf(*lines.front()), SM::NameOf(*faces.front()));
            const double scale = SM::ScaleOf(all);
            out.Angle(kMeasureAngleLineFace, AngleLinePlane(l.d, PolygonNormal(f)), subject, scale,
                      std::fmin(Norm(l.d), std::sqrt(PolygonArea(f))));
            out.Size(kMeasureLinePlane, ParallelGap(f, {l.a, l.a + l.d}, SM::Tolerance(scale, kLength)), subject,
                     scale, kLength);
        }
    }
    if (faces.size() >= 2 && !AnyUndefined(*faces.front(), **std::next(faces.begin()))) Dihedral(out, *faces.front(), **std::next(faces.begin()));
    listed = 0;
    for (const auto& face : faces) {
        if (dynamic_cast<const Plane*>(face.get())) continue;  // a plane has no area
        if (listed++ == kMaxListed) break;
        if (Undefined(*face)) continue;
        const Polygon f = SM::OutlineOf(*face);
        if (f.size() >= 3) out.Size(kMeasureArea, PolygonArea(f), SM::NameOf(*face), SM::ScaleOf(f), kArea);
    }
    listed = 0;
    std::vector<Shape*> solids;
    for (const auto& solid : scene.selectedPolyhedra) solids.push_back(solid.get());
    for (const auto& other : scene.selectedOthers) solids.push_back(other.get());
    for (Shape* solid : solids) {
        if (Undefined(*solid)) continue;
        // A sphere or circle through points shows its radius first; a
        // circle has nothing else to measure.
        if (const auto* round = dynamic_cast<const RoundThrough*>(solid)) {
            const RoundFrame f = round->Frame();
            if (f.Valid()) out.Size(kMeasureRadius, f.r1, SM::NameOfSolid(*round), SM::ScaleOfSolid(*round), kLength);
        }
        SolidSize size{};
        if (!SM::SizeOfSolid(*solid, size)) continue;
        if (listed++ == kMaxListed) break;
        const double scale = SM::ScaleOfSolid(*solid);
        const std::string name = SM::NameOfSolid(*solid);
        out.SolidSize(kMeasureSurface, size.surface, size, name, scale, kArea);
        out.SolidSize(kMeasureVolume, size.volume, size, name, scale, kVolume);
    }
    return out.items;
}
