// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/ShapeMeasures.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "measure/ExactForm.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"

namespace {
constexpr int kSurfaceDimensions = 2;

// Null handles are skipped, so the outline can have fewer corners than the list has entries.
Polygon OutlineOfPoints(const std::list<boost::shared_ptr<Point>>& points) {
    std::vector<Vec3> corners;
    for (const auto& p : points)
        if (p) corners.push_back(ShapeMeasures::PositionOf(*p));
    return ConvexOutline(corners);
}

std::string NamesOf(const std::list<boost::shared_ptr<Point>>& points) {
    std::string text;
    for (const auto& p : points) {
        const std::string name = p ? ShapeMeasures::NameOf(*p) : std::string();
        // One null or unnamed point empties the whole name, rather than leaving a shorter name
        // that looks complete.
        if (name.empty()) return std::string();
        text += name;
    }
    return text;
}

bool PolyhedronSize(const Shape& shape, SolidSize& size) {
    const auto* solid = dynamic_cast<const Polyhedron*>(&shape);
    // A polyhedron without faces is declined before size is written, so a false answer leaves the
    // caller's values alone.
    if (!solid || solid->faces.empty()) return false;
    std::vector<Polygon> faces;
    // The struct gives surface no initial value, so the sum has to start from zero here. The
    // round, discs and side fields are left as they came.
    size.surface = 0.0;
    for (const auto& face : solid->faces) {
        faces.push_back(ShapeMeasures::OutlineOf(*face));
        size.surface += PolygonArea(faces.back());
    }
    size.volume = SolidVolume(faces);
    return true;
}

// A round solid in model units (its radii are), whatever the view.
bool RoundSize(const Shape& shape, SolidSize& size) {
    const auto* solid = dynamic_cast<const RoundSolid*>(&shape);
    // A sphere needs only its base point; the other kinds are refused without a top as well.
    if (!solid || !solid->base || (solid->kind != kRoundSphere && !solid->top)) return false;
    const RoundFrame f = solid->Frame();
    if (!f.Valid()) return false;
    const double pi = std::acos(-1.0);
    size.round = true;
    // This branch leaves discs and side at their defaults; ExactOfSize takes a zero side to mean
    // there is no sum to split.
    if (f.sphere) {
        size.surface = 4.0 * pi * f.r1 * f.r1;
        size.volume = 4.0 * pi * f.r1 * f.r1 * f.r1 / 3.0;
        return true;
    }
    // One formula for the family: a cylinder has r2 = r1, a cone r2 = 0.
    const double slant = std::hypot(f.r1 - f.r2, f.height);
    // With r1 = 1, r2 = 0 and height 2 the slant is √5, so discs is 1, side is √5, the surface is
    // (1+√5)π and the volume 2π/3. Both parts are stored without π because ExactOfSize appends it
    // as a symbol.
    size.discs = f.r1 * f.r1 + f.r2 * f.r2;
    size.side = (f.r1 + f.r2) * slant;
    size.surface = pi * (size.discs + size.side);
    size.volume = pi * f.height * (f.r1 * f.r1 + f.r1 * f.r2 + f.r2 * f.r2) / 3.0;
    return true;
}

// One row per kind of solid: answers false for shapes of other kinds.
const std::function<bool(const Shape&, SolidSize&)> kSolidKinds[] = {PolyhedronSize, RoundSize};
}  // namespace

// Measured in metric space: under the oblique view, the model's.
Vec3 ShapeMeasures::PositionOf(Point& point) {
    Point3D p = point.Position();
    // The conversion works on a local copy, so the point keeps its own coordinates.
    ToMetric(p);
    return Vec3(p);
}

std::string ShapeMeasures::NameOf(const Point& point) { return point.label ? point.label->text : std::string(); }

std::string ShapeMeasures::NameOf(const CLine& line) {
    if (!line.start || !line.end) return std::string();
    const std::string a = NameOf(*line.start), b = NameOf(*line.end);
    return a.empty() || b.empty() ? std::string() : a + b;
}

std::string ShapeMeasures::NameOf(const Face& face) {
    // The names follow the outline: each outline corner is named after the
    // first vertex found there (the first named one, in the order of the
    // list), looked up by place in a sorted table.
    struct ByPlace {
        bool operator()(const Vec3& a, const Vec3& b) const {
            if (a.x != b.x) return a.x < b.x;
            if (a.y != b.y) return a.y < b.y;
            return a.z < b.z;
        }
    };
    std::map<Vec3, std::string, ByPlace> names;
    for (const auto& v : face.vertices) {
        if (!v) continue;
        const Vec3 p = PositionOf(*v);
        // A place that is no number names no corner (and would break the order).
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        std::string& name = names[p];
        if (name.empty()) name = NameOf(*v);
    }
    std::string text;
    for (const Vec3& corner : OutlineOf(face)) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z)) return std::string();
        const auto it = names.find(corner);
        if (it == names.end() || it->second.empty()) return std::string();
        text += it->second;
    }
    return text;
}

