#pragma once
// Builds and clears the selection of a scene: the toggling left click and
// SelectAll. Every hit test is the shape's own Pick.
#include "geometry/Point3D.h"

class Container;

class Selection {
public:
    explicit Selection(Container& scene) : scene_(scene) {}

    // Deselects the first selected shape hit; otherwise selects the first
    // shape hit, searched points → segments → faces → solids → others.
    // Answers 0 when nothing changed, else the kind selected (1 also for a
    // deselection).
    int Click(const Point3D& position);
    // The click of kPickInOrder, as a user expects it: a point, else a
    // segment (the scene's own, then edges of faces, solids and axes),
    // else a button or the axes, else the frontmost face whose inside is
    // under the cursor (a face of a solid counts). Each toggles; a second
    // click on a selected face of a solid selects the solid instead, a
    // third deselects it. Answers like Click.
    int ClickInOrder(const Point3D& position);
    // Selects every shape of the kind lists, in list order.
    void SelectAll();

private:
    int DeselectHit(const Point3D& position);
    int ToggleFrontFace(const Point3D& position);
    Container& scene_;
};
