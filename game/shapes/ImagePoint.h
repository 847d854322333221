// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image of a point under a transformation given by points: reflection
// in a point, in a line (two points) or in a plane (three points),
// translation by the vector from one point to another, rotation about a
// line by an angle, dilation (位似) about a point by a ratio. It follows
// its source and the transformation's points. Undefined while the line or
// plane is (coinciding or collinear points). Worked in model space, where
// lengths and angles are true under every view.
#include <vector>

#include "measure/MeasureMath.h"
#include "shapes/ConstructedPoint.h"

class ImagePoint : public ConstructedPoint {
public:
    enum Kind {
        kReflectInPoint = kImageReflectPoint,  // about: the centre
        kReflectInLine = kImageReflectLine,    // about: two points of the line
        kReflectInPlane = kImageReflectPlane,  // about: three points of the plane
        kTranslate = kImageTranslate,          // about: from, to
        kRotate = kImageRotate,                // about: two points of the axis; amount: degrees
        kScale = kImageScale,                  // about: the centre; amount: the ratio
    };
    // Points of a line or plane this close together, as a fraction of
    // their spread, give no line or plane.
    static constexpr double kFlatness = 1e-6;

    int kind = kReflectInPoint;
    boost::shared_ptr<Point> source;
    std::vector<boost::shared_ptr<Point>> about;  // PointsOf(kind) of them
    float amount = 0.0f;

    static bool ValidKind(int k) { return k >= kReflectInPoint && k <= kScale; }
    static std::size_t PointsOf(int k);
    // The image of the model point p; false when the line or plane given
    // by `about` is undefined. A rotation turns counter-clockwise seen
    // from the axis' second point toward its first.
    static bool Map(int kind, const std::vector<Vec3>& about, double amount, const Vec3& p, Vec3& out);

    void ForEachParent(const ShapeVisitor& visit) const override;  // source, then about
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // amount
    void ReleaseLinks() override;
    ~ImagePoint() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // undefined while the line or plane is
};

using ImagePointPtr = boost::shared_ptr<ImagePoint>;
