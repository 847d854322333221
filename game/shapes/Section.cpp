// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Section.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shapes/PlaneOf.h"
#include "shapes/Polyhedron.h"

namespace {
// Computes the polygon in which a plane cuts a solid. Crossings gathers the points where edges
// meet the plane, merges near-equal ones and sorts them around their centre; Rebuild turns them
// into the face's vertices and edges. UpdatePlane and LacksOwnAnswer both start with Rebuild, so
// each works on corners taken from the current positions.
double ScaleOf(const Point3D& p) { return std::fmax(std::fabs(p.x), std::fmax(std::fabs(p.y), std::fabs(p.z))); }

double Distance(const Point3D& a, const Point3D& b) { return Length(Subtract(a, b)); }

// Orders the corners about their centre, turning about their plane's
// normal (the largest cross product of two directions from the centre).
void OrderAround(std::vector<Point3D>& points) {
    if (points.size() < 3) return;
    Point3D c(0, 0, 0, 0);
    for (const Point3D& p : points) c = Add(c, p);
    c = Scale(c, 1.0f / static_cast<float>(points.size()));
    const Point3D u = Subtract(points.front(), c);
    Point3D normal(0, 0, 0, 0);
    // A corner almost in line with u gives a cross product near zero, so the longest one is kept
    // as the most reliable normal.
    for (const Point3D& p : points) {
        const Point3D m = Cross(u, Subtract(p, c));
        if (Length(m) > Length(normal)) normal = m;
    }
    const Point3D v0 = Normalize(u), v1 = Normalize(Cross(normal, u));
    std::vector<std::pair<double, Point3D>> keyed;
    for (const Point3D& p : points) {
        Point3D d = Subtract(p, c);
        d.w = 0.0f;
        keyed.emplace_back(std::atan2(static_cast<double>(Dot(d, v1)), static_cast<double>(Dot(d, v0))), p);
    }
    // Angles run from −π to π, so the first corner, at angle 0, need not stay first: 0, 120 and
    // −120 degrees sort as −120, 0, 120.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < points.size(); ++i) points[i] = keyed[i].second;
}
}  // namespace

std::vector<Point3D> Section::Crossings() {
    std::vector<Point3D> corners;
    if (!solid) return corners;
    const PlaneOf plane = planeFace ? PlaneOf(planeFace->vertices) : PlaneOf(planePoints);
    if (!plane.Defined()) return corners;
    double scale = 1.0;
    for (const auto& v : solid->vertices) scale = std::fmax(scale, ScaleOf(v->Position()));
    // Both tolerances grow with the largest coordinate, which counts as at least 1: a solid
    // reaching 10 gets 1e-5 and 1e-4.
    const double onPlane = kOnPlane * scale, same = kSameCorner * scale;
    auto add = [&](const Point3D& p) {
        for (const Point3D& q : corners)
            if (Distance(p, q) <= same) return;
        corners.push_back(p);
    };
    for (const auto& edge : solid->edges) {
        if (!edge->start || !edge->end) continue;
        const Point3D a = edge->start->Position(), b = edge->end->Position();
        const double s0 = plane.Value(a), s1 = plane.Value(b);
        // A solid's corner on the plane turns up once for each edge that ends there, and add keeps
        // one of them. An edge lying in the plane gives both its ends.
        if (std::fabs(s0) <= onPlane) add(a);
        if (std::fabs(s1) <= onPlane) add(b);
        // Both ends must be clear of the tolerance, on opposite sides. That leaves out ends added
        // above and keeps s0 - s1 away from zero.
        if ((s0 < -onPlane && s1 > onPlane) || (s0 > onPlane && s1 < -onPlane)) {
            // With s0 = 2 and s1 = -6, t is 0.25: the crossing lies a quarter of the way from a to
            // b.
            const double t = s0 / (s0 - s1);
            add(Point3D(static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y)),
                        static_cast<float>(a.z + t * (b.z - a.z)), 1.0f));
        }
    }
    if (corners.size() < 3) corners.clear();
    OrderAround(corners);
    return corners;
}

void Section::Rebuild() {
    const std::vector<Point3D> corners = Crossings();
    bool own = true;
    // One vertex that is not a Corner forces the full rebuild; the static_cast below relies on
    // this.
    for (const auto& v : vertices) own = own && dynamic_cast<Corner*>(v.get());
    if (own && corners.size() == vertices.size()) {
        // Same corner count: the corners move, the outline stays.
        auto it = corners.begin();
        for (const auto& v : vertices) static_cast<Corner*>(v.get())->at = *it++;
        return;
    }
    vertices.clear();
    centroid.points.clear();
    edges.clear();
    for (const Point3D& p : corners) {
        boost::shared_ptr<Corner> corner(new Corner());
        corner->at = p;
        AddVertex(corner);
    }
    BuildEdges();
    SetColor(color);
    SetSelected(selected);
}

void Section::UpdatePlane() {
    Rebuild();
    Face::UpdatePlane();
}

int Section::Pick(Point3D position, int mode) {
    if (mode < kPickFaces) return kNoHit;
    return Face::Pick(position, mode);
}

bool Section::LacksOwnAnswer() {
    // Asking also updates the vertices, as the solid or plane may have moved since the last
    // UpdatePlane.
    Rebuild();
    return vertices.size() < 3;
}

void Section::ForEachParent(const ShapeVisitor& visit) const {
    visit(solid.get());
    for (const auto& p : planePoints) visit(p.get());
    if (planeFace) visit(planeFace.get());
}

Section::~Section() = default;

void Section::ReleaseLinks() {
    Face::ReleaseLinks();
    solid.reset();
    planePoints.clear();
    planeFace.reset();
}
