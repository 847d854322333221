// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point or direction in double precision: the nets and surface paths
// compose many rotations, and their answers are compared to 1e-9.
#include <cmath>

struct NetVec {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline NetVec operator+(const NetVec& a, const NetVec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline NetVec operator-(const NetVec& a, const NetVec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline NetVec operator*(double s, const NetVec& a) { return {s * a.x, s * a.y, s * a.z}; }
inline double Dot(const NetVec& a, const NetVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline NetVec Cross(const NetVec& a, const NetVec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(const NetVec& a) { return std::sqrt(Dot(a, a)); }
inline NetVec Unit(const NetVec& a) {
    const double n = Norm(a);
    return n > 0.0 ? (1.0 / n) * a : NetVec{};
}

// A rotation followed by a translation: p ↦ R·p + t.
struct NetMotion {
    double r[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    NetVec t;

    NetVec Apply(const NetVec& p) const { return Turn(p) + t; }
    NetVec Turn(const NetVec& p) const {
        return {r[0][0] * p.x + r[0][1] * p.y + r[0][2] * p.z, r[1][0] * p.x + r[1][1] * p.y + r[1][2] * p.z,
                r[2][0] * p.x + r[2][1] * p.y + r[2][2] * p.z};
    }
    // this ∘ m: m first.
    NetMotion After(const NetMotion& m) const {
        NetMotion c;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c.r[i][j] = r[i][0] * m.r[0][j] + r[i][1] * m.r[1][j] + r[i][2] * m.r[2][j];
        c.t = Apply(m.t);
        return c;
    }
    // The turn by `angle` about the line through `at` along the unit `axis`
    // (right-handed).
    static NetMotion About(const NetVec& at, const NetVec& axis, double angle) {
        NetMotion m;
        const double c = std::cos(angle), s = std::sin(angle), k = 1.0 - c;
        const double x = axis.x, y = axis.y, z = axis.z;
        const double r[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                                {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                                {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m.r[i][j] = r[i][j];
        m.t = at - m.Turn(at);
        return m;
    }
};
