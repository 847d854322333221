// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/SceneCommands.h"

#include <cmath>
#include <unordered_set>

#include <boost/pointer_cast.hpp>

#include "scene/Container.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Fold.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/Polyhedron.h"

namespace {
// Carries out the selection commands by editing the scene's lists in place. Hide, motion and
// rotation groups are all Button objects: a group run at once lives only in its group list, one
// behind a button is also added to the scene. Motion, Rotation and Fold share GroupCommand and
// differ in the group they hand it. A fold is stored as a rotater in rotationGroups, which is
// where TurnBack looks for it.
constexpr int kAutomatic = -1;

// Every selected shape in hide-target order: segments, points, faces,
// solids, other shapes.
void AppendSelection(Container& c, std::list<boost::shared_ptr<Shape>>& out) {
    out.insert(out.end(), c.selectedLines.begin(), c.selectedLines.end());
    out.insert(out.end(), c.selectedPoints.begin(), c.selectedPoints.end());
    out.insert(out.end(), c.selectedFaces.begin(), c.selectedFaces.end());
    out.insert(out.end(), c.selectedPolyhedra.begin(), c.selectedPolyhedra.end());
    out.insert(out.end(), c.selectedOthers.begin(), c.selectedOthers.end());
}

// Takes every shape of the selection out of its kind list and allShapes,
// in one pass over each list.
template <class T>
void RemoveSelected(const std::list<boost::shared_ptr<T>>& selection, std::list<boost::shared_ptr<T>>& kind,
                    std::list<boost::shared_ptr<Shape>>& all) {
    if (selection.empty()) return;
    // Addresses are stored and looked up as Shape pointers, so one set serves both the typed kind
    // list and allShapes. The selection still owns the shapes during both passes, so no address
    // can be reused meanwhile.
    std::unordered_set<const Shape*> gone;
    for (const auto& s : selection) gone.insert(s.get());
    kind.remove_if([&gone](const boost::shared_ptr<T>& entry) { return gone.count(entry.get()) != 0; });
    all.remove_if([&gone](const boost::shared_ptr<Shape>& entry) { return gone.count(entry.get()) != 0; });
}

// Gives each selected PointOL a move of its own and each selected PointNormal a move along the
// first selected segment; other points are passed over. The button may come back with no moves,
// which Motion turns into no group.
boost::shared_ptr<Button> MotionGroup(Container& c) {
    boost::shared_ptr<Button> button(new Button());
    for (const auto& point : c.selectedPoints) {
        if (const auto slider = boost::dynamic_pointer_cast<PointOL>(point)) {
            boost::shared_ptr<Move> move(new Move());
            move->slider = slider;
            button->moves.push_back(move);
        } else if (const auto mover = boost::dynamic_pointer_cast<PointNormal>(point)) {
            // A PointNormal has no path without a selected segment, but the sliders in the same
            // selection still join the group.
            if (c.selectedLines.empty()) continue;
            boost::shared_ptr<Move> move(new Move());
            move->mover = mover;
            move->origin = mover->Position();
            move->path = c.selectedLines.front();
            button->moves.push_back(move);
        }
    }
    return button;
}

// Needs at least one selected segment, which both callers check first. With segments a, b, c
// selected, a becomes the axis and b and c lead the targets, followed by the points, faces and
// solids; selected other shapes are not turned.
boost::shared_ptr<Button> RotationGroup(Container& c, const boost::shared_ptr<Rotater>& rotater) {
    boost::shared_ptr<Button> button(new Button());
    rotater->axis = c.selectedLines.front();
    rotater->targets.insert(rotater->targets.end(), std::next(c.selectedLines.begin()), c.selectedLines.end());
    rotater->targets.insert(rotater->targets.end(), c.selectedPoints.begin(), c.selectedPoints.end());
    rotater->targets.insert(rotater->targets.end(), c.selectedFaces.begin(), c.selectedFaces.end());
    rotater->targets.insert(rotater->targets.end(), c.selectedPolyhedra.begin(), c.selectedPolyhedra.end());
    button->rotaters.push_back(rotater);
    return button;
}

// The modes of the motion and rotation commands on their group list: 1
// runs the group `make` builds at once, 4 behind a new button placed below
// the last one; 2 stops the last group, 3 every group. `make` answers no
// group when the selection offers none.
template <class Make>
void GroupCommand(Container& c, std::list<boost::shared_ptr<Button>>& groups, int mode, Make make) {
    switch (mode) {
        case kGroupStart:
        case kGroupButton: {
            const boost::shared_ptr<Button> button = make();
            // No group means neither the scene nor the group list is touched.
            if (!button) return;
            if (mode == kGroupStart) {
                button->SetVisible(0);
            } else {
                button->Place(kAutomatic, kAutomatic, kAutomatic, kAutomatic);
                c.AddOther(button);
                button->SetVisible(1);
            }
            // Groups with and without a visible button share this list, so stopping the last one
            // takes whichever was added latest.
            groups.push_back(button);
            return;
        }
        case kGroupStopLast:
            // Dropping the entry releases only this list's reference; a button placed in the scene
            // is not removed from there.
            if (!groups.empty()) groups.pop_back();
            return;
        case kGroupStopAll:
            groups.clear();
            return;
        default:
            return;
    }
}
}  // namespace

