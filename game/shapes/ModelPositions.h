#pragma once
// The model position behind every registered free-point record: the source
// of truth when the view changes. Each record is anchored at the value it
// had under some view matrix; a change of view gives it the anchored value
// again when that matrix returns, and otherwise the model position turned
// by the new matrix. Turning the view therefore never drifts a figure, and
// one change of view gives exactly the unrotate-then-rotate result.
#include <functional>

class ModelPositions {
public:
    // Re-expresses every record of the PositionRegistry across the change
    // of view that `install` makes to the library-wide matrices. A record
    // written since the last change (motion, rotation, edits, loading) is
    // anchored afresh at its current value first.
    static void ChangeView(const std::function<void()>& install);
    // Forgets every anchor (the records then anchor at their next change).
    static void Clear();
};
