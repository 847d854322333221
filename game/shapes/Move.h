// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One point travelling to and fro: a point on a segment sliding between its
// ends, or a free point oscillating along a path segment's direction.
#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"

class PointOL;
class PointNormal;
class CLine;

class Move {
public:
    static constexpr float kStep = 0.004f;  // view units per step

    boost::shared_ptr<PointOL> slider;
    boost::shared_ptr<PointNormal> mover;
    boost::shared_ptr<CLine> path;
    Point3D origin;          // mover's position when the motion was made
    float travelled = 0.0f;  // signed sum of the steps taken
    float step = kStep;      // its sign flips at each end
    int reserved = 0;        // carried in documents, not used

    virtual ~Move();
    // Lets go of its points and path (see Shape::ReleaseLinks).
    void ReleaseLinks();
    // One step: the slider's t by its speed, the mover by `step` along the
    // path's direction; each turns back once past an end.
    void Step();
};

using MovePtr = boost::shared_ptr<Move>;
