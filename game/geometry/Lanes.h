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
