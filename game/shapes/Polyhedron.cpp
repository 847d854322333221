// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Polyhedron.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "geometry/AxisRotation.h"
#include "shapes/ConvexHull.h"
#include "shapes/HiddenLines.h"
#include "shapes/PointNormal.h"

namespace {

template <class T>
bool Holds(const std::list<boost::shared_ptr<T>>& list, const T* item) {
    for (const auto& entry : list)
        if (entry.get() == item) return true;
    return false;
}

FacePtr Triangle(const PointPtr& a, const PointPtr& b, const PointPtr& c) {
    FacePtr t(new Face());
    t->AddVertex(a);
    t->AddVertex(b);
    t->AddVertex(c);
    t->BuildEdges();
    return t;
}

CLinePtr Segment(const PointPtr& a, const PointPtr& b) {
    CLinePtr s(new CLine());
    s->SetEndpoints(a, b);
    return s;
}

bool SamePosition(const Point3D& a, const Point3D& b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
           std::fabs(a.z - b.z) <= tolerance;
}

// The vertices in construction order: each point once, a point at the
// position of one already taken left out, and the first three spanning a
// plane (the first vertex, the first one apart from it, the first one off
// their line). Empty when fewer than three such points exist.
std::vector<PointPtr> ConstructionOrder(const std::list<PointPtr>& vertices, float tolerance) {
    std::vector<PointPtr> distinct;
    for (const auto& v : vertices) {
        if (!v) continue;
        const Point3D p = v->Position();
        bool repeated = false;
        for (const auto& taken : distinct)
            if (taken == v || SamePosition(taken->Position(), p, tolerance)) repeated = true;
        if (!repeated) distinct.push_back(v);
    }
    if (distinct.size() < 3) return {};
    const Point3D p0 = distinct[0]->Position();
    const Point3D u = Subtract(distinct[1]->Position(), p0);
    for (std::size_t k = 2; k < distinct.size(); ++k) {
        if (Length(Cross(u, Subtract(distinct[k]->Position(), p0))) <= tolerance) continue;
        // Points on the line of the first two go after the third.
        std::rotate(distinct.begin() + 2, distinct.begin() + k, distinct.begin() + k + 1);
        return distinct;
    }
    return {};  // all on one line
}
}  // namespace

Polyhedron::Polyhedron() : self(this) {}

Polyhedron::~Polyhedron() { BreakLinks(); }

void Polyhedron::BreakLinks() {
    // Faces hold their outline segments and segments hold their faces; the
    // solid cuts the segment side so the whole figure can be freed.
    for (const auto& face : faces)
        for (const auto& edge : face->edges) {
            edge->face1.reset();
            edge->face2.reset();
        }
    for (const auto& edge : edges) {
        edge->face1.reset();
        edge->face2.reset();
    }
}

void Polyhedron::UpdateBounds() { FitBounds(vertices, boundsMin, boundsMax); }

namespace {
// One part list of the solid's hit test. The first part hit is the answer
// in the parts' own mode and selects the whole solid in object mode; in any
// other mode the scan goes on.
template <class T>
int PickPart(Polyhedron& solid, const std::list<boost::shared_ptr<T>>& parts, const Point3D& position, int mode,
             int partMode, int partHit) {
    for (const auto& part : parts) {
        if (!part->Pick(position, mode)) continue;
        if (mode == partMode) {
            solid.pickedPart = part;
            return partHit;
        }
        if (mode == kPickObjects) {
            solid.SetSelected(1);
            return kHitWhole;
        }
    }
    return kNoHit;
}
}  // namespace

int Polyhedron::Pick(Point3D position, int mode) {
    if (!visible || IsUndefined()) return kNoHit;
    // Vertices, then edges, then faces; a scan ends with the parts of its mode.
    int hit = PickPart(*this, vertices, position, mode, kPickPoints, kHitPoint);
    if (hit || mode == kPickPoints) return hit;
    hit = PickPart(*this, edges, position, mode, kPickSegments, kHitSegment);
    if (hit || mode == kPickSegments) return hit;
    return PickPart(*this, faces, position, mode, kPickFaces, kHitFace);
}

