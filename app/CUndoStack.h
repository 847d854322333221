// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo over figure snapshots (the bytes of the document), each
// change kept as the figure before and after it under the command's name.
// A snapshot is kept compressed as its difference from the snapshot before
// it in the history (the "after" of a change from its "before", a
// "before" from the last change's "after"), and every kKeyEvery-th
// "before" whole, so a step costs what it changed, not two figures.
// Documents number their records, so a new point renumbers every record
// after the points; the difference of two such figures is still small, as
// each renumbered record keeps its place relative to the next. Measured on
// the figure of 10 000 segments and 500 faces (3.6 MB): about 0.1 MB a
// step, some 30 MB for the 200 steps kept (bench/command_bench). At most
// kMaxLevels changes are kept; the oldest goes first.
#include <cstddef>
#include <deque>
#include <string>

class CUndoStack {
public:
    static constexpr std::size_t kMaxLevels = 200;
    // The longest run of differences between two whole snapshots: what
    // an undo decodes at most, twice over.
    static constexpr std::size_t kKeyEvery = 16;

    // A command named `name` (UTF-8) changed the figure from `before` to
    // `after`. Drops every change that was undone and not redone.
    void Push(const std::string& name, const std::string& before, const std::string& after);
    bool CanUndo() const { return next > 0; }
    bool CanRedo() const { return next < changes.size(); }
    // Puts into `figure` the figure to go back (forward) to; false, with
    // `figure` untouched, when there is nothing to undo (redo).
    bool Undo(std::string& figure);
    bool Redo(std::string& figure);
    // The name of the change Undo (Redo) would take; empty when none.
    std::string UndoName() const;
    std::string RedoName() const;
    // Forgets every change (a new or opened document).
    void Clear();
    std::size_t Size() const { return changes.size(); }
    // The bytes the kept changes hold, names included.
    std::size_t MemoryBytes() const;

private:
    struct Change {
        std::string name;
        std::string before;  // compressed: whole, or from the last change's after
        bool beforeWhole = false;
        std::string after;   // compressed from this change's before
    };

    // The figure before (after) changes[index], decoded from the nearest
    // whole "before" at or ahead of it.
    std::string Before(std::size_t index) const;
    std::string After(std::size_t index) const;

    std::deque<Change> changes;
    std::size_t next = 0;  // changes[0, next) are done, the rest undone
    // The "after" of changes.back() as it was pushed, while no undo or
    // drop made it stale: the reference of the next "before".
    std::string lastAfter;
    bool lastAfterValid = false;
};
