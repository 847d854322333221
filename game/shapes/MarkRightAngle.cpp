// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/MarkRightAngle.h"

#include <algorithm>
#include <cmath>

#include "draw/DC.h"
#include "geometry/Projection.h"
#include "shapes/Point.h"

namespace {
// Legs shorter than this (view units) give no direction to draw along.
constexpr float kLeastLeg = 1e-6f;
// The hidden test's stretch along the square's diagonal, in shares of it.
constexpr float kProbeNear = 0.25f;
constexpr float kProbeFar = 0.75f;
}  // namespace

bool MarkRightAngle::Fits() const {
    if (on.size() != 3 || count != 0 || text) return false;
    for (std::size_t k = 0; k < on.size(); ++k)
        if (!PointAt(k)) return false;
    return on[0] != on[1] && on[0] != on[2] && on[1] != on[2];
}

bool MarkRightAngle::Lay(float scale, Drawing& out) {
    if (!Fits() || !Shown()) return false;
    const Point3D c = PointAt(0)->Position();
    Point3D d1 = Subtract(PointAt(1)->Position(), c), d2 = Subtract(PointAt(2)->Position(), c);
    d1.w = d2.w = 0.0f;
    const float l1 = Length(d1), l2 = Length(d2);
    if (!(l1 > kLeastLeg && l2 > kLeastLeg)) return false;
    const Point3D u = Scale(d1, 1.0f / l1), v = Scale(d2, 1.0f / l2);
    // The side that shows kRightAngleSide pixels along the longer-looking leg.
    const ViewState& view = ViewInForce();
    const float onScreen =
        std::max(std::hypot(u.y * view.unitX, u.z * view.unitY), std::hypot(v.y * view.unitX, v.z * view.unitY));
    if (!(onScreen > 0.0f)) return false;
    const float side = std::min(kRightAngleSide * scale / onScreen, kMostOfLeg * std::min(l1, l2));
    const Point3D a = Add(c, Scale(u, side)), b = Add(a, Scale(v, side)), d = Add(c, Scale(v, side));
    out.strokes = {Stroke{a.y, a.z, b.y, b.z}, Stroke{b.y, b.z, d.y, d.z}};
    // The square's diagonal, from a quarter of the way out to three quarters.
    out.probeFrom = Add(c, Scale(Subtract(b, c), kProbeNear));
    out.probeTo = Add(c, Scale(Subtract(b, c), kProbeFar));
    return true;
}
