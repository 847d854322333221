// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Face.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/HiddenLines.h"
#include "shapes/PointNormal.h"

namespace {
// A vertex closer than this to the centroid has no usable direction from it.
constexpr float kAtCentroid = 0.000001f;

// A vertex with the cosine and sine of its angle from the first direction.
struct AngleKey {
    boost::shared_ptr<Point> vertex;
    float cosine;
    float sine;
};

// The angle order from u0 toward l, in [0, 2π).
bool AngleBefore(const AngleKey& a, const AngleKey& b) {
    if (a.sine >= 0.0f && b.sine < 0.0f) return true;
    if (a.sine >= 0.0f && b.sine >= 0.0f) return a.cosine > b.cosine;
    if (a.sine < 0.0f && b.sine < 0.0f) return a.cosine < b.cosine;
    return false;
}

void Lower(float& bound, float v) {
    if (v < bound) bound = v;
}
void Raise(float& bound, float v) {
    if (v > bound) bound = v;
}
}  // namespace

Face::Face() = default;
Face::~Face() = default;

void Face::AddVertex(const boost::shared_ptr<Point>& point) {
    vertices.push_back(point);
    centroid.AddPoint(point);
}

void Face::UpdatePlane() {
    if (vertices.size() < 3) return;
    facing = 0.0f;
    auto it = vertices.begin();
    const Point3D p0 = (*it++)->Position();
    const Point3D p1 = (*it++)->Position();
    const Point3D p2 = (*it)->Position();
    const Point3D n = Cross(Subtract(p1, p0), Subtract(p2, p0));
    const float d = -Dot(n, p0);
    plane = Point3D(n.x, n.y, n.z, d);
    // The normal points toward the viewer, so behind the face is negative.
    if (plane.x < 0.0f) plane = Negate(plane);
}

void Face::BuildEdges() {
    edges.clear();
    if (vertices.size() < 3) return;  // no outline without three corners
    UpdatePlane();
    const Point3D c = centroid.Position();

    std::vector<AngleKey> keys;
    keys.reserve(vertices.size());
    std::vector<boost::shared_ptr<Point>> offCentre;  // vertices with a direction
    for (const auto& v : vertices)
        if (Length(Subtract(v->Position(), c)) > kAtCentroid) offCentre.push_back(v);

    Point3D u0, l;
    bool frame = !offCentre.empty();
    if (frame) {
        u0 = Subtract(offCentre.front()->Position(), c);
        l = Cross(u0, plane);
        l.w = 0.0f;
        frame = Length(l) > 0.0f;  // zero with a zero plane (collinear corners)
        u0 = Normalize(u0);
        l = Normalize(l);
    }
    if (frame) {
        // A vertex at the centroid is no corner of a convex outline: it is
        // left out, and the first vertex with a direction opens the outline.
        for (const auto& v : offCentre) {
            const Point3D u = Normalize(Subtract(v->Position(), c));
            // The opening direction itself is exactly (1, 0): rounding must
            // not move the first vertex, or a copy of it, to the far end.
            if (u.x == u0.x && u.y == u0.y && u.z == u0.z)
                keys.push_back(AngleKey{v, 1.0f, 0.0f});
            else
                keys.push_back(AngleKey{v, Dot(u, u0), Dot(u, l)});
        }
        std::stable_sort(keys.begin(), keys.end(), AngleBefore);
    } else {
        // No frame in the plane: the outline follows the vertex list.
        for (const auto& v : vertices) keys.push_back(AngleKey{v, 1.0f, 0.0f});
    }

    const std::size_t m = keys.size();
    for (std::size_t k = 1; k <= m; ++k) {
        boost::shared_ptr<CLine> edge(new CLine());
        edge->SetEndpoints(keys[k - 1].vertex, keys[k % m].vertex);
        edges.push_back(edge);
    }
    UpdateSidePlanes();
}

void Face::UpdateSidePlanes() {
    outline.clear();
    const Point3D c = centroid.Position();
    for (const auto& edge : edges) {
        if (!edge->start || !edge->end) {
            // Keeps its old side plane; with no direction it crosses nothing.
            outline.push_back(OutlineEdge{Point3D(), Point3D(0, 0, 0, 0), edge->sidePlane});
            continue;
        }
        const SegmentEnds& ends = edge->Ends();
        const Point3D e0 = ends.P1;
        const Point3D D = ends.h;
        Point3D s = Cross(D, kDepthDirection);
        s.w = 0.0f;
        s.w = -Dot(s, e0);
        if (Dot(s, c) < 0.0f) s = Negate(s);
        edge->sidePlane = s;
        outline.push_back(OutlineEdge{e0, D, s});
    }
    PackPlanes(outline.size(), [this](std::size_t i) { return outline[i].side; }, sideLanes);
}

