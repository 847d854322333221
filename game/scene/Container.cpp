// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/Container.h"

#include <unordered_set>

#include "scene/CascadeDelete.h"
#include "scene/Construction.h"
#include "scene/IncidenceConstruction.h"
#include "scene/ListAhead.h"
#include "scene/SceneCommands.h"
#include "scene/Selection.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Face.h"
#include "shapes/Mark.h"
#include "scene/FaceSolidConstruction.h"
#include "scene/ImageConstruction.h"
#include "scene/RoundConstruction.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionCache.h"
#include "shapes/RoundSolid.h"
#include "motion/Trace.h"
#include "shapes/Plane.h"
#include "shapes/StraightLine.h"

// Keeps the scene's shapes in one list per kind and one list of all, beside the selection, the
// button groups and the marks, and runs the passes of a frame over them. Planes are updated and
// hidden parts reset and computed over the kind lists; DrawAll then draws shapes, marks and
// selection, and lets the motions run last. The Add methods keep lists, membership indexes and
// selection in step. Most editing commands go to short-lived helpers that work on this container
// by reference and call back into it.
Container::Container() = default;
Container::~Container() = default;

namespace {
// The structural passes visit solids, faces, segments, then other shapes.
template <class F>
void ForEachStructural(Container& c, F f) {
    for (const auto& s : c.polyhedra) f(*s);
    for (const auto& s : c.faces) f(*s);
    ForEachAhead(c.lines, [&f](const auto& s) { f(*s); });
    for (const auto& s : c.otherShapes) f(*s);
}

}  // namespace

void Container::UpdatePlanes() {
    // Each list with its own type, so calls the kind settles are direct.
    ForEachStructural(*this, [](auto& s) { s.UpdatePlane(); });
}

void Container::ResetHiddenParts() {
    // Lines, rays and planes reach over the figure as it stands this frame,
    // before their bounds, side planes and hidden stretches are taken.
    for (const auto& line : lines) line->ReachOver(points);
    for (const auto& face : faces) face->ReachOver(points);
    ForEachStructural(*this, [](Shape& s) { s.ResetHiddenParts(); });
}

// Asks the same question by which CollectOccluders admits other shapes, so the two agree on what
// can hide something.
bool Container::HasRoundSolid() const {
    for (const auto& other : otherShapes)
        if (other->HidesAmongOthers()) return true;
    return false;
}

int Container::ComputeHiddenLines() {
    hiddenLinePass.Run(*this);
    HidePlanesBehindPlanes();
    // With no other shapes there is nothing left to hide, so gathering the occluders is skipped.
    if (otherShapes.empty()) return 1;
    // Traced paths among the other shapes hide behind the occluders.
    std::vector<Shape*>& occluders = traceOccluders_;
    // The vector is a member, so its storage is reused from call to call; CollectOccluders empties
    // it before filling it.
    CollectOccluders(occluders);
    // A shape that hides others is in this list itself, so its HideBehind can meet its own
    // pointer.
    for (const auto& other : otherShapes) other->HideBehind(occluders);
    return 1;
}

void Container::HidePlanesBehindPlanes() {
    std::vector<Plane*>& planes = planes_;
    planes.clear();
    // The static_cast relies on IsPlane being true for Plane objects alone. Invisible and
    // undefined planes neither hide nor get hidden here.
    for (const auto& face : faces)
        if (face->IsPlane() && face->visible && !face->IsUndefined()) planes.push_back(static_cast<Plane*>(face.get()));
    if (planes.size() < 2) return;
    // Both directions of each pair are tried, since the loop does not know which plane lies in
    // front: planes A, B and C give six calls.
    for (Plane* behind : planes)
        for (Plane* front : planes)
            if (front != behind) behind->HideSidesBehind(*front);
}

