// SPDX-License-Identifier: GPL-3.0-or-later
#include "CUndoStack.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <zstd.h>

namespace {

// The fastest level: the differences are short already, and a command
// waits for them.
constexpr int kLevel = 1;
// The window must reach back over the whole reference and the text so far;
// the decoder accepts up to kMaxWindowLog.
constexpr int kMinWindowLog = 20;
constexpr int kMaxWindowLog = 30;

// Gives the smallest log whose window covers `span`, kept between 20 and 30. A span of 3,000,000
// bytes gives 22, since 2^21 is 2,097,152 and 2^22 is 4,194,304. Anything beyond 2^30 still gets
// 30.
int WindowLog(std::size_t span) {
    int log = kMinWindowLog;
    while (log < kMaxWindowLog && (std::size_t{1} << log) < span) ++log;
    return log;
}

struct CContextFree {
    void operator()(ZSTD_CCtx* c) const { ZSTD_freeCCtx(c); }
};
struct DContextFree {
    void operator()(ZSTD_DCtx* d) const { ZSTD_freeDCtx(d); }
};

// `text` compressed, as a difference from `reference` when there is one.
std::string Compress(const std::string& text, const std::string& reference) {
    static const std::unique_ptr<ZSTD_CCtx, CContextFree> context(ZSTD_createCCtx());
    ZSTD_CCtx* c = context.get();
    // Parameters stick to a context between calls. Without the reset, the long-distance matching
    // set for one difference would stay on for the next whole text.
    ZSTD_CCtx_reset(c, ZSTD_reset_session_and_parameters);
    ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, WindowLog(reference.size() + text.size()));
    if (!reference.empty()) {
        // Long-distance matching finds the reference's records however far
        // back they lie; the fast level alone indexes too little of it.
        ZSTD_CCtx_setParameter(c, ZSTD_c_enableLongDistanceMatching, 1);
        // The prefix is referenced, not copied, and serves one frame only, so `reference` must
        // stay unchanged until ZSTD_compress2 returns.
        ZSTD_CCtx_refPrefix(c, reference.data(), reference.size());
    }
    // The bound is the worst case, so the output always fits. Even an empty text yields a
    // non-empty frame.
    std::string out(ZSTD_compressBound(text.size()), '\0');
    const std::size_t size = ZSTD_compress2(c, out.data(), out.size(), text.data(), text.size());
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    out.resize(size);
    out.shrink_to_fit();
    return out;
}

// `reference` must be byte for byte the text given to Compress, empty if there was none. Throws
// when the frame cannot be decoded to its full stated size.
std::string Decompress(const std::string& packed, const std::string& reference) {
    static const std::unique_ptr<ZSTD_DCtx, DContextFree> context(ZSTD_createDCtx());
    ZSTD_DCtx* d = context.get();
    ZSTD_DCtx_reset(d, ZSTD_reset_session_and_parameters);
    ZSTD_DCtx_setParameter(d, ZSTD_d_windowLogMax, kMaxWindowLog);
    if (!reference.empty()) ZSTD_DCtx_refPrefix(d, reference.data(), reference.size());
    const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        throw std::runtime_error("undo history: a step cannot be read");
    std::string out(static_cast<std::size_t>(size), '\0');
    const std::size_t got = ZSTD_decompressDCtx(d, out.data(), out.size(), packed.data(), packed.size());
    if (ZSTD_isError(got) || got != out.size()) throw std::runtime_error("undo history: a step cannot be read");
    return out;
}

}  // namespace

// Index of the nearest snapshot change below `end`, passing over records. changes.size() means
// there is none.
std::size_t CUndoStack::LastSnapshotChange(std::size_t end) const {
    for (std::size_t i = end; i-- > 0;)
        if (!changes[i].step) return i;
    return changes.size();
}

// Rebuilds the figure before snapshot change `index` by walking back to the nearest whole "before"
// and then forward along the chain: each "after" is a difference from its own "before", and the
// following snapshot's "before" a difference from that "after". With a whole one at 0 and
// differences at 1 and 2, Before(2) unpacks before 0, after 0, before 1, after 1, before 2.
// `index` must not be a record.
std::string CUndoStack::Before(std::size_t index) const {
    std::size_t at = index;
    while (changes[at].step || !changes[at].beforeWhole) --at;  // the first snapshot change is whole
    std::string figure = Decompress(changes[at].before, std::string());
    while (at < index) {
        std::size_t following = at + 1;
        while (changes[following].step) ++following;  // `index` itself is a snapshot change
        const std::string after = Decompress(changes[at].after, figure);
        figure = Decompress(changes[following].before, after);
        at = following;
    }
    return figure;
}

std::string CUndoStack::After(std::size_t index) const { return Decompress(changes[index].after, Before(index)); }

// The cached `lastAfter` may belong to a dropped change, so it is given up. When nothing is
// dropped the early return keeps it, which spares a plain Push the rebuild.
void CUndoStack::DropFrom(std::size_t from) {
    if (from >= changes.size()) return;
    changes.resize(from);
    lastAfterValid = false;
    if (next > changes.size()) next = changes.size();
}

