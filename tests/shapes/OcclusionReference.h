// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden-line tests written out step by step with no shortcut: side
// planes recomputed on every call, every vector operation through the
// kernel, the face planes read from the faces on every use. The engine's
// faster path must give the very same intervals.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "shapes/Face.h"
#include "shapes/HiddenLines.h"
#include "shapes/Polyhedron.h"

namespace reference {

// Determinant of the 3×3 matrix with columns a, b, c (x, y, z only).
inline float Det3(const Point3D& a, const Point3D& b, const Point3D& c) {
    return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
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

// The parameter where the segment's line crosses the edge's line on screen:
// the t of P1 + t·h + s·X = E0 + w·D by Cramer's rule.
inline bool LineCrossing(const Point3D& P1, const Point3D& h, const CLine& edge, float& t) {
    const Point3D E0 = edge.start->Position();
    const Point3D D = edge.Direction();
    const Point3D minusD(-D.x, -D.y, -D.z, 0.0f);
    const Point3D r = Subtract(E0, P1);
    const float det = Det3(h, kDepthDirection, minusD);
    if (std::fabs(det) < kSingularLimit) return false;
    t = Det3(r, kDepthDirection, minusD) / det;
    return true;
}

inline int OccludeBehindFace(Face& face, CLine& S) {
    if (!S.visible || !face.visible || !S.start || !S.end) return 0;
    const std::vector<Point3D> planes = SidePlanes(face);
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const float d1 = face.PlaneValue(P1);
    const float d2 = face.PlaneValue(P2);
    if (d1 >= -kOnPlaneTolerance && d2 >= -kOnPlaneTolerance) return 0;
    const Point3D h = Subtract(P2, P1);

    // Behind the plane.
    float behindLo = 0.0f, behindHi = 1.0f;
    if (d1 > kOnPlaneTolerance) behindLo = d1 / -face.PlaneValue(h);
    if (d2 > kOnPlaneTolerance) behindHi = d1 / -face.PlaneValue(h);
    if ((d1 > kOnPlaneTolerance || d2 > kOnPlaneTolerance) && !(std::fabs(face.PlaneValue(h)) > kParallelLimit))
        return 0;

    // Inside the outline: clip by every side plane with the margin, note
    // the edges that bound the clip, take their crossings.
    const int in1 = Inside(planes, P1);
    const int in2 = Inside(planes, P2);
    float insideLo = 0.0f, insideHi = 1.0f;
    if (!(in1 && in2)) {
        float enter = 0.0f, leave = 1.0f;
        const CLine* entering = nullptr;
        const CLine* leaving = nullptr;
        auto edge = face.edges.begin();
        for (const Point3D& s : planes) {
            const float f1 = Dot(s, P1) + kOutlineMargin;
            const float f2 = Dot(s, P2) + kOutlineMargin;
            if (f1 < 0.0f && f2 < 0.0f) return 0;
            if (f1 < 0.0f && (!entering || f1 / (f1 - f2) > enter)) {
                enter = f1 / (f1 - f2);
                entering = edge->get();
            }
            if (f1 >= 0.0f && f2 < 0.0f && (!leaving || f1 / (f1 - f2) < leave)) {
                leave = f1 / (f1 - f2);
                leaving = edge->get();
            }
            ++edge;
        }
        if (enter > leave) return 0;
        if (!in1 && !(entering && LineCrossing(P1, h, *entering, insideLo))) insideLo = enter;
        if (!in2 && !(leaving && LineCrossing(P1, h, *leaving, insideHi))) insideHi = leave;
    }

    const float lo = std::max(std::max(behindLo, insideLo), 0.0f);
    const float hi = std::min(std::min(behindHi, insideHi), 1.0f);
    if (!(hi > lo)) return 0;
    S.AddHiddenPart(lo, hi);
    return 1;
}

// Cuts [lo, hi] to the parameters where v0 + t·slope ≤ 0; false if none.
inline bool Cut(float v0, float slope, float& lo, float& hi) {
    if (slope == 0.0f) return !(v0 > 0.0f);
    const float root = -v0 / slope;
    if (slope > 0.0f) hi = std::min(hi, root);
    if (slope < 0.0f) lo = std::max(lo, root);
    return true;
}

inline int OccludeBehindSolid(Polyhedron& solid, CLine& S) {
    if (!S.visible || !solid.visible || !S.start || !S.end) return 0;
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const Point3D h = Subtract(P2, P1);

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
    // On or in front of a face turned toward the viewer: nothing hidden.
    for (const auto& F : solid.faces) {
        const float p = F->PlaneValue(P1);
        if (F->plane.x >= 0.0f && p >= -kOnPlaneTolerance && p + F->PlaneValue(h) >= -kOnPlaneTolerance) return 0;
    }

    float lo = 0.0f, hi = 1.0f;
    for (auto A = solid.faces.begin(); A != solid.faces.end(); ++A) {
        Face& fa = **A;
        const float a = fa.PlaneValue(h);
        const float p = fa.PlaneValue(P1);
        const float nx = fa.plane.x;
        // Behind a front face, an end on its plane counting as behind.
        if (nx > 0.0f && p > kOnPlaneTolerance) lo = std::max(lo, -p / a);
        if (nx > 0.0f && p <= kOnPlaneTolerance && p + a > kOnPlaneTolerance) hi = std::min(hi, -p / a);
        // Inside a face along the view.
        if (nx == 0.0f && !Cut(p, a, lo, hi)) return 0;
        // Inside the strip behind the edge line of a front and a back face.
        for (auto B = std::next(A); B != solid.faces.end(); ++B) {
            Face& fb = **B;
            const float nxB = fb.plane.x;
            if (!((nx > 0.0f && nxB < 0.0f) || (nx < 0.0f && nxB > 0.0f))) continue;
            const float aB = fb.PlaneValue(h);
            const float pB = fb.PlaneValue(P1);
            const float g = nxB * p - pB * nx;
            const float det0 = nxB * a - aB * nx;
            const float det = std::fabs(det0) <= 0.000001f * (std::fabs(nxB * a) + std::fabs(aB * nx)) ? 0.0f : det0;
            const bool backFirst = nx < 0.0f;
            if (!Cut(backFirst ? g : -g, backFirst ? det : -det, lo, hi)) return 0;
        }
    }
    lo = std::max(lo, 0.0f);
    hi = std::min(hi, 1.0f);
    if (!(hi > lo)) return 0;
    S.AddHiddenPart(lo, hi);
    return 1;
}
}  // namespace reference
