// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptMeasure.h"

#include <cmath>

#include "geometry/Projection.h"
#include "measure/ExactForm.h"
#include "measure/ShapeMeasures.h"
#include "net/RoundPath.h"
#include "net/RoundPaths.h"
#include "net/SurfacePath.h"
#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Plane.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundSolid.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"

namespace {
using Op = ScriptOperand;

// Takes the selection aside for the lifetime of the object and puts it back,
// flags and order as they were.
class SelectionAside {
public:
    explicit SelectionAside(Container& c)
        : c_(c),
          others_(c.selectedOthers),
          points_(c.selectedPoints),
          lines_(c.selectedLines),
          faces_(c.selectedFaces),
          solids_(c.selectedPolyhedra) {
        c_.ClearSelected();
    }
    ~SelectionAside() {
        c_.ClearSelected();
        c_.selectedOthers = others_;
        c_.selectedPoints = points_;
        c_.selectedLines = lines_;
        c_.selectedFaces = faces_;
        c_.selectedPolyhedra = solids_;
        c_.ForEachSelected([](Shape& s) { s.SetSelected(1); });
    }
    SelectionAside(const SelectionAside&) = delete;
    SelectionAside& operator=(const SelectionAside&) = delete;

private:
    Container& c_;
    Container::List<Shape> others_;
    Container::List<Point> points_;
    Container::List<CLine> lines_;
    Container::List<Face> faces_;
    Container::List<Polyhedron> solids_;
};

boost::shared_ptr<CLine> LineOf(const Op& op) {
    if (const auto line = boost::dynamic_pointer_cast<CLine>(op.shape)) return line;
    return ScriptScene::LooseSegment(op.points[0], op.points[1]);
}

boost::shared_ptr<Face> FaceOf(const Op& op) {
    if (const auto face = boost::dynamic_pointer_cast<Face>(op.shape)) return face;
    return ScriptScene::LooseFace(op.points);
}

// Puts the operand into the selection as the panel would see it.
void Select(Container& c, const Op& op) {
    switch (op.kind) {
        case Op::kPoint:
            c.selectedPoints.push_back(op.points[0]);
            return;
        case Op::kLine:
            c.selectedLines.push_back(LineOf(op));
            return;
        case Op::kPlane:
            c.selectedFaces.push_back(FaceOf(op));
            return;
        case Op::kSolid:
            if (const auto solid = boost::dynamic_pointer_cast<Polyhedron>(op.shape))
                c.selectedPolyhedra.push_back(solid);
            else
                c.selectedOthers.push_back(op.shape);
            return;
    }
}

// The panel's measurement of this kind on the selection, if it gives one.
bool Find(Container& c, MeasureKind kind, Measurement& out) {
    for (const Measurement& m : SelectionMeasures::Of(c))
        if (m.kind == kind) {
            out = m;
            return true;
        }
    return false;
}

// One measurement on a selection of the operands, the selection put back.
bool Measure(Container& c, MeasureKind kind, std::initializer_list<const Op*> ops, Measurement& out) {
    SelectionAside aside(c);
    for (const Op* op : ops) Select(c, *op);
    return Find(c, kind, out);
}

Measurement Zero(MeasureKind kind) { return Measurement{kind, 0.0, std::string(), "0"}; }

// True when the point lies on the operand by construction: an end of the
// line or a corner of the plane.
bool OnByConstruction(const boost::shared_ptr<Point>& p, const Op& op) {
    for (const auto& q : op.points)
        if (q == p) return true;
    if (const auto line = boost::dynamic_pointer_cast<CLine>(op.shape)) return line->start == p || line->end == p;
    if (const auto face = boost::dynamic_pointer_cast<Face>(op.shape))
        for (const auto& q : face->vertices)
            if (q == p) return true;
    return false;
}

Op PointOp(const boost::shared_ptr<Point>& point) {
    Op p;
    p.kind = Op::kPoint;
    p.points.push_back(point);
    return p;
}

Op EndOf(const Op& line, int which) {
    Op p;
    p.kind = Op::kPoint;
    const auto segment = LineOf(line);
    p.points.push_back(which == 0 ? segment->start : segment->end);
    return p;
}

bool Distance(Container& c, const Op& a, const Op& b, Measurement& out) {
    if (a.kind > b.kind) return Distance(c, b, a, out);
    if (a.kind == Op::kPoint && b.kind == Op::kPoint) return Measure(c, kMeasureDistance, {&a, &b}, out);
    if (a.kind == Op::kPoint && b.kind == Op::kLine) {
        if (Measure(c, kMeasurePointLine, {&a, &b}, out)) return true;
        if (!OnByConstruction(a.points[0], b)) return false;
        out = Zero(kMeasurePointLine);
        return true;
    }
    if (a.kind == Op::kPoint && b.kind == Op::kPlane) {
        if (Measure(c, kMeasurePointPlane, {&a, &b}, out)) return true;
        if (!OnByConstruction(a.points[0], b)) return false;
        out = Zero(kMeasurePointPlane);
        return true;
    }
    if (a.kind == Op::kLine && b.kind == Op::kLine) {
        if (Measure(c, kMeasureLineLine, {&a, &b}, out) || Measure(c, kMeasureParallelLines, {&a, &b}, out))
            return true;
        // Lines that meet have no gap; lines that are no lines, no angle.
        Measurement angle;
        if (!Measure(c, kMeasureAngleLines, {&a, &b}, angle)) return false;
        out = Zero(kMeasureLineLine);
        out.subject = angle.subject;
        return true;
    }
    if (a.kind == Op::kLine && b.kind == Op::kPlane) {
        // A line parallel to the plane is as far as each of its points; one
        // that is not meets it.
        Measurement angle;
        if (!Measure(c, kMeasureAngleLineFace, {&a, &b}, angle)) return false;
        const Op p = EndOf(a, 0), q = EndOf(a, 1);
        Measurement dp, dq;
        const bool hasP = Measure(c, kMeasurePointPlane, {&p, &b}, dp);
        const bool hasQ = Measure(c, kMeasurePointPlane, {&q, &b}, dq);
        if (hasP && hasQ && dp.exact == dq.exact && std::fabs(dp.value - dq.value) <= kRelativePrecision * std::fmax(1.0, dp.value)) {
            out = dp;
        } else {
            out = Zero(kMeasurePointPlane);
        }
        out.subject = angle.subject;
        return true;
    }
    if (a.kind == Op::kPlane && b.kind == Op::kPlane) {
        // Parallel planes are as far apart as each point of one is from the
        // other; planes that are not parallel meet.
        Measurement angle;
        if (!Measure(c, kMeasureDihedral, {&a, &b}, angle)) return false;
        const auto other = FaceOf(b);
        const Plane* plane = dynamic_cast<const Plane*>(other.get());
        std::vector<Op> corners;
        if (plane)
            for (const auto& p : plane->through) corners.push_back(PointOp(p));
        else
            for (const auto& p : other->vertices) corners.push_back(PointOp(p));
        if (corners.size() < 3) return false;
        Measurement first;
        bool same = Measure(c, kMeasurePointPlane, {&corners[0], &a}, first);
        for (std::size_t k = 1; same && k < corners.size(); ++k) {
            Measurement d;
            same = Measure(c, kMeasurePointPlane, {&corners[k], &a}, d) && d.exact == first.exact &&
                   std::fabs(d.value - first.value) <= kRelativePrecision * std::fmax(1.0, first.value);
        }
        out = same ? first : Zero(kMeasurePointPlane);
        out.subject = angle.subject;
        return true;
    }
    return false;
}

NetVec ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return {m.x, m.y, m.z};
}

