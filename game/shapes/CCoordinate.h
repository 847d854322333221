// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinate axes: six half-axes from the origin, +x, +y, +z, −x, −y, −z.
// Only the positive half-axes can be picked.
#include "shapes/CLine.h"

class CCoordinate : public Shape {
public:
    static constexpr int kAxisLines = 6;
    boost::shared_ptr<CLine> axisLines[kAxisLines];

    CCoordinate();  // six segments without endpoints

    int Pick(Point3D position, int mode) override;
    // Line i runs from the origin to points[i] (model coordinates); needs at
    // least six records, fewer leave the axes as they were.
    void SetGeometry(Point3D* points, int count) override;
    void ResetHiddenParts() override;
    int ApplyOccluder(Shape* other) override;
    void Draw(DC* dc, int selectionColour) override;
    void SetColor(int colour) override;
    void SetSelected(unsigned char value) override;
    void ForEachPart(const ShapeVisitor& visit) const override;  // the six lines
    void ReleaseLinks() override;
    ~CCoordinate() override;
};

using CCoordinatePtr = boost::shared_ptr<CCoordinate>;
