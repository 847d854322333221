// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/MarkArc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "shapes/Label.h"
#include "shapes/Point.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr float kLeastLeg = 0.5f;        // pixels: a shorter leg has no direction
constexpr double kWholeDegree = 0.005;   // a value this near a whole degree is one
// The hidden test's stretch from the vertex toward the arc's middle, in
// shares of the way there (the half the legs' arc points make).
constexpr float kProbeNear = 0.5f;
constexpr float kProbeFar = 1.0f;

Point3D ModelOf(Point& p) {
    Point3D m = p.Position();
    Unrotate(m);
    return m;
}
}  // namespace

bool MarkArc::Fits() const {
    if (on.size() != 3 || count < 0 || count > 1) return false;
    for (std::size_t k = 0; k < on.size(); ++k)
        if (!PointAt(k)) return false;
    return on[0] != on[1] && on[2] != on[1] && on[0] != on[2];
}

double MarkArc::Degrees() const {
    Point* a = PointAt(0);
    Point* v = PointAt(1);
    Point* b = PointAt(2);
    if (!a || !v || !b) return 0.0;
    const Point3D o = ModelOf(*v), p = ModelOf(*a), q = ModelOf(*b);
    const double x1 = p.x - o.x, y1 = p.y - o.y, z1 = p.z - o.z;
    const double x2 = q.x - o.x, y2 = q.y - o.y, z2 = q.z - o.z;
    const double n1 = std::sqrt(x1 * x1 + y1 * y1 + z1 * z1), n2 = std::sqrt(x2 * x2 + y2 * y2 + z2 * z2);
    if (!(n1 > 0.0 && n2 > 0.0)) return 0.0;
    const double cosine = std::max(-1.0, std::min(1.0, (x1 * x2 + y1 * y2 + z1 * z2) / (n1 * n2)));
    return std::acos(cosine) * 180.0 / kPi;
}

std::string MarkArc::ValueText(double degrees) {
    char buffer[32];
    const double whole = std::round(degrees);
    if (std::fabs(degrees - whole) <= kWholeDegree)
        std::snprintf(buffer, sizeof buffer, "%.0f°", whole);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f°", degrees);
    return buffer;
}

bool MarkArc::Lay(float scale, Drawing& out) {
    if (!Fits() || !Shown()) return false;
    const Point3D vertex = PointAt(1)->Position(), p = PointAt(0)->Position(), q = PointAt(2)->Position();
    const Pixel v = ToPixel(vertex);
    const Pixel a = ToPixel(p), b = ToPixel(q);
    const float la = std::hypot(a.x - v.x, a.y - v.y), lb = std::hypot(b.x - v.x, b.y - v.y);
    if (!(la > kLeastLeg * scale && lb > kLeastLeg * scale)) return false;
    const float radius = std::min(kArcRadius * scale, kMostOfLeg * std::min(la, lb));
    // Angles on the picture (y down), the sweep the shorter way from a to b.
    const double from = std::atan2(a.y - v.y, a.x - v.x);
    double sweep = std::atan2(b.y - v.y, b.x - v.x) - from;
    while (sweep > kPi) sweep -= 2.0 * kPi;
    while (sweep < -kPi) sweep += 2.0 * kPi;
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (2.0 * kPi) * kStepsPerTurn)));
    Pixel last{v.x + radius * static_cast<float>(std::cos(from)), v.y + radius * static_cast<float>(std::sin(from))};
    for (int k = 1; k <= steps; ++k) {
        const double t = from + sweep * k / steps;
        const Pixel next{v.x + radius * static_cast<float>(std::cos(t)), v.y + radius * static_cast<float>(std::sin(t))};
        out.strokes.push_back(StrokeBetween(last, next));
        last = next;
    }
    // The corner in space: along the bisector of the legs, in their plane,
    // as far out as the arc reaches on the picture.
    Point3D toP = Subtract(p, vertex), toQ = Subtract(q, vertex);
    toP.w = toQ.w = 0.0f;
    const float reachP = radius / la, reachQ = radius / lb;
    out.probeFrom = Add(vertex, Scale(Add(Scale(toP, reachP), Scale(toQ, reachQ)), kProbeNear));
    out.probeTo = Add(vertex, Scale(Add(Scale(toP, reachP), Scale(toQ, reachQ)), kProbeFar));
    if (!text && count != 1) return true;
    // The text goes with the frame's labels, clear of the lines, next to
    // the point just outside the arc's middle.
    const double middle = from + sweep / 2.0;
    const float reach = radius + kTextGap * scale;
    out.hasText = true;
    out.textAt = Pixel{v.x + reach * static_cast<float>(std::cos(middle)), v.y + reach * static_cast<float>(std::sin(middle))};
    return true;
}

void MarkArc::BeforeText() {
    if (count == 1) SetText(ValueText(Degrees()), 0.0f, 0.0f);
    if (text) text->Unplace();
}
