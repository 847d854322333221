// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointLF.h"

#include <cmath>

#include "shapes/Face.h"

// Solves plane·(a + t·d) = 0 for t: with plane·a = 2 and plane·d = -4, m is 4 and t is 0.5.
Point3D PointLF::Evaluate() {
    if (!line || !face || !line->start) return NoAnswer();
    const Point3D a = line->start->Position();
    const Point3D d = line->Direction();
    const float m = -Dot(face->plane, d);
    // Written negated so that NaN is refused too. t is not bounded, so the point may lie off the
    // segment.
    if (!(std::fabs(m) >= kParallel)) return NoAnswer();
    const float t = Dot(face->plane, a) / m;
    return Add(a, Scale(d, t));
}

void PointLF::ForEachParent(const ShapeVisitor& visit) const {
    visit(line.get());
    visit(face.get());
}

void PointLF::ReleaseLinks() {
    Point::ReleaseLinks();
    line.reset();
    face.reset();
}

PointLF::~PointLF() = default;
