// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo of the figure's changes, each under the command's name. A
// change is kept one of two ways:
// - a step that only added shapes and changed the selection (点, 线段 and
//   the other constructions) as the engine's record of what it added
//   (FigureStep, see GameApi::EndFigureStep): no bytes at all, and taken
//   back and forth by the engine in time proportional to what it added;
// - any other change as figure snapshots (the bytes of the document)
//   before and after it. A snapshot is kept compressed as its difference
//   from the snapshot before it among these changes (the "after" of a
//   change from its "before", a "before" from the last such change's
//   "after"), and every kKeyEvery-th "before" whole. Documents number their
//   records, so a new point renumbers every record after the points; the
//   difference of two such figures is still small, as each renumbered
//   record keeps its place relative to the next.
// A change kept as snapshots is undone by reading its "before" back, which
// replaces the figure's shapes; the records of the changes after it (all
// undone then) would put back shapes of the figure before the read. So the
// undo also keeps the document with those changes done (its "far end"),
// and the redo reads that and takes them back again, the engine finding
// their shapes by place.
// Measured on the figure of 10 000 segments and 500 faces (3.6 MB): the
// 200 steps of points and segments of bench/command_bench hold well under
// a megabyte here (their shapes are the figure's own while done); a change
// kept as snapshots about 0.1 MB. At most kMaxLevels changes are kept; the
// oldest goes first.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class FigureStep;

class CUndoStack {
public:
    static constexpr std::size_t kMaxLevels = 200;
    // The longest run of differences between two whole snapshots: what
    // an undo decodes at most, twice over.
    static constexpr std::size_t kKeyEvery = 16;

    // A command named `name` (UTF-8) changed the figure from `before` to
    // `after`. Drops every change that was undone and not redone.
    void Push(const std::string& name, const std::string& before, const std::string& after);
    // A command named `name` made the engine's record `step`. Drops every
    // change that was undone and not redone.
    // `beforeState` and `afterState` name the figure before and after it
    // for the document's modified rule (CStereonDoc).
    void PushStep(const std::string& name, std::shared_ptr<FigureStep> step, unsigned long long beforeState,
                  unsigned long long afterState);
    bool CanUndo() const { return next > 0; }
    bool CanRedo() const { return next < changes.size(); }
    // The record of the change Undo (Redo) would take; null when that change
    // is kept as snapshots, or there is none.
    std::shared_ptr<FigureStep> UndoStep() const;
    std::shared_ptr<FigureStep> RedoStep() const;
    // The caller took the record's change back (put it back); returns the
    // state the figure is in now.
    unsigned long long SteppedBack();
    unsigned long long SteppedForward();
    // The records of the changes after the one Undo would take, up to the
    // next change kept as snapshots: what its far end spans.
    std::vector<std::shared_ptr<FigureStep>> RecordsAfterUndo() const;
    // Puts into `figure` the figure to go back to; false, with `figure`
    // untouched, when there is nothing to undo or the change is a record.
    // `farEnd`: the document with the changes of RecordsAfterUndo done
    // (empty when there are none), kept for the redo.
    bool Undo(std::string& figure, const std::string& farEnd = std::string());
    // Puts into `figure` the figure to go forward to: the change's "after",
    // or its far end, whose `records` changes the caller then takes back
    // (last first); false when there is nothing to redo or it is a record.
    bool Redo(std::string& figure);
    bool Redo(std::string& figure, std::vector<std::shared_ptr<FigureStep>>& records);
    // Drops the changes after the one Undo would take (a redo that can no
    // longer be made).
    void DropRedo();
    // The "after" of the change Redo took last, a change kept as snapshots
    // (empty otherwise).
    std::string LastAfter() const;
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
        std::shared_ptr<FigureStep> step;  // set: kept as the engine's record, no bytes
        std::string before;  // compressed: whole, or from the last snapshot change's after
        bool beforeWhole = false;
        std::string after;   // compressed from this change's before
        std::string farEnd;  // while undone: compressed from this change's before
        std::size_t farEndRecords = 0;
        unsigned long long beforeState = 0, afterState = 0;  // of a record
    };

    // The last change kept as snapshots before `end`; changes.size() when none.
    std::size_t LastSnapshotChange(std::size_t end) const;
    // Drops the changes from `from` on.
    void DropFrom(std::size_t from);
    // Drops the oldest change while more than kMaxLevels are kept.
    void DropOldest();
    // The figure before (after) changes[index], a change kept as snapshots,
    // decoded from the nearest whole "before" at or ahead of it.
    std::string Before(std::size_t index) const;
    std::string After(std::size_t index) const;

    std::deque<Change> changes;
    std::size_t next = 0;  // changes[0, next) are done, the rest undone
    // The "after" of the last change kept as snapshots as it was pushed,
    // while no drop made it stale: the reference of the next "before".
    std::string lastAfter;
    bool lastAfterValid = false;
};
