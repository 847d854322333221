#pragma once
// Base of the constructed point kinds that expose the Z, Y, X accessors.
// A constructed point stores only its parents and computes Position afresh.
#include "shapes/Point.h"

class ConstructedPoint : public Point {
public:
    virtual float Z() { return Position().z; }
    virtual float Y() { return Position().y; }
    virtual float X() { return Position().x; }
};
