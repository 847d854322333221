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
    ZSTD_CCtx_reset(c, ZSTD_reset_session_and_parameters);
    ZSTD_CCtx_setParameter(c, ZSTD_c_compressionLevel, kLevel);
    ZSTD_CCtx_setParameter(c, ZSTD_c_windowLog, WindowLog(reference.size() + text.size()));
    if (!reference.empty()) {
        // Long-distance matching finds the reference's records however far
        // back they lie; the fast level alone indexes too little of it.
        ZSTD_CCtx_setParameter(c, ZSTD_c_enableLongDistanceMatching, 1);
        ZSTD_CCtx_refPrefix(c, reference.data(), reference.size());
    }
    std::string out(ZSTD_compressBound(text.size()), '\0');
    const std::size_t size = ZSTD_compress2(c, out.data(), out.size(), text.data(), text.size());
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    out.resize(size);
    out.shrink_to_fit();
    return out;
}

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

std::string CUndoStack::Before(std::size_t index) const {
    std::size_t whole = index;
    while (!changes[whole].beforeWhole) --whole;  // changes.front() is always whole
    std::string figure = Decompress(changes[whole].before, std::string());
    for (std::size_t i = whole; i < index; ++i) {
        const std::string after = Decompress(changes[i].after, figure);
        figure = Decompress(changes[i + 1].before, after);
    }
    return figure;
}

std::string CUndoStack::After(std::size_t index) const { return Decompress(changes[index].after, Before(index)); }

void CUndoStack::Push(const std::string& name, const std::string& before, const std::string& after) {
    if (next < changes.size()) {
        changes.resize(next);
        lastAfterValid = false;
    }
    std::size_t run = 0;  // differences since the last whole "before"
    for (std::size_t i = changes.size(); i-- > 0 && !changes[i].beforeWhole;) ++run;
    Change change;
    change.name = name;
    change.beforeWhole = changes.empty() || run + 1 >= kKeyEvery;
    if (change.beforeWhole) {
        change.before = Compress(before, std::string());
    } else {
        if (!lastAfterValid) lastAfter = After(changes.size() - 1);
        change.before = Compress(before, lastAfter);
    }
    change.after = Compress(after, before);
    changes.push_back(std::move(change));
    lastAfter = after;
    lastAfterValid = true;
    if (changes.size() > kMaxLevels) {
        // The new first change must stand on its own.
        const std::string second = Before(1);
        changes.pop_front();
        changes.front().before = Compress(second, std::string());
        changes.front().beforeWhole = true;
    }
    next = changes.size();
}

bool CUndoStack::Undo(std::string& figure) {
    if (!CanUndo()) return false;
    figure = Before(--next);
    return true;
}

bool CUndoStack::Redo(std::string& figure) {
    if (!CanRedo()) return false;
    figure = After(next++);
    return true;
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
    for (const Change& c : changes) bytes += sizeof(Change) + c.name.capacity() + c.before.capacity() + c.after.capacity();
    return bytes;
}