// Fills the vector with borrowed pointers, good only while the shapes stay in the scene, so it is
// gathered anew for each use. See-through and undefined shapes are left out, and segments are not
// considered at all.
void Container::CollectOccluders(std::vector<Shape*>& occluders) const {
    occluders.clear();
    auto add = [&occluders](Shape* s) {
        if (!s->IsUndefined() && !s->seeThrough) occluders.push_back(s);
    };
    for (const auto& face : faces) add(face.get());
    for (const auto& solid : polyhedra) add(solid.get());
    for (const auto& other : otherShapes)
        if (other->HidesAmongOthers()) add(other.get());
}

void Container::SampleTraces() {
    for (const auto& other : otherShapes) other->Sample(*this);
}

void Container::DrawAll(DC* dc, int colour) {
    {
        const PositionCache::Scope drawing;  // nothing moves until Animate
        // A point draws its label with it: the label is asked for ahead too.
        ForEachAhead(
            allShapes, [this, dc](const Handle<Shape>& shape) { shape->Draw(dc, highlightColor); },
            [](const Shape& shape) -> const void* { return shape.label.get(); });
        DrawMarks(dc, true);
        // Drawn last, so that selected shapes, already drawn once from allShapes, come out on top.
        DrawSelection(dc, colour);
    }
    // Stands outside the block because the cache scope must have ended: motions change positions,
    // and cached ones would then be out of date.
    Animate(dc, colour);
}

void Container::DrawSelection(DC* dc, int) {
    // DrawAll calls this inside its own scope, so scopes nest here; this one serves a call made
    // directly.
    const PositionCache::Scope drawing;
    ForEachSelected([this, dc](Shape& s) { s.Draw(dc, highlightColor); });
}

// Calls Run on each button of the motion and rotation groups and leaves it to Run what to do; hide
// groups take no part.
void Container::Animate(DC*, int) {
    for (const auto& button : motionGroups) button->Run();
    for (const auto& button : rotationGroups) button->Run();
}

bool Container::Animating() const {
    // The loop goes over pointers to the two lists, because a braced list of the lists themselves
    // would copy them.
    for (const auto* groups : {&motionGroups, &rotationGroups})
        for (const auto& button : *groups)
            if (button && button->on && button->Running()) return true;
    return false;
}

int Container::Click(Point3D& position) {
    const PositionCache::Scope picking;  // a click selects; it moves nothing
    if (selType == kPickInOrder) return Selection(*this).ClickInOrder(position);
    return Selection(*this).Click(position);
}

// The index serves only picking in order; in other modes this gives the same result as the
// overload without it.
int Container::Click(Point3D& position, const PickIndex& index) {
    const PositionCache::Scope picking;
    if (selType == kPickInOrder) return Selection(*this).ClickInOrder(position, &index);
    return Selection(*this).Click(position);
}

// Covers the motion groups first and then the buttons among the other shapes. A button held in
// both places hands over its moves twice, so f has to bear repeats.
void Container::ForEachMove(const std::function<void(const Handle<Move>&)>& f) const {
    for (const auto& button : motionGroups)
        for (const auto& move : button->moves) f(move);
    for (const auto& other : otherShapes)
        if (const auto* button = dynamic_cast<const Button*>(other.get()))
            for (const auto& move : button->moves) f(move);
}

void Container::ValidateAll() {
    for (const auto& shape : allShapes) shape->Validate();
}

void Container::ClearSelected() {
    // The flags are reset before the lists are emptied, because ForEachSelected walks those lists;
    // afterwards the shapes could no longer be reached and would stay flagged.
    ForEachSelected([](Shape& s) { s.SetSelected(0); });
    selectedPoints.clear();
    selectedLines.clear();
    selectedFaces.clear();
    selectedPolyhedra.clear();
    selectedOthers.clear();
    for (const auto& mark : selectedMarks) mark->SetSelected(0);
    selectedMarks.clear();
}

// Marks count as a selection too, so this can be true with no shape selected.
int Container::HasSelection() {
    return !(selectedPoints.empty() && selectedLines.empty() && selectedFaces.empty() &&
             selectedPolyhedra.empty() && selectedOthers.empty() && selectedMarks.empty());
}

