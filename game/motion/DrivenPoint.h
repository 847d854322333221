// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point driven by parameters: on a segment at a ratio, on a polyline or
// round a face's boundary at a share of its length, inside a face by two
// ratios along the edges from its first corner, or on a circle at an angle.
// Each driving number is scale · value + offset of its parameter, so a
// statement may drive the point by 1 − t or 2t as well as by t. Lengths
// and angles are taken in metric space (the model's under the oblique
// view), so the point sits where the figure's measurements put it.
#include <list>

#include "motion/Parameter.h"
#include "shapes/ConstructedPoint.h"

class DrivenPoint : public ConstructedPoint {
public:
    enum Path {
        kSegment = 0,   // points: A, B; u: A + u·AB
        kPolyline = 1,  // points: the corners in order; u: the share of the length from the first
        kLoop = 2,      // the same, closed back to the first corner
        kInside = 3,    // points: a face's corners; u, w: V0 + u·V0V1 + w·V0Vn
        kCircle = 4,    // points: O, A, B; u: degrees from A toward B about O, radius OA
        kPathCount
    };
    // How one driving number follows its parameter.
    struct Drive {
        boost::shared_ptr<Parameter> parameter;
        double scale = 1.0;
        double offset = 0.0;
        double Value() const { return parameter ? scale * parameter->value + offset : offset; }
    };

    int path = kSegment;
    std::list<boost::shared_ptr<Point>> points;
    Drive first;
    Drive second;  // kInside only

    // The number of points a path needs at least and at most.
    static std::size_t LeastPoints(int path);
    static std::size_t MostPoints(int path);
    static bool ValidPath(int path) { return path >= kSegment && path < kPathCount; }

    void ForEachParent(const ShapeVisitor& visit) const override;  // the points, then the parameters
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // scales, offsets
    void ReleaseLinks() override;
    ~DrivenPoint() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // a circle whose three points are in a line has none
};
