// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The net (展开图) of a solid, a shape that follows it: the solid's faces
// turned about their hinges by the fold fraction, 0 the solid whole, 1 the
// net flat in the plane of the face that stays down. Drawn as a textbook
// draws a net: each face's outline once, the fold lines dashed once it
// opens, the stretches its own faces hide dashed while it is folded, and
// the corners named, a corner met again in the net with a prime (A, A′, A″).
// Undefined while the solid has no surface to unfold.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/NetSheet.h"
#include "shapes/Shape.h"

class SolidNet : public Shape {
public:
    // The label sits this far (model units) off its corner, away from the
    // middle of the net.
    static constexpr double kLabelOffset = 0.12;

    boost::shared_ptr<Shape> solid;        // a Polyhedron or RoundSolid
    int base = 0;                          // the face of SurfaceOf(solid) that stays down
    std::vector<std::pair<int, int>> cuts; // the cut edges as corner pairs of SurfaceOf(solid)
    float fraction = 1.0f;                 // 0 the solid … 1 flat
    std::string name;                      // UTF-8; empty for none

    static bool ValidFraction(float t) { return t >= 0.0f && t <= 1.0f; }

    // The net of the solid from `base` with the given cuts, or, when `cuts`
    // is empty, the net the solid unfolds to by default; the refusal when
    // it cannot be made (its code and reason), nothing changed.
    NetResult Choose(int baseFace, const std::vector<std::pair<int, int>>& cutEdges);
    // The net as it stands now, in model coordinates; false without one.
    bool SheetNow(NetSheet& sheet);
    // The area of the net: the solid's surface area (a round solid's exactly).
    double Area();
    // The solid's surface and the net as laid out now, with the solid's
    // size; false without one.
    bool LayoutNow(SolidSurface& surface, Net& net, double& size) { return Layout(surface, net, size); }

    void UpdateBounds() override;
    // Any mode but points: hit near one of its drawn lines.
    int Pick(Point3D position, int mode) override;
    void Draw(DC* dc, int selectionColour) override;
    int RotateAbout(CLine* axis, int angle) override;  // refuses: 0
    void ForEachParent(const ShapeVisitor& visit) const override;  // the solid
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // the fraction
    void ReleaseLinks() override;
    ~SolidNet() override;

protected:
    bool LacksOwnAnswer() override;

private:
    // The net in model coordinates and the solid's size; false without one.
    bool Layout(SolidSurface& surface, Net& net, double& size);
    // The sheet of that net at the fraction, in model coordinates.
    NetSheet Sheet(const SolidSurface& surface, const Net& net) const;
    // The strokes and the sheet in view coordinates.
    bool ViewStrokes(NetSheet& view, std::vector<NetStroke>& strokes);
    MayLackAnswer mayLackAnswer_;
};

using SolidNetPtr = boost::shared_ptr<SolidNet>;
