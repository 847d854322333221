// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of the constructed point kinds. A constructed point stores only its
// parents; its position is computed from theirs, once per evaluation scope
// (see PositionCache), so a query costs the points behind it, not the paths.
#include <cstdint>

#include "shapes/Point.h"

// What an intersection answers when there is none: a point far outside
// any window. It stays the stored answer; the point is then undefined.
constexpr float kFarCoordinate = 100000.0f;
inline Point3D FarPoint() { return Point3D(kFarCoordinate, kFarCoordinate, kFarCoordinate, 1.0f); }

class ConstructedPoint : public Point {
public:
    Point3D Position() final;
    virtual float Z() { return Position().z; }
    virtual float Y() { return Position().y; }
    virtual float X() { return Position().x; }

protected:
    // The position computed afresh from the parents.
    virtual Point3D Evaluate() = 0;
    // What Evaluate answers when there is no single answer: the far point,
    // and the point is undefined until an evaluation finds one. A kind
    // whose Evaluate can answer it holds a MayLackAnswer member.
    Point3D NoAnswer();
    bool LacksOwnAnswer() override;

private:
    std::uint64_t generation_ = 0;  // the scope position_ was computed in
    Point3D position_;
    bool noAnswer_ = false;
};