void Container::AddToAll(const Handle<Shape>& h) {
    // Identity is by address, so the same shape is never listed twice, though two equal shapes may
    // be.
    if (allIndex.Contains(allShapes, h.get())) return;
    allShapes.push_back(h);
    // Follows the push at once, so that index and list agree when Contains is next asked.
    allIndex.Appended(allShapes);
}

void Container::AddPoint(const Handle<Point>& h) {
    // Adding a point that is already listed leaves currentPoint as it was.
    if (!AddSelected(points, pointIndex, selectedPoints, h)) return;
    currentPoint = h;
}

// Appends h to its kind list and the selection, selects it and adds it to
// allShapes; false (and nothing done) when it is in the kind list already.
template <class T>
bool Container::AddSelected(List<T>& kind, MembershipIndex& index, List<T>& selection, const Handle<T>& h) {
    if (index.Contains(kind, h.get())) return false;
    kind.push_back(h);
    index.Appended(kind);
    selection.push_back(h);
    h->SetSelected(1);
    AddToAll(h);
    return true;
}

void Container::AddLine(const Handle<CLine>& h) { AddSelected(lines, lineIndex, selectedLines, h); }
void Container::AddFace(const Handle<Face>& h) { AddSelected(faces, faceIndex, selectedFaces, h); }
void Container::AddPolyhedron(const Handle<Polyhedron>& h) {
    AddSelected(polyhedra, polyhedronIndex, selectedPolyhedra, h);
}

// Unlike AddSelected, this does not select the shape; a caller that wants it selected has to do so
// itself.
void Container::AddOther(const Handle<Shape>& h) {
    if (otherIndex.Contains(otherShapes, h.get())) return;
    otherShapes.push_back(h);
    otherIndex.Appended(otherShapes);
    AddToAll(h);
}

// The axes are held twice, here and in otherShapes. CascadeDelete compares against this handle to
// spare them.
void Container::SetAxes(const Handle<CCoordinate>& h) {
    axes = h;
    AddOther(h);
}

void Container::SelectAll() { Selection(*this).SelectAll(); }
void Container::SetColor(int colour) { SceneCommands(*this).SetColor(colour); }
void Container::Delete(int) { SceneCommands(*this).Delete(); }
int Container::ConstructPoint(int kind) { return Construction(*this).ConstructPoint(kind); }
int Container::ConstructPointOnSegment(float t) { return Construction(*this).ConstructPointOnSegment(t); }
// CascadeDelete calls back into DeleteSelectedMarks, ClearSelected and DropOrphanMarks, so those
// must keep working in the middle of a deletion.
void Container::DeleteWithDependants() { CascadeDelete(*this).Run(); }
void Container::ConstructLine() { Construction(*this).ConstructLine(); }
void Container::ConstructFace() { Construction(*this).ConstructFace(); }
void Container::CreatePolyhedron() { Construction(*this).CreatePolyhedron(); }
void Container::HideCommand(int mode) { SceneCommands(*this).Hide(mode); }
void Container::MotionCommand(int mode) { SceneCommands(*this).Motion(mode); }
void Container::RotationCommand(int mode) { SceneCommands(*this).Rotation(mode); }
int Container::ConstructFoot() { return Construction(*this).ConstructFoot(); }
void Container::ConstructSection() { Construction(*this).ConstructSection(); }
void Container::ConstructStraightLine(int kind) { Construction(*this).ConstructStraightLine(kind); }
void Container::ConstructPlane(const std::string& name) { Construction(*this).ConstructPlane(name); }
void Container::ConstructIncidence(int kind, const std::string& name) {
    IncidenceConstruction(*this).Construct(kind, name);
}
void Container::ConstructRoundThrough(int kind) { RoundConstruction(*this).Build(kind); }
void Container::ConstructImage(int kind, float amount) { ImageConstruction(*this).BuildFromSelection(kind, amount); }
void Container::ConstructOnFace(int kind) {
    FaceSolidConstruction build(*this);
    // Settled before the two tests below: with any segment selected a prism is built, without one
    // a pyramid. A kind that matches neither builds nothing.
    if (kind == kOnFaceBySelection) kind = selectedLines.empty() ? kPyramidOnFace : kPrismOnFace;
    if (kind == kPyramidOnFace) build.Pyramid();
    if (kind == kPrismOnFace) build.Prism();
}
void Container::FoldCommand(float degrees) { SceneCommands(*this).Fold(degrees); }
void Container::TurnBackCommand() { SceneCommands(*this).TurnBack(); }
int Container::ToggleAxes(bool) { return SceneCommands(*this).ToggleAxes(); }

