#include "persist/FigureCheck.h"

#include <cmath>

#include "persist/LibraryState.h"
#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/ConPointMore.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Move.h"
#include "shapes/PointLF.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/PointPVV.h"
#include "shapes/Polyhedron.h"
#include "shapes/Rotater.h"

namespace {
bool InRange(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
bool InRange(const Point3D& p, float limit) {
    return InRange(p.x, limit) && InRange(p.y, limit) && InRange(p.z, limit) && InRange(p.w, limit);
}
bool Value(float v) { return InRange(v, FigureCheck::kMaxValue); }
bool Value(const Point3D& p) { return InRange(p, FigureCheck::kMaxValue); }
}  // namespace

double FigureCheck::PathsOf(const Point* p) const {
    const auto it = paths_.find(p);
    return it == paths_.end() ? 1.0 : it->second;
}

bool FigureCheck::Finish(Point* p, double parents) {
    const double paths = 1.0 + parents;
    paths_[p] = paths;
    return paths <= kMaxPaths;
}

bool FigureCheck::Visit(const void* node, Shape* shape, Move* move, Rotater* rotater, int depth) {
    if (!node) return false;
    if (depth > kMaxDepth) return false;
    const auto it = marks_.find(node);
    if (it != marks_.end()) return it->second == Mark::kDone;  // open: built on itself
    marks_[node] = Mark::kOpen;
    bool ok = false;
    if (shape) ok = VisitShape(shape, depth);
    if (move) ok = VisitMove(move, depth);
    if (rotater) ok = VisitRotater(rotater, depth);
    marks_[node] = Mark::kDone;
    return ok;
}

namespace {
template <class T>
bool Need(const boost::shared_ptr<T>& h) { return static_cast<bool>(h); }
}  // namespace

bool FigureCheck::VisitShape(Shape* s, int depth) {
    const int d = depth + 1;
    auto shape = [&](const auto& h) { return VisitNode(h.get(), d); };
    auto line = [&](const boost::shared_ptr<CLine>& h, double& paths) {
        if (!shape(h)) return false;
        paths += PathsOf(h->start.get()) + PathsOf(h->end.get());
        return true;
    };
    auto point = [&](const boost::shared_ptr<Point>& h, double& paths) {
        if (!shape(h)) return false;
        paths += PathsOf(h.get());
        return true;
    };
    auto shapes = [&](const auto& list) {
        for (const auto& h : list)
            if (!shape(h)) return false;
        return true;
    };
    if (s->label && !shape(s->label)) return false;

    double paths = 0.0;
    auto points = [&](const std::list<boost::shared_ptr<Point>>& list) {
        for (const auto& h : list)
            if (!point(h, paths)) return false;
        return true;
    };
    if (auto* p = dynamic_cast<PointNormal*>(s)) {
        return Need(p->coords) && Value(*p->coords) && Finish(p, 0.0);
    }
    if (auto* p = dynamic_cast<PointOL*>(s)) {
        return Value(p->t) && Value(p->speed) && line(p->line, paths) && Finish(p, paths);
    }
    if (auto* p = dynamic_cast<PointLF*>(s)) {
        if (!Need(p->face) || !line(p->line, paths) || !shape(p->face)) return false;
        return Finish(p, paths);
    }
    if (auto* p = dynamic_cast<PointLL*>(s)) {
        return line(p->line1, paths) && line(p->line2, paths) && Finish(p, paths);
    }
    if (auto* p = dynamic_cast<PointPVV*>(s)) {
        return point(p->base, paths) && line(p->line1, paths) && line(p->line2, paths) && Finish(p, paths);
    }
    if (auto* p = dynamic_cast<PointPNV*>(s)) {
        for (PointPNV::Pair& pair : p->vectors)
            if (!Value(pair.factor) || !line(pair.line, paths)) return false;
        return point(p->base, paths) && Finish(p, paths);
    }
    if (auto* p = dynamic_cast<PointNP*>(s)) {
        for (PointNP::Pair& pair : p->points)
            if (!Value(pair.weight) || !point(pair.point, paths)) return false;
        return Finish(p, paths);
    }
    if (auto* l = dynamic_cast<CLine*>(s)) {
        if (!shape(l->start) || !shape(l->end)) return false;
        // The faces of a solid's edge list the edge back: checked after the
        // walk so that the cycle is not taken for a shape built on itself.
        for (Face* f : {l->face1.get(), l->face2.get()})
            if (f) deferredFaces_[f] = f;
        return true;
    }
    if (auto* f = dynamic_cast<Face*>(s)) {
        return points(f->vertices) && shapes(f->edges) && points(f->centroid.points);
    }
    if (auto* solid = dynamic_cast<Polyhedron*>(s)) {
        return points(solid->vertices) && shapes(solid->edges) && shapes(solid->faces) &&
               points(solid->centroid.points);
    }
    if (auto* label = dynamic_cast<Label*>(s)) {
        const boost::shared_ptr<Point> anchor = label->anchor.lock();
        if (!anchor) {
            label->ownAnchor.reset();
            return true;
        }
        // Its point holds it: the label's reference stays weak.
        if (anchor->label.get() == label) {
            label->ownAnchor.reset();
            return true;
        }
        // A point of its own, as SetPosition makes; a point holding another
        // label would chain labels through points.
        if (anchor->label) return false;
        label->ownAnchor = anchor;
        return shape(anchor);
    }
    if (auto* b = dynamic_cast<Button*>(s)) {
        for (auto& m : b->moves)
            if (!Visit(m.get(), nullptr, m.get(), nullptr, d)) return false;
        for (auto& r : b->rotaters)
            if (!Visit(r.get(), nullptr, nullptr, r.get(), d)) return false;
        return shapes(b->targets);
    }
    if (auto* axes = dynamic_cast<CCoordinate*>(s)) return shapes(axes->axisLines);
    return false;  // not a class a document holds
}

bool FigureCheck::VisitMove(Move* m, int depth) {
    const int d = depth + 1;
    if (!Value(m->origin) || !Value(m->travelled) || !Value(m->step)) return false;
    if (m->slider && !VisitNode(m->slider.get(), d)) return false;
    if (m->mover && !VisitNode(m->mover.get(), d)) return false;
    if (m->path && !VisitNode(m->path.get(), d)) return false;
    return true;
}

bool FigureCheck::VisitRotater(Rotater* r, int depth) {
    const int d = depth + 1;
    if (!VisitNode(r->axis.get(), d)) return false;
    for (auto& t : r->targets)
        if (!VisitNode(t.get(), d)) return false;
    return true;
}

bool FigureCheck::Accept(Container& c, const boost::shared_ptr<CCoordinate>& axes, const LibraryState& lib) {
    // Library-wide values.
    for (const auto& record : lib.registry)
        if (record && !Value(*record)) return false;
    for (int v : {lib.buttonHeight, lib.buttonWidth, lib.nextButtonX, lib.nextButtonY})
        if (std::abs(static_cast<long long>(v)) > static_cast<long long>(kMaxValue)) return false;
    if (!Value(lib.originX) || !Value(lib.originY) || !InRange(lib.unitX, kMaxUnit) ||
        !InRange(lib.unitY, kMaxUnit) || !Value(lib.viewDirection))
        return false;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (!Value(lib.viewMatrix[r][k]) || !Value(lib.inverseViewMatrix[r][k])) return false;
    if (std::abs(c.viewA) >= kAngleLimit || std::abs(c.viewB) >= kAngleLimit) return false;

    c.ClearAnchors();  // always empty in a figure

    auto all = [&](const auto& list) {
        for (const auto& h : list)
            if (!VisitNode(h.get(), 0)) return false;
        return true;
    };
    if (axes && !VisitNode(axes.get(), 0)) return false;
    if (c.axes && !VisitNode(c.axes.get(), 0)) return false;
    if (!all(c.points) || !all(c.lines) || !all(c.faces) || !all(c.polyhedra) || !all(c.allShapes) ||
        !all(c.otherShapes) || !all(c.selectedPoints) || !all(c.selectedLines) || !all(c.selectedFaces) ||
        !all(c.selectedPolyhedra) || !all(c.selectedOthers) || !all(c.hideGroups) || !all(c.motionGroups) ||
        !all(c.rotationGroups))
        return false;
    while (!deferredFaces_.empty()) {
        Face* f = deferredFaces_.begin()->second;
        deferredFaces_.erase(deferredFaces_.begin());
        if (!VisitNode(f, 0)) return false;
    }

    // Every position the figure will draw, with the planes it will use.
    c.UpdatePlanes();
    for (const auto& entry : paths_) {
        Point* p = const_cast<Point*>(entry.first);
        if (!Value(p->Position())) return false;
    }
    return true;
}
