// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OccludeBehindSolid of one solid on four segments at a time, as FaceBatch
// does for a face: the face planes, the front faces and the strips behind
// silhouette edges in lanes, one segment per lane (the solid's faces steer
// every lane alike), and the stretch added one by one. A segment lying on
// a face of the solid takes the one-segment test instead. Every lane does
// that test's own arithmetic, so each segment gets the very stretch it adds.
#include <cstddef>
#include <vector>

#include "geometry/Lanes.h"
#include "shapes/CLine.h"

class Polyhedron;

class SolidBatch {
public:
    // Takes the solid's packed faces as OccludeBehindSolid would read them
    // now (settling them first, as that test does).
    void Prepare(Polyhedron& solid);
    // OccludeBehindSolid(solid, *segments[i], *ends[i]) for i < count ≤ 4,
    // on visible segments with both ends, by the ends Ends gave them in
    // this scope; bit i set where a stretch was added.
    unsigned Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                     std::size_t count);

private:
    Polyhedron* solid_ = nullptr;
    std::vector<Lanes> values_, slopes_;  // per face: plane values of P1 and of h
};
