// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A four-component record: positions carry w = 1, differences w = 0.
// Every operation works on all four components unless it says otherwise.
#include <cmath>

struct Point3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Point3D() = default;
    Point3D(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

// Defined here so the per-pair loops of the frame inline them; each keeps
// its expression and operand order, so the results do not depend on whether
// a call is inlined.
inline Point3D Negate(const Point3D& a) { return {-a.x, -a.y, -a.z, -a.w}; }

inline Point3D Subtract(const Point3D& a, const Point3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

inline Point3D Add(const Point3D& a, const Point3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

inline Point3D Scale(const Point3D& a, float t) { return {t * a.x, t * a.y, t * a.z, t * a.w}; }

// Cross product of x, y, z; the fourth component is a.w + b.w.
inline Point3D Cross(const Point3D& a, const Point3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, a.w + b.w};
}

// Length of x, y, z (w not used).
inline float Length(const Point3D& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// Dot product of all four components.
inline float Dot(const Point3D& a, const Point3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// All four components scaled by 1 / |(x, y, z)|. A zero vector stays zero
// (its components are returned unchanged) so no NaN leaks into a frame.
inline Point3D Normalize(const Point3D& a) {
    const float length = Length(a);
    if (!(length > 0.0f)) return a;
    return Scale(a, 1.0f / length);
}
