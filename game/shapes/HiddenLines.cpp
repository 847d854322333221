// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/HiddenLines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "shapes/Face.h"
#include "shapes/HiddenLineSteps.h"
#include "shapes/Polyhedron.h"

__thread unsigned long occludeSegmentCalls __attribute__((tls_model("initial-exec"))) = 0;

// The tests run for every segment/occluder pair of every frame, so their
// steps are inline here and in HiddenLineSteps.h, where the compiler can
// fold them into the loops.
using namespace occlusion;

namespace {
// 1 when P's screen position lies on the inner side of every edge of the
// outline, within the outline margin.
inline int Inside(const std::vector<OutlineEdge>& outline, const Point3D& P) {
    for (const OutlineEdge& e : outline)
        if (Dot4(e.side, P) < -kOutlineMargin) return 0;
    return 1;
}

// The stretch [lo, hi] of the segment whose screen position lies inside
// the outline: 0 and 1 where an end is inside (on the inner side of every
// edge, within the outline margin), otherwise where the segment's line
// crosses the edge through which it enters or leaves. Which edge that is
// comes from clipping the segment by the side planes with the outline
// margin, so an end, an edge and a corner decide alike; the value is that
// edge's crossing. False when the segment misses the outline.
//
// An end lies outside an edge when its side value plus the margin is below
// 0 (v < −margin and v + margin < 0 are the same test for floats: the sum
// is exact or keeps the sign of the exact sum, and is 0 only when that
// is). Both ends are tried against four edges at a time.
inline bool ScreenStretch(const Face& face, const Point3D& P1, const Point3D& P2, const Point3D& h, float& lo,
                          float& hi) {
    lo = 0.0f;
    hi = 1.0f;
    const std::vector<OutlineEdge>& outline = face.outline;
    const Lanes margin = Splat(kOutlineMargin);
    const Lanes zero = Splat(0.0f);
    unsigned outside1 = 0, outside2 = 0;
    // The last edge the segment enters through and the first it leaves
    // through, edge by edge in outline order, with the clipping value
    // f1 / (f1 − f2) of each (lanes whose ends are both inside are unused).
    float enter = 0.0f, leave = 1.0f;
    const OutlineEdge* entering = nullptr;
    const OutlineEdge* leaving = nullptr;
    for (std::size_t block = 0; block < face.sideLanes.size(); ++block) {
        const Lanes f1 = PlaneValues(face.sideLanes[block], P1) + margin;
        const Lanes f2 = PlaneValues(face.sideLanes[block], P2) + margin;
        const unsigned live = LiveLanes(block, outline.size());
        const unsigned out1 = MaskBits(f1 < zero) & live;
        const unsigned out2 = MaskBits(f2 < zero) & live;
        if (out1 & out2) return false;  // wholly outside this edge
        outside1 |= out1;
        outside2 |= out2;
        if (!(out1 | out2)) continue;
        const Lanes t = f1 / (f1 - f2);
        for (unsigned bits = out1 | out2; bits; bits &= bits - 1) {
            const unsigned lane = static_cast<unsigned>(__builtin_ctz(bits));
            const OutlineEdge* e = &outline[block * kLaneCount + lane];
            if (out1 & (1u << lane)) {
                if (!entering || t[lane] > enter) enter = t[lane], entering = e;
            } else {
                if (!leaving || t[lane] < leave) leave = t[lane], leaving = e;
            }
        }
    }
    if (!outside1 && !outside2) return true;
    if (enter > leave) return false;
    // An end outside some edge has the edge it enters or leaves through.
    InsideStretch(P1, h, entering, enter, leaving, leave, lo, hi);
    return true;
}

// The solid test's plane values of h and of P1, face by face (four lanes
// to a block, copied out): on the stack for solids of up to kStackFaces
// faces, else in this thread's own buffers (the pass may test segments on
// several threads).
constexpr std::size_t kStackFaces = 64;
class PlaneValueBuffers {
public:
    explicit PlaneValueBuffers(std::size_t blocks) {
        const std::size_t faces = blocks * kLaneCount;
        if (faces <= kStackFaces) {
            slopes = slopesHere;
            values = valuesHere;
            return;
        }
        thread_local std::vector<float> slopesThere, valuesThere;
        slopesThere.resize(faces);
        valuesThere.resize(faces);
        slopes = slopesThere.data();
        values = valuesThere.data();
    }
    // Lanes of block `block` into both buffers.
    void Keep(std::size_t block, const Lanes& slope, const Lanes& value) {
        std::memcpy(slopes + block * kLaneCount, &slope, sizeof slope);
        std::memcpy(values + block * kLaneCount, &value, sizeof value);
    }
    float* slopes;
    float* values;

private:
    float slopesHere[kStackFaces];
    float valuesHere[kStackFaces];
};

// Cuts [lo, hi] by the condition v0 + t·slope ≤ 0 (its root is −v0 /
// slope). False when no t satisfies it.
inline bool Clip(float v0, float slope, float& lo, float& hi) {
    if (slope > 0.0f) {
        hi = std::min(hi, -v0 / slope);
    } else if (slope < 0.0f) {
        lo = std::max(lo, -v0 / slope);
    } else if (v0 > 0.0f) {
        return false;
    }
    return true;
}
}  // namespace