int Face::InsidePolygon(const Point3D& P) const {
    for (const auto& edge : edges)
        if (Dot(edge->sidePlane, P) < -kOutlineMargin) return 0;
    return 1;
}

int Face::IsOnPlane(const boost::shared_ptr<Point>& point, float tolerance) const {
    if (!point) return 0;
    return std::fabs(PlaneValue(point->Position())) <= tolerance ? 1 : 0;
}

void FitBounds(const std::list<boost::shared_ptr<Point>>& points, Point3D& min, Point3D& max) {
    min.x = min.y = min.z = kBoxStart;
    max.x = max.y = max.z = -kBoxStart;
    for (const auto& v : points) {
        const Point3D p = v->Position();
        Lower(min.x, p.x);
        Lower(min.y, p.y);
        Lower(min.z, p.z);
        Raise(max.x, p.x);
        Raise(max.y, p.y);
        Raise(max.z, p.z);
    }
}

void Face::UpdateBounds() { FitBounds(vertices, boundsMin, boundsMax); }

int Face::Pick(Point3D position, int mode) {
    if (!visible || IsUndefined()) return kNoHit;
    for (const auto& v : vertices) {
        if (!v->Pick(position, mode)) continue;
        if (mode == kPickPoints) {
            pickedPart = v;
            return kHitPoint;
        }
        if (mode >= kPickFaces) {
            SetSelected(1);
            return mode;
        }
        // Segment mode ignores a vertex hit and looks at the edges.
    }
    if (mode == kPickPoints) return kNoHit;
    for (const auto& edge : edges) {
        if (!edge->Pick(position, mode)) continue;
        if (mode == kPickSegments) {
            pickedPart = edge;
            return kHitSegment;
        }
        if (mode >= kPickFaces) {
            SetSelected(1);
            return mode;
        }
    }
    return kNoHit;
}

void Face::SetGeometry(Point3D* records, int count) {
    for (int i = 0; i < count; ++i) AddVertex(boost::shared_ptr<Point>(new PointNormal(records[i])));
}

void Face::ResetHiddenParts() {
    if (!visible) return;
    for (const auto& edge : edges) edge->ResetHiddenParts();
    UpdateBounds();
    UpdateSidePlanes();  // once for every segment this frame tests
}

int Face::OccludeSegment(Shape* segment) {
    ++occludeSegmentCalls;
    return OccludeBehindFace(*this, *static_cast<CLine*>(segment));
}

int Face::OccludeSegmentAt(CLine& segment, const SegmentEnds& ends) {
    return OccludeBehindFace(*this, segment, ends);
}

int Face::ApplyOccluder(Shape* other) {
    if (!visible || IsUndefined() || other->IsUndefined()) return 0;
    // Touching boxes still meet; no test on other.boundsMin.x, since an
    // occluder wholly in front hides whatever its depth.
    if (other->boundsMax.x < boundsMin.x || other->boundsMax.y < boundsMin.y ||
        other->boundsMax.z < boundsMin.z || other->boundsMin.y > boundsMax.y ||
        other->boundsMin.z > boundsMax.z)
        return 0;
    for (const auto& edge : edges) other->OccludeSegment(edge.get());
    return 1;
}

void Face::Draw(DC* dc, int selectionColour) {
    if (!visible || IsUndefined()) return;
    const int colour = DrawColour(selectionColour);
    for (const auto& edge : edges) edge->Draw(dc, colour);
}

void Face::SetColor(int colour) {
    color = colour;
    for (const auto& v : vertices) v->SetColor(colour);
    for (const auto& edge : edges) edge->SetColor(colour);
}

void Face::SetSelected(unsigned char value) {
    selected = value;
    for (const auto& v : vertices) v->SetSelected(value);
    for (const auto& edge : edges) edge->SetSelected(value);
}

void Face::ForEachParent(const ShapeVisitor& visit) const {
    for (const auto& v : vertices) visit(v.get());
}

void Face::ForEachPart(const ShapeVisitor& visit) const {
    for (const auto& edge : edges) visit(edge.get());
    visit(const_cast<ConPointMore*>(&centroid));
}

void Face::ReleaseLinks() {
    Shape::ReleaseLinks();
    vertices.clear();
    edges.clear();
    centroid.ReleaseLinks();
}
