// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plane (平面) through three points, drawn as the textbook draws one: a
// parallelogram in the plane with its Greek name (α, β, …) in a corner. Its
// sides run along the plane's horizontal direction and the one across it
// (for a horizontal plane, along x and y), sized each frame to the figure's
// points that lie in the plane and its own three points, with a margin. It
// is a face to the rest of the figure (feet, intersections, sections,
// measurements take its plane), but it hides nothing but other planes' sides; its sides behind
// faces are dashed. Undefined while its three points are collinear. A
// plane through a point parallel to a plane or perpendicular to a line
// passes through two points of its own (see IncidencePoint).
#include <list>
#include <string>
#include <vector>

#include "shapes/Face.h"

class Plane : public Face {
public:
    static constexpr float kNoArea = 0.00001f;    // least |cross| of a plane's sides
    static constexpr float kOnPlane = 0.0001f;    // model distance of a point held by the plane
    static constexpr float kMargin = 0.5f;        // model units past what it holds
    static constexpr int kCorners = 4;

    boost::shared_ptr<Point> through[3];
    std::string name;  // UTF-8, e.g. α; empty for none

    Plane();
    // The plane through a, b, c named `label`; makes its corners.
    void Set(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b, const boost::shared_ptr<Point>& c,
             const std::string& label);
    // Sizes the parallelogram over the figure's points in the plane.
    void ReachOver(const std::list<boost::shared_ptr<Point>>& figurePoints) override;
    bool IsPlane() const override { return true; }
    // Hides the stretches of its sides behind `front` (another plane, as
    // this frame's ResetHiddenParts left it), as a textbook dashes the part
    // of one plane that another covers.
    void HideSidesBehind(Face& front);
    // The first of α, β, γ, … (then α1, α2, …) that no plane of `faces` has.
    static std::string NextName(const std::list<boost::shared_ptr<Face>>& faces);

    void Draw(DC* dc, int selectionColour) override;
    // A plane's corners and sides are no points or segments to select: in
    // the face modes its sides pick the plane (the click stack takes it by
    // its inside, as a face).
    int Pick(Point3D position, int mode) override;
    // Its three points (for a point of its own, what that point is built on).
    void ForEachParent(const ShapeVisitor& visit) const override;
    int RotateAbout(CLine* axis, int angle) override;              // refuses: 0
    void ReleaseLinks() override;
    ~Plane() override;

protected:
    bool LacksOwnAnswer() override;

private:
    class Corner;
    // The corners' places in the plane's own frame: origin through[0],
    // unit directions u (horizontal) and v, in model coordinates.
    float lo_[2] = {-1.0f, -1.0f};
    float hi_[2] = {1.0f, 1.0f};
    // Origin and directions in model coordinates; false without a plane.
    bool Frame(Point3D& origin, Point3D& u, Point3D& v);
    Point3D CornerAt(int k);
    MayLackAnswer mayLackAnswer_;  // undefined while its points are collinear
    // The name as the frame's labels place it: kept inside the corner each
    // frame finds (pixels at scale 1 from that corner). Not in documents.
    boost::shared_ptr<Label> nameLabel_;
    // The corners in the order the name tries them (the lowest right on
    // the picture first) and, for each with room, the name's top-left
    // offset from the first inside the parallelogram; how many have room
    // (none while the parallelogram is seen edge-on or too small).
    int NameCorners(int frameScale, int& first, float* dx, float* dy);

public:
    // Pixels between the name's box and the parallelogram's sides.
    static constexpr float kNameInset = 2.0f;
};