void Polyhedron::UpdatePlane() {
    const Point3D c = centroid.Position();
    for (const auto& face : faces) {
        face->UpdatePlane();
        // Outward: the inside of the solid gives negative plane values.
        if (face->PlaneValue(c) > 0.0f) face->plane = Negate(face->plane);
        face->facing = face->plane.x;
    }
    PackFacePlanes();
}

void Polyhedron::SettleForOcclusion() {
    if (facePlanes.size() != (faces.size() + kLaneCount - 1) / kLaneCount) PackFacePlanes();
}

void Polyhedron::PackFacePlanes() {
    std::vector<const Face*> order;
    order.reserve(faces.size());
    for (const auto& face : faces) order.push_back(face.get());
    PackPlanes(order.size(), [&order](std::size_t i) { return order[i]->plane; }, facePlanes);
    faceFacing.assign(facePlanes.size(), Splat(0.0f));
    for (std::size_t i = 0; i < order.size(); ++i) faceFacing[i / kLaneCount][i % kLaneCount] = order[i]->facing;
    faceX.clear();
    for (const Face* face : order) faceX.push_back(face->plane.x);
    frontFaces.clear();
    backFaces.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i]->plane.x > 0.0f) frontFaces.push_back(i);
        if (order[i]->plane.x < 0.0f) backFaces.push_back(i);
    }
    frontsAfter.assign(order.size(), 0);
    backsAfter.assign(order.size(), 0);
    std::size_t front = 0, back = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        while (front < frontFaces.size() && frontFaces[front] <= i) ++front;
        while (back < backFaces.size() && backFaces[back] <= i) ++back;
        frontsAfter[i] = front;
        backsAfter[i] = back;
    }
}

void Polyhedron::ResetHiddenParts() {
    if (!visible) return;
    for (const auto& edge : edges) edge->ResetHiddenParts();
    UpdateBounds();
    // The faces' side planes, once for every segment this frame tests.
    for (const auto& face : faces) face->UpdateSidePlanes();
    PackFacePlanes();
}

int Polyhedron::OccludeSegment(Shape* segment) {
    ++occludeSegmentCalls;
    if (seeThrough) return 0;
    return OccludeBehindSolid(*this, *static_cast<CLine*>(segment));
}

int Polyhedron::OccludeSegmentAt(CLine& segment, const SegmentEnds& ends) {
    if (seeThrough) return 0;
    return OccludeBehindSolid(*this, segment, ends);
}

int Polyhedron::ApplyOccluder(Shape* other) {
    if (seeThrough || other->seeThrough) return 0;
    if (!visible || IsUndefined() || other->IsUndefined()) return 0;
    // Boxes that only touch are apart for a solid.
    if (other->boundsMax.x <= boundsMin.x || other->boundsMax.y <= boundsMin.y ||
        other->boundsMax.z <= boundsMin.z || other->boundsMin.y >= boundsMax.y ||
        other->boundsMin.z >= boundsMax.z)
        return 0;
    for (const auto& edge : edges) other->OccludeSegment(edge.get());
    return 1;
}

void Polyhedron::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    const int colour = DrawColour(selectionColour);
    for (const auto& edge : edges) edge->Draw(dc, colour);
}

int Polyhedron::RotateAbout(CLine* axis, int angle) {
    // One matrix and one axis start for all vertices, taken before any
    // moves (the axis may be an edge of this solid); a point given twice
    // turns once.
    SetAxisRotation(axis->Direction(), angle);
    const Point3D axisStart = axis->StartPosition();
    std::vector<const Point*> turned;
    for (const auto& v : vertices) {
        if (std::find(turned.begin(), turned.end(), v.get()) != turned.end()) continue;
        turned.push_back(v.get());
        if (PointNormal* free = dynamic_cast<PointNormal*>(v.get())) free->TurnAbout(axisStart);
    }
    return 1;
}

void Polyhedron::SetColor(int colour) {
    color = colour;
    for (const auto& v : vertices) v->SetColor(colour);
    for (const auto& face : faces) face->SetColor(colour);
    for (const auto& edge : edges) edge->SetColor(colour);
}

void Polyhedron::SetSelected(unsigned char value) {
    selected = value;
    for (const auto& v : vertices) v->SetSelected(value);
    for (const auto& edge : edges) edge->SetSelected(value);
    for (const auto& face : faces) face->SetSelected(value);
}

Shape* Polyhedron::Self() { return self; }

