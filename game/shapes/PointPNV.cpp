#include "shapes/PointPNV.h"

void PointPNV::AddVector(const boost::shared_ptr<CLine>& segment, float factor) {
    vectors.push_back(Pair{segment, factor});
}

Point3D PointPNV::Position() {
    Point3D p = base ? base->Position() : Point3D();
    for (const Pair& pair : vectors)
        if (pair.line) p = Add(p, Scale(pair.line->Direction(), pair.factor));
    return p;
}

PointPNV::~PointPNV() = default;
