#include "scene/HiddenLinePass.h"

#include <algorithm>
#include <atomic>
#include <typeinfo>

#include "scene/Container.h"
#include "scene/WorkerPool.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/HiddenLines.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionCache.h"
#include "shapes/RoundSolid.h"

namespace {
// Words of segments (64 each) per piece of a shared pass: enough to pay
// for taking a piece, few enough that the threads finish together.
constexpr std::size_t kWordsPerPiece = 1;
// More threads than this gain little: the pass is bounded by memory.
constexpr int kMostThreads = 8;

bool IsRoundSolid(const Shape& s) { return dynamic_cast<const RoundSolid*>(&s) != nullptr; }

// A against every face, every polyhedron, then every round solid among the
// other shapes, skipping `self`.
void AgainstOccluders(Container& c, Shape& a, const Shape* self) {
    for (const auto& face : c.faces)
        if (face.get() != self) a.ApplyOccluder(face.get());
    for (const auto& solid : c.polyhedra)
        if (solid.get() != self) a.ApplyOccluder(solid.get());
    for (const auto& other : c.otherShapes)
        if (other.get() != self && IsRoundSolid(*other)) a.ApplyOccluder(other.get());
}

// A against the occluders the grid finds near its box min..max, in the
// pass's order, skipping `self` and the occluders `apart` rejects. Only for
// shapes whose ApplyOccluder is the plain one of their kind: the grid
// mirrors its box test, and `apart` is that test itself, run on the grid's
// copy of the occluder's box (a pair it rejects, ApplyOccluder answers 0
// for without touching anything).
template <class Apart>
void AgainstNear(const ScreenGrid& grid, const std::vector<Shape*>& occluders, Shape& a, const Point3D& min,
                 const Point3D& max, const Shape* self, Apart apart) {
    grid.ForEachNear(min, max, [&](int i) {
        if (occluders[i] != self && !apart(grid.BoundsOf(i), min, max)) a.ApplyOccluder(occluders[i]);
    });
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
    const std::size_t occluderWords = grid_.Words();
    const std::uint64_t* askable = askable_.data() + static_cast<std::size_t>(which) * occluderWords;
    // A face's or a solid's near segments four at a time.
    FaceBatch faceBatch;
    SolidBatch solidBatch;
    CLine* waiting[kLaneCount];
    const SegmentEnds* waitingEnds[kLaneCount];
    std::size_t waitingIndex[kLaneCount];
    for (std::size_t occluderWord = 0; occluderWord < occluderWords; ++occluderWord) {
        for (std::uint64_t occluderBits = askable[occluderWord]; occluderBits; occluderBits &= occluderBits - 1) {
            const std::size_t k =
                occluderWord * ScreenGrid::kBitsPerWord + static_cast<std::size_t>(__builtin_ctzll(occluderBits));
            const ScreenGrid::Bounds& box = grid_.BoundsOf(static_cast<int>(k));
            const ScreenGrid::Near& near = nearSegments_[k];
            const Face* face = faces_[k];
            Polyhedron* solid = solids_[k];
            bool prepared = false;  // the batch holds this occluder (once a segment waits)
            const unsigned concurrent = static_cast<unsigned char>(concurrent_[k]);
            std::size_t count = 0;
            auto occludeWaiting = [&] {
                const unsigned added = face ? faceBatch.Occlude(waiting, waitingEnds, count)
                                            : solidBatch.Occlude(waiting, waitingEnds, count);
                for (std::size_t lane = 0; lane < count; ++lane)
                    if (added & (1u << lane)) Settle(waitingIndex[lane]);
                count = 0;
            };
            for (std::size_t word = first; word < last; ++word) {
                for (std::uint64_t bits = near.Word(word) & visible_[word]; bits; bits &= bits - 1) {
                    const std::size_t index =
                        word * ScreenGrid::kBitsPerWord + static_cast<std::size_t>(__builtin_ctzll(bits));
                    const ScreenGrid::Bounds& segment = segmentGrid_.BoundsOf(static_cast<int>(index));
                    if (ApartOrTouching{}(box, segment.min, segment.max)) continue;
                    asked += concurrent;
                    if (!face && !solid) {
                        if (occluders_[k]->OccludeSegmentAt(*segments_[index], ends_[index])) Settle(index);
                        continue;
                    }
                    if (!prepared) {
                        if (face) faceBatch.Prepare(*face);
                        if (solid) solidBatch.Prepare(*solid);
                        prepared = true;
                    }
                    waiting[count] = segments_[index];
                    waitingEnds[count] = &ends_[index];
                    waitingIndex[count] = index;
                    if (++count == kLaneCount) occludeWaiting();
                }
            }
            if (count) occludeWaiting();
        }
    }
    return asked;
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
        if (IsRoundSolid(*other)) add(other.get(), nullptr, nullptr);
    grid_.Build(occluders_);
    // Nothing moves during the pass, so definedness is settled once per
    // occluder and once per segment instead of once per pair, and every
    // occluder settles what it reads before any thread asks it.
    const PositionCache::Scope pass;
    concurrent_.clear();
    const std::size_t occluderWords = grid_.Words();
    askable_.assign(kWhichCount * occluderWords, 0);
    bool anyOther = false;
    for (std::size_t k = 0; k < occluders_.size(); ++k) {
        Shape* occluder = occluders_[k];
        const bool defined = !occluder->IsUndefined();
        occluder->SettleForOcclusion();
        const bool concurrent = occluder->OccludesConcurrently();
        concurrent_.push_back(concurrent ? 1 : 0);
        anyOther = anyOther || !concurrent;
        if (!defined) continue;
        const std::uint64_t bit = std::uint64_t{1} << (k % ScreenGrid::kBitsPerWord);
        const std::size_t word = k / ScreenGrid::kBitsPerWord;
        askable_[kEvery * occluderWords + word] |= bit;
        askable_[(concurrent ? kConcurrent : kOthers) * occluderWords + word] |= bit;
    }

    // The plain segments: CLine::ApplyOccluder answers 0 for every pair of
    // a hidden or undefined segment or one without a visible part; for the
    // others it is ApplyNearOccluder behind the same tests, as OccludeWords
    // does. Each segment changes only itself, so they may go in any order.
    segments_.clear();
    ends_.clear();
    std::vector<ScreenGrid::Bounds>& segmentBounds = segmentGrid_.Boxes();
    segmentBounds.clear();
    for (const auto& line : c.lines) {
        if (typeid(*line) != typeid(CLine)) {
            AgainstOccluders(c, *line, nullptr);
            continue;
        }
        CLine& segment = *line;
        if (!segment.visible || segment.IsUndefined() || !segment.HasVisiblePart()) continue;
        segments_.push_back(&segment);
        ends_.push_back(segment.Ends());  // read by this frame's ResetHiddenParts
        segmentBounds.push_back({segment.lineMin, segment.lineMax});
    }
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
        pool_->Run((words + kWordsPerPiece - 1) / kWordsPerPiece, [&](std::size_t piece) {
            const unsigned long asked =
                OccludeWords(piece * kWordsPerPiece, std::min(words, (piece + 1) * kWordsPerPiece), kConcurrent);
            calls.fetch_add(asked, std::memory_order_relaxed);
        });
        occludeSegmentCalls += calls.load(std::memory_order_relaxed);
        if (anyOther) occludeSegmentCalls += OccludeWords(0, words, kOthers);
    }

    for (const auto& face : c.faces) {
        if (typeid(*face) == typeid(Face))
            AgainstNear(grid_, occluders_, *face, face->boundsMin, face->boundsMax, face.get(), Apart{});
        else
            AgainstOccluders(c, *face, face.get());
    }
    for (const auto& solid : c.polyhedra) {
        if (typeid(*solid) == typeid(Polyhedron))
            AgainstNear(grid_, occluders_, *solid, solid->boundsMin, solid->boundsMax, solid.get(),
                        ApartOrTouching{});
        else
            AgainstOccluders(c, *solid, solid.get());
    }
    for (const auto& other : c.otherShapes) AgainstOccluders(c, *other, other.get());
}
