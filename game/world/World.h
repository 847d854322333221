// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one engine object: it owns the scene, the axes, the drawing context,
// the cursor point with its guide lines, and a non-owning renderer pointer.
// GameApi forwards every call here.
#include <string>

#include <boost/weak_ptr.hpp>

#include "GameApi.h"
#include "geometry/ModelReach.h"
#include "geometry/Point3D.h"
#include "scene/Container.h"
#include "scene/PickIndex.h"
#include "shapes/CLine.h"
#include "shapes/ModelPositions.h"
#include "world/CommandTracker.h"

class CCoordinate;
class Label;
class DDC;
class IPixra;
class LoopEvents;

class World {
public:
    static constexpr int kGuideLines = 4;
    static constexpr int kAxisEnds = 10;  // the first six are used
    static constexpr float kAxisLength = 9.0f;
    // Frames a change needs: the one that shows it, and one more in case
    // that frame's own passes (animation, placement) changed what it shows.
    static constexpr int kSettleFrames = 2;

    CLine guideLines[kGuideLines];
    float cursorX = 0.0f, cursorY = 0.0f;
    float cursorZ = 0.0f;
    int dragStartX = 0, dragStartY = 0;
    float dragStartZ = 0.0f;
    int buttonDown = 0;
    Point3D axisEnds[kAxisEnds];
    DDC* drawingContext = nullptr;  // owned
    IPixra* renderer = nullptr;     // not owned
    bool drawPoint = false;
    bool heightDrag = false;
    int guideLinesOn = 0;
    // Grid step of the cursor in model units; 0 leaves it where the mouse
    // puts it. Not stored in documents.
    float snapStep = 0.0f;
    boost::shared_ptr<CCoordinate> axes;
    Container scene;

    // Init works once, Loop starts once.
    int initPending = 1;
    int loopRunning = 0;

    // Frames rendered since the last change of anything a frame shows;
    // GameApi marks the changes.
    int framesSinceChange = 0;
    // Grows with every change GameApi marks and every frame that steps a
    // running motion or rotation (GameApi::ChangeCount).
    unsigned long long changeCount = 0;
    // What the facade's calls changed (GameApi::LastResult, GetRevisions).
    CommandTracker tracker;

    World();
    ~World();

    // The World of the engine this thread works for (see Engine): the
    // process's own, created on first use, while no engine is bound.
    static World& Get();

    int Init();
    int Go();
    // Something a frame shows may have changed: the next frames are needed.
    void MarkChanged() {
        framesSinceChange = 0;
        ++changeCount;
    }
    // 1 until kSettleFrames frames were rendered since the last change, and
    // while a motion or rotation runs; else 0 (Go would repeat the frame).
    int NeedsFrame() const;
    int Loop(LoopEvents& events);
    IPixra* SetPixra(IPixra* r);
    void Origin(int x, int y);
    void SetView(int a, int b);

    // Pixels per model unit the view commands keep to.
    static constexpr int kMinUnit = 5;
    static constexpr int kMaxUnit = 10000;
    // The least unit SetUnit takes: 0 would make every position NaN.
    static constexpr int kLeastUnit = 1;
    // The largest model coordinate a point, the cursor or a mouse position
    // takes: turned into view space it stays within what documents hold.
    static constexpr float kMaxCoordinate = kModelReach;
    // NaN gives 0, the rest is held to ±kMaxCoordinate.
    static float HeldCoordinate(float v);
    // Pixels per model unit, held to kLeastUnit..kMaxUnit.
    void SetUnit(int x, int y);
    // The part of the window a fitted figure fills.
    static constexpr double kFitFraction = 0.8;

