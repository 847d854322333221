#include "shapes/PointLF.h"

#include <cmath>

#include "shapes/Face.h"

Point3D PointLF::Position() {
    if (!line || !face || !line->start) return FarPoint();
    const Point3D a = line->start->Position();
    const Point3D d = line->Direction();
    const float m = -Dot(face->plane, d);
    if (!(std::fabs(m) >= kParallel)) return FarPoint();
    const float t = Dot(face->plane, a) / m;
    return Add(a, Scale(d, t));
}

PointLF::~PointLF() = default;
