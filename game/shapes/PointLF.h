// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intersection of the line through a segment with a face's plane, or
// the far point when the line is parallel to the plane.
#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class Face;

class PointLF : public ConstructedPoint {
public:
    static constexpr float kParallel = 0.00001f;

    boost::shared_ptr<CLine> line;
    boost::shared_ptr<Face> face;

    void SetLine(const boost::shared_ptr<CLine>& segment) { line = segment; }
    void SetFace(const boost::shared_ptr<Face>& plane) { face = plane; }
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~PointLF() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // Evaluate can find no single answer
};
