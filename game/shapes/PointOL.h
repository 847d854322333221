// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point on a segment at parameter t (0 at start, 1 at end).
#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

constexpr float kSlideSpeed = 0.001f;  // change of t per motion step

class PointOL : public ConstructedPoint {
public:
    boost::shared_ptr<CLine> line;
    float t = 0.0f;
    float speed = kSlideSpeed;  // its sign flips at the ends while moving

    void SetLine(const boost::shared_ptr<CLine>& segment, float parameter);
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // t, speed
    ~PointOL() override;

protected:
    // start + t·direction; the origin while the segment is missing.
    Point3D Evaluate() override;
};
