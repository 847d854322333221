// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/RoundConstruction.h"

#include "scene/Container.h"
#include "shapes/Polyhedron.h"
#include "shapes/RoundThrough.h"

// Turns the selection into a centre point and a round shape resting on it. It first collects
// exactly as many points as the kind needs, then builds the pair, and only then changes the scene,
// so a refused kind or selection leaves everything as it was.
boost::shared_ptr<RoundThrough> RoundConstruction::Build(int kind) {
    Container& c = scene_;
    if (!CentrePoint::ValidKind(kind)) return nullptr;
    const std::size_t n = CentrePoint::PointsOf(kind);
    std::vector<boost::shared_ptr<Point>> points;
    if (c.selectedPoints.size() >= n) {
        for (const auto& p : c.selectedPoints)
            if (points.size() < n) points.push_back(p);
    } else if (kind != CentrePoint::kCircleCentre) {
        for (const auto& solid : c.selectedPolyhedra)
            if (solid->vertices.size() == n) {
                points.assign(solid->vertices.begin(), solid->vertices.end());
                break;
            }
    }
    if (points.size() != n) return nullptr;
    boost::shared_ptr<CentrePoint> centre(new CentrePoint());
    centre->kind = kind;
    centre->through = points;
    boost::shared_ptr<RoundThrough> round(new RoundThrough());
    round->Set(centre);
    // The old selection can go now: `points` holds its own references to the defining points.
    c.ClearSelected();
    c.AddPoint(centre);
    c.AddOther(round);
    c.selectedOthers.push_back(round);
    round->SetSelected(1);
    return round;
}
