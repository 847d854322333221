// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurements of the current selection, as the measuring panel shows
// them: what was selected decides what is measured (see Of).
#include <string>
#include <vector>

#include "GameApi.h"

class Container;

struct Measurement {
    MeasureKind kind;
    double value;         // model units; angles in degrees
    std::string subject;  // names of what was measured, e.g. "AB, CD"
    std::string exact;    // the exact form, empty when there is none
};

class SelectionMeasures {
public:
    // Segments, faces and solids listed one by one, at most this many each.
    static constexpr std::size_t kMaxListed = 8;

    // In this order: the distance of the first two points; each segment's
    // length; the first point to the first segment's line and to the first
    // face's plane (unless it is an end or a corner of them); the first two segments' angle and, when their lines do
    // not meet, their distance (as parallel or as skew lines); the first segment's angle with the first
    // face and, when parallel to it, their distance; the first two faces'
    // dihedral angle (on their common edge, else between their planes, with
    // their distance when parallel); each face's area; each solid's surface area
    // and volume. Undefined values are left out, and so is every measurement
    // that takes a shape with no position (Shape::IsUndefined).
    static std::vector<Measurement> Of(Container& scene);
};
