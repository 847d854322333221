// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Transformations: the images of points, segments, lines, faces, planes
// and solids under an ImagePoint kind, built on image points of their
// points (one image per point, shared by everything built on it), added to
// the scene as the only selection.
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

class Container;
class Point;
class Shape;

class ImageConstruction {
public:
    explicit ImageConstruction(Container& scene) : scene_(scene) {}

    // From the selection: the last selected point (a reflection in a point,
    // a dilation), segment or line (a reflection in a line, a translation
    // from its start to its end, a rotation) or face or plane (a
    // reflection in a plane) gives the transformation; everything else
    // selected is mapped. False, nothing built, when the selection has no
    // such shape or nothing to map.
    bool BuildFromSelection(int kind, float amount);
    // The images of `sources` (points, segments, lines, faces, planes,
    // polyhedra; others are passed over) by the transformation on `about`;
    // false, nothing built, when none can be mapped.
    bool Build(int kind, const std::vector<boost::shared_ptr<Point>>& about, float amount,
               const std::list<boost::shared_ptr<Shape>>& sources);

private:
    Container& scene_;
};
