#pragma once
// A four-component record: positions carry w = 1, differences w = 0.
// Every operation works on all four components unless it says otherwise.

struct Point3D {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    Point3D() = default;
    Point3D(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

Point3D Negate(const Point3D& a);
Point3D Subtract(const Point3D& a, const Point3D& b);
Point3D Add(const Point3D& a, const Point3D& b);
Point3D Scale(const Point3D& a, float t);
// Cross product of x, y, z; the fourth component is a.w + b.w.
Point3D Cross(const Point3D& a, const Point3D& b);
// Length of x, y, z (w not used).
float Length(const Point3D& a);
// Dot product of all four components.
float Dot(const Point3D& a, const Point3D& b);
// All four components scaled by 1 / |(x, y, z)|. A zero vector stays zero
// (its components are returned unchanged) so no NaN leaks into a frame.
Point3D Normalize(const Point3D& a);