std::string ShapeMeasures::NameOfSolid(const Shape& solid) {
    if (const auto* polyhedron = dynamic_cast<const Polyhedron*>(&solid)) return NamesOf(polyhedron->vertices);
    // A round solid by its centres: 圆柱 OO₁, 圆锥 OP, 球 O.
    if (const auto* round = dynamic_cast<const RoundSolid*>(&solid)) {
        std::list<boost::shared_ptr<Point>> centres{round->base};
        if (round->top) centres.push_back(round->top);
        return NamesOf(centres);
    }
    return std::string();
}

double ShapeMeasures::ScaleOfSolid(const Shape& solid) {
    Polygon points;
    if (const auto* polyhedron = dynamic_cast<const Polyhedron*>(&solid))
        for (const auto& v : polyhedron->vertices) points.push_back(PositionOf(*v));
    if (const auto* round = dynamic_cast<const RoundSolid*>(&solid)) {
        const RoundFrame f = round->Frame();
        // The radii and height are packed into a third "point" so that ScaleOf takes them into its
        // maximum along with the two centres.
        points = {f.base, f.top, Vec3(f.r1, f.r2, f.height)};
    }
    return ScaleOf(points);
}

std::string ShapeMeasures::ExactOfSize(double value, const SolidSize& size, double scale, int dimensions) {
    const double tolerance = FormTolerance(value, scale, dimensions);
    if (!size.round) return ExactForm::Radical(value, tolerance);
    std::string form = ExactForm::PiMultiple(value, tolerance);
    if (!form.empty() || dimensions != kSurfaceDimensions || size.side == 0.0) return form;
    // A sum of a whole or fraction and a radical: "(1+√5)π".
    const std::string discs = ExactForm::Radical(size.discs, tolerance), side = ExactForm::Radical(size.side, tolerance);
    if (discs.empty() || side.empty()) return std::string();
    return "(" + discs + "+" + side + ")\u03c0";
}

Polygon ShapeMeasures::OutlineOf(const Face& face) { return OutlineOfPoints(face.vertices); }

bool ShapeMeasures::SizeOfSolid(const Shape& solid, SolidSize& size) {
    // The first row that answers true wins. A row also answers false for a solid of its own kind
    // that it cannot measure.
    for (const auto& kind : kSolidKinds)
        if (kind(solid, size)) return true;
    return false;
}

double ShapeMeasures::ScaleOf(const Polygon& points) {
    // Starting at 1 keeps the tolerance from shrinking towards zero for tiny figures, and gives an
    // empty list a usable scale.
    double scale = 1.0;
    for (const Vec3& p : points) scale = std::fmax(scale, std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))));
    return scale;
}

double ShapeMeasures::Tolerance(double scale, int dimensions) {
    // At scale 10 an area gets 4e-6 · 10² = 4e-4 and a volume 4e-3, since the error of a product
    // grows with each length in it.
    return kRelativePrecision * std::pow(scale, dimensions);
}

double ShapeMeasures::FormTolerance(double value, double scale, int dimensions) {
    constexpr double kNoForm = -1.0;
    if (!std::isfinite(value) || !(scale > 0.0) || dimensions < 1) return kNoForm;
    // Each of the value's length factors (its own size, the d-th root) may
    // be off by the positions' rounding, which is relative to their scale;
    // a value as large as the figure keeps the figure's tolerance. A value
    // within its rounding of 0 is 0.
    const double size = std::pow(std::fabs(value), 1.0 / dimensions);
    const double rounding = std::fmin(Tolerance(scale, dimensions),
                                      dimensions * kRelativePrecision * scale * std::pow(size, dimensions - 1));
    if (std::fabs(value) <= rounding) return rounding;  // "0": nothing there to pin down
    return rounding <= kPinnedPrecision * std::fabs(value) ? rounding : kNoForm;
}

double ShapeMeasures::AngleTolerance(double scale, double shortest) {
    constexpr double kNoForm = -1.0;
    if (!(shortest > 0.0)) return kNoForm;
    // The directions turn by up to the rounding of their ends over their length.
    const double rounding = kRelativePrecision * scale / shortest;
    return rounding <= kPinnedPrecision ? rounding : kNoForm;
}
