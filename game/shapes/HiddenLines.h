#pragma once
// The hidden-line tests: which stretch of a segment lies behind a face or
// behind a convex solid, seen along the depth axis (view x toward the
// viewer). Face and Polyhedron forward their OccludeSegment here.
//
// Both find the hidden stretch as the meeting of two intervals of the
// segment: behind the plane (for a solid, behind every face turned toward
// the viewer), and inside the outline on screen. Each is found whole, so a
// plane crossing close to an edge cannot lose the stretch. One tolerance,
// kOnPlaneTolerance on plane values, says what is on a plane for the face,
// its edges and the solid alike: an end on the plane counts as behind it,
// a segment with both ends on or in front of it is not hidden.
#include <vector>

#include "geometry/Lanes.h"
#include "geometry/Point3D.h"
#include "shapes/CLine.h"

class Face;
class Polyhedron;

// The depth direction: a point Q hides P when Q = P + s·X with s > 0.
inline const Point3D kDepthDirection(1.0f, 0.0f, 0.0f, 0.0f);

constexpr float kOnPlaneTolerance = 0.0001f;   // |plane value| below this: on the plane
constexpr float kParallelLimit = 0.00001f;     // smallest usable plane value of a direction
constexpr float kSingularLimit = 0.000001f;    // smallest usable crossing determinant

// Exact tests of segments against faces and solids made so far, for the
// frame benchmark: OccludeSegment calls, and the hidden-line pass's
// OccludeSegmentAt calls on faces and solids.
extern unsigned long occludeSegmentCalls;

// Adds the stretch of the segment behind the face; 1 if one was added.
// Reads the face's plane and its outline as of its last UpdateSidePlanes
// (the frame's ResetHiddenParts), so corners moved since need that again.
int OccludeBehindFace(Face& face, CLine& segment);
// The same with the segment's ends as Ends gave them in this scope.
int OccludeBehindFace(Face& face, CLine& segment, const SegmentEnds& ends);
// OccludeBehindFace of one face on four segments at a time, for a pass
// that tries a face against many segments: the plane and the outline
// clipping in lanes, one segment per lane, then the crossings of those
// that meet the outline one by one. Every lane does the one-segment test's
// own arithmetic, so each segment gets the very stretch that test adds.
class FaceBatch {
public:
    // Takes the face's plane and side planes as OccludeBehindFace would
    // read them now.
    void Prepare(const Face& face);
    // OccludeBehindFace(face, *segments[i], *ends[i]) for i < count ≤ 4, on
    // visible segments with both ends, by the ends Ends gave them in this
    // scope; bit i set where a stretch was added.
    unsigned Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                     std::size_t count) const;

private:
    struct PlaneSplat {
        Lanes x, y, z, w;  // one coefficient in every lane
    };
    const Face* face_ = nullptr;
    PlaneSplat plane_;
    std::vector<PlaneSplat> sides_;  // outline order
};

// OccludeBehindSolid of one solid on four segments at a time, as FaceBatch
// does for a face: the face planes, the front faces and the strips behind
// silhouette edges in lanes, one segment per lane (the solid's faces steer
// every lane alike), and the stretch added one by one. A segment lying on
// a face of the solid takes the one-segment test instead. Every lane does
// that test's own arithmetic, so each segment gets the very stretch it adds.
class SolidBatch {
public:
    // Takes the solid's packed faces as OccludeBehindSolid would read them
    // now (after the solid's SettleForOcclusion).
    void Prepare(Polyhedron& solid);
    // OccludeBehindSolid(solid, *segments[i], *ends[i]) for i < count ≤ 4,
    // on visible segments with both ends, by the ends Ends gave them in
    // this scope; bit i set where a stretch was added.
    unsigned Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                     std::size_t count);

private:
    Polyhedron* solid_ = nullptr;
    std::vector<Lanes> values_, slopes_;  // per face: plane values of P1 and of h
};

// Adds the stretch of the segment behind the solid; 1 if one was added.
// Reads the face planes and outlines as the solid's last UpdatePlane and
// ResetHiddenParts left them.
int OccludeBehindSolid(Polyhedron& solid, CLine& segment);
int OccludeBehindSolid(Polyhedron& solid, CLine& segment, const SegmentEnds& ends);
