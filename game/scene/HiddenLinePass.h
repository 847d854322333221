// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame's hidden-line pass over a scene: every segment, face, solid and
// other shape against the faces and solids (and round solids) that can hide
// part of it, in the scene's order. Screen grids of the boxes find the pairs
// that can meet instead of trying every pair. The plain segments go
// occluder by occluder, a face's or a solid's near segments four at a time
// through its batch test, and on a large figure they are shared out among a
// few threads; either way every shape gets the very hidden stretches of the
// pass that tries every pair in turn, each segment meeting its occluders in
// the pass's order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/ScreenGrid.h"
#include "shapes/CLine.h"

class Container;
class Face;
class Polyhedron;
class Shape;
class WorkerPool;

class HiddenLinePass {
public:
    // Threads for the segments: 0 as many as the process may run on, 1 the
    // calling thread alone.
    int threads = 0;
    // Segment–occluder pairs (segments × occluders) from which a pass shares
    // its segments out; below it the calling thread does them all.
    std::size_t sharedFromPairs = kSharedFromPairs;
    static constexpr std::size_t kSharedFromPairs = 100000;

    HiddenLinePass();
    ~HiddenLinePass();
    HiddenLinePass(const HiddenLinePass&) = delete;
    HiddenLinePass& operator=(const HiddenLinePass&) = delete;

    // Runs the pass; the scene's planes, boxes and outlines must be this
    // frame's (UpdatePlanes and ResetHiddenParts ran, nothing moved since).
    void Run(Container& scene);

private:
    enum Which { kEvery, kConcurrent, kOthers, kWhichCount };
    // The plain segments of words first .. last − 1 of the segment bit sets
    // against the occluders of `which` (every one, those that may be asked
    // from several threads at once, or the others): occluder by occluder in
    // the pass's order, and for each its near segments in the scene's order,
    // so every segment meets its occluders in turn. Answers how many faces
    // and solids passed the box test (the frame benchmark's count).
    unsigned long OccludeWords(std::size_t first, std::size_t last, Which which);
    // After a stretch was added to segment `index`: drops it from the
    // visible set once it has no visible part left.
    void Settle(std::size_t index);
    // The edges of the plain faces and solids among occluders firstOwner ..
    // lastOwner − 1 against their near occluders of `which`, occluder by
    // occluder, as Face and Polyhedron ApplyOccluder give them. Answers the
    // batched tests' count (the one-edge tests count themselves).
    unsigned long OccludeOwnedEdges(std::size_t firstOwner, std::size_t lastOwner, Which which);
    // Reads the ends of the edges of occluder `owner` once a frame.
    void ReadEdgeEnds(std::size_t owner);
    int ThreadsFor(std::size_t pairs) const;

    std::vector<Shape*> occluders_;
    std::vector<const Face*> faces_;   // per occluder: the face it is, or null
    std::vector<Polyhedron*> solids_;  // per occluder: the solid it is, or null
    std::vector<char> concurrent_;    // per occluder: may be asked from several threads
    // For each Which, the defined occluders OccludeWords asks for it, in
    // the order it asks them.
    std::vector<std::size_t> order_[kWhichCount];
    ScreenGrid grid_;  // the occluders' boxes

    // The plain segments with a visible part, in the scene's order: each
    // one's ends as this frame read them, its box (in the grid of their
    // boxes, which is asked once per occluder), and (a bit set) whether it
    // still has a visible part.
    std::vector<CLine*> segments_;
    std::vector<SegmentEnds> ends_;
    ScreenGrid segmentGrid_{ScreenGrid::kCoarse, ScreenGrid::Depth::kUsed};
    std::vector<std::uint64_t> visible_;
    std::vector<ScreenGrid::Near> nearSegments_;  // per occluder: its near segments

    // The edges of the plain faces and solids: occluder o's are
    // edges_[firstEdge_[o] .. firstEdge_[o + 1]) (none for the others), with
    // their ends, read once a frame where a test will look at them.
    std::vector<std::uint64_t> owners_;  // bit set over the occluders: whose edges go here
    std::vector<CLine*> edges_;
    std::vector<std::size_t> firstEdge_;
    std::vector<char> ownerRead_;
    std::vector<SegmentEnds> edgeEnds_;
    std::vector<char> edgeEndsRead_;

    std::unique_ptr<WorkerPool> pool_;  // started by the first large pass
};
