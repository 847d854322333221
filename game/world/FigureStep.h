// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo record of a step that only added shapes and changed the
// selection (点, 线段, 面 and the other constructions): the shapes it
// appended to each list, the free-point registry entries it took, and the
// selection and current point before and after it. Undo takes the added
// shapes off the ends of the lists and puts the selection back; redo puts
// the same shapes back. Both cost what the step added plus one pass over
// the registry, not a write and a read of the whole document, and leave the
// figure exactly as it was (the bytes a save writes included).
//
// Shapes are noted by their place in the lists, not by handle, so an undo
// also holds after the figure was read back from a document of the same
// state (an undo or redo through bytes); it refuses when the lists are not
// as long as the step left them. A redo puts back the shapes its undo took
// off, so it refuses once the figure was replaced (read or made new) after
// that undo. A refusal changes nothing.
#include <array>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"
#include "scene/Container.h"

class World;

class FigureStep : public std::enable_shared_from_this<FigureStep> {
public:
    // The figure as it is now, before the step.
    explicit FigureStep(const World& world);

    // The step ends: what it added and the selection it left are noted.
    // False when it took shapes away (no record then).
    bool Finish(const World& world);
    // True when undone (redone); false, nothing changed, when the record
    // does not hold for the figure as it is.
    bool Undo(World& world);
    bool Redo(World& world);

    // The coordinate records of the free points an undone step took off:
    // they turn with the view while off the figure, as the registry's do.
    void ForEachParkedRecord(const std::function<void(const boost::shared_ptr<Point3D>&)>& f) const;

private:
    // The lists a step may append to, in one order.
    static constexpr std::size_t kLists = 10;
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    using Handle = boost::shared_ptr<void>;
    // Shapes are named by their place among the flag holders: allShapes,
    // otherShapes, then the others' parts. Places outlive a load of the
    // same document, handles do not.
    struct Selection {
        Container::List<Shape> others;
        Container::List<Point> points;
        Container::List<CLine> lines;
        Container::List<Face> faces;
        Container::List<Polyhedron> polyhedra;
        boost::shared_ptr<Point> current;
        unsigned long long replacements = 0;  // the handles hold while this stands
        std::vector<std::size_t> places[5];   // others, points, lines, faces, solids
        std::size_t currentPlace = kNowhere;
        bool complete = true;  // every selected shape has a place
    };
    using Sizes = std::array<std::size_t, kLists>;
    // The shapes whose selected flag is set, by place (the parts of a
    // selected face or solid carry the flag without being in a selection
    // list).
    using Flags = std::vector<std::pair<std::size_t, unsigned char>>;
    // A registry entry the step found free (nobody but the registry held
    // its record) and gave to a new point: its place and old value, and
    // the record it took while the step is undone.
    struct Reused {
        std::size_t index;
        Point3D value;
        boost::shared_ptr<Point3D> taken;
    };

    static Sizes SizesOf(const Container& c);
    static Selection SelectionOf(const World& world);
    // False, nothing changed, when the figure was replaced since `s` was
    // taken and a selected shape had no place.
    static bool Apply(World& world, const Selection& s);
    static Flags FlagsOf(const Container& c);
    static void PutFlags(Container& c, const Flags& flags);

    Sizes before_{}, after_{};
    Selection selectionBefore_, selectionAfter_;
    Flags flagsBefore_, flagsAfter_;
    // While undone: what the step had appended, list by list (each Handle
    // of its list's type), and the registry's records it had taken.
    std::vector<Handle> added_[kLists];
    std::size_t registryBefore_ = 0;
    std::size_t registryAdded_ = 0;
    std::vector<Reused> reused_;
    std::vector<boost::shared_ptr<Point3D>> registryTaken_;
    unsigned long long replacementsAtUndo_ = 0;
    bool undone_ = false;
};

// A step the program opened and has not closed yet (GameApi::BeginFigureStep).
struct OpenFigureStep {
    std::shared_ptr<FigureStep> record;
    // The document as it was at the start, taken before the first call that
    // edits in place, when asked for.
    bool keepBefore = false;
    bool beforeTaken = false;
    std::string before;
    unsigned long long editsAtBegin = 0;
    unsigned long long replacementsAtBegin = 0;
};
