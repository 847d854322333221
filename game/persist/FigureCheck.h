// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check a figure read from a file must pass before it replaces the one
// in memory: every shape has the parents it needs, no shape is built on
// itself, construction chains stay shallow enough to evaluate and free, and
// every stored number and every computed position is finite and within
// drawing range. A file is outside input; whatever passes here draws and
// animates like a figure the commands built. The walk follows each shape's
// parents and parts (Shape::ForEachParent, ForEachPart).
#include <unordered_map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "shapes/Shape.h"

#include "geometry/AngleTables.h"

class Container;
class CCoordinate;
class LibraryState;
class Shape;
class Point;
class Move;
class Rotater;
class Face;
class Label;

class FigureCheck {
public:
    static constexpr int kMaxDepth = 1000;          // longest chain of parents
    static constexpr float kMaxValue = 1.0e6f;      // coordinates, parameters, factors
    static constexpr float kMaxUnit = 10000.0f;     // pixels per model unit, as far as the view zooms
    static constexpr int kAngleLimit = kAngleSteps;  // view angles, tenths of a degree

    // True when the figure can be taken; also settles which labels own their
    // anchor point (those whose point does not hold them). Clears the anchors.
    bool Accept(Container& scene, const boost::shared_ptr<CCoordinate>& axes, const LibraryState& library);

private:
    enum class Mark { kOpen, kDone };

    // False for a missing node, one too deep, or one open on the current
    // path (a shape built on itself); a node already done passes at once.
    bool Visit(const void* node, Shape* shape, Move* move, Rotater* rotater, int depth);
    bool VisitNode(Shape* s, int depth) { return Visit(s, s, nullptr, nullptr, depth); }
    bool VisitShape(Shape* s, int depth);
    bool VisitMove(Move* m, int depth);
    bool VisitRotater(Rotater* r, int depth);
    // Every link visited; false at the first that fails.
    bool VisitAll(Shape* s, int depth, void (Shape::*links)(const ShapeVisitor&) const);
    // Which labels own their anchor; false for a label chained through the
    // point of another label.
    bool SettleLabel(Label* label, int depth);

    std::unordered_map<const void*, Mark> marks_;
    std::vector<Point*> points_;  // every point met, for the position check
    std::unordered_map<const Face*, Face*> deferredFaces_;
};
