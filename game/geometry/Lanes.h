// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four floats worked on together, in one vector register where the machine
// has them. Every lane does exactly the scalar operation (IEEE single
// precision, no fused steps), so a lane holds the float that the scalar
// expression gives; the hidden-line tests use lanes to try one point
// against four planes at once and keep their results to the last bit.
#include <cstddef>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "geometry/Point3D.h"

using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));
constexpr std::size_t kLaneCount = 4;

inline Lanes Splat(float v) { return Lanes{v, v, v, v}; }

// Bit i set where lane i of the comparison is true.
inline unsigned MaskBits(LaneMask m) {
#if defined(__SSE__)
    return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(m)));
#else
    return (m[0] ? 1u : 0u) | (m[1] ? 2u : 0u) | (m[2] ? 4u : 0u) | (m[3] ? 8u : 0u);
#endif
}

// A comparison's choice in every lane: yes where `where` is set, else no.
inline Lanes Select(LaneMask where, Lanes yes, Lanes no) { return where ? yes : no; }

// |v| in every lane, as std::fabs: the sign bit cleared.
inline Lanes Abs(Lanes v) {
    constexpr int kAllButSign = 0x7fffffff;
    const LaneMask magnitude = reinterpret_cast<LaneMask>(v) & LaneMask{kAllButSign, kAllButSign, kAllButSign, kAllButSign};
    return reinterpret_cast<Lanes>(magnitude);
}

// Four points, one per lane: each coordinate a register.
struct PointLanes {
    Lanes x, y, z, w;
};

// The point p in every lane.
inline PointLanes Splat(const Point3D& p) { return {Splat(p.x), Splat(p.y), Splat(p.z), Splat(p.w)}; }

// Dot(a, b) lane by lane, with Dot's operand order.
inline Lanes Dot(const PointLanes& a, const PointLanes& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// The points a, b, c, d in lanes 0 to 3.
inline PointLanes Transposed(const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d) {
    static_assert(sizeof(Point3D) == kLaneCount * sizeof(float), "a point fills one register");
#if defined(__SSE__)
    __m128 x = _mm_loadu_ps(&a.x), y = _mm_loadu_ps(&b.x), z = _mm_loadu_ps(&c.x), w = _mm_loadu_ps(&d.x);
    _MM_TRANSPOSE4_PS(x, y, z, w);
    return {reinterpret_cast<Lanes>(x), reinterpret_cast<Lanes>(y), reinterpret_cast<Lanes>(z),
            reinterpret_cast<Lanes>(w)};
#else
    return {Lanes{a.x, b.x, c.x, d.x}, Lanes{a.y, b.y, c.y, d.y}, Lanes{a.z, b.z, c.z, d.z},
            Lanes{a.w, b.w, c.w, d.w}};
#endif
}

// Four planes (a, b, c, d), one per lane.
struct PlaneLanes {
    Lanes x, y, z, w;
};

// Each lane's plane value of P: Dot(plane, P) in every lane, with Dot's
// operand order.
inline Lanes PlaneValues(const PlaneLanes& planes, const Point3D& P) {
    return planes.x * Splat(P.x) + planes.y * Splat(P.y) + planes.z * Splat(P.z) + planes.w * Splat(P.w);
}

// Packs the planes planeAt(0) .. planeAt(count − 1) into lanes, four per
// block; the lanes past the last plane hold zero planes, which callers
// mask off with LiveLanes.
template <class PlaneAt>
void PackPlanes(std::size_t count, PlaneAt planeAt, std::vector<PlaneLanes>& out) {
    out.assign((count + kLaneCount - 1) / kLaneCount, PlaneLanes{});
    for (std::size_t i = 0; i < count; ++i) {
        const Point3D p = planeAt(i);
        PlaneLanes& block = out[i / kLaneCount];
        const std::size_t lane = i % kLaneCount;
        block.x[lane] = p.x;
        block.y[lane] = p.y;
        block.z[lane] = p.z;
        block.w[lane] = p.w;
    }
}

// The mask bits of the lanes of block `block` that hold one of `count` planes.
inline unsigned LiveLanes(std::size_t block, std::size_t count) {
    const std::size_t left = count - block * kLaneCount;
    return left >= kLaneCount ? 0xFu : (1u << left) - 1u;
}
