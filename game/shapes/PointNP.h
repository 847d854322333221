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

    std::list<Pair> points;

    void AddPoint(const boost::shared_ptr<Point>& point, float weight);
    // Σ weight·position / Σ weight. Weights summing to 0 (or no pairs) give
    // the plain average of the points, or the origin without points.
    Point3D Position() override;
    ~PointNP() override;
};
