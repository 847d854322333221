#include "shapes/HiddenLines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "shapes/Face.h"
#include "shapes/Polyhedron.h"

unsigned long occludeSegmentCalls = 0;

// The tests run for every segment/occluder pair of every frame, so the
// vector arithmetic is written out here where the compiler can inline it.
// Every expression keeps the operand order of the kernel's operations, so
// the results are the same floats to the last bit.
namespace {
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

// 1 when P's screen position lies on the inner side of every edge of the
// outline, within the outline margin.
inline int Inside(const std::vector<OutlineEdge>& outline, const Point3D& P) {
    for (const OutlineEdge& e : outline)
        if (Dot4(e.side, P) < -kOutlineMargin) return 0;
    return 1;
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

// Adds [lo, hi] cut to the segment when it is not empty; 1 if added.
inline int AddStretch(CLine& S, float lo, float hi) {
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, 1.0f);
    if (!(hi > lo)) return 0;
    S.AddHiddenPart(lo, hi);
    return 1;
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

// Relative size below which a difference of two products is rounding.
constexpr float kCancelledSlope = 0.000001f;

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

namespace {
// One coordinate of four points, one point per lane.
struct PointLanes {
    Lanes x, y, z, w;
};

// The points *point(0) .. *point(3), one per lane.
template <class PointAt>
PointLanes Transposed(PointAt point) {
#if defined(__SSE__)
    __m128 x = _mm_loadu_ps(&point(0)->x), y = _mm_loadu_ps(&point(1)->x);
    __m128 z = _mm_loadu_ps(&point(2)->x), w = _mm_loadu_ps(&point(3)->x);
    _MM_TRANSPOSE4_PS(x, y, z, w);
    return {reinterpret_cast<Lanes>(x), reinterpret_cast<Lanes>(y), reinterpret_cast<Lanes>(z),
            reinterpret_cast<Lanes>(w)};
#else
    const Point3D &a = *point(0), &b = *point(1), &c = *point(2), &d = *point(3);
    return {Lanes{a.x, b.x, c.x, d.x}, Lanes{a.y, b.y, c.y, d.y}, Lanes{a.z, b.z, c.z, d.z},
            Lanes{a.w, b.w, c.w, d.w}};
#endif
}

Lanes Select(LaneMask where, Lanes yes, Lanes no) { return where ? yes : no; }

// |v| in every lane, as std::fabs: the sign bit cleared.
Lanes Abs(Lanes v) {
    constexpr int kAllButSign = 0x7fffffff;
    const LaneMask magnitude = reinterpret_cast<LaneMask>(v) & LaneMask{kAllButSign, kAllButSign, kAllButSign, kAllButSign};
    return reinterpret_cast<Lanes>(magnitude);
}
}  // namespace

void FaceBatch::Prepare(const Face& face) {
    face_ = &face;
    plane_ = {Splat(face.plane.x), Splat(face.plane.y), Splat(face.plane.z), Splat(face.plane.w)};
    const std::size_t count = face.outline.size();
    sides_.resize(count);
    for (std::size_t j = 0; j < count; ++j) {
        const PlaneLanes& block = face.sideLanes[j / kLaneCount];
        const std::size_t lane = j % kLaneCount;
        sides_[j] = {Splat(block.x[lane]), Splat(block.y[lane]), Splat(block.z[lane]), Splat(block.w[lane])};
    }
}

unsigned FaceBatch::Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                            std::size_t count) const {
    const Face& face = *face_;
    if (!face.visible) return 0;
    static_assert(sizeof(Point3D) == kLaneCount * sizeof(float), "a point fills one register");
    // Lanes past `count` repeat the first segment; their answers are dropped.
    const auto at = [&ends, count](std::size_t i) { return ends[i < count ? i : 0]; };
    const PointLanes P1 = Transposed([&at](std::size_t i) { return &at(i)->P1; });
    const PointLanes P2 = Transposed([&at](std::size_t i) { return &at(i)->P2; });
    const PointLanes h = Transposed([&at](std::size_t i) { return &at(i)->h; });
    // Dot4(plane, P) of the four points: the same sum in the same order.
    const auto dot = [](const PlaneSplat& p, const PointLanes& P) {
        return p.x * P.x + p.y * P.y + p.z * P.z + p.w * P.w;
    };
    const Lanes tolerance = Splat(kOnPlaneTolerance);
    const Lanes zero = Splat(0.0f);
    const Lanes one = Splat(1.0f);

    // OccludeBehindFace's plane part: nothing behind, or behind up to
    // where the segment comes out in front, unless it runs along the plane.
    const Lanes d1 = dot(plane_, P1);
    const Lanes d2 = dot(plane_, P2);
    const LaneMask front = (d1 >= -tolerance) & (d2 >= -tolerance);
    const LaneMask firstInFront = d1 > tolerance;
    const LaneMask crosses = firstInFront | (d2 > tolerance);
    const Lanes N = dot(plane_, h);
    const LaneMask parallel = crosses & ~(Abs(N) > Splat(kParallelLimit));
    const Lanes t = d1 / -N;
    const Lanes lo = Select(crosses & firstInFront, t, zero);
    const Lanes hi = Select(crosses & ~firstInFront, t, one);

    // ScreenStretch's clipping, edge by edge in outline order: an edge with
    // both ends outside it, or the last entering edge after the first
    // leaving one, misses the outline.
    const Lanes margin = Splat(kOutlineMargin);
    LaneMask bothOut = front & ~front, anyOut = bothOut, entered = bothOut, left = bothOut;
    LaneMask entering = bothOut, leaving = bothOut;  // edge indices, where entered and left
    Lanes enter = zero, leave = one;
    for (std::size_t j = 0; j < sides_.size(); ++j) {
        const PlaneSplat& side = sides_[j];
        const Lanes f1 = dot(side, P1) + margin;
        const Lanes f2 = dot(side, P2) + margin;
        const LaneMask out1 = f1 < zero;
        const LaneMask out2 = f2 < zero;
        const LaneMask only2 = out2 & ~out1;
        bothOut |= out1 & out2;
        anyOut |= out1 | out2;
        const Lanes clip = f1 / (f1 - f2);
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
        const OutlineEdge* in = enteredBits & bit ? &outline[static_cast<std::size_t>(entering[i])] : nullptr;
        const OutlineEdge* out = leftBits & bit ? &outline[static_cast<std::size_t>(leaving[i])] : nullptr;
        float in0 = 0.0f, in1 = 1.0f;
        InsideStretch(ends[i]->P1, ends[i]->h, in, enter[i], out, leave[i], in0, in1);
        if (AddStretch(*segments[i], std::max(lo[i], in0), std::min(hi[i], in1))) added |= bit;
    }
    return added;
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

    // Each face's plane values of P1, P2 and h, four faces at a time.
    const std::size_t count = solid.faces.size();
    solid.Polyhedron::SettleForOcclusion();  // a frame's pass has settled it already
    // Each face's plane values of h and P1, kept in lanes for the face pairs.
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

namespace {
// Clip of four lanes: cuts [lo, hi] by v0 + t·slope ≤ 0 where the lane is
// not dead, and marks dead the lanes where no t satisfies it.
void ClipLanes(Lanes v0, Lanes slope, Lanes& lo, Lanes& hi, LaneMask& dead) {
    const Lanes zero = Splat(0.0f);
    const Lanes root = -v0 / slope;
    const LaneMask rising = slope > zero;
    const LaneMask falling = slope < zero;
    hi = Select(rising & (root < hi), root, hi);   // std::min(hi, root)
    lo = Select(falling & (lo < root), root, lo);  // std::max(lo, root)
    dead |= ~rising & ~falling & (v0 > zero);
}
}  // namespace

void SolidBatch::Prepare(Polyhedron& solid) { solid_ = &solid; }

unsigned SolidBatch::Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                             std::size_t count) {
    Polyhedron& solid = *solid_;
    if (!solid.visible) return 0;
    solid.Polyhedron::SettleForOcclusion();  // a frame's pass has settled it already
    const auto at = [&ends, count](std::size_t i) { return ends[i < count ? i : 0]; };
    const PointLanes P1 = Transposed([&at](std::size_t i) { return &at(i)->P1; });
    const PointLanes P2 = Transposed([&at](std::size_t i) { return &at(i)->P2; });
    const PointLanes h = Transposed([&at](std::size_t i) { return &at(i)->h; });
    const Lanes tolerance = Splat(kOnPlaneTolerance);
    const Lanes zero = Splat(0.0f);

    // Each face's plane values of P1, P2 and h, as OccludeBehindSolid's
    // lanes over faces give them.
    const std::size_t faces = solid.faces.size();
    values_.resize(faces);
    slopes_.resize(faces);
    LaneMask onAFace = zero < zero, inFront = onAFace;
    for (std::size_t f = 0; f < faces; ++f) {
        const PlaneLanes& block = solid.facePlanes[f / kLaneCount];
        const std::size_t lane = f % kLaneCount;
        const Lanes px = Splat(block.x[lane]), py = Splat(block.y[lane]), pz = Splat(block.z[lane]),
                    pw = Splat(block.w[lane]);
        const Lanes p1 = px * P1.x + py * P1.y + pz * P1.z + pw * P1.w;
        const Lanes p2 = px * P2.x + py * P2.y + pz * P2.z + pw * P2.w;
        const Lanes a = px * h.x + py * h.y + pz * h.z + pw * h.w;
        if (solid.faceFacing[f / kLaneCount][lane] != 0.0f)
            onAFace |= (p1 <= tolerance) & (p1 >= -tolerance) & (p2 <= tolerance) & (p2 >= -tolerance);
        if (block.x[lane] >= 0.0f) inFront |= (p1 >= -tolerance) & (p1 + a >= -tolerance);
        values_[f] = p1;
        slopes_[f] = a;
    }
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
    LaneMask dead = zero < zero;
    for (std::size_t i = 0; i < faces; ++i) {
        const Lanes a = slopes_[i];
        const Lanes p = values_[i];
        const float nx = nxOf[i];
        if (nx > 0.0f) {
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
        const Lanes sign = Splat(nx < 0.0f ? 1.0f : -1.0f);
        const Lanes nxA = Splat(nx);
        for (std::size_t k = first; k < others->size(); ++k) {
            const std::size_t j = (*others)[k];
            const Lanes nxB = Splat(nxOf[j]);
            const Lanes aB = slopes_[j];
            const Lanes pB = values_[j];
            Lanes det = nxB * a - aB * nxA;
            det = Select(Abs(det) <= Splat(kCancelledSlope) * (Abs(nxB * a) + Abs(aB * nxA)), zero, det);
            const Lanes g = nxB * p - pB * nxA;
            ClipLanes(sign * g, sign * det, lo, hi, dead);
        }
        if (!(left & ~MaskBits(dead))) return added;
    }
    left &= ~MaskBits(dead);
    for (; left; left &= left - 1) {
        const unsigned i = static_cast<unsigned>(__builtin_ctz(left));
        if (AddStretch(*segments[i], lo[i], hi[i])) added |= 1u << i;
    }
    return added;
}
