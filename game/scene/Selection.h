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
    // Selects every shape of the kind lists, in list order.
    void SelectAll();

private:
    int DeselectHit(const Point3D& position);
    Container& scene_;
};
