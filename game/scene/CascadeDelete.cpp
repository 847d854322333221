// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/CascadeDelete.h"

#include <boost/pointer_cast.hpp>

#include "motion/Plot.h"
#include "motion/Trace.h"
#include "scene/Container.h"
#include "shapes/RoundSolid.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/Polyhedron.h"
#include "shapes/ShortestPath.h"
#include "shapes/SolidNet.h"

namespace {
template <class T, class Keep>
void KeepOnly(std::list<boost::shared_ptr<T>>& list, Keep keep) {
    list.remove_if([&keep](const boost::shared_ptr<T>& entry) { return !keep(entry.get()); });
}

// True when `part` is one of the shape's parts, or a part of one of them.
bool IsPartOf(const Shape* part, const Shape& whole) {
    bool found = false;
    whole.ForEachPart([&](Shape* p) { found = found || p == part || (p && IsPartOf(part, *p)); });
    return found;
}

// A button that still has something to act on.
bool HasWork(const Button& button) {
    return !button.targets.empty() || !button.moves.empty() || !button.rotaters.empty();
}
}  // namespace

void CascadeDelete::Run() {
    scene_.DeleteSelectedMarks();
    SeedFromSelection();
    Finish();
}

void CascadeDelete::Run(const std::vector<const Shape*>& shapes) {
    for (const Shape* s : shapes) DoomOrOwner(s);
    Finish();
}

void CascadeDelete::Finish() {
    if (doomed_.empty()) {
        scene_.ClearSelected();
        return;
    }
    DoomDependants();
    PruneGroups();
    RemoveDoomed();
    scene_.ClearSelected();
}

void CascadeDelete::Doom(const Shape* shape) {
    if (!shape || (scene_.axes && shape == scene_.axes.get())) return;
    if (!doomed_.insert(shape).second) return;
    // Its edges and faces go with it, so whatever is built on them goes too.
    shape->ForEachPart([this](Shape* part) { Doom(part); });
}

void CascadeDelete::DoomOrOwner(const Shape* shape) {
    Container& c = scene_;
    const auto listed = [shape](const auto& list) {
        for (const auto& s : list)
            if (s.get() == shape) return true;
        return false;
    };
    if (!shape || listed(c.points) || listed(c.lines) || listed(c.faces) || listed(c.polyhedra) ||
        listed(c.otherShapes)) {
        Doom(shape);
        return;
    }
    for (const auto& face : c.faces)
        if (IsPartOf(shape, *face)) return Doom(face.get());
    for (const auto& solid : c.polyhedra)
        if (IsPartOf(shape, *solid)) return Doom(solid.get());
}

void CascadeDelete::SeedFromSelection() {
    Container& c = scene_;
    const auto ownerOf = [&c](const Shape* part) -> const Shape* {
        for (const auto& face : c.faces)
            if (IsPartOf(part, *face)) return face.get();
        for (const auto& solid : c.polyhedra)
            if (IsPartOf(part, *solid)) return solid.get();
        return nullptr;
    };
    for (const auto& s : c.selectedPoints) Doom(s.get());
    for (const auto& s : c.selectedLines) Doom(Contains(c.lines, s) ? s.get() : ownerOf(s.get()));
    for (const auto& s : c.selectedFaces) Doom(Contains(c.faces, s) ? s.get() : ownerOf(s.get()));
    for (const auto& s : c.selectedPolyhedra) Doom(s.get());
    for (const auto& s : c.selectedOthers) Doom(s.get());
}

void CascadeDelete::DoomDependants() {
    Container& c = scene_;
    // Parents may sit later in the lists than what is built on them, so
    // the walk repeats until a pass dooms nothing new.
    for (bool grew = true; grew;) {
        grew = false;
        const auto visit = [this, &grew](const Shape& s) {
            if (IsDoomed(&s)) return;
            bool orphan = false;
            s.ForEachParent([this, &orphan](Shape* parent) { orphan = orphan || IsDoomed(parent); });
            if (!orphan) return;
            Doom(&s);
            grew = true;
        };
        for (const auto& s : c.points) visit(*s);
        for (const auto& s : c.lines) visit(*s);
        for (const auto& s : c.faces) visit(*s);
        for (const auto& s : c.polyhedra) visit(*s);
        // Round solids lose their centres, nets their solids, paths over a
        // surface their points, solid or net, traces their points or
        // parameter, plots their parameter or what they measure; buttons
        // are pruned instead.
        for (const auto& s : c.otherShapes)
            if (dynamic_cast<const RoundSolid*>(s.get()) || dynamic_cast<const SolidNet*>(s.get()) ||
                dynamic_cast<const ShortestPath*>(s.get()) || dynamic_cast<const Trace*>(s.get()) ||
                dynamic_cast<const Plot*>(s.get()))
                visit(*s);
    }
}

void CascadeDelete::PruneGroups() {
    Container& c = scene_;
    const auto alive = [this](const Shape* s) { return !IsDoomed(s); };
    const auto prune = [&](Button& button) {
        KeepOnly(button.targets, alive);
        KeepOnly(button.moves, [this](const Move* m) {
            return !IsDoomed(m->slider.get()) && !IsDoomed(m->mover.get()) && !IsDoomed(m->path.get());
        });
        KeepOnly(button.rotaters, [this](const Rotater* r) { return !IsDoomed(r->axis.get()); });
        for (const auto& rotater : button.rotaters) {
            auto& targets = rotater->targets;
            targets.remove_if([this](const boost::shared_ptr<Shape>& t) { return IsDoomed(t.get()); });
        }
    };
    // A button that loses everything it acted on goes with its group; a
    // deleted button ends its group too.
    const auto settle = [&](std::list<boost::shared_ptr<Button>>& groups) {
        for (const auto& button : groups) {
            prune(*button);
            if (!HasWork(*button)) Doom(button.get());
        }
        KeepOnly(groups, alive);
    };
    settle(c.hideGroups);
    settle(c.motionGroups);
    settle(c.rotationGroups);
    for (const auto& other : c.otherShapes) {
        if (auto* button = dynamic_cast<Button*>(other.get())) {
            prune(*button);
            if (!HasWork(*button)) Doom(button);
        }
    }
    // On-screen buttons found empty only now leave their group lists too.
    KeepOnly(c.hideGroups, alive);
    KeepOnly(c.motionGroups, alive);
    KeepOnly(c.rotationGroups, alive);
}

void CascadeDelete::RemoveDoomed() {
    Container& c = scene_;
    const auto alive = [this](const Shape* s) { return !IsDoomed(s); };
    KeepOnly(c.points, alive);
    KeepOnly(c.lines, alive);
    KeepOnly(c.faces, alive);
    KeepOnly(c.polyhedra, alive);
    KeepOnly(c.otherShapes, alive);
    KeepOnly(c.allShapes, alive);
    c.DropOrphanMarks();
    if (c.currentPoint && IsDoomed(c.currentPoint.get())) c.currentPoint.reset();
}
