// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Circles and spheres through points: builds the centre (a CentrePoint)
// and the round shape on it from the selection, adds both selected.
#include <boost/shared_ptr.hpp>

class Container;
class RoundThrough;

class RoundConstruction {
public:
    explicit RoundConstruction(Container& scene) : scene_(scene) {}

    // A CentrePoint kind: the circle through the first three selected
    // points; a sphere on the first four, else on the first selected solid
    // with four corners. Answers the shape, or none (nothing built) when
    // the selection holds too few points.
    boost::shared_ptr<RoundThrough> Build(int kind);

private:
    Container& scene_;
};
