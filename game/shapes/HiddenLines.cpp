#include "shapes/HiddenLines.h"

#include <algorithm>
#include <cmath>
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
inline Point3D AddTo(const Point3D& a, const Point3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
inline Point3D Times(const Point3D& a, float t) { return {t * a.x, t * a.y, t * a.z, t * a.w}; }
inline float Dot4(const Point3D& a, const Point3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// Determinant of the 3×3 matrix with columns a, b, c (x, y, z only).
inline float Det3(const Point3D& a, const Point3D& b, const Point3D& c) {
    return a.x * (b.y * c.z - b.z * c.y) - b.x * (a.y * c.z - a.z * c.y) + c.x * (a.y * b.z - a.z * b.y);
}

// The crossing system for an edge from E0 along D.
inline bool Crossing(const Point3D& P1, const Point3D& h, const Point3D& E0, const Point3D& D, float& t) {
    const Point3D minusD(-D.x, -D.y, -D.z, 0.0f);
    const Point3D r = Sub(E0, P1);
    const float det = Det3(h, kDepthDirection, minusD);
    if (std::fabs(det) < kSingularLimit) return false;
    const float tt = Det3(r, kDepthDirection, minusD) / det;
    const float s = Det3(h, r, minusD) / det;
    const float w = Det3(h, kDepthDirection, r) / det;
    if (!(tt >= 0.0f && tt <= 1.0f && s > 0.0f && w >= 0.0f && w <= 1.0f)) return false;
    t = tt;
    return true;
}

inline int Inside(const std::vector<OutlineEdge>& outline, const Point3D& P) {
    for (const OutlineEdge& e : outline)
        if (Dot4(e.side, P) < -kOutlineMargin) return 0;
    return 1;
}

// The first edge of the outline, in edge order, that crosses the segment.
inline bool FirstCrossing(const std::vector<OutlineEdge>& outline, const Point3D& P1, const Point3D& h, float& t) {
    for (const OutlineEdge& e : outline)
        if (Crossing(P1, h, e.start, e.direction, t)) return true;
    return false;
}

inline void Widen(float& tmin, float& tmax, float t) {
    tmin = std::min(tmin, t);
    tmax = std::max(tmax, t);
}

// A face of a solid reduced to what the solid test reads.
struct SolidFace {
    Point3D plane;
    float a, p;  // plane values of h and of P1
};

std::vector<SolidFace>& SolidScratch() {
    static std::vector<SolidFace> faces;
    return faces;
}

// InsideOtherFaces over the gathered planes, skipping entries i and j.
inline bool InsideOthers(const std::vector<SolidFace>& faces, std::size_t i, std::size_t j, const Point3D& P,
                         const Point3D& h, float t, float u) {
    const Point3D Q = AddTo(AddTo(P, Times(h, t)), Times(kDepthDirection, u));
    for (std::size_t k = 0; k < faces.size(); ++k) {
        if (k == i || k == j) continue;
        if (Dot4(faces[k].plane, Q) > 0.0f) return false;
    }
    return true;
}
}  // namespace

bool EdgeCrossing(const Point3D& P1, const Point3D& h, const CLine& edge, float& t) {
    if (!edge.start || !edge.end) return false;
    const Point3D E0 = edge.start->Position();
    return Crossing(P1, h, E0, Sub(edge.end->Position(), E0), t);
}

int OccludeBehindFace(Face& face, CLine& S) {
    if (!S.visible || !face.visible || !S.start || !S.end) return 0;
    float tmin = 1.0f, tmax = 0.0f;
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const float d1 = Dot4(face.plane, P1);
    const float d2 = Dot4(face.plane, P2);
    if (d1 >= -kOnPlaneTolerance && d2 >= -kOnPlaneTolerance) return 0;  // nothing behind
    const std::vector<OutlineEdge>& outline = face.outline;
    const int in1 = Inside(outline, P1);
    const int in2 = Inside(outline, P2);
    if (d1 < -kOnPlaneTolerance && in1) tmin = 0.0f;
    if (d2 < -kOnPlaneTolerance && in2) tmax = 1.0f;
    const Point3D h = Sub(P2, P1);
    float t = 0.0f;

    // Starting on the face and going behind it.
    if (std::fabs(d1) < kOnPlaneTolerance && in1 && d2 < -kOnPlaneTolerance) {
        if (in2) {
            tmin = 0.0f;
        } else if (FirstCrossing(outline, P1, h, t)) {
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
        } else if (FirstCrossing(outline, P1, h, t)) {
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
    const float N = Dot4(face.plane, h);
    if (std::fabs(N) > kParallelLimit) {
        t = d1 / -N;
        if (t >= 0.0f && t <= 1.0f && Inside(outline, AddTo(P1, Times(h, t)))) {
            Widen(tmin, tmax, t);
            if (tmax > tmin) {
                S.AddHiddenPart(tmin, tmax);
                return 1;
            }
            float t2 = 0.0f;
            if (!FirstCrossing(outline, P1, h, t2)) return 0;
            Widen(tmin, tmax, t2);
            if (!(tmax > tmin)) return 0;
            S.AddHiddenPart(tmin, tmax);
            return 1;
        }
    }
    // Entry and exit through the outline.
    for (const OutlineEdge& e : outline) {
        if (!Crossing(P1, h, e.start, e.direction, t)) continue;
        Widen(tmin, tmax, t);
        if (tmax > tmin) {
            S.AddHiddenPart(tmin, tmax);
            return 1;
        }
    }
    return 0;
}

int OccludeBehindSolid(Polyhedron& solid, CLine& S) {
    if (!S.visible || !solid.visible || !S.start || !S.end) return 0;
    const Point3D P1 = S.start->Position();
    const Point3D P2 = S.end->Position();
    const Point3D h = Sub(P2, P1);
    float tmin = 1.0f, tmax = 0.0f;
    bool startHidden = false, endHidden = false;

    // A segment drawn on a face: never hidden on a front face, wholly on a
    // back face.
    for (const auto& F : solid.faces) {
        if (F->facing == 0.0f) continue;
        if (!(std::fabs(Dot4(F->plane, P1)) <= kOnPlaneTolerance && std::fabs(Dot4(F->plane, P2)) <= kOnPlaneTolerance))
            continue;
        if (!(Inside(F->outline, P1) && Inside(F->outline, P2))) continue;
        if (F->facing > 0.0f) return 0;
        S.AddHiddenPart(0.0f, 1.0f);
        return 1;
    }

    std::vector<SolidFace>& faces = SolidScratch();
    faces.clear();
    for (const auto& F : solid.faces) faces.push_back(SolidFace{F->plane, Dot4(F->plane, h), Dot4(F->plane, P1)});
    const std::size_t count = faces.size();
    const std::size_t none = count;  // past the list: no second face to skip
    for (std::size_t i = 0; i < count; ++i) {
        const float a = faces[i].a;
        const float nx = faces[i].plane.x;
        const float p = faces[i].p;
        // Wholly outside a face turned toward the viewer: nothing is hidden.
        if (p >= 0.0f && p + a >= 0.0f && nx >= 0.0f) return 0;
        if (nx != 0.0f) {
            const float s1 = -p / nx;
            if (s1 >= 0.0f && InsideOthers(faces, i, none, P1, h, 0.0f, s1)) {
                tmin = 0.0f;
                startHidden = true;
            }
            const float s2 = -(p + a) / nx;
            if (s2 >= 0.0f && InsideOthers(faces, i, none, P1, h, 1.0f, s2)) {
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
            if (t >= 0.0f && t <= 1.0f && InsideOthers(faces, i, none, P1, h, t, 0.0f)) Widen(tmin, tmax, t);
        }
        // Where the segment passes behind the edge line of faces i and j.
        for (std::size_t j = i + 1; j < count; ++j) {
            const float aB = faces[j].a;
            const float nxB = faces[j].plane.x;
            const float det = nxB * a - aB * nx;
            if (det == 0.0f) continue;
            const float pB = faces[j].p;
            const float t = -(nxB * p - pB * nx) / det;
            const float s = -(pB * a - aB * p) / det;
            if (s >= 0.0f && t >= 0.0f && t <= 1.0f && InsideOthers(faces, i, j, P1, h, t, s)) Widen(tmin, tmax, t);
        }
    }
    if (tmax > tmin) {
        S.AddHiddenPart(tmin, tmax);
        return 1;
    }
    return 0;
}
