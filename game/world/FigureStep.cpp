// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/FigureStep.h"

#include <algorithm>
#include <iterator>

#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionRegistry.h"
#include "world/World.h"

// The browser module keeps no records: its editor takes back a change by a
// copy of the document, and the page a figure is exported into must stay
// small. There every step is one of snapshots (EndFigureStep gives null).
#if defined(__EMSCRIPTEN__)
FigureStep::FigureStep(const World&) {}
bool FigureStep::Finish(const World&) { return false; }
bool FigureStep::Undo(World&) { return false; }
bool FigureStep::Redo(World&) { return false; }
void FigureStep::ForEachParkedRecord(const std::function<void(const boost::shared_ptr<Point3D>&)>&) const {}
#else
namespace {
// Applies f(index, list) to the lists a step may append to, always in this
// order (the index is the record's slot for that list).
template <class C, class F>
void ForEachList(C& c, F f) {
    f(0, c.allShapes);
    f(1, c.otherShapes);
    f(2, c.points);
    f(3, c.lines);
    f(4, c.faces);
    f(5, c.polyhedra);
    f(6, c.hideGroups);
    f(7, c.motionGroups);
    f(8, c.rotationGroups);
    f(9, c.marks);
}

// Applies f(index, list) to the selection lists, in the order of
// Selection::places.
template <class C, class F>
void ForEachSelectionList(C& c, F f) {
    f(0, c.selectedOthers);
    f(1, c.selectedPoints);
    f(2, c.selectedLines);
    f(3, c.selectedFaces);
    f(4, c.selectedPolyhedra);
}

// Applies f(handle) to every shape that may carry a selected flag, in one
// order: allShapes, otherShapes, then the parts of the others (the axes'
// lines, which a click on the axes selects, are in no list). Parts other
// than the axes' lines come with a null handle.
template <class C, class F>
void ForEachHolder(C& c, F f) {
    for (const auto& s : c.allShapes) f(s, s.get());
    for (const auto& s : c.otherShapes) f(s, s.get());
    static const boost::shared_ptr<Shape> kNone;
    for (const auto& s : c.otherShapes) {
        if (const auto* axes = dynamic_cast<const CCoordinate*>(s.get())) {
            for (const auto& line : axes->axisLines) f(boost::shared_ptr<Shape>(line), line.get());
        } else if (s) {
            s->ForEachPart([&](Shape* part) { f(kNone, part); });
        }
    }
}

std::vector<boost::shared_ptr<Point3D>> RegistryNow() {
    const auto& records = PositionRegistry::Records();
    return std::vector<boost::shared_ptr<Point3D>>(records.begin(), records.end());
}

void PutRegistry(const std::vector<boost::shared_ptr<Point3D>>& entries) {
    PositionRegistry::Replace(std::list<boost::shared_ptr<Point3D>>(entries.begin(), entries.end()));
}
}  // namespace

FigureStep::FigureStep(const World& world)
    : before_(SizesOf(world.scene)),
      selectionBefore_(SelectionOf(world)),
      flagsBefore_(FlagsOf(world.scene)) {
    std::size_t index = 0;
    for (const auto& record : PositionRegistry::Records()) {
        // A record only the registry holds may be handed to a new point.
        if (record && record.use_count() == 1) reused_.push_back({index, *record, nullptr});
        ++index;
    }
    registryBefore_ = index;
}

FigureStep::Sizes FigureStep::SizesOf(const Container& c) {
    Sizes sizes{};
    ForEachList(c, [&](std::size_t i, const auto& list) { sizes[i] = list.size(); });
    return sizes;
}

FigureStep::Selection FigureStep::SelectionOf(const World& world) {
    const Container& c = world.scene;
    Selection s{c.selectedOthers, c.selectedPoints, c.selectedLines, c.selectedFaces, c.selectedPolyhedra,
                c.currentPoint, world.tracker.Replacements(), {}};
    // The selected shapes, sorted, to find their places in one pass.
    std::vector<const Shape*> wanted;
    ForEachSelectionList(c, [&](std::size_t, const auto& list) {
        for (const auto& h : list) wanted.push_back(h.get());
    });
    if (c.currentPoint) wanted.push_back(c.currentPoint.get());
    if (wanted.empty()) return s;
    std::sort(wanted.begin(), wanted.end());
    std::vector<std::pair<const Shape*, std::size_t>> places;
    std::size_t at = 0;
    ForEachHolder(c, [&](const boost::shared_ptr<Shape>& handle, const Shape* shape) {
        if (handle && std::binary_search(wanted.begin(), wanted.end(), shape)) places.emplace_back(shape, at);
        ++at;
    });
    std::sort(places.begin(), places.end());
    const auto placeOf = [&](const Shape* shape) {
        const auto it = std::lower_bound(places.begin(), places.end(), std::make_pair(shape, std::size_t{0}));
        if (it == places.end() || it->first != shape) {
            s.complete = false;
            return kNowhere;
        }
        return it->second;
    };
    ForEachSelectionList(c, [&](std::size_t i, const auto& list) {
        for (const auto& h : list) s.places[i].push_back(placeOf(h.get()));
    });
    if (c.currentPoint) s.currentPlace = placeOf(c.currentPoint.get());
    return s;
}

