// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A convex solid: the hull of its vertices, built once by an incremental
// construction, drawn as the wireframe of its edges with back edges dashed.
#include <list>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "shapes/Face.h"

class ConvexHull;

class Polyhedron : public Shape {
public:
    static constexpr float kHullTolerance = 0.000001f;

    Polyhedron* self;                                // itself; not stored
    std::list<boost::shared_ptr<Point>> vertices;    // every point given, in order
    std::list<boost::shared_ptr<CLine>> edges;       // hull edges with face1/face2
    std::list<boost::shared_ptr<Face>> faces;        // hull faces, outward planes
    ConPointMore centroid;                           // the vertices taken so far
    // The faces' planes and facing values four to a block, in face order,
    // for the hidden-line test; packed by UpdatePlane, ResetHiddenParts
    // and BuildHull. Not stored.
    std::vector<PlaneLanes> facePlanes;
    std::vector<Lanes> faceFacing;
    std::vector<float> faceX;  // each face's plane x, face by face
    // The faces turned toward the viewer (plane x > 0) and away (x < 0),
    // by index in face order, and for each face the first of each list
    // after it; packed with facePlanes.
    std::vector<std::size_t> frontFaces, backFaces;
    std::vector<std::size_t> frontsAfter, backsAfter;

    // An edge by its endpoints, lower address first (construction scratch).
    using EdgeKey = std::pair<const Point*, const Point*>;
    struct EdgeKeyHash {
        std::size_t operator()(const EdgeKey& k) const {
            return std::hash<const Point*>()(k.first) * 31 + std::hash<const Point*>()(k.second);
        }
    };

    Polyhedron();

    void UpdateBounds() override;
    int Pick(Point3D position, int mode) override;
    void UpdatePlane() override;
    void ResetHiddenParts() override;
    int OccludeSegment(Shape* segment) override;
    // Final: the hidden-line pass runs the same test through SolidBatch.
    int OccludeSegmentAt(CLine& segment, const SegmentEnds& ends) final;
    void SettleForOcclusion() override;  // packs the face planes if the faces changed
    bool OccludesConcurrently() const override { return true; }
    int ApplyOccluder(Shape* other) override;
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;
    void SetColor(int colour) override;
    void SetSelected(unsigned char value) override;
    Shape* Self() override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // the vertices
    void ForEachPart(const ShapeVisitor& visit) const override;    // edges, faces, centroid
    void ReleaseLinks() override;
    ~Polyhedron() override;

    // Point-in-solid test of P + t·h + u·X against every face but a and b.
    virtual int InsideOtherFaces(Face* a, Face* b, const Point3D& P, const Point3D& h, float t, float u);
    // Empties vertices, edges and faces; the centroid keeps its points.
    virtual void ClearAll();
    // Appends to the vertices; the hull waits for BuildHull.
    virtual void AddVertex(const boost::shared_ptr<Point>& point);
    // Edges and faces := the convex hull of the vertices, vertex by vertex;
    // none when the vertices span no plane. Adds the vertices it takes to
    // the centroid.
    virtual void BuildHull();
    // Every face's hullDistance := its plane value at the point.
    virtual void MeasureFaces(const boost::shared_ptr<Point>& point);
    // The first edge of f that is the same edge as one of g's; 1 if found.
    virtual int FindCommonEdge(Face* f, Face* g, boost::shared_ptr<CLine>& edge);

    // Packs facePlanes and faceFacing from the faces as they are now.
    void PackFacePlanes();
    // One step of the spatial hull: removes the faces v sees, extends the
    // faces v lies on, closes the horizon with triangles, registers edges.
    void InsertHullVertex(const boost::shared_ptr<Point>& v, float eps);

private:
    // The endpoints of every edge, kept by the construction; not stored.
    std::unordered_set<EdgeKey, EdgeKeyHash> edgeKeys_;
    bool edgeKeysCurrent_ = false;  // edgeKeys_ matches the edge list (inside Grow)

    // The incremental construction over the vertices in construction order.
    void Grow(const std::vector<boost::shared_ptr<Point>>& order, float eps);
    // Whether faces and edges are exactly the hull's (same corner sets, each
    // hull edge once with its two faces).
    bool Matches(const ConvexHull& hull, const std::vector<boost::shared_ptr<Point>>& order) const;
    // Faces and edges := the hull's, over the points of `order`.
    void TakeFaces(const ConvexHull& hull, const std::vector<boost::shared_ptr<Point>>& order);
    // Enters the edges between faces changed by the last insertion: the new
    // triangles and the faces extended to the new vertex.
    void RegisterEdges(const std::unordered_set<const Face*>& made, const std::unordered_set<const Face*>& extended);
    // The first spatial vertex: the base and a triangle over each base edge.
    void BuildCone(const boost::shared_ptr<Face>& base, const boost::shared_ptr<Point>& apex);
    // Cuts the segment → face handles, which with the faces' outlines form cycles.
    void BreakLinks();
};

using PolyhedronPtr = boost::shared_ptr<Polyhedron>;
