// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The weighted centre of several points.
#include <list>

#include "shapes/ConstructedPoint.h"

class PointNP : public ConstructedPoint {
public:
    struct Pair {
        boost::shared_ptr<Point> point;
        float weight = 1.0f;
    };

    // Weights summing to less than this count as summing to 0: dividing by
    // them would throw the point out of any drawable range.
    static constexpr float kZeroWeight = 0.000001f;

    std::list<Pair> points;

    void AddPoint(const boost::shared_ptr<Point>& point, float weight);
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // weights
    ~PointNP() override;

protected:
    // Σ weight·position / Σ weight. Weights summing to (nearly) 0 give the
    // plain average of the points; no pairs give the origin.
    Point3D Evaluate() override;
};