bool FigureStep::Apply(World& world, const Selection& s) {
    Container& c = world.scene;
    if (world.tracker.Replacements() == s.replacements) {
        c.selectedOthers = s.others;
        c.selectedPoints = s.points;
        c.selectedLines = s.lines;
        c.selectedFaces = s.faces;
        c.selectedPolyhedra = s.polyhedra;
        c.currentPoint = s.current;
        return true;
    }
    if (!s.complete) return false;
    std::vector<std::size_t> wanted;
    for (const auto& list : s.places) wanted.insert(wanted.end(), list.begin(), list.end());
    if (s.currentPlace != kNowhere) wanted.push_back(s.currentPlace);
    std::sort(wanted.begin(), wanted.end());
    std::vector<boost::shared_ptr<Shape>> handles(wanted.size());
    std::size_t at = 0, next = 0;
    ForEachHolder(c, [&](const boost::shared_ptr<Shape>& handle, const Shape*) {
        while (next < wanted.size() && wanted[next] == at) handles[next++] = handle;
        ++at;
    });
    const auto handleAt = [&](std::size_t place) {
        return handles[static_cast<std::size_t>(std::lower_bound(wanted.begin(), wanted.end(), place) - wanted.begin())];
    };
    const auto fill = [&](auto& list, const std::vector<std::size_t>& places) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        list.clear();
        for (const std::size_t place : places)
            list.push_back(boost::static_pointer_cast<typename Entry::element_type>(handleAt(place)));
    };
    ForEachSelectionList(c, [&](std::size_t i, auto& list) { fill(list, s.places[i]); });
    c.currentPoint = s.currentPlace == kNowhere ? nullptr : boost::static_pointer_cast<Point>(handleAt(s.currentPlace));
    return true;
}

FigureStep::Flags FigureStep::FlagsOf(const Container& c) {
    Flags flags;
    std::size_t at = 0;
    ForEachHolder(c, [&](const boost::shared_ptr<Shape>&, const Shape* s) {
        if (s && s->selected) flags.emplace_back(at, s->selected);
        ++at;
    });
    return flags;
}

void FigureStep::PutFlags(Container& c, const Flags& flags) {
    std::size_t at = 0;
    auto next = flags.begin();
    ForEachHolder(c, [&](const boost::shared_ptr<Shape>&, const Shape* s) {
        unsigned char value = 0;
        if (next != flags.end() && next->first == at) value = (next++)->second;
        if (s) const_cast<Shape*>(s)->selected = value;
        ++at;
    });
}

bool FigureStep::Finish(const World& world) {
    const Container& c = world.scene;
    after_ = SizesOf(c);
    for (std::size_t i = 0; i < kLists; ++i)
        if (after_[i] < before_[i]) return false;
    selectionAfter_ = SelectionOf(world);
    flagsAfter_ = FlagsOf(c);
    // The free entries the step's points took: their records are held now.
    const std::vector<boost::shared_ptr<Point3D>> now = RegistryNow();
    std::vector<Reused> taken;
    for (const Reused& free : reused_)
        if (free.index < now.size() && now[free.index] && now[free.index].use_count() > 2) taken.push_back(free);
    reused_.swap(taken);
    registryAdded_ = now.size() > registryBefore_ ? now.size() - registryBefore_ : 0;
    return true;
}

bool FigureStep::Undo(World& world) {
    Container& c = world.scene;
    // An undone record may take its step back again once the figure has
    // it again (read back from a document of the state after it).
    if (SizesOf(c) != after_) return false;
    if (world.tracker.Replacements() != selectionBefore_.replacements && !selectionBefore_.complete) return false;
    std::vector<boost::shared_ptr<Point3D>> registry = RegistryNow();
    if (registry.size() != registryBefore_ + registryAdded_) return false;
    ForEachList(c, [&](std::size_t i, auto& list) {
        added_[i].assign(std::next(list.begin(), static_cast<long>(before_[i])), list.end());
        list.resize(before_[i]);
    });
    registryTaken_.assign(registry.begin() + static_cast<long>(registryBefore_), registry.end());
    registry.resize(registryBefore_);
    for (Reused& r : reused_) {
        r.taken = registry[r.index];
        registry[r.index].reset(new Point3D(r.value));
    }
    PutRegistry(registry);
    Apply(world, selectionBefore_);
    PutFlags(c, flagsBefore_);
    replacementsAtUndo_ = world.tracker.Replacements();
    undone_ = true;
    // A passing copy (taking the document before a step) is not parked.
    if (const auto self = weak_from_this().lock()) world.tracker.Park(self);
    return true;
}

bool FigureStep::Redo(World& world) {
    Container& c = world.scene;
    if (!undone_ || world.tracker.Replacements() != replacementsAtUndo_ || SizesOf(c) != before_) return false;
    if (world.tracker.Replacements() != selectionAfter_.replacements && !selectionAfter_.complete) return false;
    std::vector<boost::shared_ptr<Point3D>> registry = RegistryNow();
    if (registry.size() != registryBefore_) return false;
    ForEachList(c, [&](std::size_t i, auto& list) {
        using Entry = typename std::decay_t<decltype(list)>::value_type;
        for (const Handle& h : added_[i]) list.push_back(boost::static_pointer_cast<typename Entry::element_type>(h));
        added_[i].clear();
    });
    for (Reused& r : reused_) {
        registry[r.index] = r.taken;
        r.taken.reset();
    }
    registry.insert(registry.end(), registryTaken_.begin(), registryTaken_.end());
    registryTaken_.clear();
    PutRegistry(registry);
    Apply(world, selectionAfter_);
    PutFlags(c, flagsAfter_);
    undone_ = false;
    return true;
}

void FigureStep::ForEachParkedRecord(const std::function<void(const boost::shared_ptr<Point3D>&)>& f) const {
    if (!undone_) return;
    for (const auto& record : registryTaken_) f(record);
    for (const Reused& r : reused_) f(r.taken);
}
#endif
