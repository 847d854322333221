// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A constructed point given by a rule over its parent points alone (the
// centres of a triangle and the like). The rule belongs to its kind, which
// the scene's table of construction kinds names; the point stores the kind
// and its parents, in order.
#include <list>

#include "measure/MeasureMath.h"
#include "shapes/ConstructedPoint.h"

class PointFromPoints : public ConstructedPoint {
public:
    // The model position from the parents' model positions, in double
    // precision; false when the parents give no single answer (a triangle
    // without area).
    using Rule = bool (*)(const Vec3* parents, Vec3& at);
    // Rules take at most this many parents.
    static constexpr std::size_t kMaxParents = 8;

    int kind = 0;  // a PointKind
    std::list<boost::shared_ptr<Point>> parents;

    // `rule` must take as many parents as are given (at most kMaxParents).
    void Set(int pointKind, Rule rule, std::list<boost::shared_ptr<Point>> points);
    // The rule of a point read from a document, found by its kind.
    void SetRule(Rule rule) { rule_ = rule; }
    void ForEachParent(const ShapeVisitor& visit) const override;
    void ReleaseLinks() override;
    ~PointFromPoints() override;

protected:
    Point3D Evaluate() override;

private:
    Rule rule_ = nullptr;
    MayLackAnswer mayLackAnswer_;  // the rule may find no answer
};
