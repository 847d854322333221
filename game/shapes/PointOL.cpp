#include "shapes/PointOL.h"

void PointOL::SetLine(const boost::shared_ptr<CLine>& segment, float parameter) {
    line = segment;
    t = parameter;
}

Point3D PointOL::Position() {
    if (!line || !line->start) return Point3D();
    return Add(line->start->Position(), Scale(line->Direction(), t));
}

PointOL::~PointOL() = default;
