// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FigureCheck.h"

#include <cmath>

#include "persist/LibraryState.h"
#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Move.h"
#include "shapes/PointNormal.h"
#include "shapes/PositionCache.h"
#include "shapes/PointOL.h"
#include "shapes/Polyhedron.h"
#include "shapes/Rotater.h"

namespace {
// Walks a figure depth first from the scene's lists and refuses it at the first bad number,
// missing link or loop. Accept tests the library-wide numbers, then sends each root through Visit,
// which picks the routine for a shape, a move or a rotater. They share marks_, so a node reached
// by several ways is walked once, and they fill points_ and deferredFaces_ for the two passes that
// follow the lists. Nothing resets these members, so an object serves one Accept.
bool InRange(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
bool InRange(const Point3D& p, float limit) {
    return InRange(p.x, limit) && InRange(p.y, limit) && InRange(p.z, limit) && InRange(p.w, limit);
}
bool Value(float v) { return InRange(v, FigureCheck::kMaxValue); }
bool Value(const Point3D& p) { return InRange(p, FigureCheck::kMaxValue); }
}  // namespace

// Callers pass the object once as the key and once in the typed slot that fits it. With all three
// slots null the result stays false.
bool FigureCheck::Visit(const void* node, Shape* shape, Move* move, Rotater* rotater, int depth) {
    if (!node) return false;
    if (depth > kMaxDepth) return false;
    const auto it = marks_.find(node);
    // If A stands on B and B on A, the second arrival at A finds it open and fails. If two lines
    // share B, the second finds it done and passes.
    if (it != marks_.end()) return it->second == Mark::kDone;  // open: built on itself
    marks_[node] = Mark::kOpen;
    bool ok = false;
    if (shape) ok = VisitShape(shape, depth);
    if (move) ok = VisitMove(move, depth);
    if (rotater) ok = VisitRotater(rotater, depth);
    // Set after a failure too, which does no harm: each caller hands the false up until Accept
    // refuses the figure.
    marks_[node] = Mark::kDone;
    return ok;
}

bool FigureCheck::VisitAll(Shape* s, int depth, void (Shape::*links)(const ShapeVisitor&) const) {
    bool ok = true;
    (s->*links)([&](Shape* link) {
        // The iteration goes on after a failure, so testing ok first spares the remaining links. A
        // null link fails in Visit.
        if (ok && !VisitNode(link, depth)) ok = false;
    });
    return ok;
}

bool FigureCheck::SettleLabel(Label* label, int depth) {
    const boost::shared_ptr<Point> anchor = label->anchor.lock();
    // Unanchored, or held by its point: the label's reference stays weak.
    if (!anchor || anchor->label.get() == label) {
        // Reading set ownAnchor on every label. Kept here, the point and its label would own each
        // other and never be freed. The anchor is not visited, because it may be the open node
        // that led to this label.
        label->ownAnchor.reset();
        return true;
    }
    // A point of its own, as SetPosition makes; a point holding another
    // label would chain labels through points.
    if (anchor->label) return false;
    label->ownAnchor = anchor;
    return VisitNode(anchor.get(), depth);
}

bool FigureCheck::VisitShape(Shape* s, int depth) {
    const int d = depth + 1;
    if (s->label && !VisitNode(s->label.get(), d)) return false;
    bool numbers = true;
    s->ForEachStoredNumber([&numbers](float v) { numbers = numbers && Value(v); });
    if (!numbers) return false;
    if (auto* p = dynamic_cast<PointNormal*>(s))
        if (!p->coords) return false;
    // Returns before the parent walk, so the anchor is judged by SettleLabel alone.
    if (auto* label = dynamic_cast<Label*>(s)) return SettleLabel(label, d);
    if (auto* b = dynamic_cast<Button*>(s)) {
        for (auto& m : b->moves)
            if (!Visit(m.get(), nullptr, m.get(), nullptr, d)) return false;
        for (auto& r : b->rotaters)
            if (!Visit(r.get(), nullptr, nullptr, r.get(), d)) return false;
    }
    if (!VisitAll(s, d, &Shape::ForEachParent) || !VisitAll(s, d, &Shape::ForEachPart)) return false;
    // The faces of a solid's edge list the edge back: checked after the walk
    // so that the cycle is not taken for a shape built on itself.
    if (auto* l = dynamic_cast<CLine*>(s))
        for (Face* f : {l->face1.get(), l->face2.get()})
            if (f) deferredFaces_[f] = f;
    // Added only after its links passed, so a point comes after the parents visited for it.
    if (auto* p = dynamic_cast<Point*>(s)) points_.push_back(p);
    return true;
}

bool FigureCheck::VisitMove(Move* m, int depth) {
    const int d = depth + 1;
    if (!Value(m->origin) || !Value(m->travelled) || !Value(m->step)) return false;
    // An empty slider, mover or path is allowed, so each is tested before the visit.
    if (m->slider && !VisitNode(m->slider.get(), d)) return false;
    if (m->mover && !VisitNode(m->mover.get(), d)) return false;
    if (m->path && !VisitNode(m->path.get(), d)) return false;
    return true;
}

bool FigureCheck::VisitRotater(Rotater* r, int depth) {
    const int d = depth + 1;
    bool numbers = true;
    r->ForEachStoredNumber([&numbers](float v) { numbers = numbers && Value(v); });
    if (!numbers) return false;
    // No null test here: a rotater without an axis is refused by Visit.
    if (!VisitNode(r->axis.get(), d)) return false;
    for (auto& t : r->targets)
        if (!VisitNode(t.get(), d)) return false;
    return true;
}

// Changes the scene even when it refuses it: the anchors may be cleared and some labels settled by
// then.
bool FigureCheck::Accept(Container& c, const boost::shared_ptr<CCoordinate>& axes, const LibraryState& lib) {
    // Library-wide values.
    for (const auto& record : lib.registry)
        if (record && !Value(*record)) return false;
    // Widened first, because the absolute value of the lowest int does not fit an int.
    for (int v : {lib.buttons.height, lib.buttons.width, lib.buttons.nextX, lib.buttons.nextY})
        if (std::abs(static_cast<long long>(v)) > static_cast<long long>(kMaxValue)) return false;
    const ViewState& view = lib.view;
    if (!Value(view.originX) || !Value(view.originY) || !InRange(view.unitX, kMaxUnit) ||
        !InRange(view.unitY, kMaxUnit) || !Value(view.viewDirection))
        return false;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            if (!Value(view.viewMatrix[r][k]) || !Value(view.inverseViewMatrix[r][k])) return false;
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
    // Visiting a face can queue more faces, even itself through its own edges, so each is taken
    // out before its visit instead of iterating over the map. A face queued again is already done
    // and passes at once.
    while (!deferredFaces_.empty()) {
        Face* f = deferredFaces_.begin()->second;
        deferredFaces_.erase(deferredFaces_.begin());
        if (!VisitNode(f, 0)) return false;
    }

    // Every position the figure will draw, with the planes it will use.
    c.UpdatePlanes();
    const PositionCache::Scope scope;
    // Stored numbers within range can still combine to one outside it: a factor of 1000000 on a
    // length of 10 gives 10000000, ten times the limit.
    for (Point* p : points_)
        if (!Value(p->Position())) return false;
    return true;
}
