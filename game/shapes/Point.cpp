// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Point.h"

#include <cmath>

#include "draw/DC.h"
#include "shapes/Label.h"

int Point::Pick(Point3D position, int) {
    if (!visible || IsUndefined()) return kNoHit;
    const Point3D p = Position();
    // The depth x is left out. The two offsets add up, so 0.06 and 0.05 make 0.11 and miss.
    if (std::fabs(position.z - p.z) + std::fabs(position.y - p.y) < kPointPickTolerance) {
        selected = 1;
        return kHitPoint;
    }
    return kNoHit;
}

void Point::Draw(DC* dc, int selectionColour) {
    if (visible && !IsUndefined()) {
        const Point3D p = Position();
        dc->DrawPoint(p.x, p.y, p.z, kPointMarkerSize, DrawColour(selectionColour));
    }
    // A hidden point keeps its name, unless the name was hidden with it
    // (a net names its solid's corners itself).
    if (label && (visible || label->visible)) label->Draw(dc, selectionColour);
}

int Point::RotateAbout(CLine*, int) { return 0; }

void Point::SetColor(int colour) {
    color = colour;
    if (label) label->SetColor(colour);
}

Point::~Point() = default;
