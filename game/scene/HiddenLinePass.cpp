// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/HiddenLinePass.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "scene/Container.h"
#include "scene/ListAhead.h"
#include "scene/WorkerPool.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/FaceBatch.h"
#include "shapes/HiddenLines.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionCache.h"
#include "shapes/SolidBatch.h"

namespace {
// Words of segments (64 each) per piece of a shared pass at the least, and
// pieces per thread: each piece prepares every occluder's batch test again,
// so a piece should hold many segments, and a thread should take several
// pieces so that the threads finish together.
constexpr std::size_t kWordsPerPiece = 1;
constexpr std::size_t kPiecesPerThread = 6;
// Owners (faces and solids) per piece when their edges are shared out.
constexpr std::size_t kOwnersPerPiece = 16;
// More threads than this gain little: the pass is bounded by memory.
constexpr int kMostThreads = 8;

// A against every face, every polyhedron, then every round solid among the
// other shapes, skipping `self`.
void AgainstOccluders(Container& c, Shape& a, const Shape* self) {
    for (const auto& face : c.faces)
        if (face.get() != self) a.ApplyOccluder(face.get());
    for (const auto& solid : c.polyhedra)
        if (solid.get() != self) a.ApplyOccluder(solid.get());
    for (const auto& other : c.otherShapes)
        if (other.get() != self && other->HidesAmongOthers()) a.ApplyOccluder(other.get());
}

// The box tests of CLine and Polyhedron ApplyOccluder (touching boxes are
// apart) and of Face ApplyOccluder (touching boxes meet), operand for operand.
// Function objects, so the pass's loops inline them.
struct ApartOrTouching {
    bool operator()(const ScreenGrid::Bounds& o, const Point3D& min, const Point3D& max) const {
        return o.max.x <= min.x || o.max.y <= min.y || o.max.z <= min.z || o.min.y >= max.y ||
               o.min.z >= max.z;
    }
};
struct Apart {
    bool operator()(const ScreenGrid::Bounds& o, const Point3D& min, const Point3D& max) const {
        return o.max.x < min.x || o.max.y < min.y || o.max.z < min.z || o.min.y > max.y || o.min.z > max.z;
    }
};

// Segments waiting for one face's or one solid's batch test, run four at a
// time; each has a tag, handed back for every segment that got a stretch.
class BatchQueue {
public:
    // Starts on a face or a solid (one of the two); its batch is prepared
    // when the first segment comes.
    void Start(const Face* face, Polyhedron* solid) {
        face_ = face;
        solid_ = solid;
        prepared_ = false;
        count_ = 0;
    }
    // Queues a visible segment with both ends, by its ends of this scope.
    template <class Added>
    void Push(CLine* segment, const SegmentEnds* ends, std::size_t tag, Added added) {
        if (!prepared_) {
            if (face_) faceBatch_.Prepare(*face_);
            if (solid_) solidBatch_.Prepare(*solid_);
            prepared_ = true;
        }
        segments_[count_] = segment;
        ends_[count_] = ends;
        tags_[count_] = tag;
        if (++count_ == kLaneCount) Flush(added);
    }
    // Runs the segments still waiting.
    template <class Added>
    void Flush(Added added) {
        if (!count_) return;
        const unsigned stretched = face_ ? faceBatch_.Occlude(segments_, ends_, count_)
                                         : solidBatch_.Occlude(segments_, ends_, count_);
        for (std::size_t lane = 0; lane < count_; ++lane)
            if (stretched & (1u << lane)) added(tags_[lane]);
        count_ = 0;
    }

private:
    const Face* face_ = nullptr;
    Polyhedron* solid_ = nullptr;
    bool prepared_ = false;
    FaceBatch faceBatch_;
    SolidBatch solidBatch_;
    CLine* segments_[kLaneCount] = {};
    const SegmentEnds* ends_[kLaneCount] = {};
    std::size_t tags_[kLaneCount] = {};
    std::size_t count_ = 0;
};
}  // namespace

HiddenLinePass::HiddenLinePass() = default;
HiddenLinePass::~HiddenLinePass() = default;

int HiddenLinePass::ThreadsFor(std::size_t pairs) const {
    if (pairs < sharedFromPairs || threads == 1) return 1;
    const int wanted = threads > 0 ? threads : WorkerPool::AvailableThreads();
    return std::clamp(wanted, 1, kMostThreads);
}

