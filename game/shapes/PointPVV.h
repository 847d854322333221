// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point displaced from a base point by the cross product of two segment
// directions (not normalised: as long as the parallelogram's area).
#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class PointPVV : public ConstructedPoint {
public:
    boost::shared_ptr<Point> base;
    boost::shared_ptr<CLine> line1;
    boost::shared_ptr<CLine> line2;

    void Set(const boost::shared_ptr<Point>& point, const boost::shared_ptr<CLine>& first,
             const boost::shared_ptr<CLine>& second);
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~PointPVV() override;

protected:
    Point3D Evaluate() override;
};