void Polyhedron::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& v : vertices) visit(v.get());
}

void Polyhedron::ReleaseLinks() {
    Shape::ReleaseLinks();
    vertices.clear();
    edges.clear();
    faces.clear();
    centroid.ReleaseLinks();
}

void Polyhedron::ForEachPart(const ShapeVisitor& visit) const {
    for (const auto& edge : edges) visit(edge.get());
    for (const auto& face : faces) visit(face.get());
    visit(const_cast<ConPointMore*>(&centroid));
}

int Polyhedron::InsideOtherFaces(Face* a, Face* b, const Point3D& P, const Point3D& h, float t, float u) {
    const Point3D Q = Add(Add(P, Scale(h, t)), Scale(kDepthDirection, u));
    for (const auto& face : faces) {
        if (face.get() == a || face.get() == b) continue;
        if (face->PlaneValue(Q) > 0.0f) return 0;
    }
    return 1;
}

void Polyhedron::ClearAll() {
    BreakLinks();
    vertices.clear();
    edges.clear();
    faces.clear();
}

void Polyhedron::AddVertex(const boost::shared_ptr<Point>& point) { vertices.push_back(point); }

void Polyhedron::BuildHull() {
    BreakLinks();
    edges.clear();
    faces.clear();
    PackFacePlanes();
    const float eps = kHullTolerance;
    const std::vector<PointPtr> order = ConstructionOrder(vertices, eps);
    if (order.empty()) return;  // no plane spanned: nothing to draw
    Grow(order, eps);
    // The construction above is kept wherever it gives the true hull, so
    // solids built before keep their faces, edges and order; otherwise the
    // solid takes the hull's own faces.
    std::vector<Point3D> at;
    for (const auto& p : order) at.push_back(p->Position());
    const ConvexHull hull(at);
    if (!Matches(hull, order)) TakeFaces(hull, order);
    PackFacePlanes();
}

void Polyhedron::Grow(const std::vector<PointPtr>& order, float eps) {
    FacePtr base(new Face());
    for (std::size_t k = 0; k < 3; ++k) {
        base->AddVertex(order[k]);
        centroid.AddPoint(order[k]);
    }
    base->BuildEdges();
    bool spatial = false;
    edgeKeysCurrent_ = false;
    for (std::size_t k = 3; k < order.size(); ++k) {
        const PointPtr& v = order[k];
        if (spatial) {
            InsertHullVertex(v, eps);
            edgeKeysCurrent_ = true;
            centroid.AddPoint(v);
            UpdatePlane();
        } else if (base->IsOnPlane(v, eps)) {
            base->AddVertex(v);
            centroid.AddPoint(v);
            base->BuildEdges();
        } else {
            BuildCone(base, v);
            centroid.AddPoint(v);
            UpdatePlane();
            spatial = true;
        }
    }
    edgeKeysCurrent_ = false;
    edgeKeys_.clear();
}

void Polyhedron::BuildCone(const FacePtr& base, const PointPtr& apex) {
    if (base->edges.empty()) return;
    faces.push_back(base);
    auto e = base->edges.begin();
    const CLinePtr e0 = *e;
    const FacePtr t0 = Triangle(e0->start, e0->end, apex);
    faces.push_back(t0);
    const CLinePtr l0 = Segment(e0->start, apex);
    l0->face2 = t0;
    edges.push_back(l0);
    e0->face1 = base;
    e0->face2 = t0;
    edges.push_back(e0);
    for (++e; e != base->edges.end(); ++e) {
        const CLinePtr edge = *e;
        const FacePtr t = Triangle(edge->start, edge->end, apex);
        const CLinePtr side = Segment(edge->start, apex);
        side->face1 = faces.back();
        side->face2 = t;
        edge->face1 = base;
        edge->face2 = t;
        faces.push_back(t);
        edges.push_back(side);
        edges.push_back(edge);
    }
    l0->face1 = faces.back();
}

namespace {
Polyhedron::EdgeKey KeyOf(const CLine& edge) {
    const Point* a = edge.start.get();
    const Point* b = edge.end.get();
    return a < b ? Polyhedron::EdgeKey{a, b} : Polyhedron::EdgeKey{b, a};
}
}  // namespace

