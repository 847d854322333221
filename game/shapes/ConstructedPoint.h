#pragma once
// Base of the constructed point kinds that expose the Z, Y, X accessors.
// A constructed point stores only its parents and computes Position afresh.
#include "shapes/Point.h"

// What an intersection answers when there is none: a point far outside
// any window.
constexpr float kFarCoordinate = 100000.0f;
inline Point3D FarPoint() { return Point3D(kFarCoordinate, kFarCoordinate, kFarCoordinate, 1.0f); }

class ConstructedPoint : public Point {
public:
    virtual float Z() { return Position().z; }
    virtual float Y() { return Position().y; }
    virtual float X() { return Position().x; }
};
