// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds and clears the selection of a scene: the toggling left click and
// SelectAll. Every hit test is the shape's own Pick.
#include <cstddef>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "geometry/Point3D.h"

class Container;
class PickIndex;
class Shape;

// The shapes under the cursor at the last click of kPickInOrder, front to
// back, and which of them that click selected, so that the next click on
// the same shapes selects the one after it.
struct ClickCycle {
    std::vector<boost::weak_ptr<Shape>> stack;
    std::vector<int> kinds;  // the hit code each is selected as
    std::size_t at = 0;      // the one the last click selected or took back
    bool holding = false;    // it was selected (not taken back) by that click
    bool active = false;     // a next click on the same shapes goes on after it
};

class Selection {
public:
    explicit Selection(Container& scene) : scene_(scene) {}

    // Deselects the first selected shape hit; otherwise selects the first
    // shape hit, searched points → segments → faces → solids → others.
    // Answers 0 when nothing changed, else the kind selected (1 also for a
    // deselection).
    int Click(const Point3D& position);
    // The click of kPickInOrder, as a user expects it. The shapes under the
    // cursor are stacked front to back: marks (on a stroke or the text; the
    // one drawn last first), points, segments (the scene's own, then edges
    // of faces and solids, then the axes), faces whose inside is there (a face
    // of a solid counts) from the nearest, then the solids of those faces.
    // A click selects the first of the stack, or takes it back when it was
    // selected already; the next click on the same stack takes back what
    // the last one selected and selects the next one not selected yet (one
    // selected before stays), and after the last one nothing (then the
    // first again). With no point or segment there, a button comes
    // before the faces, as a single toggle. Answers like Click. With an
    // index that holds for the scene, only the points and segments it
    // answers near the position are asked (the same stack, found sooner).
    int ClickInOrder(const Point3D& position, const PickIndex* index = nullptr);
    // Leaves selected only the shapes added to the scene since it held
    // `tally` shapes in all (allShapes), in their lists' order; nothing
    // changes when none was added. Answers how many of them are points.
    int SelectOnlyAdded(std::size_t tally);
    // Selects every shape of the kind lists and every mark, in list order.
    void SelectAll();

private:
    int DeselectHit(const Point3D& position);
    // The faces and their solids of the stack, appended nearest first.
    void StackFaces(const Point3D& position, ClickCycle& stack);
    Container& scene_;
};