void Polyhedron::InsertHullVertex(const PointPtr& v, float eps) {
    // The keys follow the edge list through one construction; a call from
    // outside one starts them afresh.
    if (!edgeKeysCurrent_) {
        edgeKeys_.clear();
        for (const auto& x : edges) edgeKeys_.insert(KeyOf(*x));
    }
    MeasureFaces(v);
    std::vector<FacePtr> removed;
    for (auto f = faces.begin(); f != faces.end();) {
        if ((*f)->hullDistance > eps) {
            removed.push_back(*f);
            f = faces.erase(f);
        } else {
            ++f;
        }
    }

    // Edge pass. Visiting the list once decides as visiting it again from
    // the start after every removal would: an edge seen again meets the
    // same distances, and one that got a triangle meets its zero distance.
    std::unordered_set<const Face*> made, extended;
    for (auto c = edges.begin(); c != edges.end();) {
        CLine& edge = **c;
        const FacePtr f1 = edge.face1, f2 = edge.face2;
        if (!f1 || !f2) {
            ++c;
            continue;
        }
        const float d1 = f1->hullDistance, d2 = f2->hullDistance;
        if (!(d1 > eps || d2 > eps)) {  // neither face seen: every case below passes
            ++c;
            continue;
        }
        bool remove = true;
        if (f1->IsOnPlane(v, eps) && d2 > eps) {
            f1->AddVertex(v);
            f1->BuildEdges();
            extended.insert(f1.get());
        } else if (f2->IsOnPlane(v, eps) && d1 > eps) {
            f2->AddVertex(v);
            f2->BuildEdges();
            extended.insert(f2.get());
        } else if (d1 > eps && d2 > eps) {
            // Both faces seen: the edge goes with them.
        } else if (d1 > eps && d2 < -eps) {
            const FacePtr t = Triangle(edge.start, edge.end, v);
            edge.face1 = t;
            faces.push_back(t);
            made.insert(t.get());
            remove = false;
        } else if (d1 < -eps && d2 > eps) {
            const FacePtr t = Triangle(edge.start, edge.end, v);
            edge.face2 = t;
            faces.push_back(t);
            made.insert(t.get());
            remove = false;
        } else {
            remove = false;
        }
        if (remove) edgeKeys_.erase(KeyOf(edge));
        c = remove ? edges.erase(c) : std::next(c);
    }
    RegisterEdges(made, extended);

    // A removed face and its own outline segments hold each other; cut the
    // segments that no longer belong to the solid so both can be freed. The
    // edges still in the list are those whose two faces both remain.
    std::unordered_set<const Face*> gone;
    for (const auto& face : removed) gone.insert(face.get());
    for (const auto& face : removed)
        for (const auto& edge : face->edges)
            if (!(edge->face1 && edge->face2 && !gone.count(edge->face1.get()) && !gone.count(edge->face2.get()))) {
                edge->face1.reset();
                edge->face2.reset();
            }
}


void Polyhedron::RegisterEdges(const std::unordered_set<const Face*>& made,
                               const std::unordered_set<const Face*>& extended) {
    // Registration enters, for every pair (f, g) of faces in list order, the
    // first outline segment of f shared with g unless the solid has that
    // edge already. Only pairs with a new triangle or an extended face can
    // share an edge that is not known yet; a new triangle's edge to a face
    // it did not change is the horizon edge, known already. So the pairs
    // are walked in the same order, skipping those that cannot enter one.
    // Without extended faces the changed ones are the new triangles, which
    // end the list: the pairs among them are all there is to walk.
    const auto first = extended.empty() ? std::prev(faces.end(), static_cast<long>(made.size())) : faces.begin();
    const std::vector<FacePtr> order(first, faces.end());
    std::vector<std::size_t> all, changed, grown;  // positions in `order`
    for (std::size_t i = 0; i < order.size(); ++i) {
        all.push_back(i);
        const bool isNew = made.count(order[i].get()) > 0, isGrown = extended.count(order[i].get()) > 0;
        if (isNew || isGrown) changed.push_back(i);
        if (isGrown) grown.push_back(i);
    }
    const auto Known = [&](const CLine& d) {
        if (edgeKeys_.count(KeyOf(d))) return true;
        if (!(d.face1 && d.face2)) return false;
        for (const auto& x : edges)
            if (x->SameEdge(d)) return true;
        return false;
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FacePtr& f = order[i];
        const std::vector<std::size_t>& partners =
                extended.count(f.get()) ? all : made.count(f.get()) ? changed : grown;
        for (std::size_t j : partners) {
            if (j == i) continue;
            CLinePtr d;
            if (!FindCommonEdge(f.get(), order[j].get(), d) || Known(*d)) continue;
            d->face1 = f;
            d->face2 = order[j];
            edges.push_back(d);
            edgeKeys_.insert(KeyOf(*d));
        }
    }
}