void HiddenLinePass::Settle(std::size_t index) {
    if (segments_[index]->HasVisiblePart()) return;
    visible_[index / ScreenGrid::kBitsPerWord] &= ~(std::uint64_t{1} << (index % ScreenGrid::kBitsPerWord));
}

unsigned long HiddenLinePass::OccludeWords(std::size_t first, std::size_t last, Which which) {
    unsigned long asked = 0;
    BatchQueue queue;
    const auto settle = [this](std::size_t index) { Settle(index); };
    for (const std::size_t k : order_[which]) {
        {
            const ScreenGrid::Bounds& box = grid_.BoundsOf(static_cast<int>(k));
            const ScreenGrid::Near& near = nearSegments_[k];
            const bool batched = faces_[k] || solids_[k];
            queue.Start(faces_[k], solids_[k]);
            const unsigned concurrent = static_cast<unsigned char>(concurrent_[k]);
            for (std::size_t word = first; word < last; ++word) {
                for (std::uint64_t bits = near.Word(word) & visible_[word]; bits; bits &= bits - 1) {
                    const std::size_t index =
                        word * ScreenGrid::kBitsPerWord + static_cast<std::size_t>(__builtin_ctzll(bits));
                    const ScreenGrid::Bounds& segment = segmentGrid_.BoundsOf(static_cast<int>(index));
                    if (ApartOrTouching{}(box, segment.min, segment.max)) continue;
                    asked += concurrent;
                    if (batched)
                        queue.Push(segments_[index], &ends_[index], index, settle);
                    else if (occluders_[k]->OccludeSegmentAt(*segments_[index], ends_[index]))
                        Settle(index);
                }
            }
            queue.Flush(settle);
        }
    }
    return asked;
}

unsigned long HiddenLinePass::OccludeOwnedEdges(std::size_t firstOwner, std::size_t lastOwner, Which which) {
    const std::size_t words = grid_.Words();
    unsigned long batchedCalls = 0;
    const std::size_t firstWord = firstOwner / ScreenGrid::kBitsPerWord;
    const std::size_t lastWord = std::min(words, (lastOwner + ScreenGrid::kBitsPerWord - 1) / ScreenGrid::kBitsPerWord);
    // The owners first .. last − 1 of word `word`.
    const auto inRange = [&](std::size_t word) {
        std::uint64_t mask = ~std::uint64_t{0};
        const std::size_t base = word * ScreenGrid::kBitsPerWord;
        if (firstOwner > base) mask &= ~std::uint64_t{0} << (firstOwner - base);
        if (lastOwner < base + ScreenGrid::kBitsPerWord) mask &= (std::uint64_t{1} << (lastOwner - base)) - 1;
        return mask;
    };
    BatchQueue queue;
    const auto nothing = [](std::size_t) {};
    for (const std::size_t k : order_[which]) {
        {
            const ScreenGrid::Bounds& box = grid_.BoundsOf(static_cast<int>(k));
            const ScreenGrid::Near near = grid_.NearTo(box.min, box.max);
            const bool batched = faces_[k] || solids_[k];
            queue.Start(faces_[k], solids_[k]);
            for (std::size_t word = firstWord; word < lastWord; ++word) {
                for (std::uint64_t bits = near.Word(word) & owners_[word] & inRange(word); bits; bits &= bits - 1) {
                    const std::size_t o =
                        word * ScreenGrid::kBitsPerWord + static_cast<std::size_t>(__builtin_ctzll(bits));
                    if (o == k) continue;
                    // The owner's own box test (Face and Polyhedron ApplyOccluder).
                    const ScreenGrid::Bounds& owner = grid_.BoundsOf(static_cast<int>(o));
                    if (faces_[o] ? Apart{}(box, owner.min, owner.max) : ApartOrTouching{}(box, owner.min, owner.max))
                        continue;
                    ReadEdgeEnds(o);
                    const std::size_t end = firstEdge_[o + 1];
                    if (batched) batchedCalls += end - firstEdge_[o];  // as OccludeSegment counts
                    for (std::size_t e = firstEdge_[o]; e < end; ++e) {
                        if (!batched)
                            occluders_[k]->OccludeSegment(edges_[e]);
                        else if (edgeEndsRead_[e])
                            queue.Push(edges_[e], &edgeEnds_[e], e, nothing);
                    }
                }
            }
            queue.Flush(nothing);
        }
    }
    return batchedCalls;
}

