#pragma once
// The hidden-line tests written out step by step with no shortcut: side
// planes recomputed on every call, every vector operation through the
// kernel. The engine's faster path must give the very same intervals.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/Face.h"
#include "shapes/HiddenLines.h"
#include "shapes/Polyhedron.h"

namespace reference {

inline bool Crossing(const Point3D& P1, const Point3D& h, const CLine& edge, float& t);
// Determinant of the 3×3 matrix with columns a, b, c (x, y, z only).
inline float Det3(const Point3D& a, const Point3D& b, const Point3D& c) {
    return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
}

// The first edge of the outline, in edge order, that crosses the segment.
inline bool FirstCrossing(const Face& face, const Point3D& P1, const Point3D& h, float& t) {
    for (const auto& edge : face.edges)
        if (Crossing(P1, h, *edge, t)) return true;
    return false;
}

inline void Widen(float& tmin, float& tmax, float t) {
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
}

// Point-in-solid test as the solid defines it, through the face list.
inline int InsideOtherFaces(Polyhedron& solid, Face* a, Face* b, const Point3D& P, const Point3D& h, float t,
                            float u) {
    return solid.InsideOtherFaces(a, b, P, h, t, u);
}

// Side planes of the outline, as the face defines them, from the kernel.
inline std::vector<Point3D> SidePlanes(Face& face) {
    std::vector<Point3D> planes;
    const Point3D c = face.centroid.Position();
    for (const auto& edge : face.edges) {
        Point3D s = Cross(edge->Direction(), kDepthDirection);
        s.w = 0.0f;
        s.w = -Dot(s, edge->start->Position());
        if (Dot(s, c) < 0.0f) s = Negate(s);
        planes.push_back(s);
    }
    return planes;
}

inline int Inside(const std::vector<Point3D>& planes, const Point3D& P) {
    for (const Point3D& s : planes)
        if (Dot(s, P) < -kOutlineMargin) return 0;
    return 1;
}

inline bool Crossing(const Point3D& P1, const Point3D& h, const CLine& edge, float& t) {
    if (!edge.start || !edge.end) return false;
    const Point3D E0 = edge.start->Position();
    const Point3D D = edge.Direction();
    // Unknowns t, s, w: columns h, X and −D; right side E0 − P1.
    const Point3D minusD(-D.x, -D.y, -D.z, 0.0f);
    const Point3D r = Subtract(E0, P1);
    const float det = Det3(h, kDepthDirection, minusD);
    if (std::fabs(det) < kSingularLimit) return false;
    const float tt = Det3(r, kDepthDirection, minusD) / det;
    const float s = Det3(h, r, minusD) / det;
    const float w = Det3(h, kDepthDirection, r) / det;
    if (!(tt >= 0.0f && tt <= 1.0f && s > 0.0f && w >= 0.0f && w <= 1.0f)) return false;
    t = tt;
    return true;
}

inline int OccludeBehindFace(Face& face, CLine& S) {
    if (!S.visible || !face.visible || !S.start || !S.end) return 0;
    const std::vector<Point3D> planes = SidePlanes(face);
    float tmin = 1.0f, tmax = 0.0f;
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const float d1 = face.PlaneValue(P1);
    const float d2 = face.PlaneValue(P2);
    if (d1 >= -kOnPlaneTolerance && d2 >= -kOnPlaneTolerance) return 0;  // nothing behind
    const int in1 = Inside(planes, P1);
    const int in2 = Inside(planes, P2);
    if (d1 < -kOnPlaneTolerance && in1) tmin = 0.0f;
    if (d2 < -kOnPlaneTolerance && in2) tmax = 1.0f;
    const Point3D h = Subtract(P2, P1);
    float t = 0.0f;

    // Starting on the face and going behind it.
    if (std::fabs(d1) < kOnPlaneTolerance && in1 && d2 < -kOnPlaneTolerance) {
        if (in2) {
            tmin = 0.0f;
        } else if (FirstCrossing(face, P1, h, t)) {
            tmax = std::max(tmax, t);
            if (!(tmax > 0.0f)) return 0;
            S.AddHiddenPart(0.0f, tmax);
            return 1;
        }
    }
    // Ending on the face, coming from behind it.
    if (std::fabs(d2) < kOnPlaneTolerance && in2 && d1 < -kOnPlaneTolerance) {
        if (in1) {
            tmax = 1.0f;
        } else if (FirstCrossing(face, P1, h, t)) {
            tmin = std::min(tmin, t);
            if (!(tmin < 1.0f)) return 0;
            S.AddHiddenPart(tmin, 1.0f);
            return 1;
        }
    }
    if (tmax > tmin) {
        S.AddHiddenPart(tmin, tmax);
        return 1;
    }
    // Where the segment meets the plane, if inside the outline.
    const float N = face.PlaneValue(h);
    if (std::fabs(N) > kParallelLimit) {
        t = d1 / -N;
        if (t >= 0.0f && t <= 1.0f && Inside(planes, Add(P1, Scale(h, t)))) {
            Widen(tmin, tmax, t);
            if (tmax > tmin) {
                S.AddHiddenPart(tmin, tmax);
                return 1;
            }
            float t2 = 0.0f;
            if (!FirstCrossing(face, P1, h, t2)) return 0;
            Widen(tmin, tmax, t2);
            if (!(tmax > tmin)) return 0;
            S.AddHiddenPart(tmin, tmax);
            return 1;
        }
    }
    // Entry and exit through the outline.
    for (const auto& edge : face.edges) {
        if (!Crossing(P1, h, *edge, t)) continue;
        Widen(tmin, tmax, t);
        if (tmax > tmin) {
            S.AddHiddenPart(tmin, tmax);
            return 1;
        }
    }
    return 0;
}

inline int OccludeBehindSolid(Polyhedron& solid, CLine& S) {
    if (!S.visible || !solid.visible || !S.start || !S.end) return 0;
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const Point3D h = Subtract(P2, P1);
    float tmin = 1.0f, tmax = 0.0f;
    bool startHidden = false, endHidden = false;

    // A segment drawn on a face: never hidden on a front face, wholly on a back face.
    for (const auto& F : solid.faces) {
        const std::vector<Point3D> planes = SidePlanes(*F);
        if (F->facing == 0.0f) continue;
        if (!(F->IsOnPlane(S.start, kOnPlaneTolerance) && F->IsOnPlane(S.end, kOnPlaneTolerance) &&
              Inside(planes, P1) && Inside(planes, P2)))
            continue;
        if (F->facing > 0.0f) return 0;
        S.AddHiddenPart(0.0f, 1.0f);
        return 1;
    }

    for (auto A = solid.faces.begin(); A != solid.faces.end(); ++A) {
        Face& fa = **A;
        const float a = fa.PlaneValue(h);
        const float nx = fa.plane.x;
        const float p = fa.PlaneValue(P1);
        // Wholly outside a face turned toward the viewer: nothing is hidden.
        if (p >= 0.0f && p + a >= 0.0f && nx >= 0.0f) return 0;
        if (nx != 0.0f) {
            const float s1 = -p / nx;
            if (s1 >= 0.0f && InsideOtherFaces(solid, &fa, nullptr, P1, h, 0.0f, s1)) {
                tmin = 0.0f;
                startHidden = true;
            }
            const float s2 = -(p + a) / nx;
            if (s2 >= 0.0f && InsideOtherFaces(solid, &fa, nullptr, P1, h, 1.0f, s2)) {
                tmax = 1.0f;
                endHidden = true;
            }
        }
        if (startHidden && endHidden) {
            S.AddHiddenPart(tmin, tmax);
            return 1;
        }
        // Where the segment pierces the face.
        if (S.lineMax.x > solid.boundsMin.x && a != 0.0f) {
            const float t = -p / a;
            if (t >= 0.0f && t <= 1.0f && InsideOtherFaces(solid, &fa, nullptr, P1, h, t, 0.0f))
                Widen(tmin, tmax, t);
        }
        // Where the segment passes behind the edge line of A and B.
        for (auto B = std::next(A); B != solid.faces.end(); ++B) {
            Face& fb = **B;
            const float aB = fb.PlaneValue(h);
            const float nxB = fb.plane.x;
            const float det = nxB * a - aB * nx;
            if (det == 0.0f) continue;
            const float pB = fb.PlaneValue(P1);
            const float t = -(nxB * p - pB * nx) / det;
            const float s = -(pB * a - aB * p) / det;
            if (s >= 0.0f && t >= 0.0f && t <= 1.0f && InsideOtherFaces(solid, &fa, &fb, P1, h, t, s))
                Widen(tmin, tmax, t);
        }
    }
    if (tmax > tmin) {
        S.AddHiddenPart(tmin, tmax);
        return 1;
    }
    return 0;
}
}  // namespace reference
