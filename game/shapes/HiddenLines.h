#pragma once
// The hidden-line tests: which stretch of a segment lies behind a face or
// behind a convex solid, seen along the depth axis (view x toward the
// viewer). Face and Polyhedron forward their OccludeSegment here.
#include "geometry/Point3D.h"

class CLine;
class Face;
class Polyhedron;

// The depth direction: a point Q hides P when Q = P + s·X with s > 0.
inline const Point3D kDepthDirection(1.0f, 0.0f, 0.0f, 0.0f);

constexpr float kOnPlaneTolerance = 0.0001f;   // |plane value| below this: on the plane
constexpr float kParallelLimit = 0.00001f;     // smallest usable plane value of a direction
constexpr float kSingularLimit = 0.000001f;    // smallest usable crossing determinant

// OccludeSegment calls made so far (faces and solids), for the frame benchmark.
extern unsigned long occludeSegmentCalls;

// Where the segment P1 + t·h crosses the edge on screen with the edge
// nearer the viewer: P1 + t·h + s·X = E0 + w·D, 0 ≤ t ≤ 1, s > 0,
// 0 ≤ w ≤ 1. False when the system is singular or the crossing is off
// either segment or behind.
bool EdgeCrossing(const Point3D& P1, const Point3D& h, const CLine& edge, float& t);

// Adds the stretch of the segment behind the face; 1 if one was added.
// Reads the face's plane and its outline as of its last UpdateSidePlanes
// (the frame's ResetHiddenParts), so corners moved since need that again.
int OccludeBehindFace(Face& face, CLine& segment);
// Adds the stretch of the segment behind the solid; 1 if one was added.
// Reads the face planes and outlines as the solid's last UpdatePlane and
// ResetHiddenParts left them.
int OccludeBehindSolid(Polyhedron& solid, CLine& segment);
