// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene: owns every shape in kind lists and selection lists, keeps the
// hide, motion and rotation groups, and runs the per-frame passes. It knows
// lists and order; every geometric question goes to the shapes themselves.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "geometry/Point3D.h"
#include "scene/MembershipIndex.h"
#include "scene/HiddenLinePass.h"
#include "scene/Selection.h"
#include "shapes/Shape.h"

class Point;
class PointNormal;
class PointPNV;
class PointLF;
class PointLL;
class PointNP;
class PointPVV;
class PointOL;
class Move;
class Rotater;
class Button;
class Label;
class CLine;
class Face;
class Polyhedron;
class CCoordinate;
class DC;
class DDC;
class Mark;
class Plane;
class PickIndex;

constexpr int kHighlightColour = 0xFF0000;
constexpr int kDefaultViewA = 195;  // tenths of a degree
constexpr int kDefaultViewB = 183;
constexpr int kDefaultSelType = kPickSegments;

class Container {
public:
    template <class T>
    using Handle = boost::shared_ptr<T>;
    template <class T>
    using List = std::list<boost::shared_ptr<T>>;

    // Always empty: written first in every document so that these classes
    // are registered with the archive in this order.
    Handle<PointNormal> anchorPointNormal;
    Handle<PointPNV> anchorPointPNV;
    Handle<PointLF> anchorPointLF;
    Handle<PointLL> anchorPointLL;
    Handle<PointNP> anchorPointNP;
    Handle<PointPVV> anchorPointPVV;
    Handle<Move> anchorMove;
    Handle<Rotater> anchorRotater;
    Handle<PointOL> anchorPointOL;
    Handle<Button> anchorButton;
    Handle<Label> anchorLabel;

    int viewA = kDefaultViewA;
    int viewB = kDefaultViewB;
    DDC* drawContext = nullptr;  // not owned; carries the projection state into documents
    Handle<CCoordinate> axes;
    Handle<Point> currentPoint;
    List<Shape> allShapes;
    List<Shape> otherShapes;  // the axes and on-screen buttons
    List<Point> points;
    List<CLine> lines;
    List<Face> faces;
    List<Polyhedron> polyhedra;
    List<Shape> selectedOthers;
    List<Point> selectedPoints;
    List<CLine> selectedLines;
    List<Face> selectedFaces;
    List<Polyhedron> selectedPolyhedra;
    List<Button> hideGroups;
    List<Button> motionGroups;
    List<Button> rotationGroups;
    // The textbook marks, drawn after every shape; kept apart from the
    // kind lists (documents hold them in a record of their own).
    List<Mark> marks;
    // The selected marks, in the order they were selected; not in documents.
    List<Mark> selectedMarks;
    int highlightColor = kHighlightColour;
    int selType = kDefaultSelType;
    // What the clicks of kPickInOrder went through last; not in documents.
    ClickCycle clickCycle;

    Container();
    virtual ~Container();

    // Frame passes, in the order the frame runs them.
    virtual void UpdatePlanes();
    virtual void ResetHiddenParts();
    virtual int ComputeHiddenLines();  // always 1; runs hiddenLinePass, then hides the traces' chords
    // Samples every trace's path afresh; before the planes of a frame or
    // an export, as it moves parameters for a moment.
    void SampleTraces();
    HiddenLinePass hiddenLinePass;      // its settings and frame-to-frame memory
    // True when a round solid is among the other shapes (it hides lines).
    bool HasRoundSolid() const;
    virtual void DrawAll(DC* dc, int colour);
    virtual void DrawSelection(DC* dc, int colour);
    virtual void Animate(DC* dc, int colour);
    // True while a motion or rotation group's button is on with something
    // to step: the frames then change by themselves.
    bool Animating() const;
    // Left-click selection at a view position; see Selection.
    virtual int Click(Point3D& position);
    // Click, the in-order pick asking only what `index` answers near.
    int Click(Point3D& position, const PickIndex& index);
    virtual void ValidateAll();
    virtual void ClearSelected();
    virtual int HasSelection();

