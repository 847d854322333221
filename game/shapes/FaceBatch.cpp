// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/FaceBatch.h"

#include <algorithm>

#include "shapes/HiddenLineSteps.h"

using namespace occlusion;

// Copies the face's plane and side planes, each repeated across all four lanes, so that Occlude
// can set one plane against four segments at once. The face itself is only pointed to: it must
// outlive the calls to Occlude, and a change to its plane or outline needs another Prepare.
void FaceBatch::Prepare(const Face& face) {
    face_ = &face;
    plane_ = Splat(face.plane);
    const std::size_t count = face.outline.size();
    sides_.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        const PlaneLanes& block = face.sideLanes[j / kLaneCount];
        const std::size_t lane = j % kLaneCount;
        // The face packs four different planes to a block, so edge 5 is lane 1 of block 1.
        sides_[j] = Splat(Point3D(block.x[lane], block.y[lane], block.z[lane], block.w[lane]));
    }
}

unsigned FaceBatch::Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                            std::size_t count) const {
    const Face& face = *face_;
    if (!face.visible) return 0;
    // Reads ends[0] even to fill unused lanes, so count must be at least 1 here.
    const SegmentLanes lanes(ends, count);
    const PointLanes& P1 = lanes.P1;
    const PointLanes& P2 = lanes.P2;
    const PointLanes& h = lanes.h;
    const Lanes tolerance = Splat(kOnPlaneTolerance);
    const Lanes zero = Splat(0.0f);
    const Lanes one = Splat(1.0f);

    // OccludeBehindFace's plane part: nothing behind, or behind up to
    // where the segment comes out in front, unless it runs along the plane.
    const Lanes d1 = Dot(plane_, P1);
    const Lanes d2 = Dot(plane_, P2);
    const LaneMask front = (d1 >= -tolerance) & (d2 >= -tolerance);
    const LaneMask firstInFront = d1 > tolerance;
    const LaneMask crosses = firstInFront | (d2 > tolerance);
    const Lanes N = Dot(plane_, h);
    const LaneMask parallel = crosses & ~(Abs(N) > Splat(kParallelLimit));
    // The plane value along the segment is d1 + t·N, zero at t = d1 / -N: d1 = 2 and N = -4 give
    // 0.5. Lanes where N is zero may hold infinity or NaN; they are either not selected below or
    // dropped as parallel.
    const Lanes t = d1 / -N;
    const Lanes lo = Select(crosses & firstInFront, t, zero);
    const Lanes hi = Select(crosses & ~firstInFront, t, one);

    // ScreenStretch's clipping, edge by edge in outline order: an edge with
    // both ends outside it, or the last entering edge after the first
    // leaving one, misses the outline.
    const Lanes margin = Splat(kOutlineMargin);
    LaneMask bothOut{}, anyOut{}, entered{}, left{};
    LaneMask entering{}, leaving{};  // edge indices, where entered and left
    Lanes enter = zero, leave = one;
    for (std::size_t j = 0; j < sides_.size(); ++j) {
        const Lanes f1 = Dot(sides_[j], P1) + margin;
        const Lanes f2 = Dot(sides_[j], P2) + margin;
        const LaneMask out1 = f1 < zero;
        const LaneMask out2 = f2 < zero;
        const LaneMask only2 = out2 & ~out1;
        bothOut |= out1 & out2;
        anyOut |= out1 | out2;
        // With f1 = -1 and f2 = 3 the side is crossed at -1 / -4 = 0.25. The quotient counts only
        // where an end is outside; if just one is, the divisor cannot be zero, and if both are,
        // bothOut drops the lane.
        const Lanes clip = f1 / (f1 - f2);
        // The first entering edge is taken whatever its clip; later ones must be strictly greater,
        // so a tie keeps the earlier edge.
        const LaneMask enters = out1 & (~entered | (clip > enter));
        const LaneMask leaves = only2 & (~left | (clip < leave));
        const int edge = static_cast<int>(j);
        const LaneMask edges{edge, edge, edge, edge};
        enter = Select(enters, clip, enter);
        leave = Select(leaves, clip, leave);
        entering = enters ? edges : entering;
        leaving = leaves ? edges : leaving;
        entered |= out1;
        left |= only2;
    }
    const unsigned missed = MaskBits(front | parallel | bothOut | (anyOut & (enter > leave)));

    // The rest one segment at a time, as OccludeBehindFace ends.
    const std::vector<OutlineEdge>& outline = face.outline;
    const unsigned enteredBits = MaskBits(entered), leftBits = MaskBits(left);
    unsigned added = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned bit = 1u << i;
        if (missed & bit) continue;
        // Without its bit the lane's edge index means nothing, and the null edge leaves that end
        // of the stretch at 0 or 1.
        const OutlineEdge* in = enteredBits & bit ? &outline[static_cast<std::size_t>(entering[i])] : nullptr;
        const OutlineEdge* out = leftBits & bit ? &outline[static_cast<std::size_t>(leaving[i])] : nullptr;
        float in0 = 0.0f, in1 = 1.0f;
        InsideStretch(ends[i]->P1, ends[i]->h, in, enter[i], out, leave[i], in0, in1);
        // Hidden is what lies both behind the plane and inside the outline: [0.5, 1] and [0.25,
        // 0.75] leave [0.5, 0.75].
        if (AddStretch(*segments[i], std::max(lo[i], in0), std::min(hi[i], in1))) added |= bit;
    }
    return added;
}
