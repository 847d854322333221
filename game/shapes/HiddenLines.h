// SPDX-License-Identifier: GPL-3.0-or-later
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
// frame benchmark: OccludeSegment calls, and the segment–occluder pairs the
// hidden-line pass hands to a face's or solid's test.
// Counted by each thread for itself (the pass adds its helpers' counts to
// the calling thread's), so engines drawing at once do not share it;
// __thread, read across files without a wrapper function.
extern __thread unsigned long occludeSegmentCalls __attribute__((tls_model("initial-exec")));

// Adds the stretch of the segment behind the face; 1 if one was added.
// Reads the face's plane and its outline as of its last UpdateSidePlanes
// (the frame's ResetHiddenParts), so corners moved since need that again.
int OccludeBehindFace(Face& face, CLine& segment);
// The same with the segment's ends as Ends gave them in this scope.
int OccludeBehindFace(Face& face, CLine& segment, const SegmentEnds& ends);
// Adds the stretch of the segment behind the solid; 1 if one was added.
// Reads the face planes and outlines as the solid's last UpdatePlane and
// ResetHiddenParts left them.
int OccludeBehindSolid(Polyhedron& solid, CLine& segment);
int OccludeBehindSolid(Polyhedron& solid, CLine& segment, const SegmentEnds& ends);
