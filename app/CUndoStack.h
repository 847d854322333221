#pragma once
// Undo and redo over whole-figure snapshots (the bytes of the document):
// each change is kept as the figure before and after it. At most
// kMaxLevels changes are kept; the oldest goes first.
#include <cstddef>
#include <deque>
#include <string>

class CUndoStack {
public:
    static constexpr std::size_t kMaxLevels = 200;

    // A command changed the figure from `before` to `after`. Drops every
    // change that was undone and not redone.
    void Push(const std::string& before, const std::string& after);
    bool CanUndo() const { return next > 0; }
    bool CanRedo() const { return next < changes.size(); }
    // The figure to go back to, or null when there is nothing to undo.
    const std::string* Undo();
    // The figure to go forward to, or null when there is nothing to redo.
    const std::string* Redo();
    // Forgets every change (a new or opened document).
    void Clear();
    std::size_t Size() const { return changes.size(); }

private:
    struct Change {
        std::string before;
        std::string after;
    };
    std::deque<Change> changes;
    std::size_t next = 0;  // changes[0, next) are done, the rest undone
};
