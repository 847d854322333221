// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a document registers the classes its first handles cannot reach.
// Each group of kinds added after the first documents is registered only by
// a figure that uses it, right after the axes, in the order of the fields
// below, so a figure without them keeps its bytes. The writer picks the
// first layout that holds the figure; the reader tries them in order.
struct DocumentLayout {
    // Polyhedron registered right after the polyhedra list: for a figure
    // whose groups still reach a solid while that list is empty.
    bool earlyPolyhedron = false;
    bool laterKinds = false;    // the later kinds, before the kind lists
    bool lineKinds = false;     // the line kinds, after the later kinds
    bool movingKinds = false;   // the moving kinds (and traces), after the line kinds
    bool throughKinds = false;  // the kinds given by points, after the moving kinds
    bool netKinds = false;      // nets and paths over a surface, after those
    bool ruleKinds = false;     // the construction kinds given by a rule, after the nets
    bool windingKinds = false;  // paths round a round solid's side, after the rule kinds
    bool plotKinds = false;     // plots, after the winding kinds
};
