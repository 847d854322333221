// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/RoundThrough.h"

// Keeps a round solid tied to its centre: Set picks the kind and the see-through flag, Frame asks
// the centre for position and radius on each call, and UpdateBounds stores that radius before the
// base class updates the box.
void RoundThrough::Set(const boost::shared_ptr<CentrePoint>& centre) {
    base = centre;
    top.reset();
    kind = centre && centre->kind == CentrePoint::kCircleCentre ? kRoundCircle : kRoundSphere;
    seeThrough = centre && centre->kind == CentrePoint::kSphereCentre ? 1 : 0;
    UpdateBounds();
}

// Null for an empty base as well as for another kind of point.
CentrePoint* RoundThrough::Centre() const { return dynamic_cast<CentrePoint*>(base.get()); }

RoundFrame RoundThrough::Frame() const {
    CentrePoint::Round r;
    const CentrePoint* centre = Centre();
    if (!centre || !centre->Now(r)) return RoundFrame::Sphere(Vec3(), 0.0);  // not Valid
    if (kind == kRoundCircle) return RoundFrame::Circle(r.centre, r.normal, r.radius);
    return RoundFrame::Sphere(r.centre, r.radius);
}

void RoundThrough::UpdateBounds() {
    radius = static_cast<float>(Frame().r1);
    RoundSolid::UpdateBounds();
}

int RoundThrough::RotateAbout(CLine*, int) { return 0; }

void RoundThrough::ForEachStoredNumber(const std::function<void(float)>&) const {}
