#pragma once
// The frame's hidden-line pass over a scene: every segment, face, solid and
// other shape against the faces and solids (and round solids) that can hide
// part of it, in the scene's order. Occluders near a shape come from a
// screen grid instead of trying every pair, and the plain segments of a
// large figure are shared out among a few threads; either way every shape
// gets the very hidden stretches of the pass that tries every pair in turn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/ScreenGrid.h"

class CLine;
class Container;
class Shape;
class WorkerPool;
struct SegmentEnds;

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
    // A plain segment with a visible part, and its ends as this frame read them.
    struct Item {
        CLine* segment;
        const SegmentEnds* ends;
    };
    enum Which { kEvery, kConcurrent, kOthers, kWhichCount };
    // Item's segment against its near occluders: every one, those that may
    // be asked from several threads at once, or the others. Answers how
    // many faces and solids it asked (the frame benchmark's count).
    unsigned long Occlude(const Item& item, Which which) const;
    int ThreadsFor(std::size_t pairs) const;

    std::vector<Shape*> occluders_;
    std::vector<char> concurrent_;  // per occluder: may be asked from several threads
    // For each Which, a bit set over the occluders (ScreenGrid::Words() words
    // each): the defined ones Occlude asks for it.
    std::vector<std::uint64_t> askable_;
    std::vector<Item> items_;
    ScreenGrid grid_;
    std::unique_ptr<WorkerPool> pool_;  // started by the first large pass
};
