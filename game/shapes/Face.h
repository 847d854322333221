// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A flat convex polygon over three or more points, drawn as the wireframe of
// its own edge segments (ordered by angle about the centroid).
#include <list>
#include <vector>

#include "geometry/Lanes.h"
#include "shapes/CLine.h"
#include "shapes/ConPointMore.h"

constexpr float kOutlineMargin = 0.00001f;  // InsidePolygon's outward margin

// One outline edge as the hidden-line test reads it: start, direction and
// side plane, gathered once per frame instead of once per tested segment.
struct OutlineEdge {
    Point3D start;
    Point3D direction;  // zero for an edge without both endpoints
    Point3D side;
};

// min, max := the box of the points' positions (x, y, z; w untouched).
void FitBounds(const std::list<boost::shared_ptr<Point>>& points, Point3D& min, Point3D& max);

class Face : public Shape {
public:
    std::list<boost::shared_ptr<Point>> vertices;  // in the order added
    std::list<boost::shared_ptr<CLine>> edges;     // outline order, own segments
    ConPointMore centroid;                         // same handles as vertices
    float facing = 0.0f;        // x of the outward normal, for faces of a solid
    Point3D plane;              // (a, b, c, d); a < 0 never after UpdatePlane
    float hullDistance = 0.0f;  // scratch value of the hull construction
    // The edges as of the last UpdateSidePlanes (run by BuildEdges and by
    // the frame's ResetHiddenParts); OccludeSegment reads these. Not stored.
    std::vector<OutlineEdge> outline;
    // The outline's side planes four to a block, for testing a point
    // against four edges at once; rebuilt with `outline`.
    std::vector<PlaneLanes> sideLanes;

    Face();

    void UpdateBounds() override;
    int Pick(Point3D position, int mode) override;
    void SetGeometry(Point3D* records, int count) override;
    void UpdatePlane() override;
    // Sizes the outline over the figure's points before the frame's bounds
    // are taken (planes); a face's outline is its vertices: nothing.
    virtual void ReachOver(const std::list<boost::shared_ptr<Point>>&) {}
    // True for a plane, which hides nothing but the sides of the planes
    // behind it (see Container::ComputeHiddenLines).
    virtual bool IsPlane() const { return false; }
    void ResetHiddenParts() override;
    int OccludeSegment(Shape* segment) override;
    // Final: the hidden-line pass runs the same test through FaceBatch.
    int OccludeSegmentAt(CLine& segment, const SegmentEnds& ends) final;
    bool OccludesConcurrently() const override { return true; }
    int ApplyOccluder(Shape* other) override;
    void Draw(DC* dc, int selectionColour) override;
    void SetColor(int colour) override;
    void SetSelected(unsigned char value) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // the vertices
    void ForEachPart(const ShapeVisitor& visit) const override;    // edges, centroid
    void ReleaseLinks() override;
    ~Face() override;

    // Appends to the vertices and the centroid; no duplicate check, no rebuild.
    void AddVertex(const boost::shared_ptr<Point>& point);
    // Orders the vertices about the centroid and rebuilds the edges and side planes.
    void BuildEdges();
    // Side planes of every edge, kept in the edges and in `outline`.
    void UpdateSidePlanes();
    // 1 when P's screen position lies inside or on the outline (margin 0.00001).
    int InsidePolygon(const Point3D& P) const;
    // 1 when |plane value of the point| ≤ tolerance.
    int IsOnPlane(const boost::shared_ptr<Point>& point, float tolerance) const;
    // a·x + b·y + c·z + d·w.
    float PlaneValue(const Point3D& p) const { return Dot(plane, p); }
};

using FacePtr = boost::shared_ptr<Face>;
