// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The abstract base of the point kinds. A point reports its current location;
// constructed points compute it afresh from their parents on every query.
#include "shapes/Shape.h"

constexpr float kPointPickTolerance = 0.1f;  // L1 distance in the screen plane
constexpr float kPointMarkerSize = 0.03f;    // marker radius 2 pixels at unit 100

class Point : public Shape {
public:
    // Hit when |Δz| + |Δy| < 0.1; selects the point. Answers in every mode.
    // Never while undefined.
    int Pick(Point3D position, int mode) override;
    // The marker when visible and defined; the label always (it draws
    // nothing while the point is undefined).
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;  // refuses: 0
    void SetColor(int colour) override;                 // recolours the label too
    ~Point() override;

    virtual Point3D Position() = 0;
};

using PointPtr = boost::shared_ptr<Point>;
