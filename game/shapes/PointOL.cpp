// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/PointOL.h"

void PointOL::SetLine(const boost::shared_ptr<CLine>& segment, float parameter) {
    line = segment;
    t = parameter;
}

Point3D PointOL::Evaluate() {
    if (!line || !line->start) return Point3D();
    // Start y 2, direction y 4 and t 0.25 give y 3; t is not clamped here, so values outside 0..1
    // leave the segment.
    return Add(line->start->Position(), Scale(line->Direction(), t));
}

// The visitor gets null while no segment is set.
void PointOL::ForEachParent(const ShapeVisitor& visit) const { visit(line.get()); }

void PointOL::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    visit(t);
    visit(speed);
}

void PointOL::ReleaseLinks() {
    Point::ReleaseLinks();
    line.reset();
}

PointOL::~PointOL() = default;