void HiddenLinePass::ReadEdgeEnds(std::size_t owner) {
    if (ownerRead_[owner]) return;
    ownerRead_[owner] = 1;
    for (std::size_t e = firstEdge_[owner]; e < firstEdge_[owner + 1]; ++e) {
        CLine& edge = *edges_[e];
        // The one-segment tests answer 0 for the others without a look.
        if (!edge.visible || !edge.start || !edge.end) continue;
        edgeEnds_[e] = edge.Ends();
        edgeEndsRead_[e] = 1;
    }
}

void HiddenLinePass::Run(Container& c) {
    if (c.faces.empty() && c.polyhedra.empty() && !c.HasRoundSolid()) return;
    occluders_.clear();
    faces_.clear();
    solids_.clear();
    auto add = [this](Shape* occluder, const Face* face, Polyhedron* solid) {
        occluders_.push_back(occluder);
        faces_.push_back(face);
        solids_.push_back(solid);
    };
    for (const auto& face : c.faces) add(face.get(), face.get(), nullptr);
    for (const auto& solid : c.polyhedra) add(solid.get(), nullptr, solid.get());
    for (const auto& other : c.otherShapes)
        if (other->HidesAmongOthers()) add(other.get(), nullptr, nullptr);
    grid_.Build(occluders_);
    // Nothing moves during the pass, so definedness is settled once per
    // occluder and once per segment instead of once per pair, and every
    // occluder settles what it reads before any thread asks it.
    const PositionCache::Scope pass;
    concurrent_.clear();
    const std::size_t occluderWords = grid_.Words();
    for (auto& order : order_) order.clear();
    bool anyOther = false;
    for (std::size_t k = 0; k < occluders_.size(); ++k) {
        Shape* occluder = occluders_[k];
        const bool defined = !occluder->IsUndefined();
        occluder->SettleForOcclusion();
        const bool concurrent = occluder->OccludesConcurrently();
        concurrent_.push_back(concurrent ? 1 : 0);
        anyOther = anyOther || !concurrent;
        // An undefined or see-through occluder hides nothing.
        if (!defined || occluder->seeThrough) continue;
        order_[concurrent ? kConcurrent : kOthers].push_back(k);
    }
    // What the concurrent occluders hide of a segment depends only on its
    // ends, and its hidden stretches are the union of theirs: in any order
    // they hide the same. Nearest first, a segment is wholly hidden sooner
    // and the farther ones need not meet it. The others keep the pass's
    // order, after them.
    // A box without a number for its front (NaN) goes last.
    const auto front = [this](std::size_t k) {
        const float x = grid_.BoundsOf(static_cast<int>(k)).max.x;
        return std::isnan(x) ? -std::numeric_limits<float>::infinity() : x;
    };
    std::stable_sort(order_[kConcurrent].begin(), order_[kConcurrent].end(),
                     [&front](std::size_t a, std::size_t b) { return front(a) > front(b); });
    order_[kEvery] = order_[kConcurrent];
    order_[kEvery].insert(order_[kEvery].end(), order_[kOthers].begin(), order_[kOthers].end());

    // The plain segments: CLine::ApplyOccluder answers 0 for every pair of
    // a hidden or undefined segment or one without a visible part; for the
    // others it is ApplyNearOccluder behind the same tests, as OccludeWords
    // does. Each segment changes only itself, so they may go in any order.
    segments_.clear();
    ends_.clear();
    std::vector<ScreenGrid::Bounds>& segmentBounds = segmentGrid_.Boxes();
    segmentBounds.clear();
    ForEachAhead(c.lines, [&](const boost::shared_ptr<CLine>& line) {
        CLine& shape = *line;  // named, so typeid reads the object without evaluating a call
        if (typeid(shape) != typeid(CLine)) {
            AgainstOccluders(c, *line, nullptr);
            return;
        }
        CLine& segment = *line;
        if (!segment.visible || segment.IsUndefined() || !segment.HasVisiblePart()) return;
        segments_.push_back(&segment);
        ends_.push_back(segment.Ends());  // read by this frame's ResetHiddenParts
        segmentBounds.push_back({segment.lineMin, segment.lineMax});
    });
    segmentGrid_.Build();
    const std::size_t words = segmentGrid_.Words();
    visible_.assign(words, ~std::uint64_t{0});
    if (segments_.size() % ScreenGrid::kBitsPerWord)
        visible_.back() = (std::uint64_t{1} << (segments_.size() % ScreenGrid::kBitsPerWord)) - 1;
    nearSegments_.clear();
    for (std::size_t k = 0; k < occluders_.size(); ++k) {
        const ScreenGrid::Bounds& box = grid_.BoundsOf(static_cast<int>(k));
        nearSegments_.push_back(segmentGrid_.NearTo(box.min, box.max));
    }

    const int n = ThreadsFor(segments_.size() * occluders_.size());
    if (n <= 1) {
        occludeSegmentCalls += OccludeWords(0, words, kEvery);
    } else {
        // First the occluders several threads may ask at once, shared out
        // by words of segments; then the others: they come after the former
        // in the pass's order, so every segment meets its occluders in turn.
        if (!pool_ || pool_->Threads() != n) pool_.reset(new WorkerPool(n));
        std::atomic<unsigned long> calls{0};
        const std::size_t perPiece =
            std::max(kWordsPerPiece, words / (static_cast<std::size_t>(n) * kPiecesPerThread));
        pool_->Run((words + perPiece - 1) / perPiece, [&](std::size_t piece) {
            const unsigned long asked =
                OccludeWords(piece * perPiece, std::min(words, (piece + 1) * perPiece), kConcurrent);
            calls.fetch_add(asked, std::memory_order_relaxed);
        });
        occludeSegmentCalls += calls.load(std::memory_order_relaxed);
        if (anyOther) occludeSegmentCalls += OccludeWords(0, words, kOthers);
    }

    // Faces and solids: the plain ones' edges occluder by occluder, each
    // face's or solid's near segments four at a time as for the segments;
    // the others through their own ApplyOccluder. Each edge belongs to one
    // shape and changes only itself.
    edges_.clear();
    firstEdge_.clear();
    owners_.assign(occluderWords, 0);
    ownerRead_.assign(occluders_.size(), 0);
    // Occluder k's edges, or none for a face or solid that is not plain (it
    // goes through its own ApplyOccluder) or that ApplyOccluder would leave
    // alone (hidden, undefined or see-through).
    std::size_t k = 0;
    auto own = [&](Shape& shape, bool plain, const std::list<boost::shared_ptr<CLine>>& edges) {
        firstEdge_.push_back(edges_.size());
        if (!plain)
            AgainstOccluders(c, shape, &shape);
        else if (shape.visible && !shape.IsUndefined() && !shape.seeThrough) {
            owners_[k / ScreenGrid::kBitsPerWord] |= std::uint64_t{1} << (k % ScreenGrid::kBitsPerWord);
            for (const auto& edge : edges) edges_.push_back(edge.get());
        }
        ++k;
    };
    for (const auto& face : c.faces) {
        Face& shape = *face;
        own(shape, typeid(shape) == typeid(Face), face->edges);
    }
    for (const auto& solid : c.polyhedra) {
        Polyhedron& shape = *solid;
        own(shape, typeid(shape) == typeid(Polyhedron), solid->edges);
    }
    for (; k <= occluders_.size(); ++k) firstEdge_.push_back(edges_.size());  // round solids, and the end
    edgeEnds_.resize(edges_.size());
    edgeEndsRead_.assign(edges_.size(), 0);
    const int edgeThreads = ThreadsFor(edges_.size() * occluders_.size());
    if (edgeThreads <= 1) {
        occludeSegmentCalls += OccludeOwnedEdges(0, occluders_.size(), kEvery);
    } else {
        // Shared out by owners, as the segments are by words: an edge
        // changes only itself, and each owner's edges stay in one piece, so
        // they meet their occluders in turn; the others come after.
        if (!pool_ || pool_->Threads() != edgeThreads) pool_.reset(new WorkerPool(edgeThreads));
        std::atomic<unsigned long> calls{0};
        const std::size_t owners = occluders_.size();
        pool_->Run((owners + kOwnersPerPiece - 1) / kOwnersPerPiece, [&](std::size_t piece) {
            const unsigned long asked = OccludeOwnedEdges(piece * kOwnersPerPiece,
                                                          std::min(owners, (piece + 1) * kOwnersPerPiece), kConcurrent);
            calls.fetch_add(asked, std::memory_order_relaxed);
        });
        occludeSegmentCalls += calls.load(std::memory_order_relaxed);
        if (anyOther) occludeSegmentCalls += OccludeOwnedEdges(0, owners, kOthers);
    }
    for (const auto& other : c.otherShapes) AgainstOccluders(c, *other, other.get());
}
