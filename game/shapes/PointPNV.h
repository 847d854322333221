// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point displaced from a base point by a sum of segment vectors.
#include <list>

#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class PointPNV : public ConstructedPoint {
public:
    struct Pair {
        boost::shared_ptr<CLine> line;
        float factor = 1.0f;  // the displacement is factor × the segment's direction
    };

    boost::shared_ptr<Point> base;
    std::list<Pair> vectors;

    void SetBase(const boost::shared_ptr<Point>& point) { base = point; }
    void AddVector(const boost::shared_ptr<CLine>& segment, float factor);
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // factors
    ~PointPNV() override;

protected:
    Point3D Evaluate() override;
};