int OccludeBehindFace(Face& face, CLine& S) {
    if (!S.visible || !face.visible || !S.start || !S.end) return 0;
    return OccludeBehindFace(face, S, S.Ends());
}

int OccludeBehindFace(Face& face, CLine& S, const SegmentEnds& ends) {
    if (!S.visible || !face.visible || !S.start || !S.end) return 0;
    const Point3D& P1 = ends.P1;
    const Point3D& P2 = ends.P2;
    const float d1 = Dot4(face.plane, P1);
    const float d2 = Dot4(face.plane, P2);
    if (d1 >= -kOnPlaneTolerance && d2 >= -kOnPlaneTolerance) return 0;  // nothing behind
    const Point3D& h = ends.h;

    // Behind the plane: the whole segment, or up to where it comes out in
    // front. An end on the plane (within the tolerance) counts as behind,
    // so a segment from the face to behind it is hidden from the face on.
    float lo = 0.0f, hi = 1.0f;
    if (d1 > kOnPlaneTolerance || d2 > kOnPlaneTolerance) {
        const float N = Dot4(face.plane, h);
        if (!(std::fabs(N) > kParallelLimit)) return 0;
        const float t = d1 / -N;
        if (d1 > kOnPlaneTolerance)
            lo = t;
        else
            hi = t;
    }
    // Inside the outline on screen.
    float in0 = 0.0f, in1 = 1.0f;
    if (!ScreenStretch(face, P1, P2, h, in0, in1)) return 0;
    return AddStretch(S, std::max(lo, in0), std::min(hi, in1));
}

int OccludeBehindSolid(Polyhedron& solid, CLine& S) {
    if (!S.visible || !solid.visible || !S.start || !S.end) return 0;
    return OccludeBehindSolid(solid, S, S.Ends());
}

