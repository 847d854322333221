#include "shapes/Polyhedron.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/AxisRotation.h"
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
}

void Polyhedron::ResetHiddenParts() {
    if (!visible) return;
    for (const auto& edge : edges) edge->ResetHiddenParts();
    UpdateBounds();
    // The faces' side planes, once for every segment this frame tests.
    for (const auto& face : faces) face->UpdateSidePlanes();
}

int Polyhedron::OccludeSegment(Shape* segment) {
    ++occludeSegmentCalls;
    return OccludeBehindSolid(*this, *static_cast<CLine*>(segment));
}

int Polyhedron::ApplyOccluder(Shape* other) {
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
    const float eps = kHullTolerance;
    const std::vector<PointPtr> order = ConstructionOrder(vertices, eps);
    if (order.empty()) return;  // no plane spanned: nothing to draw

    FacePtr base(new Face());
    for (std::size_t k = 0; k < 3; ++k) {
        base->AddVertex(order[k]);
        centroid.AddPoint(order[k]);
    }
    base->BuildEdges();
    bool spatial = false;
    for (std::size_t k = 3; k < order.size(); ++k) {
        const PointPtr& v = order[k];
        if (spatial) {
            InsertHullVertex(v, eps);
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

void Polyhedron::InsertHullVertex(const PointPtr& v, float eps) {
    MeasureFaces(v);
    std::list<FacePtr> removed;
    for (auto f = faces.begin(); f != faces.end();) {
        if ((*f)->hullDistance > eps) {
            removed.push_back(*f);
            f = faces.erase(f);
        } else {
            ++f;
        }
    }

    // Edge pass; after every removal it starts again at the first edge.
    auto c = edges.begin();
    while (c != edges.end()) {
        CLine& edge = **c;
        const FacePtr f1 = edge.face1, f2 = edge.face2;
        if (!f1 || !f2) {
            ++c;
            continue;
        }
        const float d1 = f1->hullDistance, d2 = f2->hullDistance;
        bool remove = true;
        if (f1->IsOnPlane(v, eps) && d2 > eps) {
            f1->AddVertex(v);
            f1->BuildEdges();
        } else if (f2->IsOnPlane(v, eps) && d1 > eps) {
            f2->AddVertex(v);
            f2->BuildEdges();
        } else if (d1 > eps && d2 > eps) {
            // Both faces seen: the edge goes with them.
        } else if (d1 > eps && d2 < -eps) {
            const FacePtr t = Triangle(edge.start, edge.end, v);
            edge.face1 = t;
            faces.push_back(t);
            remove = false;
        } else if (d1 < -eps && d2 > eps) {
            const FacePtr t = Triangle(edge.start, edge.end, v);
            edge.face2 = t;
            faces.push_back(t);
            remove = false;
        } else {
            remove = false;
        }
        if (remove) {
            edges.erase(c);
            c = edges.begin();
        } else {
            ++c;
        }
    }

    // Edge registration: the outline segments shared by two faces.
    for (const auto& f : faces)
        for (const auto& g : faces) {
            if (f == g) continue;
            CLinePtr d;
            if (!FindCommonEdge(f.get(), g.get(), d)) continue;
            bool known = false;
            for (const auto& x : edges)
                if (x->SameEdge(*d)) known = true;
            if (known) continue;
            d->face1 = f;
            d->face2 = g;
            edges.push_back(d);
        }

    // A removed face and its own outline segments hold each other; cut the
    // segments that no longer belong to the solid so both can be freed.
    for (const auto& face : removed)
        for (const auto& edge : face->edges)
            if (!Holds(edges, edge.get())) {
                edge->face1.reset();
                edge->face2.reset();
            }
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
