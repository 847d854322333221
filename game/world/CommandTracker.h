// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a facade call changed, found without looking at the whole figure:
// a mark of the world (list sizes, the buttons' and axes' flags, the
// selection, the view) is taken before and after the call and compared.
// Calls that edit shapes in place (colours, names, positions, folds) say
// so themselves, since no list size shows it.
#include <functional>
#include <memory>
#include <vector>

#include <boost/weak_ptr.hpp>

#include "GameApi.h"
#include "world/FigureStep.h"

class Shape;
class World;

class CommandTracker {
public:
    struct Mark {
        std::vector<unsigned long long> sizes;  // list and group sizes, flags of others
        std::vector<const Shape*> selection;    // the six selected lists, then the current point
        std::vector<float> view;                // angles, origin, units, oblique flag
    };
    static Mark Take(const World& world);

    // Records what happened between `before` and the world now: `edited`
    // when the call changed shapes in place; `reason` what a construction
    // that built nothing reports (kBuildDone for other calls); `appends`
    // when the call can only add shapes and change the selection.
    void Finish(const World& world, const Mark& before, bool edited, int reason, bool appends = false);
    // A load or File→New: everything is new.
    void Replaced();
    // A frame moved the figure by a running motion or rotation.
    void Stepped() { ++revisions.steps; }

    const CommandResult& Last() const { return last; }
    const Revisions& Counts() const { return revisions; }
    // The first shape the last building call made; null when none or gone.
    boost::shared_ptr<Shape> Built() const { return built.lock(); }
    // Calls that changed the figure other than by adding shapes at the ends
    // of its lists, and loads and File→New: while both stand still, an
    // undo record of the shapes added (FigureStep) holds.
    unsigned long long Edits() const { return edits; }
    unsigned long long Replacements() const { return replacements; }
    // The step the program has open, if any.
    std::unique_ptr<OpenFigureStep> open;
    // Undone steps whose free points are off the figure: their records turn
    // with the view (ForEachParked) while the program keeps the step.
    void Park(const std::shared_ptr<FigureStep>& step);
    void ForEachParked(const std::function<void(const boost::shared_ptr<Point3D>&)>& f) const;

private:
    CommandResult last{kChangedNothing, 0, kBuildDone};
    Revisions revisions{0, 0, 0, 0, 0};
    boost::weak_ptr<Shape> built;
    unsigned long long edits = 0;
    unsigned long long replacements = 0;
    std::vector<std::weak_ptr<FigureStep>> parked;
};