void CUndoStack::Push(const std::string& name, const std::string& before, const std::string& after) {
    DropFrom(next);
    const std::size_t last = LastSnapshotChange(changes.size());
    std::size_t run = 0;  // differences since the last whole "before"
    for (std::size_t i = changes.size(); i-- > 0;) {
        if (changes[i].step) continue;
        if (changes[i].beforeWhole) break;
        ++run;
    }
    Change change;
    change.name = name;
    // The first snapshot is whole, and then every kKeyEvery-th one, which bounds the chain Before
    // has to unpack. If kKeyEvery were 4, the order would be whole, three differences, whole.
    change.beforeWhole = last == changes.size() || run + 1 >= kKeyEvery;
    if (change.beforeWhole) {
        change.before = Compress(before, std::string());
    } else {
        if (!lastAfterValid) lastAfter = After(last);
        change.before = Compress(before, lastAfter);
    }
    change.after = Compress(after, before);
    changes.push_back(std::move(change));
    lastAfter = after;
    lastAfterValid = true;
    DropOldest();
    // Set after DropOldest, which may have shifted the indexes by one.
    next = changes.size();
}

// Leaves `lastAfter` alone: a record holds no snapshot, so the last snapshot's "after" remains the
// reference for the next Push.
void CUndoStack::PushStep(const std::string& name, std::shared_ptr<FigureStep> step, unsigned long long beforeState,
                          unsigned long long afterState) {
    DropFrom(next);
    Change change;
    change.name = name;
    change.step = std::move(step);
    change.beforeState = beforeState;
    change.afterState = afterState;
    changes.push_back(std::move(change));
    DropOldest();
    next = changes.size();
}

void CUndoStack::DropOldest() {
    if (changes.size() <= kMaxLevels) return;
    // The first change kept as snapshots after the oldest must stand on its own.
    std::size_t first = 1;
    while (first < changes.size() && changes[first].step) ++first;
    // Dropping a snapshot takes away the base of the next one's "before", so that is repacked
    // whole while the oldest can still be read. Its "after" stays valid, because the "before"
    // bytes are the same.
    if (!changes.front().step && first < changes.size() && !changes[first].beforeWhole) {
        const std::string whole = Before(first);
        changes[first].before = Compress(whole, std::string());
        changes[first].beforeWhole = true;
    }
    changes.pop_front();
    if (next > 0) --next;
}

std::shared_ptr<FigureStep> CUndoStack::UndoStep() const { return CanUndo() ? changes[next - 1].step : nullptr; }
std::shared_ptr<FigureStep> CUndoStack::RedoStep() const { return CanRedo() ? changes[next].step : nullptr; }

// Only moves the position and returns the state number. Push sets no state numbers, so this is
// meant for records.
unsigned long long CUndoStack::SteppedBack() {
    if (!CanUndo()) return 0;
    return changes[--next].beforeState;
}
unsigned long long CUndoStack::SteppedForward() {
    if (!CanRedo()) return 0;
    return changes[next++].afterState;
}

std::vector<std::shared_ptr<FigureStep>> CUndoStack::RecordsAfterUndo() const {
    std::vector<std::shared_ptr<FigureStep>> records;
    for (std::size_t i = next; i < changes.size() && changes[i].step; ++i) records.push_back(changes[i].step);
    return records;
}

bool CUndoStack::Undo(std::string& figure, const std::string& farEnd) {
    if (!CanUndo() || changes[next - 1].step) return false;
    Change& change = changes[next - 1];
    figure = Before(next - 1);
    change.farEnd = farEnd.empty() ? std::string() : Compress(farEnd, figure);
    // Counted before `next` moves, so the count starts just behind the undone change. With next =
    // 3, records at 3 and 4 and a snapshot at 5, it is 2.
    change.farEndRecords = farEnd.empty() ? 0 : RecordsAfterUndo().size();
    --next;
    return true;
}

bool CUndoStack::Redo(std::string& figure) {
    std::vector<std::shared_ptr<FigureStep>> records;
    return Redo(figure, records);
}

// Returns the far end kept by Undo if there is one, otherwise the stored "after". `records` then
// lists the records that followed at the time of the undo; they are still in place, since a new
// push would have dropped this change too.
bool CUndoStack::Redo(std::string& figure, std::vector<std::shared_ptr<FigureStep>>& records) {
    records.clear();
    if (!CanRedo() || changes[next].step) return false;
    Change& change = changes[next];
    if (change.farEnd.empty()) {
        figure = After(next);
    } else {
        figure = Decompress(change.farEnd, Before(next));
        for (std::size_t i = next + 1; i < changes.size() && records.size() < change.farEndRecords; ++i)
            records.push_back(changes[i].step);
    }
    change.farEnd.clear();
    change.farEnd.shrink_to_fit();
    change.farEndRecords = 0;
    ++next;
    return true;
}

void CUndoStack::DropRedo() { DropFrom(next); }

// Empty when there is nothing to undo or the last change is a record, which has no snapshot.
std::string CUndoStack::LastAfter() const {
    return CanUndo() && !changes[next - 1].step ? After(next - 1) : std::string();
}

std::string CUndoStack::UndoName() const { return CanUndo() ? changes[next - 1].name : std::string(); }
std::string CUndoStack::RedoName() const { return CanRedo() ? changes[next].name : std::string(); }

void CUndoStack::Clear() {
    changes.clear();
    next = 0;
    lastAfter.clear();
    lastAfter.shrink_to_fit();
    lastAfterValid = false;
}

std::size_t CUndoStack::MemoryBytes() const {
    std::size_t bytes = lastAfter.size();
    for (const Change& c : changes)
        bytes += sizeof(Change) + c.name.capacity() + c.before.capacity() + c.after.capacity() + c.farEnd.capacity();
    return bytes;
}
