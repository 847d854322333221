// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps the hidden-line tests share, one segment at a time and four at
// a time (FaceBatch, SolidBatch): inline, so every caller compiles the very
// same expressions, and each keeps the operand order of the kernel's
// operations, so the results are the same floats to the last bit.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "geometry/Lanes.h"
#include "geometry/Point3D.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/HiddenLines.h"

namespace occlusion {
// Difference and dot product of all four components.
inline Point3D Sub(const Point3D& a, const Point3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
inline float Dot4(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Determinant of the 3×3 matrix with columns a, b, c (x, y, z only).
inline float Det3(const Point3D& a, const Point3D& b, const Point3D& c) {
    return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
}

// Where the segment's line crosses the line of the edge from E0 along D on
// screen, from the crossing system P1 + t·h + s·X = E0 + w·D solved for t
// alone. False when the system is singular (parallel on screen).
inline bool LineCrossing(const Point3D& P1, const Point3D& h, const Point3D& E0, const Point3D& D, float& t) {
    const Point3D minusD(-D.x, -D.y, -D.z, 0.0f);
    const Point3D r = Sub(E0, P1);
    const float det = Det3(h, kDepthDirection, minusD);
    if (std::fabs(det) < kSingularLimit) return false;
    t = Det3(r, kDepthDirection, minusD) / det;
    return true;
}

// The end of ScreenStretch once the segment meets the outline: lo and hi
// where its line crosses the line of the edge it enters through and of the
// one it leaves through, or their clipping values where the crossing is
// singular; 0 and 1 for an end inside (a null edge).
inline void InsideStretch(const Point3D& P1, const Point3D& h, const OutlineEdge* entering, float enter,
                          const OutlineEdge* leaving, float leave, float& lo, float& hi) {
    lo = 0.0f;
    hi = 1.0f;
    if (entering) lo = LineCrossing(P1, h, entering->start, entering->direction, lo) ? lo : enter;
    if (leaving) hi = LineCrossing(P1, h, leaving->start, leaving->direction, hi) ? hi : leave;
}

// Adds [lo, hi] cut to the segment when it is not empty; 1 if added.
inline int AddStretch(CLine& S, float lo, float hi) {
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, 1.0f);
    if (!(hi > lo)) return 0;
    S.AddHiddenPart(lo, hi);
    return 1;
}

// Relative size below which a difference of two products is rounding.
constexpr float kCancelledSlope = 0.000001f;

// The ends and direction of up to four segments, one segment per lane;
// lanes past `count` repeat the first segment (their answers are dropped).
struct SegmentLanes {
    PointLanes P1, P2, h;
    SegmentLanes(const SegmentEnds* const (&ends)[kLaneCount], std::size_t count) {
        const SegmentEnds& e0 = *ends[0];
        const SegmentEnds& e1 = *ends[count > 1 ? 1 : 0];
        const SegmentEnds& e2 = *ends[count > 2 ? 2 : 0];
        const SegmentEnds& e3 = *ends[count > 3 ? 3 : 0];
        P1 = Transposed(e0.P1, e1.P1, e2.P1, e3.P1);
        P2 = Transposed(e0.P2, e1.P2, e2.P2, e3.P2);
        h = Transposed(e0.h, e1.h, e2.h, e3.h);
    }
};
}  // namespace occlusion
