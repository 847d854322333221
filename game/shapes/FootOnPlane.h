// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The foot of the perpendicular from a point to the plane of a face.
// Undefined while the face's corners span no plane.
#include "shapes/ConstructedPoint.h"

class Face;

class FootOnPlane : public ConstructedPoint {
public:
    boost::shared_ptr<Point> point;
    boost::shared_ptr<Face> face;

    void Set(const boost::shared_ptr<Point>& from, const boost::shared_ptr<Face>& onto);
    void ForEachParent(const ShapeVisitor& visit) const override;  // point, face
    void ReleaseLinks() override;
    ~FootOnPlane() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // Evaluate can find no single answer
};
