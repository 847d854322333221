/*
 * Implements the arithmetic on four-component records, returning new values and leaving the
 * operands unchanged. The fourth component follows along, so subtracting two positions gives w = 0
 * and adding that difference to a position restores w = 1.
 */
#include "geometry/Point3D.h"

#include <cmath>

Point3D Negate(const Point3D& a) { return {-a.x, -a.y, -a.z, -a.w}; }

Point3D Subtract(const Point3D& a, const Point3D& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}

Point3D Add(const Point3D& a, const Point3D& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

Point3D Scale(const Point3D& a, float t) { return {t * a.x, t * a.y, t * a.z, t * a.w}; }

Point3D Cross(const Point3D& a, const Point3D& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, a.w + b.w};
}

float Length(const Point3D& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

float Dot(const Point3D& a, const Point3D& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Point3D Normalize(const Point3D& a) {
    const float length = Length(a);
    // The negated test also returns a vector with a NaN length unchanged.
    if (!(length > 0.0f)) return a;
    return Scale(a, 1.0f / length);
}