bool Polyhedron::Matches(const ConvexHull& hull, const std::vector<PointPtr>& order) const {
    if (!hull.Solid()) return faces.empty();
    if (faces.size() != hull.Faces().size()) return false;
    std::unordered_map<const Point*, std::size_t> index;
    for (std::size_t i = 0; i < order.size(); ++i) index[order[i].get()] = i;
    std::map<std::vector<std::size_t>, int> wanted;  // sorted corner lists
    std::set<std::pair<std::size_t, std::size_t>> hullEdges;
    for (const auto& corners : hull.Faces()) {
        std::vector<std::size_t> sorted = corners;
        std::sort(sorted.begin(), sorted.end());
        ++wanted[sorted];
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const std::size_t a = corners[k], b = corners[(k + 1) % corners.size()];
            hullEdges.insert({std::min(a, b), std::max(a, b)});
        }
    }
    std::unordered_map<const Face*, std::set<std::size_t>> cornersOf;
    for (const auto& f : faces) {
        std::vector<std::size_t> ids;
        for (const auto& v : f->vertices) {
            const auto it = index.find(v.get());
            if (it == index.end()) return false;
            ids.push_back(it->second);
        }
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return false;  // a vertex twice
        if (wanted[ids]-- <= 0) return false;
        cornersOf[f.get()] = std::set<std::size_t>(ids.begin(), ids.end());
    }
    if (edges.size() != hullEdges.size()) return false;
    std::set<std::pair<std::size_t, std::size_t>> seen;
    for (const auto& e : edges) {
        const auto a = index.find(e->start.get()), b = index.find(e->end.get());
        if (a == index.end() || b == index.end() || !e->face1 || !e->face2) return false;
        const std::pair<std::size_t, std::size_t> key{std::min(a->second, b->second), std::max(a->second, b->second)};
        if (!hullEdges.count(key) || !seen.insert(key).second) return false;
        for (const Face* f : {e->face1.get(), e->face2.get()}) {
            const auto c = cornersOf.find(f);
            if (c == cornersOf.end() || !c->second.count(key.first) || !c->second.count(key.second)) return false;
        }
    }
    return true;
}

void Polyhedron::TakeFaces(const ConvexHull& hull, const std::vector<PointPtr>& order) {
    BreakLinks();
    edges.clear();
    faces.clear();
    for (const auto& corners : hull.Faces()) {
        FacePtr f(new Face());
        for (std::size_t i : corners) f->AddVertex(order[i]);
        f->BuildEdges();
        faces.push_back(f);
    }
    // Each edge once: the outline segment of the first face that has it,
    // between that face and the other one.
    std::map<Polyhedron::EdgeKey, std::vector<FacePtr>> facesOf;
    for (const auto& f : faces)
        for (const auto& e : f->edges) facesOf[KeyOf(*e)].push_back(f);
    std::set<Polyhedron::EdgeKey> entered;
    for (const auto& f : faces)
        for (const auto& e : f->edges) {
            const Polyhedron::EdgeKey key = KeyOf(*e);
            const std::vector<FacePtr>& pair = facesOf[key];
            if (pair.size() != 2 || !entered.insert(key).second) continue;
            e->face1 = f;
            e->face2 = pair[0] == f ? pair[1] : pair[0];
            edges.push_back(e);
        }
    UpdatePlane();
}

void Polyhedron::MeasureFaces(const boost::shared_ptr<Point>& point) {
    const Point3D p = point->Position();
    for (const auto& face : faces) face->hullDistance = face->PlaneValue(p);
}

int Polyhedron::FindCommonEdge(Face* f, Face* g, boost::shared_ptr<CLine>& edge) {
    for (const auto& r : f->edges)
        for (const auto& q : g->edges)
            if (r->SameEdge(*q)) {
                edge = r;
                return 1;
            }
    return 0;
}
