// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shortest path over a solid's surface between two of its points (a
// polyhedron, cylinder, cone or frustum), a shape that follows them: drawn on the solid while it is shown, each
// stretch over a face turned away dashed (unless the solid is see-through),
// and on a net of the solid while that is shown, carried with the faces it
// crosses, so that on the flat net it is the straight segment it unrolls
// to; over a round solid's open net its ends are named there too.
// Undefined while a point is off the surface.
#include <string>
#include <vector>

#include "net/NetVec.h"
#include "net/SurfacePath.h"
#include "shapes/Shape.h"

class Point;
class SolidNet;

class ShortestPath : public Shape {
public:
    boost::shared_ptr<Point> from, to;
    boost::shared_ptr<Shape> solid;  // a Polyhedron or RoundSolid
    boost::shared_ptr<SolidNet> net; // a net of the solid it is drawn on too; may be empty
    std::string name;                // UTF-8; empty for none

    // The path as it runs now; found is false when there is none.
    SurfacePath Now() const;
    // The turns it goes round a round solid's side; 0: the shortest way.
    virtual int Turns() const { return 0; }
    double Length() const;
    // The path's points carried onto its net at the net's fraction, two a
    // stretch (model coordinates); empty without a net or a path.
    std::vector<NetVec> OnNet() const;

    int Pick(Point3D position, int mode) override;  // near a drawn stretch, any mode but points
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;  // refuses: 0
    void ForEachParent(const ShapeVisitor& visit) const override;  // from, to, the solid, the net
    void ReleaseLinks() override;
    ~ShortestPath() override;

protected:
    bool LacksOwnAnswer() override;

private:
    struct Stretch {
        NetVec from, to;  // view coordinates
        std::vector<std::pair<double, double>> hidden;
        bool dashed;
    };
    std::vector<Stretch> Stretches() const;
    // The solid's surface as the path's faces index it; false without one.
    bool SurfaceNow(SolidSurface& surface) const;
    MayLackAnswer mayLackAnswer_;
    // A round solid's last path and the places it was found for.
    mutable std::vector<double> roundKey_;
    mutable SurfacePath roundPath_;
};
