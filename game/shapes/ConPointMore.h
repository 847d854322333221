// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plain average of several points: the centre of a face or a solid.
#include <list>

#include "shapes/ConstructedPoint.h"

class ConPointMore : public ConstructedPoint {
public:
    std::list<boost::shared_ptr<Point>> points;  // a point appended twice counts twice

    void AddPoint(const boost::shared_ptr<Point>& point) { points.push_back(point); }
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~ConPointMore() override;

protected:
    // The mean of the positions; (0, 0, 0, 0) for an empty list.
    Point3D Evaluate() override;
};
