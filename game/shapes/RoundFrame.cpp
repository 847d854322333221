// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/RoundFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/Projection.h"

namespace {
// Relative slack of the feasibility tests: far above double rounding, far
// below a pixel of any figure.
constexpr double kSlack = 1e-9;

Vec3 Unit(const Vec3& a) {
    const double n = Norm(a);
    return n > 0.0 ? a * (1.0 / n) : a;
}

// The model direction toward the viewer: the view depth axis unrotated.
Vec3 ViewerDirection() {
    const Matrix3& inverse = ViewInForce().inverseViewMatrix;
    return Unit(Vec3(inverse[0][0], inverse[1][0], inverse[2][0]));
}

Vec3 Along(const Vec3& centre, const Vec3& u, const Vec3& v, double r, double theta) {
    return centre + u * (r * std::cos(theta)) + v * (r * std::sin(theta));
}

// The angles where A·cos θ + B·sin θ = K; false when it never crosses.
bool Crossings(double A, double B, double K, double& first, double& second) {
    const double R = std::hypot(A, B);
    if (!(R > std::fabs(K))) return false;
    const double phi = std::atan2(B, A), delta = std::acos(K / R);
    first = phi - delta;
    second = phi + delta;
    return true;
}

// A point of the (t, s) plane and the constraints of the hidden stretch.
struct TS {
    double t, s;
};
struct Linear {  // α·t + β·s + γ ≥ 0
    double a, b, c;
    double At(const TS& q) const { return a * q.t + b * q.s + c; }
};
struct Quadric {  // A t² + 2B ts + C s² + 2D t + 2E s + F ≤ 0
    double A, B, C, D, E, F;
    double At(const TS& q) const {
        return A * q.t * q.t + 2.0 * B * q.t * q.s + C * q.s * q.s + 2.0 * D * q.t + 2.0 * E * q.s + F;
    }
};

bool Meet(const Linear& m, const Linear& n, TS& q) {
    const double det = m.a * n.b - m.b * n.a;
    if (std::fabs(det) < 1e-300) return false;
    q.t = (-m.c * n.b + m.b * n.c) / det;
    q.s = (-m.a * n.c + m.c * n.a) / det;
    return std::isfinite(q.t) && std::isfinite(q.s);
}

// The points where the line m = 0 meets the quadric's boundary.
void MeetQuadric(const Linear& m, const Quadric& f, std::vector<TS>& out) {
    const double nn = m.a * m.a + m.b * m.b;
    if (!(nn > 0.0)) return;
    const TS q0{-m.c * m.a / nn, -m.c * m.b / nn};
    const double vt = -m.b, vs = m.a;
    const double a = f.A * vt * vt + 2.0 * f.B * vt * vs + f.C * vs * vs;
    const double b = f.A * vt * q0.t + f.B * (vt * q0.s + vs * q0.t) + f.C * vs * q0.s + f.D * vt + f.E * vs;
    const double c = f.At(q0);
    auto add = [&](double l) { out.push_back(TS{q0.t + l * vt, q0.s + l * vs}); };
    if (std::fabs(a) < 1e-12 * (std::fabs(b) + std::fabs(c) + 1e-300)) {
        if (b != 0.0) add(-c / (2.0 * b));
        return;
    }
    const double disc = b * b - a * c;
    if (disc < 0.0) return;
    const double root = std::sqrt(disc);
    // The root without cancellation first, the other from the product.
    const double l1 = (b >= 0.0) ? (-b - root) / a : (-b + root) / a;
    add(l1);
    if (l1 != 0.0) add(c / (a * l1));
    else add(-2.0 * b / a);
}
}  // namespace