void SceneCommands::Hide(int mode) {
    Container& c = scene_;
    switch (mode) {
        case kGroupStart:
        case kGroupButton: {
            if (!c.HasSelection()) return;
            boost::shared_ptr<Button> button(new Button());
            // The button needs its own copy of the selection, because the selection is cleared
            // below.
            AppendSelection(c, button->targets);
            if (mode == kGroupStart) {
                button->SetTargetsVisible(0);
                // Kept so that the later show commands can find the targets again. A group behind
                // a button is not entered here, so those commands pass it by.
                c.hideGroups.push_back(button);
            } else {
                // The targets stay visible; the first click on the button hides them.
                button->Place(kAutomatic, kAutomatic, kAutomatic, kAutomatic);
                c.AddOther(button);
            }
            c.ClearSelected();
            return;
        }
        case kGroupStopLast:
            if (c.hideGroups.empty()) return;
            // Show the targets before the pop, since the group is what holds the list of them.
            c.hideGroups.back()->SetTargetsVisible(1);
            c.hideGroups.pop_back();
            return;
        case kGroupStopAll:
            for (const auto& button : c.hideGroups) button->SetTargetsVisible(1);
            c.hideGroups.clear();
            return;
        default:
            return;
    }
}

void SceneCommands::Motion(int mode) {
    Container& c = scene_;
    GroupCommand(c, c.motionGroups, mode, [&c] {
        // MotionGroup always answers a button, so an empty list of moves is the sign that nothing
        // selected can move.
        const boost::shared_ptr<Button> button = MotionGroup(c);
        return button->moves.empty() ? boost::shared_ptr<Button>() : button;
    });
}

void SceneCommands::Rotation(int mode) {
    Container& c = scene_;
    GroupCommand(c, c.rotationGroups, mode, [&c] {
        // The check must come first: RotationGroup takes the front segment without asking whether
        // there is one.
        return c.selectedLines.empty() ? boost::shared_ptr<Button>()
                                       : RotationGroup(c, boost::shared_ptr<Rotater>(new Rotater()));
    });
}

void SceneCommands::SetColor(int colour) {
    Container& c = scene_;
    c.ForEachSelected([colour](Shape& s) { s.SetColor(colour); });
    c.ClearSelected();
}

void SceneCommands::Delete() {
    Container& c = scene_;
    // Each call reads its selection list, so the selections must stay intact until ClearSelected
    // at the end.
    RemoveSelected(c.selectedOthers, c.otherShapes, c.allShapes);
    RemoveSelected(c.selectedPoints, c.points, c.allShapes);
    RemoveSelected(c.selectedLines, c.lines, c.allShapes);
    RemoveSelected(c.selectedFaces, c.faces, c.allShapes);
    RemoveSelected(c.selectedPolyhedra, c.polyhedra, c.allShapes);
    c.DeleteSelectedMarks();
    c.DropOrphanMarks();
    c.ClearSelected();
}

int SceneCommands::ToggleAxes() {
    Container& c = scene_;
    if (!c.axes) return 0;
    // Delete takes the axes out of otherShapes while c.axes still refers to them, so membership
    // here tells hidden axes from deleted ones. Listed axes flip between 0 and 1; deleted ones are
    // added again and shown, whatever their flag was.
    if (Contains(c.otherShapes, c.axes)) {
        c.axes->visible = c.axes->visible ? 0 : 1;
        return c.axes->visible;
    }
    c.AddOther(c.axes);
    c.axes->visible = 1;
    return 1;
}

void SceneCommands::Fold(float degrees) {
    Container& c = scene_;
    if (!(std::fabs(degrees) <= ::Fold::kMaxDegrees)) return;  // NaN too
    // The mode is fixed to the button one, so a fold always gets a visible button and joins the
    // rotation groups, where the stop commands of Rotation reach it too.
    GroupCommand(c, c.rotationGroups, kGroupButton, [&c, degrees] {
        if (c.selectedLines.empty()) return boost::shared_ptr<Button>();
        // Inside this class plain Fold names the member function, so the shape class needs the
        // leading colons.
        boost::shared_ptr<::Fold> fold(new ::Fold());
        fold->angle = degrees;
        fold->goal = degrees;
        return RotationGroup(c, fold);
    });
}

void SceneCommands::TurnBack() {
    // Folds share these groups with plain rotaters, so the cast picks them out; a button without a
    // fold keeps its state.
    for (const auto& button : scene_.rotationGroups)
        for (const auto& rotater : button->rotaters)
            if (auto* fold = dynamic_cast<::Fold*>(rotater.get())) {
                fold->TurnBack();
                button->on = 1;
            }
}
