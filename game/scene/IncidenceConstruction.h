// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The constructions of parallel and perpendicular lines and planes, the
// common perpendicular of two lines and the meeting of planes, on the
// selection (see IncidenceKind). What each builds is added to the scene
// selected; a selection that does not fit builds nothing.
#include <string>

#include "GameApi.h"  // IncidenceKind

class Container;

class IncidenceConstruction {
public:
    explicit IncidenceConstruction(Container& scene) : scene_(scene) {}

    // Builds by kind. A plane it makes is named `name`, else by the first
    // free Greek letter.
    //  kParallelLine: the line through the first selected point parallel to
    //      the first selected segment or line;
    //  kPerpendicular: the line through the point perpendicular to the first
    //      selected face or plane; without one, the foot on the first selected
    //      segment's or line's line and the segment from the point to it;
    //  kParallelPlane: the plane through the point parallel to the face or plane;
    //  kPerpendicularPlane: the plane through the point perpendicular to the
    //      segment or line;
    //  kCommonPerpendicular: on the first two selected segments or lines, the
    //      feet of their common perpendicular and the segment between them;
    //  kPlanesMeet: the point of the first three selected faces or planes;
    //      with two, their common line.
    // Each foot gets its right-angle mark, as 垂足's does.
    void Construct(int kind, const std::string& name);

private:
    Container& scene_;
};
