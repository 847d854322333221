// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// OccludeBehindFace of one face on four segments at a time, for a pass
// that tries a face against many segments: the plane and the outline
// clipping in lanes, one segment per lane, then the crossings of those
// that meet the outline one by one. Every lane does the one-segment test's
// own arithmetic, so each segment gets the very stretch that test adds.
#include <cstddef>
#include <vector>

#include "geometry/Lanes.h"
#include "shapes/CLine.h"

class Face;

class FaceBatch {
public:
    // Takes the face's plane and side planes as OccludeBehindFace would
    // read them now.
    void Prepare(const Face& face);
    // OccludeBehindFace(face, *segments[i], *ends[i]) for i < count ≤ 4, on
    // visible segments with both ends, by the ends Ends gave them in this
    // scope; bit i set where a stretch was added.
    unsigned Occlude(CLine* const (&segments)[kLaneCount], const SegmentEnds* const (&ends)[kLaneCount],
                     std::size_t count) const;

private:
    const Face* face_ = nullptr;
    PointLanes plane_;               // the plane in every lane
    std::vector<PointLanes> sides_;  // the side planes, outline order
};