// A path's length with its exact form: a radical, or over a round solid
// √(aπ² + b) (a cylinder's side rolled out).
Measurement PathLength(double length, const std::string& subject, const Shape& solid) {
    const double scale = ShapeMeasures::ScaleOfSolid(solid);
    const double tolerance = ShapeMeasures::FormTolerance(length, scale, 1);
    std::string exact = ExactForm::Radical(length, tolerance);
    if (exact.empty() && dynamic_cast<const RoundSolid*>(&solid)) exact = ExactForm::PiRadical(length, tolerance);
    return Measurement{kMeasureSurfacePath, length, subject, exact};
}

// The shortest path over a polyhedron's surface, or over a cylinder's,
// cone's or frustum's (round its side so many turns, when they are given).
bool Shortest(const Op& points, const Op& solid, Measurement& out) {
    const NetVec a = ModelOf(*points.points[0]), b = ModelOf(*points.points[1]);
    SurfacePath path;
    const auto poly = boost::dynamic_pointer_cast<Polyhedron>(solid.shape);
    if (poly && solid.turns == 0)
        path = ShortestSurfacePath(SurfaceOf(*poly), a, b, kRelativePrecision);
    else if (const auto round = boost::dynamic_pointer_cast<RoundSolid>(solid.shape))
        path = ShortestRoundPath(RoundBodyOf(*round), a, b, kRelativePrecision, solid.turns);
    if (!path.found) return false;
    const std::string subject = ShapeMeasures::NameOf(*points.points[0]) + ", " +
                                ShapeMeasures::NameOf(*points.points[1]);
    out = PathLength(path.length, subject, *solid.shape);
    return true;
}

