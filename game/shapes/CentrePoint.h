// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The centre of a circle or sphere given by points: the circle through
// three points, the sphere through four (外接球) and the sphere touching
// the four faces of a tetrahedron (内切球). Undefined while the points are
// collinear (circle) or coplanar (spheres). Computed in model space, where
// lengths are true under every view, and answered in view coordinates.
#include <array>
#include <vector>

#include "measure/MeasureMath.h"
#include "measure/TriangleCentres.h"
#include "shapes/ConstructedPoint.h"

class CentrePoint : public ConstructedPoint {
public:
    enum Kind { kCircleCentre = kCircleThrough, kSphereCentre = kSphereThrough, kInCentre = kInsphere };
    // Points this close to a plane, as a fraction of their spread (the sine
    // of the flattest angle), count as lying on it; the circle's points on
    // a line alike (TriangleCentres).
    static constexpr double kFlatness = kCollinearSine;

    int kind = kSphereCentre;
    std::vector<boost::shared_ptr<Point>> through;  // 3 for a circle, 4 else

    static bool ValidKind(int k) { return k >= kCircleCentre && k <= kInCentre; }
    // How many points a kind stands on.
    static std::size_t PointsOf(int k) { return k == kCircleCentre ? 3 : 4; }

    // The centre's model position, radius and (for a circle) unit normal
    // from the points' model positions; false while they are degenerate.
    struct Round {
        Vec3 centre, normal;
        double radius = 0.0;
    };
    static bool Solve(int kind, const std::vector<Vec3>& points, Round& out);
    // The same for the points as they stand now.
    bool Now(Round& out) const;

    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~CentrePoint() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // undefined while the points are degenerate
};

using CentrePointPtr = boost::shared_ptr<CentrePoint>;