    // Dragging a point's name or a free text: LabelAt holds the label whose
    // box (as the last frame placed it) covers the window pixel, 1 if there
    // is one;
    // DragLabel draws it moved by (dx, dy) pixels, nothing kept; DropLabel
    // keeps it there (the document's label record) and lets go, 1 when it
    // moved. A label dragged once stays where it was put.
    int LabelAt(int x, int y);
    // A press this near a point (pixels, across plus along) is the point's.
    static constexpr int kPointBeforeLabel = 4;
    void DragLabel(int dx, int dy);
    int DropLabel(int dx, int dy);
    // 1 when a mark's strokes or text are drawn at the window pixel.
    int MarkAt(int x, int y);
    // 自动视角: angles near the default ones in which no point falls on a
    // segment it does not lie on, nor on another point (see ViewChooser);
    // the default angles for a figure too large to search. Always 1.
    int AutoView();
    // AutoView for a figure still in the default view (angles untouched,
    // not oblique): the first view of a figure built at once.
    void FirstView();
    // The oblique projection, with the angles turning continues from.
    void SetOblique();
    int IsOblique() const;  // 1 while the oblique matrix is in force
    // New units (held to kMinUnit..kMaxUnit), the origin moved so that the
    // view point under window (x, y) stays there.
    void ZoomAbout(int x, int y, int newUnitX, int newUnitY);
    // Moves the origin by (dx, dy) pixels, held to what documents take.
    void PanBy(int dx, int dy);
    // The origin unrounded, and set exactly (held to what documents take).
    void OriginExact(float& x, float& y) const;
    void SetOriginExact(float x, float y);
    // Unit and origin so that the visible points' screen box fills
    // kFitFraction of a width × height window, centred; 0 (nothing changed)
    // without such a point.
    int FitView(int width, int height);
    // The angles, origin and units in force, as LoadFile reports them.
    void ViewState(State& state) const;
    void CreatePN(float x, float y, float z, const char* name);
    void ReSetP(float x, float y, float z, const char* name);
    // A ready-made solid at the cursor; 0 when refused.
    int ConstructSolid(const SolidParams& params);
    int SaveFile(const char* path, int format, std::string* written = nullptr);
    int LoadFile(const char* path, State& state);
    int SaveToBuffer(std::string& out);
    int LoadFromBuffer(const std::string& in, State& state);
    // Why the last load failed: a GameApi::LoadRefusal.
    int lastLoadRefusal = GameApi::kLoadAccepted;
    int NewFigure();
    int DrawFigure(IPixra* target, int scale, int axesMode);
    boost::weak_ptr<Label> heldLabel;  // the label LabelAt found
    // The scene's points and segments binned on screen for clicks, built
    // again once the figure, the view or an animation step moved them
    // (the tracker's counts): a click on a still figure costs what lies
    // near it.
    const PickIndex& CurrentPickIndex();
    float heldFromX = 0.0f, heldFromY = 0.0f;  // its offset then

    // Mouse (window pixels in, model coordinates out).
    void OnLButtonDown(int x, int y, float& px, float& py, float& pz);
    void OnMouseMove(int x, int y, float& px, float& py, float& pz);
    void OnLButtonUp(int x, int y, float& px, float& py, float& pz);
    int OnRButtonDown(int x, int y, float& px, float& py, float& pz);
    int OnRButtonUp(int x, int y, float& px, float& py, float& pz);
    void UpdateGuideLines();
    // The cursor point a left press at (x, y) would give, without moving
    // the cursor; while a button is held, the cursor point itself.
    void CursorAt(int x, int y, float& px, float& py, float& pz);
    // See GameApi::CurrentPoint, PointAtPixel and RenameCurrentPoint.
    int CurrentPoint(float& x, float& y, float& z, std::string& name);
    int PointAtPixel(int x, int y);
    void RenameCurrentPoint(const char* name);
    // v on the grid of snapStep (v itself while snapping is off).
    float Snap(float v) const;
    // A mouse position's horizontal coordinates on the grid, then held.
    void SnapAndHold(float& x, float& y) const;
    // The view and projection of the figure as LoadFile reports them.
    void ReportState(State& state) const;

private:
    static int ClampUnit(int unit);
    // The origin within ±FigureCheck::kMaxValue pixels (NaN: 0), so that
    // every view the facade reaches is one a document holds; PanBy,
    // ZoomAbout, FitView and SetOriginExact end with it.
    void HoldOrigin();
    PickIndex pickIndex;
    // The start of every motion of a free point, for a change of view.
    std::vector<ModelPositions::Held> MotionStarts() const;
    // The six half-axes of kAxisLength, into the first axisEnds and the scene.
    void CreateAxes();
    // Every guide line between two new free points at the origin.
    void ResetGuideLines();
    // Puts the cursor's foot under the window point at the cursor's height
    // and reports the cursor point.
    void MoveFootTo(int x, int y, float& px, float& py, float& pz);
};
