// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The foot of the perpendicular from a point to the line through a segment.
// Undefined while the segment has no length.
#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class FootOnLine : public ConstructedPoint {
public:
    static constexpr float kNoLength = 0.00001f;  // shortest segment with a direction

    boost::shared_ptr<Point> point;
    boost::shared_ptr<CLine> line;

    void Set(const boost::shared_ptr<Point>& from, const boost::shared_ptr<CLine>& onto);
    void ForEachParent(const ShapeVisitor& visit) const override;  // point, line
    void ReleaseLinks() override;
    ~FootOnLine() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // Evaluate can find no single answer
};
