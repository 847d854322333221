// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intersection of the lines through two segments, or the far point
// when they do not meet within 0.00001.
#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class PointLL : public ConstructedPoint {
public:
    static constexpr float kSingular = 0.000001f;  // smallest usable determinant
    static constexpr float kGap = 0.00001f;        // largest gap between the lines

    boost::shared_ptr<CLine> line1;
    boost::shared_ptr<CLine> line2;

    void SetLines(const boost::shared_ptr<CLine>& first, const boost::shared_ptr<CLine>& second);
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~PointLL() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // Evaluate can find no single answer
};