RoundFrame RoundFrame::Frustum(const Vec3& baseCentre, const Vec3& topCentre, double rBase, double rTop) {
    RoundFrame f;
    f.base = baseCentre;
    f.top = topCentre;
    f.r1 = rBase;
    f.r2 = rTop;
    const Vec3 a = topCentre - baseCentre;
    f.height = Norm(a);
    f.axis = Unit(a);
    // u from the model axis least along the solid's axis, so an upright
    // solid has u = x and v = y.
    const double ax = std::fabs(f.axis.x), ay = std::fabs(f.axis.y), az = std::fabs(f.axis.z);
    const Vec3 e = (ax <= ay && ax <= az) ? Vec3(1, 0, 0) : (ay <= az ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
    f.u = Unit(e - f.axis * DotOf(e, f.axis));
    f.v = CrossOf(f.axis, f.u);
    f.toViewer = ViewerDirection();
    return f;
}

RoundFrame RoundFrame::Sphere(const Vec3& centre, double r) {
    RoundFrame f;
    f.sphere = true;
    f.base = centre;
    f.top = centre;
    f.r1 = r;
    f.axis = Vec3(0, 0, 1);
    f.u = Vec3(1, 0, 0);
    f.v = Vec3(0, 1, 0);
    f.toViewer = ViewerDirection();
    Vec3 p = CrossOf(f.toViewer, Vec3(0, 0, 1));
    if (Norm(p) < 1e-9) p = CrossOf(f.toViewer, Vec3(1, 0, 0));
    f.outlineU = Unit(p);
    f.outlineV = CrossOf(f.toViewer, f.outlineU);
    return f;
}

RoundFrame RoundFrame::Circle(const Vec3& centre, const Vec3& normal, double r) {
    RoundFrame f = Frustum(centre, centre + normal, r, r);
    f.circle = true;
    f.top = centre;
    f.height = 0.0;
    return f;
}

bool RoundFrame::Valid() const {
    if (!(r1 >= 0.0) || !(r2 >= 0.0) || !std::isfinite(Size())) return false;
    if (circle) return r1 > 0.0 && std::isfinite(axis.x) && std::isfinite(axis.y) && std::isfinite(axis.z);
    return sphere ? r1 > 0.0 : (height > 0.0 && (r1 > 0.0 || r2 > 0.0));
}

double RoundFrame::Size() const { return std::max(std::max(r1, r2), height); }

Vec3 RoundFrame::BaseAt(double theta) const { return Along(base, u, v, r1, theta); }
Vec3 RoundFrame::TopAt(double theta) const { return Along(top, u, v, r2, theta); }

bool RoundFrame::SilhouetteAngles(double& first, double& second) const {
    // The side's outward normal at θ is height·e(θ) + (r1 − r2)·axis.
    return Crossings(height * DotOf(u, toViewer), height * DotOf(v, toViewer),
                     -(r1 - r2) * DotOf(axis, toViewer), first, second);
}

bool RoundFrame::SideFaces(double theta) const {
    const Vec3 e = u * std::cos(theta) + v * std::sin(theta);
    return height * DotOf(e, toViewer) + (r1 - r2) * DotOf(axis, toViewer) > 0.0;
}

bool RoundFrame::BaseFaces() const { return DotOf(axis, toViewer) < 0.0; }
bool RoundFrame::TopFaces() const { return r2 > 0.0 && DotOf(axis, toViewer) > 0.0; }

bool RoundFrame::EquatorFaces(double theta) const {
    return DotOf(u * std::cos(theta) + v * std::sin(theta), toViewer) > 0.0;
}

Vec3 RoundFrame::OutlineAt(double theta) const { return Along(base, outlineU, outlineV, r1, theta); }

bool RoundFrame::HiddenStretch(const Vec3& p, const Vec3& h, double sFrom, double& lo, double& hi) const {
    const Vec3& d = toViewer;
    const Vec3 w0 = p - base;
    // The point p + t·h + s·d: its squared distance from the axis (or the
    // centre) against the square of the radius at its height.
    Vec3 w0p = w0, whp = h, wdp = d;
    double c0 = r1, ch = 0.0, cd = 0.0;
    double z0 = 0.0, zh = 0.0, zd = 0.0;
    if (!sphere) {
        z0 = DotOf(w0, axis);
        zh = DotOf(h, axis);
        zd = DotOf(d, axis);
        w0p = w0 - axis * z0;
        whp = h - axis * zh;
        wdp = d - axis * zd;
        const double k = (r2 - r1) / height;
        c0 = r1 + k * z0;
        ch = k * zh;
        cd = k * zd;
    }
    const Quadric f{DotOf(whp, whp) - ch * ch, DotOf(whp, wdp) - ch * cd, DotOf(wdp, wdp) - cd * cd,
                    DotOf(w0p, whp) - c0 * ch, DotOf(w0p, wdp) - c0 * cd, DotOf(w0p, w0p) - c0 * c0};

    std::vector<Linear> bounds{{1, 0, 0}, {-1, 0, 1}, {0, 1, -sFrom}};
    if (!sphere) {
        bounds.push_back({zh, zd, z0});
        bounds.push_back({-zh, -zd, height - z0});
    }

    std::vector<TS> candidates;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        for (std::size_t j = i + 1; j < bounds.size(); ++j) {
            TS q;
            if (Meet(bounds[i], bounds[j], q)) candidates.push_back(q);
        }
        MeetQuadric(bounds[i], f, candidates);
    }
    // Where the boundary turns back in t: ∂F/∂s = 0.
    MeetQuadric(Linear{f.B, f.C, f.E}, f, candidates);

    const double scale = Size() + Norm(w0) + Norm(h) + std::fabs(sFrom);
    const double linearSlack = kSlack * scale, quadricSlack = kSlack * scale * scale;
    bool found = false;
    for (const TS& q : candidates) {
        if (!std::isfinite(q.t) || !std::isfinite(q.s)) continue;
        if (f.At(q) > quadricSlack) continue;
        bool inside = true;
        for (const Linear& m : bounds)
            if (m.At(q) < -linearSlack) inside = false;
        if (!inside) continue;
        const double t = std::min(1.0, std::max(0.0, q.t));
        lo = found ? std::min(lo, t) : t;
        hi = found ? std::max(hi, t) : t;
        found = true;
    }
    return found;
}
