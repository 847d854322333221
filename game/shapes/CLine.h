// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The segment between two points: the one drawn line primitive. Faces and
// solids in front of it record which stretches are hidden; those are drawn
// dashed.
#include <algorithm>
#include <list>
#include <vector>

#include "shapes/Point.h"

class Face;

constexpr float kSegmentPickTolerance = 0.001f;  // squared distance in the screen plane

// Whether a position lies within the pick tolerance of the drawn stroke from
// `from` to `to` in the screen plane (y, z): how outlines, nets and paths
// drawn as strokes are picked, as a segment is.
template <class V>
bool NearScreenStroke(const Point3D& position, const V& from, const V& to) {
    const double dy = to.y - from.y, dz = to.z - from.z, len2 = dy * dy + dz * dz;
    double t = len2 > 0.0 ? ((position.y - from.y) * dy + (position.z - from.z) * dz) / len2 : 0.0;
    t = std::min(1.0, std::max(0.0, t));
    const double ey = from.y + t * dy - position.y, ez = from.z + t * dz - position.z;
    return ey * ey + ez * ez < kSegmentPickTolerance;
}

// A segment's end positions and end − start, as one evaluation scope reads
// them: the hidden-line pass tests a segment against many occluders.
struct SegmentEnds {
    Point3D P1, P2, h;
};

// A hidden stretch in segment parameters: 0 at start, 1 at end.
struct HiddenInterval {
    float lo;
    float hi;
};
// A segment's hidden stretches, sorted by lo and disjoint. A vector: a
// segment has a few, and clearing it each frame keeps its storage.
using HiddenParts = std::vector<HiddenInterval>;

class CLine : public Shape {
public:
    HiddenParts hiddenParts;
    boost::shared_ptr<Point> start;
    boost::shared_ptr<Point> end;
    boost::shared_ptr<Face> face1;  // the two faces of a polyhedron edge
    boost::shared_ptr<Face> face2;
    Point3D sidePlane;  // written and read by the owning face's inside test
    Point3D lineMin;    // own bounding box (x, y, z)
    Point3D lineMax;

    void SetEndpoints(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b);
    // Replaces both endpoints by new free points at model coordinates a, b.
    void SetEndpointsAt(const Point3D& a, const Point3D& b);
    boost::shared_ptr<Point> Start() const { return start; }
    boost::shared_ptr<Point> End() const { return end; }
    // The start's position; the origin while there is no start.
    Point3D StartPosition() const { return start ? start->Position() : Point3D(); }
    // end − start, all four components; zero without both endpoints.
    Point3D Direction() const;
    // Both ends and end − start, read once per evaluation scope (a frame's
    // passes share one, and nothing moves within it). Needs both endpoints.
    const SegmentEnds& Ends();
    // 0 without both endpoints, when both faces of a solid's edge face away,
    // or when one hidden stretch covers the whole segment; else 1.
    int HasVisiblePart() const;
    // Merges [lo, hi] into hiddenParts; touching stretches merge.
    void AddHiddenPart(float lo, float hi);
    // Same two endpoint objects, or (with both faces) the same two faces.
    bool SameEdge(const CLine& other) const;
    // Dashed from start to end (guide lines); nothing when hidden.
    void DrawDashed(DC* dc, int selectionColour);

    // A segment has no plane of its own. Final, so the frame's plane pass
    // over the segment list compiles to nothing.
    void UpdatePlane() final {}
    // Sets the drawn ends from the figure's points before the frame's bounds
    // are taken (lines and rays); a segment ends at its points: nothing. A
    // virtual call, so the frame pays no type test per segment.
    virtual void ReachOver(const std::list<boost::shared_ptr<Point>>&) {}
    void UpdateBounds() override;
    int Pick(Point3D position, int mode) override;
    void SetGeometry(Point3D* records, int count) override;
    void ResetHiddenParts() override;
    int ApplyOccluder(Shape* other) override;
    // ApplyOccluder after its visibility, definedness and box tests, for a
    // caller that has settled them for this pair: the segment is visible,
    // it and `other` are defined and their boxes meet (as ApplyOccluder
    // tests them). Same answer and effect as ApplyOccluder on such a pair.
    int ApplyNearOccluder(Shape* other);
    // The same with the segment's ends as this scope read them (Ends).
    int ApplyNearOccluder(Shape* other, const SegmentEnds& ends);
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;
    void ForEachParent(const ShapeVisitor& visit) const override;  // start, end
    void ReleaseLinks() override;
    ~CLine() override;

private:
    SegmentEnds ends_;
    std::uint64_t endsGeneration_ = 0;  // the scope ends_ was read in
};

using CLinePtr = boost::shared_ptr<CLine>;
