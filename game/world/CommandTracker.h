// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a facade call changed, found without looking at the whole figure:
// a mark of the world (list sizes, the buttons' and axes' flags, the
// selection, the view) is taken before and after the call and compared.
// Calls that edit shapes in place (colours, names, positions, folds) say
// so themselves, since no list size shows it.
#include <vector>

#include <boost/weak_ptr.hpp>

#include "GameApi.h"

class Shape;
class World;

class CommandTracker {
public:
    struct Mark {
        std::vector<unsigned long long> sizes;  // list and group sizes, flags of others
        std::vector<const Shape*> selection;    // the five selected lists, then the current point
        std::vector<float> view;                // angles, origin, units, oblique flag
    };
    static Mark Take(const World& world);

    // Records what happened between `before` and the world now: `edited`
    // when the call changed shapes in place; `reason` what a construction
    // that built nothing reports (kBuildDone for other calls).
    void Finish(const World& world, const Mark& before, bool edited, int reason);
    // A load or File→New: everything is new.
    void Replaced();
    // A frame moved the figure by a running motion or rotation.
    void Stepped() { ++revisions.steps; }

    const CommandResult& Last() const { return last; }
    const Revisions& Counts() const { return revisions; }
    // The first shape the last building call made; null when none or gone.
    boost::shared_ptr<Shape> Built() const { return built.lock(); }

private:
    CommandResult last{kChangedNothing, 0, kBuildDone};
    Revisions revisions{0, 0, 0, 0, 0};
    boost::weak_ptr<Shape> built;
};