int OccludeBehindSolid(Polyhedron& solid, CLine& S, const SegmentEnds& ends) {
    if (!S.visible || !solid.visible || !S.start || !S.end) return 0;
    const Point3D& P1 = ends.P1;
    const Point3D& P2 = ends.P2;
    const Point3D& h = ends.h;

    const std::size_t count = solid.faces.size();
    solid.Polyhedron::SettleForOcclusion();  // a frame's pass has settled it already
    // Each face's plane values of P1, P2 and h, four faces at a time; those
    // of h and P1 are kept for the face pairs.
    PlaneValueBuffers buffers(solid.facePlanes.size());
    const Lanes tolerance = Splat(kOnPlaneTolerance);
    const Lanes zero = Splat(0.0f);
    bool onAFace = false, inFront = false;
    for (std::size_t block = 0; block < solid.facePlanes.size(); ++block) {
        const PlaneLanes& planes = solid.facePlanes[block];
        const Lanes p1 = PlaneValues(planes, P1);
        const Lanes p2 = PlaneValues(planes, P2);
        const Lanes a = PlaneValues(planes, h);
        const unsigned live = LiveLanes(block, count);
        // |v| ≤ tolerance as two comparisons: the same answer, NaN included.
        const LaneMask on = (solid.faceFacing[block] != zero) & (p1 <= tolerance) & (p1 >= -tolerance) &
                            (p2 <= tolerance) & (p2 >= -tolerance);
        onAFace = onAFace || (MaskBits(on) & live) != 0;
        // In front of (or on) a face turned toward the viewer or along the
        // view: the solid hides nothing of it. The tolerance is the face test's.
        const LaneMask front = (planes.x >= zero) & (p1 >= -tolerance) & (p1 + a >= -tolerance);
        inFront = inFront || (MaskBits(front) & live) != 0;
        buffers.Keep(block, a, p1);
    }

    // A segment drawn on a face: never hidden on a front face, wholly on a
    // back face (the first such face in face order decides).
    if (onAFace) {
        for (const auto& F : solid.faces) {
            if (F->facing == 0.0f) continue;
            if (!(std::fabs(Dot4(F->plane, P1)) <= kOnPlaneTolerance &&
                  std::fabs(Dot4(F->plane, P2)) <= kOnPlaneTolerance))
                continue;
            if (!(Inside(F->outline, P1) && Inside(F->outline, P2))) continue;
            if (F->facing > 0.0f) return 0;
            S.AddHiddenPart(0.0f, 1.0f);
            return 1;
        }
    }
    if (inFront) return 0;

    // A point is hidden when it lies behind every front face and its screen
    // position lies inside the solid's outline: on the inner side of every
    // face along the view and of every strip behind a silhouette edge.
    // Faces are taken in order; after face i come its pairs with the later
    // faces turned the other way (front with back, back with front).
    const float* const nxOf = solid.faceX.data();
    const float* const aOf = buffers.slopes;
    const float* const pOf = buffers.values;
    float lo = 0.0f, hi = 1.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float a = aOf[i];
        const float nx = nxOf[i];
        const float p = pOf[i];
        if (nx > 0.0f) {
            // Behind this front face, cut where the segment comes out in
            // front of it; an end on its plane counts as behind.
            if (p > kOnPlaneTolerance || p + a > kOnPlaneTolerance) {
                const float t = -p / a;
                if (p > kOnPlaneTolerance)
                    lo = std::max(lo, t);
                else
                    hi = std::min(hi, t);
            }
        } else if (nx == 0.0f) {
            if (!Clip(p, a, lo, hi)) return 0;
        }
        // The strip behind the edge line of a front and a back face: the
        // screen positions where the back plane lies behind the front one.
        const std::vector<std::size_t>* others = nullptr;
        std::size_t first = 0;
        if (nx > 0.0f) others = &solid.backFaces, first = solid.backsAfter[i];
        if (nx < 0.0f) others = &solid.frontFaces, first = solid.frontsAfter[i];
        if (!others) continue;
        const float sign = nx < 0.0f ? 1.0f : -1.0f;
        for (std::size_t k = first; k < others->size(); ++k) {
            const std::size_t j = (*others)[k];
            const float nxB = nxOf[j];
            const float aB = aOf[j];
            const float pB = pOf[j];
            // g(t) = nxB·p(t) − pB(t)·nx, on the inner side where (front
            // first) g ≥ 0, (back first) g ≤ 0.
            // The depth terms cancel in g; what rounding leaves of them in
            // the slope is no slope (a segment along the view, or along
            // the edge on screen).
            float det = nxB * a - aB * nx;
            if (std::fabs(det) <= kCancelledSlope * (std::fabs(nxB * a) + std::fabs(aB * nx))) det = 0.0f;
            const float g = nxB * p - pB * nx;
            if (!Clip(sign * g, sign * det, lo, hi)) return 0;
        }
    }
    return AddStretch(S, lo, hi);
}
