// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointNormal.h"

#include "geometry/AxisRotation.h"
#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/PositionRegistry.h"

PointNormal::PointNormal() : coords(new Point3D()) {}

PointNormal::PointNormal(const Point3D& model) {
    Point3D view = model;
    Rotate(view);
    coords.reset(new Point3D(view));
    PositionRegistry::Register(coords);
}

void PointNormal::SetGeometry(Point3D* records, int) {
    Point3D view = records[0];
    Rotate(view);
    // Registered while the old record is still held, so the new record never
    // takes over the old one's entry: the registry keeps the old record as a
    // free, reusable entry beside the new one.
    const boost::shared_ptr<Point3D> record(new Point3D(view));
    PositionRegistry::Register(record);
    coords = record;
    PositionRegistry::Released();
}

int PointNormal::RotateAbout(CLine* axis, int angle) {
    SetAxisRotation(axis->Direction(), angle);
    TurnAbout(axis->StartPosition());
    return 1;
}

void PointNormal::TurnAbout(const Point3D& axisStart) {
    Point3D p = Position();
    RotateAboutAxis(p, axisStart);
    SetXYZ(p.x, p.y, p.z, p.w);
}

void PointNormal::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    if (!coords) return;
    for (float v : {coords->x, coords->y, coords->z, coords->w}) visit(v);
}

// The record may be free once this point lets go of it.
PointNormal::~PointNormal() { PositionRegistry::Released(); }

Point3D PointNormal::Position() { return coords ? *coords : Point3D(); }
float PointNormal::Z() { return Position().z; }
float PointNormal::Y() { return Position().y; }
float PointNormal::X() { return Position().x; }
void PointNormal::SetZ(float v) { if (coords) coords->z = v; }
void PointNormal::SetY(float v) { if (coords) coords->y = v; }
void PointNormal::SetX(float v) { if (coords) coords->x = v; }

void PointNormal::SetXYZ(float x, float y, float z, float) {
    SetX(x);
    SetY(y);
    SetZ(z);
}
