// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sphere or circle given by points: drawn as a round solid on its
// centre (a CentrePoint, its only parent), with the radius and, for a
// circle, the plane that the points give each frame. Undefined, so drawn
// nowhere, while its centre is.
#include "shapes/CentrePoint.h"
#include "shapes/RoundSolid.h"

class RoundThrough : public RoundSolid {
public:
    // A sphere (kRoundSphere) or circle (kRoundCircle) on the centre;
    // a sphere through points is see-through, an insphere is not.
    void Set(const boost::shared_ptr<CentrePoint>& centre);
    // The centre, or none for a record whose base is no CentrePoint.
    CentrePoint* Centre() const;

    static bool ValidKind(int k) { return k == kRoundSphere || k == kRoundCircle; }

    // The frame from the centre's points; an invalid one while they are
    // degenerate.
    RoundFrame Frame() const override;
    // Keeps the stored radius at the points' one, for what reads it.
    void UpdateBounds() override;
    // Follows its points: turning a solid turns its free points instead.
    int RotateAbout(CLine* axis, int angle) override;  // refuses: 0
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // none
};

using RoundThroughPtr = boost::shared_ptr<RoundThrough>;