    // Add operations: each does nothing if the shape is already in its list.
    void AddToAll(const Handle<Shape>& h);
    void AddPoint(const Handle<Point>& h);
    void AddLine(const Handle<CLine>& h);
    void AddFace(const Handle<Face>& h);
    void AddPolyhedron(const Handle<Polyhedron>& h);
    void AddOther(const Handle<Shape>& h);
    void SetAxes(const Handle<CCoordinate>& h);

    // Commands behind the facade.
    void SelectAll();
    void SetColor(int colour);
    void Delete(int unused);
    // These three answer what Construction's do.
    int ConstructPoint(int kind);
    int ConstructPointOnSegment(float t);
    // The selection with everything built on it; see CascadeDelete.
    void DeleteWithDependants();
    void ConstructLine();
    void ConstructFace();
    void CreatePolyhedron();
    void HideCommand(int mode);
    void MotionCommand(int mode);
    void RotationCommand(int mode);
    int ConstructFoot();
    void ConstructSection();
    void ConstructStraightLine(int kind);  // StraightLine::Kind
    void ConstructPlane(const std::string& name);  // see Construction
    void ConstructIncidence(int kind, const std::string& name);  // see IncidenceConstruction
    void ConstructRoundThrough(int kind);          // see RoundConstruction
    void ConstructImage(int kind, float amount);   // see ImageConstruction
    void ConstructOnFace(int kind);                // FaceSolidKind; see FaceSolidConstruction
    void FoldCommand(float degrees);
    void TurnBackCommand();
    int ToggleAxes(bool unused);

    // Applies f to every motion of the motion groups and of the on-screen
    // buttons (a motion in both is met twice).
    void ForEachMove(const std::function<void(const Handle<Move>&)>& f) const;

    // Adds a mark; nothing when it is in the list already.
    void AddMark(const Handle<Mark>& mark);
    // Drops the marks put on a shape that is no longer in the figure.
    void DropOrphanMarks();
    // Takes the selected marks out of the figure; true when there were some.
    bool DeleteSelectedMarks();
    // Every mark after the frame's hidden-line pass, its strokes dashed
    // where it stands behind a face or solid; in the selection colour while
    // selected when `showSelection` (the screen), else in its own.
    void DrawMarks(DC* dc, bool showSelection = false);

    // Empties every list and handle (the state of a new scene).
    void Clear();
    // Empties the eleven anchor handles.
    void ClearAnchors();

    // Applies f to every selected shape: others, solids, faces, segments,
    // points, each list first to last (the order the selection is drawn in).
    template <class F>
    void ForEachSelected(F f) {
        for (const auto& s : selectedOthers) f(*s);
        for (const auto& s : selectedPolyhedra) f(*s);
        for (const auto& s : selectedFaces) f(*s);
        for (const auto& s : selectedLines) f(*s);
        for (const auto& s : selectedPoints) f(*s);
    }

private:
    // The occluders ComputeHiddenLines hands the traced paths, its room
    // kept from frame to frame.
    std::vector<Shape*> traceOccluders_;
    // The planes of this frame; a plane hides nothing but the sides of the
    // other planes, where they pass behind it.
    std::vector<Plane*> planes_;
    void HidePlanesBehindPlanes();
    // Fills `out` with the shapes that hide lines this frame: defined faces,
    // solids and round solids that are not see-through.
    void CollectOccluders(std::vector<Shape*>& out) const;

    // Presence checks of the add operations; not part of the document.
    MembershipIndex allIndex, pointIndex, lineIndex, faceIndex, polyhedronIndex, otherIndex;

    template <class T>
    bool AddSelected(List<T>& kind, MembershipIndex& index, List<T>& selection, const Handle<T>& h);
};

// Identity presence test used by every list of the scene.
template <class T, class U>
bool Contains(const std::list<boost::shared_ptr<T>>& list, const boost::shared_ptr<U>& h) {
    for (const auto& entry : list)
        if (entry.get() == h.get()) return true;
    return false;
}
