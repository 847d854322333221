// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point fixed by lines and planes: where three planes meet, a foot of the
// common perpendicular of two lines, and the points that a constructed line
// or plane passes through besides the point it was given (a parallel or
// perpendicular line's second point, a parallel or perpendicular plane's
// other two, both points of the line two planes meet in). All of it is
// worked in model coordinates, where lengths and angles are the figure's
// under every view, the oblique one too.
//
// The points a line or plane passes through this way are its helpers: they
// belong to it and stay out of the figure's lists (never drawn, named or
// picked). A line, plane or image through a helper answers the helper's
// parents beside it (VisitThrough), so whatever the helper is built on is
// what they are built on, for deletion, copying and undefined answers.
#include <initializer_list>

#include "shapes/CLine.h"
#include "shapes/ConstructedPoint.h"

class Face;

class IncidencePoint : public ConstructedPoint {
public:
    enum Rule {
        // Helpers. The direction is the line's, or the plane's normal.
        kAlong = 1,    // base + the unit direction: a parallel line, or a line perpendicular to a plane
        kAcrossU = 2,  // base + a unit direction at right angles to it (the one along the horizontal)
        kAcrossV = 3,  // base + the third direction, at right angles to both
        kMeetPoint = 4,     // the point of the planes' common line nearest their first points' midpoint
        kMeetAlong = 5,     // that point + the common line's unit direction
        // The figure's own points.
        kThreePlanes = 6,   // the point the three planes share
        kCommonFoot = 7,    // the point of the first line nearest the second one
    };
    // Lines whose directions' cross product is below this fraction of
    // their lengths' product are parallel; planes likewise by their normals.
    static constexpr double kParallel = 1e-5;

    int rule = kAlong;
    boost::shared_ptr<Point> base;      // kAlong, kAcrossU, kAcrossV
    boost::shared_ptr<CLine> lines[2];  // the direction's line; the common perpendicular's two lines
    boost::shared_ptr<Face> planes[3];  // the normal's plane; the planes that meet

    // True for the rules of a line's or plane's own helper points.
    static bool IsHelperRule(int r) { return r >= kAlong && r <= kMeetAlong; }
    // True when the rule is known and the links it needs are set.
    bool Complete() const;
    // Builders: the point by `rule` from a base point and a line (or, with
    // a null line, the plane's normal); from planes; from two lines.
    static boost::shared_ptr<IncidencePoint> Directed(int rule, const boost::shared_ptr<Point>& from,
                                                      const boost::shared_ptr<CLine>& line,
                                                      const boost::shared_ptr<Face>& plane);
    static boost::shared_ptr<IncidencePoint> Meeting(int rule, const boost::shared_ptr<Face>& a,
                                                     const boost::shared_ptr<Face>& b,
                                                     const boost::shared_ptr<Face>& c);
    static boost::shared_ptr<IncidencePoint> Foot(const boost::shared_ptr<CLine>& on,
                                                  const boost::shared_ptr<CLine>& other);

    // Visits what a line, plane or image through these points is built on:
    // each point and, for a helper, the helper's parents; a shape reached
    // twice (the base point of a helper beside the point itself) is visited
    // once.
    static void VisitThrough(std::initializer_list<const boost::shared_ptr<Point>*> points,
                             const ShapeVisitor& visit);
    // True when p is a helper without a defined position.
    static bool HelperUndefined(const boost::shared_ptr<Point>& p);

    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~IncidencePoint() override;

protected:
    Point3D Evaluate() override;

private:
    MayLackAnswer mayLackAnswer_;  // parallel planes and lines have no answer
};
