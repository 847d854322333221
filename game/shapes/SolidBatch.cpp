// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/SolidBatch.h"

#include "shapes/HiddenLineSteps.h"
#include "shapes/Polyhedron.h"

using namespace occlusion;

namespace {
// Clip of four lanes: cuts [lo, hi] by v0 + t·slope ≤ 0 where the lane is
// not dead, and marks dead the lanes where no t satisfies it.
void ClipLanes(Lanes v0, Lanes slope, Lanes& lo, Lanes& hi, LaneMask& dead) {
    // Where the slope is 0 this division gives an infinity or NaN, which does no harm: neither
    // rising nor falling is set there, so Select keeps the old bound. With v0 = -1 and slope = 2
    // the root 0.5 lowers hi; with v0 = 1 and slope = -2 the same root raises lo.
    const Lanes zero = Splat(0.0f);
    const Lanes root = -v0 / slope;
    const LaneMask rising = slope > zero;
    const LaneMask falling = slope < zero;
    hi = Select(rising & (root < hi), root, hi);   // std::min(hi, root)
    lo = Select(falling & (lo < root), root, lo);  // std::max(lo, root)
    // A flat lane has the value v0 for every t, so it either meets the condition throughout or,
    // when v0 > 0, nowhere.
    dead |= ~rising & ~falling & (v0 > zero);
}
}  // namespace

// Keeps a bare pointer, so the solid must outlive the Occlude calls that follow, and Occlude must
// not run before this.
void SolidBatch::Prepare(Polyhedron& solid) {
    solid_ = &solid;
    solid.Polyhedron::SettleForOcclusion();  // a frame's pass has settled it already
}

unsigned SolidBatch::Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                             std::size_t count) {
    Polyhedron& solid = *solid_;
    if (!solid.visible) return 0;
    const SegmentLanes lanes(ends, count);
    const PointLanes& P1 = lanes.P1;
    const PointLanes& P2 = lanes.P2;
    const PointLanes& h = lanes.h;
    const Lanes tolerance = Splat(kOnPlaneTolerance);
    const Lanes zero = Splat(0.0f);

    // Each face's plane values of P1, P2 and h, as OccludeBehindSolid's
    // lanes over faces give them.
    const std::size_t faces = solid.faces.size();
    values_.resize(faces);
    slopes_.resize(faces);
    LaneMask onAFace{}, inFront{};
    for (std::size_t f = 0; f < faces; ++f) {
        // Face f sits in lane f % kLaneCount of its block; its plane is then copied to every lane,
        // so that each lane tests its own segment against the same face.
        const PlaneLanes& block = solid.facePlanes[f / kLaneCount];
        const std::size_t lane = f % kLaneCount;
        const PointLanes plane = Splat(Point3D(block.x[lane], block.y[lane], block.z[lane], block.w[lane]));
        const Lanes p1 = Dot(plane, P1);
        const Lanes p2 = Dot(plane, P2);
        const Lanes a = Dot(plane, h);
        if (solid.faceFacing[f / kLaneCount][lane] != 0.0f)
            onAFace |= (p1 <= tolerance) & (p1 >= -tolerance) & (p2 <= tolerance) & (p2 >= -tolerance);
        // p1 + a is the plane value at t = 1. With both ends on or above a plane whose x is not
        // negative, no part of the segment lies behind that face, so the lane is dropped below.
        if (block.x[lane] >= 0.0f) inFront |= (p1 >= -tolerance) & (p1 + a >= -tolerance);
        values_[f] = p1;
        slopes_[f] = a;
    }
    // Masks off unfilled lanes: count = 3 gives binary 111, so whatever the fourth lane computes
    // is ignored.
    const unsigned live = (1u << count) - 1u;
    unsigned added = 0;
    // A segment on a face: the one-segment test decides it all.
    const unsigned onBits = MaskBits(onAFace) & live;
    for (unsigned bits = onBits; bits; bits &= bits - 1) {
        const unsigned i = static_cast<unsigned>(__builtin_ctz(bits));
        if (OccludeBehindSolid(solid, *segments[i], *ends[i])) added |= 1u << i;
    }
    unsigned left = live & ~onBits & ~MaskBits(inFront);
    if (!left) return added;

    // OccludeBehindSolid's face loop, every lane alike.
    const float* const nxOf = solid.faceX.data();
    Lanes lo = zero, hi = Splat(1.0f);
    LaneMask dead{};
    for (std::size_t i = 0; i < faces; ++i) {
        const Lanes a = slopes_[i];
        const Lanes p = values_[i];
        const float nx = nxOf[i];
        if (nx > 0.0f) {
            // A positive value lies on the outer side of the face, and the part kept is the inner
            // one. With p = 0.3 and a = -0.6 the crossing t = 0.5 becomes lo; with p = -0.3 and a
            // = 0.6 it becomes hi.
            const LaneMask firstBehind = p > tolerance;
            const LaneMask cut = firstBehind | (p + a > tolerance);
            const Lanes t = -p / a;
            lo = Select(cut & firstBehind & (lo < t), t, lo);   // std::max(lo, t)
            hi = Select(cut & ~firstBehind & (t < hi), t, hi);  // std::min(hi, t)
        } else if (nx == 0.0f) {
            ClipLanes(p, a, lo, hi, dead);
        }
        const std::vector<std::size_t>* others = nullptr;
        std::size_t first = 0;
        if (nx > 0.0f) others = &solid.backFaces, first = solid.backsAfter[i];
        if (nx < 0.0f) others = &solid.frontFaces, first = solid.frontsAfter[i];
        if (!others) continue;
        // g and det weigh the two planes so that x cancels, leaving a plane along x through the
        // line where they meet. The sign makes both weights positive whichever face comes first:
        // nx = 2, nxB = -1, p = 0.5, pB = -1 gives g = 1.5, and sign -1 turns it into 1·0.5 +
        // 2·(-1) = -1.5, which is kept.
        const Lanes sign = Splat(nx < 0.0f ? 1.0f : -1.0f);
        const Lanes nxA = Splat(nx);
        for (std::size_t k = first; k < others->size(); ++k) {
            const std::size_t j = (*others)[k];
            const Lanes nxB = Splat(nxOf[j]);
            const Lanes aB = slopes_[j];
            const Lanes pB = values_[j];
            Lanes det = nxB * a - aB * nxA;
            // When the two products nearly cancel, the difference is mostly rounding noise; as
            // zero it makes ClipLanes treat the lane as flat instead of dividing by it.
            det = Select(Abs(det) <= Splat(kCancelledSlope) * (Abs(nxB * a) + Abs(aB * nxA)), zero, det);
            const Lanes g = nxB * p - pB * nxA;
            ClipLanes(sign * g, sign * det, lo, hi, dead);
        }
        // Stops once no lane is left alive, still reporting the stretches added for segments on a
        // face.
        if (!(left & ~MaskBits(dead))) return added;
    }
    left &= ~MaskBits(dead);
    for (; left; left &= left - 1) {
        const unsigned i = static_cast<unsigned>(__builtin_ctz(left));
        if (AddStretch(*segments[i], lo[i], hi[i])) added |= 1u << i;
    }
    return added;
}