// A null mark and one already listed are ignored, and the new mark is not selected.
void Container::AddMark(const Handle<Mark>& mark) {
    if (mark && !Contains(marks, mark)) marks.push_back(mark);
}

// A mark goes as soon as one of its parents is no longer in allShapes: a mark on three points is
// dropped when one is deleted. Call it after allShapes has been pruned, as CascadeDelete does;
// earlier, the deleted shapes would still count as present.
void Container::DropOrphanMarks() {
    if (marks.empty()) return;
    std::unordered_set<const Shape*> present;
    for (const auto& s : allShapes) present.insert(s.get());
    marks.remove_if([&present](const Handle<Mark>& mark) {
        bool orphan = false;
        mark->ForEachParent([&](Shape* parent) { orphan = orphan || !present.count(parent); });
        return orphan;
    });
    if (selectedMarks.empty()) return;
    // Gathered after the removal above, so a dropped mark cannot linger in the selection.
    std::unordered_set<const Mark*> kept;
    for (const auto& mark : marks) kept.insert(mark.get());
    selectedMarks.remove_if([&kept](const Handle<Mark>& mark) { return kept.count(mark.get()) == 0; });
}

bool Container::DeleteSelectedMarks() {
    if (selectedMarks.empty()) return false;
    std::unordered_set<const Mark*> going;
    for (const auto& mark : selectedMarks) going.insert(mark.get());
    marks.remove_if([&going](const Handle<Mark>& mark) { return going.count(mark.get()) != 0; });
    // The marks have left `marks` by now, but the handles in selectedMarks keep them alive until
    // the clear below.
    for (const auto& mark : selectedMarks) mark->SetSelected(0);
    selectedMarks.clear();
    return true;
}

void Container::DrawMarks(DC* dc, bool showSelection) {
    if (marks.empty()) return;
    // Gathered on each call, so the marks hide behind the shapes as they stand at this drawing.
    std::vector<Shape*> occluders;
    CollectOccluders(occluders);
    for (const auto& mark : marks) {
        mark->HideBehind(occluders);
        // Without showSelection the mark's own colour stands in for the highlight colour.
        mark->Draw(dc, showSelection ? highlightColor : mark->color);
    }
}

// Drops the handles from every list together, since a shape lives until its last handle goes and a
// list left full would keep its shapes alive. The view angles and selection mode return to their
// defaults as well.
void Container::Clear() {
    axes.reset();
    currentPoint.reset();
    allShapes.clear();
    otherShapes.clear();
    selectedOthers.clear();
    points.clear();
    lines.clear();
    faces.clear();
    polyhedra.clear();
    selectedPoints.clear();
    selectedLines.clear();
    selectedFaces.clear();
    selectedPolyhedra.clear();
    hideGroups.clear();
    motionGroups.clear();
    rotationGroups.clear();
    marks.clear();
    selectedMarks.clear();
    viewA = kDefaultViewA;
    viewB = kDefaultViewB;
    selType = kDefaultSelType;
}

// Each anchor is a handle of its own and can keep an object alive after the lists are emptied.
// Clear does not touch them, so letting go of everything takes both calls.
void Container::ClearAnchors() {
    anchorPointNormal.reset();
    anchorPointPNV.reset();
    anchorPointLF.reset();
    anchorPointLL.reset();
    anchorPointNP.reset();
    anchorPointPVV.reset();
    anchorMove.reset();
    anchorRotater.reset();
    anchorPointOL.reset();
    anchorButton.reset();
    anchorLabel.reset();
}
