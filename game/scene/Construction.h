// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction commands: build new shapes from the selection, in
// selection order, and add each to the scene already selected. A selection
// that does not meet a command's requirement does nothing.
#include <string>

#include <boost/shared_ptr.hpp>

#include "GameApi.h"  // PointKind

class Container;
class Point;

class Construction {
public:
    explicit Construction(Container& scene) : scene_(scene) {}

    // A point of a kind of ConstructionKinds (a PointKind); an unknown kind
    // does nothing. This, ConstructPointOnSegment and ConstructFoot answer
    // kBuildBeyondReach, having added nothing, when the point would lie
    // where no free point may (see ModelReach), so that every figure built
    // can be saved; else kBuildDone.
    int ConstructPoint(int kind);
    // A point at parameter t on the first selected segment (kind 2 is t = ½).
    int ConstructPointOnSegment(float t);
    void ConstructLine();      // an open chain over the selected points
    void ConstructFace();      // at least 3 selected points
    void CreatePolyhedron();   // at least 4 selected points
    // The foot of the perpendicular from the first selected point to the
    // first selected segment's line, or, without a segment, to the first
    // selected face's plane.
    int ConstructFoot();
    // The section of the first selected solid by the plane through the first
    // three selected points, or, with fewer points, through the first
    // selected face that is not one of the solid's own.
    void ConstructSection();
    // The line (or ray, by StraightLine::Kind) through the first two
    // selected points, or along the first selected segment; a ray starts
    // at the first point, or at the segment's start.
    void ConstructStraightLine(int kind);
    // The plane through the first three selected points; else through a
    // selected segment or line and a selected point off it; else through
    // two selected segments or lines (meeting or parallel); else through
    // the first selected face's first three corners. Named `name`, or,
    // when it is empty, by the first free Greek letter. Nothing when the
    // selection spans no plane.
    void ConstructPlane(const std::string& name);

private:
    // Adds a built point unless its model position is beyond reach.
    int AddWithinReach(const boost::shared_ptr<Point>& point);
    Container& scene_;
};
