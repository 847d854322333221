// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measure statements: the figure's own measurements (those of the
// measuring panel) of shapes the statement names, taken on a selection
// that is put back afterwards, so a measure changes nothing. Lines and
// planes named by points that carry no segment or face are measured on
// loose ones that never enter the figure.
#include <string>

#include "measure/SelectionMeasures.h"
#include "script/ScriptScene.h"

// What a measure names: a point, a line (two points or a segment), a plane
// (three or more points, a face or a named section), or a solid (or a
// named net or path over a surface, as its shape).
struct ScriptOperand {
    enum Kind { kPoint, kLine, kPlane, kSolid };
    Kind kind = kPoint;
    ScriptScene::PointList points;
    boost::shared_ptr<Shape> shape;  // the segment, face or solid, when there is one
    int turns = 0;                   // a path's turns round a round solid's axis (the solid's operand)
};

enum ScriptMeasureKind {
    kScriptLength,     // two points
    kScriptDistance,   // any two operands but solids
    kScriptAngle,      // two lines, a line and a plane, two planes
    kScriptDihedral,   // P-BC-A: the first operand the edge, the others the half-planes' points
    kScriptArea,
    kScriptSurface,
    kScriptVolume,
    kScriptShortest,  // a: the two points, b: the solid whose surface the path runs over (and its turns)
    kScriptSector,    // a: a cone
    kScriptRadius,    // a: a sphere or circle
    kScriptPathLength,  // a: a path over a surface
};

class ScriptMeasure {
public:
    // The measurement, or false when it is undefined in the figure (or the
    // operands do not fit it).
    static bool Of(ScriptScene& names, ScriptMeasureKind kind, const ScriptOperand& a, const ScriptOperand& b,
                   Measurement& out);
};
