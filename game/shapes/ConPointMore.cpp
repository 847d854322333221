#include "shapes/ConPointMore.h"

Point3D ConPointMore::Position() {
    Point3D sum(0, 0, 0, 0);
    float n = 0.0f;
    for (const auto& point : points) {
        if (!point) continue;
        sum = Add(sum, point->Position());
        n += 1.0f;
    }
    if (n > 0.5f) return Scale(sum, 1.0f / n);
    return sum;
}

// Walks its list and changes nothing: a centre has nothing to release
// before its owner redefines itself.
void ConPointMore::BeforeRedefine() {
    for (const auto& point : points) (void)point;
}

ConPointMore::~ConPointMore() = default;
