// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line (直线) or ray (射线) through two points. It is drawn, hidden and
// picked as a segment whose ends lie a little beyond the figure: the scene
// hands it, once per frame, the stretch of its own parameters that the
// figure's points span (0 at the first point, 1 at the second). A ray starts
// at its first point. Undefined while the two points coincide. A line
// through a point parallel or perpendicular to something, or where two
// planes meet, passes through points of its own (see IncidencePoint).
#include <list>

#include "shapes/CLine.h"

class StraightLine : public CLine {
public:
    static constexpr float kNoLength = 0.00001f;  // shortest span with a direction
    // How far the drawn ends reach past the figure's last point, in model
    // units, and the least drawn length beyond each defining point.
    static constexpr float kReachBeyond = 0.4f;
    enum Kind { kLine = kStraightLine, kRay = kStraightRay };

    boost::shared_ptr<Point> through1;
    boost::shared_ptr<Point> through2;
    int kind = kLine;

    StraightLine();
    // The line through a and b (a ray from a); makes its drawn ends.
    void Set(const boost::shared_ptr<Point>& a, const boost::shared_ptr<Point>& b, int lineKind);
    // True for the kinds a document may hold.
    static bool ValidKind(int k) { return k == kLine || k == kRay; }
    // Sets the drawn ends from the points the figure holds: the line reaches
    // kReachBeyond past the farthest of them along it, on both sides (a ray
    // on its far side only).
    void ReachOver(const std::list<boost::shared_ptr<Point>>& figurePoints) override;

    // Its defining points (for a point of its own, what that point is built
    // on); the drawn ends are its own parts, not parents.
    void ForEachParent(const ShapeVisitor& visit) const override;
    // A line's drawn ends are no points to select: only the line is picked.
    int Pick(Point3D position, int mode) override;
    int RotateAbout(CLine* axis, int angle) override;  // refuses: 0
    void ReleaseLinks() override;
    ~StraightLine() override;

protected:
    bool LacksOwnAnswer() override;

private:
    // A drawn end: the point at parameter t along through1 → through2.
    class Reach;
    float lo_ = 0.0f;  // parameters of the drawn ends
    float hi_ = 1.0f;
    MayLackAnswer mayLackAnswer_;  // undefined while the points coincide
};

using StraightLinePtr = boost::shared_ptr<StraightLine>;
