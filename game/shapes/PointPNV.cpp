// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointPNV.h"

void PointPNV::AddVector(const boost::shared_ptr<CLine>& segment, float factor) {
    // Duplicates are kept, so a segment added twice displaces the point twice.
    vectors.push_back(Pair{segment, factor});
}

Point3D PointPNV::Evaluate() {
    Point3D p = base ? base->Position() : Point3D();
    // From base x 1, direction x 4 at factor 0.5 gives x 3; an entry without a segment adds
    // nothing.
    for (const Pair& pair : vectors)
        if (pair.line) p = Add(p, Scale(pair.line->Direction(), pair.factor));
    return p;
}

void PointPNV::ForEachParent(const ShapeVisitor& visit) const {
    for (const Pair& pair : vectors) visit(pair.line.get());
    visit(base.get());
}

void PointPNV::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    // Includes the factors of entries without a segment, which Evaluate skips.
    for (const Pair& pair : vectors) visit(pair.factor);
}

void PointPNV::ReleaseLinks() {
    Point::ReleaseLinks();
    base.reset();
    vectors.clear();
}

PointPNV::~PointPNV() = default;