// The angle of the sector a cone's side rolls out to, in degrees.
bool Sector(const Op& solid, Measurement& out) {
    const auto round = boost::dynamic_pointer_cast<RoundSolid>(solid.shape);
    if (!round || round->kind != kRoundCone) return false;
    const double height = Norm(ModelOf(*round->top) - ModelOf(*round->base)), r = round->radius;
    if (!(height > 0.0)) return false;
    const double angle = ConeSectorAngle(r, std::hypot(r, height));
    const double tolerance = ShapeMeasures::AngleTolerance(ShapeMeasures::ScaleOfSolid(*round), std::fmin(height, r));
    // Angles past a half-turn have no form of their own.
    const std::string exact = angle <= M_PI ? ExactForm::Angle(std::cos(angle), std::sin(angle), tolerance) : "";
    out = Measurement{kMeasureSectorAngle, angle * 180.0 / M_PI, ShapeMeasures::NameOfSolid(*round), exact};
    return true;
}

// A sphere's or circle's radius with its exact form.
bool Radius(const Op& solid, Measurement& out) {
    const auto round = boost::dynamic_pointer_cast<RoundSolid>(solid.shape);
    if (!round || (round->kind != kRoundSphere && round->kind != kRoundCircle) || round->IsUndefined()) return false;
    const RoundFrame f = round->Frame();
    if (!f.Valid()) return false;
    const double tolerance = ShapeMeasures::FormTolerance(f.r1, ShapeMeasures::ScaleOfSolid(*round), 1);
    out = Measurement{kMeasureRadius, f.r1, ShapeMeasures::NameOfSolid(*round),
                      tolerance < 0.0 ? std::string() : ExactForm::Radical(f.r1, tolerance)};
    return true;
}

// The area of a net, or the length of a path over a surface, named `subject`.
bool OfNet(const Op& op, Measurement& out) {
    if (const auto net = boost::dynamic_pointer_cast<SolidNet>(op.shape)) {
        if (!net->solid || net->IsUndefined()) return false;
        const double area = net->Area(), scale = ShapeMeasures::ScaleOfSolid(*net->solid);
        // A round solid's net has the exact form of its surface: π·(…).
        SolidSize size;
        const std::string exact = ShapeMeasures::SizeOfSolid(*net->solid, size) && size.round
                                      ? ShapeMeasures::ExactOfSize(area, size, scale, 2)
                                      : ExactForm::Radical(area, ShapeMeasures::FormTolerance(area, scale, 2));
        out = Measurement{kMeasureArea, area, net->name, exact};
        return true;
    }
    if (const auto path = boost::dynamic_pointer_cast<ShortestPath>(op.shape)) {
        const SurfacePath p = path->Now();
        if (!p.found || !path->solid) return false;
        out = PathLength(p.length, path->name, *path->solid);
        return true;
    }
    return false;
}

bool Angle(Container& c, const Op& a, const Op& b, Measurement& out) {
    if (a.kind > b.kind) return Angle(c, b, a, out);
    if (a.kind == Op::kLine && b.kind == Op::kLine) return Measure(c, kMeasureAngleLines, {&a, &b}, out);
    if (a.kind == Op::kLine && b.kind == Op::kPlane) return Measure(c, kMeasureAngleLineFace, {&a, &b}, out);
    if (a.kind == Op::kPlane && b.kind == Op::kPlane) return Measure(c, kMeasureDihedral, {&a, &b}, out);
    return false;
}
}  // namespace

bool ScriptMeasure::Of(ScriptScene& names, ScriptMeasureKind kind, const ScriptOperand& a, const ScriptOperand& b,
                       Measurement& out) {
    Container& c = names.scene();
    switch (kind) {
        case kScriptLength:
        case kScriptDistance:
            return Distance(c, a, b, out);
        case kScriptAngle:
            return Angle(c, a, b, out);
        case kScriptDihedral: {
            // a: the edge's two points; b: the two points off the edge.
            Op first, second;
            first.kind = second.kind = Op::kPlane;
            first.points = {b.points[0], a.points[0], a.points[1]};
            second.points = {b.points[1], a.points[0], a.points[1]};
            return Measure(c, kMeasureDihedral, {&first, &second}, out);
        }
        case kScriptArea:
            if (boost::dynamic_pointer_cast<SolidNet>(a.shape)) return OfNet(a, out);
            return Measure(c, kMeasureArea, {&a}, out);
        case kScriptPathLength:
            return OfNet(a, out);
        case kScriptSurface:
            return Measure(c, kMeasureSurface, {&a}, out);
        case kScriptVolume:
            return Measure(c, kMeasureVolume, {&a}, out);
        case kScriptShortest:
            return Shortest(a, b, out);
        case kScriptSector:
            return Sector(a, out);
        case kScriptRadius:
            return Radius(a, out);
    }
    return false;
}
