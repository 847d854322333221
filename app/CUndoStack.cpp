/*
 * Moves one index through a deque of snapshot pairs: undo steps it back, redo forward, and a push
 * first cuts off everything beyond it.
 */
#include "CUndoStack.h"

void CUndoStack::Push(const std::string& before, const std::string& after) {
    changes.resize(next);
    changes.push_back(Change{before, after});
    // Dropping the front shifts the later entries down, so next is then set from the size.
    if (changes.size() > kMaxLevels) changes.pop_front();
    next = changes.size();
}

const std::string* CUndoStack::Undo() {
    if (!CanUndo()) return nullptr;
    return &changes[--next].before;
}

const std::string* CUndoStack::Redo() {
    if (!CanRedo()) return nullptr;
    return &changes[next++].after;
}

void CUndoStack::Clear() {
    changes.clear();
    next = 0;
}
