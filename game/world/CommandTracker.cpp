// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/CommandTracker.h"

#include <iterator>

#include "geometry/Projection.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
#include "shapes/Polyhedron.h"
#include "world/World.h"

namespace {
// The first entries of Mark::sizes, in this order.
enum SizeIndex : std::size_t { kAll, kOthers, kPoints, kLines, kFaces, kSolids, kHides, kMotions, kRotations, kMarks };

// The raw pointers serve only as identities to compare; they keep no shape alive.
template <class List>
void AppendAll(std::vector<const Shape*>& out, const List& list) {
    for (const auto& s : list) out.push_back(s.get());
}

template <class List>
void AppendGroupFlags(std::vector<unsigned long long>& out, const List& groups) {
    for (const auto& button : groups) out.push_back(static_cast<unsigned long long>(button->on));
}
}  // namespace

// The first ten entries of sizes have fixed slots; the flags follow in a number that depends on
// the figure, so Finish compares them only as part of the whole vector.
CommandTracker::Mark CommandTracker::Take(const World& world) {
    const Container& c = world.scene;
    Mark m;
    // Must stay in the order of SizeIndex, since Finish picks entries by it.
    m.sizes = {c.allShapes.size(),   c.otherShapes.size(),   c.points.size(),       c.lines.size(),
               c.faces.size(),       c.polyhedra.size(),     c.hideGroups.size(),   c.motionGroups.size(),
               c.rotationGroups.size(), c.marks.size()};
    // The axes and the on-screen buttons are few; their flags are what a
    // click on a button or the axes command changes.
    for (const auto& other : c.otherShapes) {
        m.sizes.push_back(static_cast<unsigned long long>(other->visible));
        if (const auto* button = dynamic_cast<const Button*>(other.get()))
            m.sizes.push_back(static_cast<unsigned long long>(button->on));
    }
    if (world.axes) m.sizes.push_back(static_cast<unsigned long long>(world.axes->visible));
    AppendGroupFlags(m.sizes, c.motionGroups);
    AppendGroupFlags(m.sizes, c.rotationGroups);

    AppendAll(m.selection, c.selectedOthers);
    AppendAll(m.selection, c.selectedPoints);
    AppendAll(m.selection, c.selectedLines);
    AppendAll(m.selection, c.selectedFaces);
    AppendAll(m.selection, c.selectedPolyhedra);
    AppendAll(m.selection, c.selectedMarks);
    // Null separators keep a shape moving between lists a change.
    m.selection.push_back(nullptr);
    // Pushed even when null, so the last entry is the current point: P selected with no current
    // point gives {P, null, null}, P current but unselected {null, P}.
    m.selection.push_back(c.currentPoint.get());

    const ViewState& view = ViewInForce();
    m.view = {static_cast<float>(c.viewA), static_cast<float>(c.viewB), view.originX, view.originY, view.unitX, view.unitY,
              static_cast<float>(world.IsOblique())};
    return m;
}

// Works from the difference of two marks, so `before` must come from Take on the same world ahead
// of the call.
void CommandTracker::Finish(const World& world, const Mark& before, bool edited, int reason, bool appends) {
    const Mark after = Take(world);
    const Container& c = world.scene;
    bool grew = false;
    for (const std::size_t i : {kAll, kOthers, kHides, kMotions, kRotations, kMarks})
        grew = grew || after.sizes[i] > before.sizes[i];
    bool shrank = false;
    // Stops at kMarks: a flag going from 1 to 0 further on is a change, not a removal.
    for (std::size_t i = kAll; i <= kMarks; ++i) shrank = shrank || after.sizes[i] < before.sizes[i];
    last.changed = kChangedNothing;
    // Compares flags too, so a button switched on counts as a figure change though nothing grew.
    if (edited || after.sizes != before.sizes) last.changed |= kChangedFigure;
    if (after.view != before.view) last.changed |= kChangedView;
    if (after.selection != before.selection) last.changed |= kChangedSelection;
    last.built = grew ? 1 : 0;
    // Growth overrides the caller's reason.
    last.reason = grew ? kBuildDone : reason;
    if (last.changed & kChangedFigure) {
        ++revisions.figure;
        // With `appends` set, going from 5 to 7 shapes leaves edits alone; without it, the same
        // growth raises it.
        if (edited || shrank || !appends) ++edits;
    }
    if (last.changed & kChangedView) ++revisions.view;
    if (last.changed & kChangedSelection) ++revisions.selection;
    // Built() keeps the shape of an earlier building call when this one added nothing.
    if (!grew) return;
    ++revisions.builds;
    // New shapes go to the end of allShapes; the first of them names the step.
    const unsigned long long added = after.sizes[kAll] > before.sizes[kAll] ? after.sizes[kAll] - before.sizes[kAll] : 0;
    // Cleared first, so a call that only added a group or mark leaves Built() null.
    built.reset();
    // From 5 to 7 shapes, added is 2 and this is the sixth.
    if (added > 0) built = *std::prev(c.allShapes.end(), static_cast<long>(added));
}

// Raises replacements rather than edits, which makes FigureStep stop relying on handles noted
// earlier.
void CommandTracker::Replaced() {
    ++replacements;
    last = CommandResult{kChangedFigure | kChangedView | kChangedSelection, 0, kBuildDone};
    ++revisions.figure;
    ++revisions.view;
    ++revisions.selection;
    built.reset();
}

void CommandTracker::Park(const std::shared_ptr<FigureStep>& step) {
    // Steps the program let go of, or redid, leave the list as it grows.
    std::vector<std::weak_ptr<FigureStep>> kept;
    // Dropping `step` here before appending it keeps it listed once, however often it is undone.
    for (const auto& p : parked)
        if (const auto held = p.lock())
            if (held != step) kept.push_back(p);
    kept.push_back(step);
    parked.swap(kept);
}

// A redone step may still be listed; its ForEachParkedRecord then returns without calling f.
void CommandTracker::ForEachParked(const std::function<void(const boost::shared_ptr<Point3D>&)>& f) const {
    for (const auto& p : parked)
        if (const auto step = p.lock()) step->ForEachParkedRecord(f);
}
