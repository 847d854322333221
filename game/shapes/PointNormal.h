// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The free point: it stores its coordinates (view space) in a record shared
// with the PositionRegistry, so a change of view moves it with the model.
#include "shapes/Point.h"

class PointNormal : public Point {
public:
    boost::shared_ptr<Point3D> coords;

    PointNormal();  // at the origin; used by document loading
    // From model coordinates: rotated into view space and registered.
    explicit PointNormal(const Point3D& model);

    // A new record from records[0] (model coordinates) replaces coords; the
    // old record stays in the registry, free for reuse.
    void SetGeometry(Point3D* records, int count) override;
    int RotateAbout(CLine* axis, int angle) override;        // 1
    // Turns the point about axisStart with the matrix of the last
    // SetAxisRotation; callers turning several points set it once.
    void TurnAbout(const Point3D& axisStart);
    ~PointNormal() override;
    Point3D Position() override;
    virtual float Z();
    virtual float Y();
    virtual float X();
    // View-space writes, not rotated.
    virtual void SetZ(float v);
    virtual void SetY(float v);
    virtual void SetX(float v);
    virtual void SetXYZ(float x, float y, float z, float w);  // w ignored
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;
};

using PointNormalPtr = boost::shared_ptr<PointNormal>;
