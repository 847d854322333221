// SPDX-License-Identifier: GPL-3.0-or-later
#include "world/World.h"

#include <algorithm>
#include <cmath>

#include "IPixra.h"
#include "draw/DDC.h"
#include "draw/DistinctPixra.h"
#include "draw/LabelLayout.h"
#include "geometry/AngleTables.h"
#include "geometry/Projection.h"
#include "geometry/ScreenBox.h"
#include "geometry/ThreadBinding.h"
#include "persist/Document.h"
#include "persist/FigureCheck.h"
#include "scene/SolidBuilder.h"
#include "scene/ViewChooser.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/Label.h"
#include "shapes/MarkText.h"
#include "shapes/ModelPositions.h"
#include "shapes/Move.h"
#include "shapes/PointNormal.h"
#include "shapes/PositionCache.h"
#include "shapes/PositionRegistry.h"
#include "world/LibraryReset.h"
#include "world/LoopEvents.h"

namespace {
constexpr int kColourBackground = -1;
constexpr int kColourDefault = 0;
constexpr int kColourAnimate = 0x00FF00;
constexpr int kFormatText = 0;
}  // namespace

World::World() = default;

World::~World() {
    delete drawingContext;
    drawingContext = nullptr;
}

World& World::Get() {
    static World world;
    void* bound = ThreadBinding::Get(ThreadBinding::kWorld);
    return bound ? *static_cast<World*>(bound) : world;
}

void World::CreateAxes() {
    const float L = kAxisLength;
    const Point3D ends[CCoordinate::kAxisLines] = {{L, 0, 0, 1},  {0, L, 0, 1},  {0, 0, L, 1},
                                                   {-L, 0, 0, 1}, {0, -L, 0, 1}, {0, 0, -L, 1}};
    for (int i = 0; i < CCoordinate::kAxisLines; ++i) axisEnds[i] = ends[i];
    axes.reset(new CCoordinate());
    axes->SetGeometry(axisEnds, CCoordinate::kAxisLines);
    scene.SetAxes(axes);
}

void World::ResetGuideLines() {
    for (CLine& line : guideLines) line.SetEndpointsAt(Point3D(0, 0, 0, 1), Point3D(0, 0, 0, 1));
}

int World::Init() {
    if (initPending != 1) return 1;
    initPending = 0;
    FillAngleTables();
    if (!drawingContext) {
        drawingContext = new DDC();
        scene.drawContext = drawingContext;
    }
    SetView(kDefaultViewA, kDefaultViewB);
    CreateAxes();
    ResetGuideLines();
    return 1;
}

int World::Go() {
    if (!renderer) return 1;
    if (drawingContext) drawingContext->ClearFrame(kColourBackground);
    scene.ValidateAll();
    scene.SampleTraces();
    scene.UpdatePlanes();
    {
        // Planes are settled: from here until the animation steps nothing
        // moves, so every position is computed once for these passes.
        const PositionCache::Scope frame;
        scene.ResetHiddenParts();
        scene.ComputeHiddenLines();
    }
    if (!drawingContext) return 1;
    IPixra* target = drawingContext->renderer;
    if (target) target->BeginScene();
    // The labels go where the figure's own lines leave room, as in exports.
    drawingContext->BeginLabels(1);
    drawingContext->TakeObstacles(true);
    if (axes) axes->Draw(drawingContext, kColourDefault);
    scene.DrawAll(drawingContext, kColourDefault);
    scene.DrawSelection(drawingContext, kHighlightColour);
    drawingContext->TakeObstacles(false);
    if (scene.Animating()) {  // the step below moves the figure
        ++changeCount;
        tracker.Stepped();
    }
    scene.Animate(drawingContext, kColourAnimate);
    if (guideLinesOn)
        for (CLine& line : guideLines) line.DrawDashed(drawingContext, kColourDefault);
    drawingContext->PlaceLabels();
    target = drawingContext->renderer;
    if (target) {
        target->EndScene();
        target->Present();
    }
    if (framesSinceChange < kSettleFrames) ++framesSinceChange;
    return 1;
}

int World::NeedsFrame() const {
    return framesSinceChange < kSettleFrames || scene.Animating() ? 1 : 0;
}

namespace {
// The view of a figure drawn at a multiple of the screen's size: the
// engine's view with origin and unit times the factor, bound on this thread
// (and the frame's helpers) for the lifetime of the object. Every window
// point is the screen's times the factor (exactly, for a power of two);
// the engine's own view is never touched.
class ScaledView {
public:
    explicit ScaledView(int factor) : view_(Scaled(factor)), bound_(WithView(&view_)) {}
    ScaledView(const ScaledView&) = delete;
    ScaledView& operator=(const ScaledView&) = delete;

private:
    static ::ViewState Scaled(int factor) {
        ::ViewState v = ViewInForce();
        const float f = static_cast<float>(factor);
        v.originX *= f;
        v.originY *= f;
        v.unitX *= f;
        v.unitY *= f;
        return v;
    }
    static ThreadBinding::Pointers WithView(::ViewState* view) {
        ThreadBinding::Pointers p = ThreadBinding::Current();
        p[ThreadBinding::kView] = view;
        return p;
    }

    ::ViewState view_;
    ThreadBinding::Adopt bound_;
};
}  // namespace

int World::DrawFigure(IPixra* target, int scale, int axesMode) {
    if (!drawingContext || !target || scale < 1 || scale > GameApi::kMaxFigureScale) return 0;
    const ScaledView scaled(scale);
    const int axesShown = axes ? axes->visible : 0;
    if (axes && axesMode != GameApi::kFigureAxesAsShown)
        axes->visible = axesMode == GameApi::kFigureAxesOn ? 1 : 0;
    scene.ValidateAll();
    scene.SampleTraces();
    scene.UpdatePlanes();
    scene.ResetHiddenParts();
    scene.ComputeHiddenLines();
    DistinctPixra once(target);
    IPixra* previous = drawingContext->SetRenderer(&once);
    once.Clear(kColourBackground);
    once.BeginScene();
    // The axes, then every shape in the order of the screen frame but the
    // on-screen buttons (controls, not part of the figure) and the axes'
    // second entry. A shape's own colour as its selection colour draws the
    // selected ones as if they were not.
    drawingContext->BeginLabels(scale);
    drawingContext->TakeObstacles(true);
    if (axes) axes->Draw(drawingContext, axes->color);
    for (const auto& shape : scene.allShapes)
        if (shape != axes && !dynamic_cast<const Button*>(shape.get()))
            shape->Draw(drawingContext, shape->color);
    scene.DrawMarks(drawingContext);
    drawingContext->TakeObstacles(false);
    drawingContext->PlaceLabels();
    once.EndScene();
    once.Present();
    drawingContext->SetRenderer(previous);
    if (axes) axes->visible = axesShown;
    return 1;
}

int World::Loop(LoopEvents& events) {
    if (loopRunning == 1) return 1;
    loopRunning = 1;
    Init();
    for (;;) {
        if (events.Pending()) {
            if (!events.Take()) return 1;
        } else {
            Go();
        }
    }
}

IPixra* World::SetPixra(IPixra* r) {
    if (!drawingContext) return nullptr;
    renderer = r;
    return drawingContext->SetRenderer(r);
}

static_assert(World::kMaxUnit <= FigureCheck::kMaxUnit, "a zoomed view must stay readable");
static_assert(World::kMaxCoordinate * 1.7320508f < FigureCheck::kMaxValue,
              "a point's view coordinates must stay readable in every view");

float World::HeldCoordinate(float v) {
    if (std::isnan(v)) return 0.0f;
    return std::min(std::max(v, -kMaxCoordinate), kMaxCoordinate);
}

void World::SetUnit(int x, int y) {
    ViewInForce().unitX = static_cast<float>(std::min(std::max(x, kLeastUnit), kMaxUnit));
    ViewInForce().unitY = static_cast<float>(std::min(std::max(y, kLeastUnit), kMaxUnit));
}

void World::Origin(int x, int y) {
    // Held to what documents take; a window is never that far off.
    const int limit = static_cast<int>(FigureCheck::kMaxValue);
    if (drawingContext) drawingContext->SetOrigin(std::min(std::max(x, -limit), limit), std::min(std::max(y, -limit), limit));
}

void World::SetView(int a, int b) {
    a %= kAngleSteps;
    b %= kAngleSteps;
    scene.viewA = a;
    scene.viewB = b;
    // Without a drawing context (before Init) only the angles are stored.
    if (!drawingContext) return;
    DDC* dc = drawingContext;
    ModelPositions::ChangeView([dc, a, b] { dc->SetViewAngles(a, b, 0.0f); }, MotionStarts());
}

std::vector<ModelPositions::Held> World::MotionStarts() const {
    // A motion measures how far its point has gone from where it started,
    // in view coordinates: the start turns with the view.
    std::vector<ModelPositions::Held> starts;
    scene.ForEachMove([&starts](const boost::shared_ptr<Move>& move) {
        if (move && move->mover) starts.push_back({&move->origin, move});
    });
    // Free points an undo took off turn as if they were in the figure, so
    // that a redo puts them back where the view has them now.
    tracker.ForEachParked([&starts](const boost::shared_ptr<Point3D>& record) {
        if (record) starts.push_back({record.get(), record});
    });
    return starts;
}

const PickIndex& World::CurrentPickIndex() {
    const Revisions& counts = tracker.Counts();
    const PickIndex::Key key{counts.figure, counts.view, counts.steps, scene.points.size(), scene.lines.size()};
    if (!pickIndex.Holds(key)) pickIndex.Build(scene, key);
    return pickIndex;
}

int World::LabelAt(int x, int y) {
    heldLabel.reset();
    // A press on a point is for the point: those whose pixel may lie that
    // near (a pixel more for the truncation) are asked.
    constexpr float kNearPixels = kPointBeforeLabel + 1.0f;
    const ::ViewState& view = ViewInForce();
    const Point3D at(0.0f, (static_cast<float>(x) - view.originX) / view.unitX,
                     (view.originY - static_cast<float>(y)) / view.unitY, 1.0f);
    std::vector<boost::shared_ptr<Point>> near;
    const bool indexed =
        CurrentPickIndex().PointsNear(at, kNearPixels / std::fabs(view.unitX), kNearPixels / std::fabs(view.unitY), near);
    auto onPoint = [&](const auto& points) {
        for (const auto& point : points) {
            if (!point->visible || point->IsUndefined()) continue;
            const Point3D p = point->Position();
            if (std::abs(WindowX(p.y) - x) + std::abs(WindowY(p.z) - y) <= kPointBeforeLabel) return true;
        }
        return false;
    };
    if (indexed ? onPoint(near) : onPoint(scene.points)) return 0;
    // The last label drawn there wins, as it is drawn on top.
    for (const auto& point : scene.points) {
        const LabelPtr& label = point->label;
        if (!label || !label->drawn || point->IsUndefined()) continue;
        const Point3D p = point->Position();
        const LabelLayout::Box box = LabelLayout::TextBox(label->ShownName());
        const float left = WindowX(p.y) + label->shownX + box.left, top = WindowY(p.z) + label->shownY + box.top;
        if (x >= left && x <= left + (box.right - box.left) && y >= top && y <= top + (box.bottom - box.top))
            heldLabel = label;
    }
    // Free texts are drawn after the names, so they win where both are.
    for (const auto& mark : scene.marks) {
        const auto* text = dynamic_cast<const MarkText*>(mark.get());
        Point3D p;
        if (!text || !text->text || !text->text->drawn || !text->Anchor(p)) continue;
        const LabelPtr& label = mark->text;
        const LabelLayout::Box box = LabelLayout::TextBox(label->text);
        const float left = WindowX(p.y) + label->shownX + box.left, top = WindowY(p.z) + label->shownY + box.top;
        if (x >= left && x <= left + (box.right - box.left) && y >= top && y <= top + (box.bottom - box.top))
            heldLabel = label;
    }
    if (const LabelPtr held = heldLabel.lock()) {
        heldFromX = held->shownX;
        heldFromY = held->shownY;
    }
    return heldLabel.expired() ? 0 : 1;
}

int World::MarkAt(int x, int y) {
    const PositionCache::Scope picking;
    const auto& view = ViewInForce();
    const Point3D at(0.0f, (static_cast<float>(x) - view.originX) / view.unitX,
                     (view.originY - static_cast<float>(y)) / view.unitY, 0.0f);
    for (const auto& mark : scene.marks)
        if (mark->Pick(at, kPickInOrder) == kHitMark) return 1;
    return 0;
}

void World::DragLabel(int dx, int dy) {
    const LabelPtr label = heldLabel.lock();
    if (!label) return;
    label->dragging = true;
    label->dragX = heldFromX + dx;
    label->dragY = heldFromY + dy;
    framesSinceChange = 0;
}

int World::DropLabel(int dx, int dy) {
    const LabelPtr label = heldLabel.lock();
    heldLabel.reset();
    if (!label) return 0;
    label->dragging = false;
    if (dx == 0 && dy == 0) return 0;
    label->PlaceAt(heldFromX + dx, heldFromY + dy);
    framesSinceChange = 0;
    return 1;
}

int World::AutoView() {
    int a = kDefaultViewA, b = kDefaultViewB;
    ViewChooser::Choose(scene, ViewInForce().unitX, a, b);
    SetView(a, b);
    return 1;
}

void World::FirstView() {
    if (!IsOblique() && scene.viewA == kDefaultViewA && scene.viewB == kDefaultViewB) AutoView();
}

void World::SetOblique() {
    scene.viewA = kObliqueViewA;
    scene.viewB = kObliqueViewB;
    if (!drawingContext) return;
    ModelPositions::ChangeView([] { SetObliqueMatrix(); }, MotionStarts());
}

int World::IsOblique() const { return drawingContext && IsObliqueMatrix() ? 1 : 0; }

int World::ClampUnit(int unit) { return std::min(std::max(unit, kMinUnit), kMaxUnit); }

void World::ZoomAbout(int x, int y, int newUnitX, int newUnitY) {
    const float ux = static_cast<float>(ClampUnit(newUnitX));
    const float uy = static_cast<float>(ClampUnit(newUnitY));
    // The view point under (x, y) before the change stays under it. Without
    // a scale there is no such point: only the units change.
    ::ViewState& view = ViewInForce();
    const bool scaled = view.unitX > 0.0f && view.unitY > 0.0f;
    const float viewY = scaled ? (x - view.originX) / view.unitX : 0.0f;
    const float viewZ = scaled ? (view.originY - y) / view.unitY : 0.0f;
    view.unitX = ux;
    view.unitY = uy;
    if (!scaled) return;
    view.originX = x - ux * viewY;
    view.originY = y + uy * viewZ;
    HoldOrigin();
}

void World::PanBy(int dx, int dy) {
    ViewInForce().originX += static_cast<float>(dx);
    ViewInForce().originY += static_cast<float>(dy);
    HoldOrigin();
}

void World::OriginExact(float& x, float& y) const {
    x = ViewInForce().originX;
    y = ViewInForce().originY;
}

void World::SetOriginExact(float x, float y) {
    ViewInForce().originX = x;
    ViewInForce().originY = y;
    HoldOrigin();
}

void World::HoldOrigin() {
    const float limit = static_cast<float>(FigureCheck::kMaxValue);
    // NaN is held to the origin of the window rather than kept.
    const auto held = [limit](float v) { return std::isfinite(v) ? std::min(std::max(v, -limit), limit) : 0.0f; };
    ::ViewState& view = ViewInForce();
    view.originX = held(view.originX);
    view.originY = held(view.originY);
}

int World::FitView(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    ScreenBox box;
    for (const boost::shared_ptr<Point>& point : scene.points) {
        // What is not drawn does not count: hidden points and intersections
        // without an answer.
        if (!point || !point->visible || point->IsUndefined()) continue;
        const Point3D p = point->Position();
        if (!std::isfinite(p.y) || !std::isfinite(p.z)) continue;
        box.Add(p);
    }
    if (!box.any) return 0;
    const float minY = box.minY, maxY = box.maxY, minZ = box.minZ, maxZ = box.maxZ;
    // The largest whole unit that keeps the box within the fraction of the
    // view; a single point (no extent) keeps the present unit.
    const double spanY = static_cast<double>(maxY) - minY, spanZ = static_cast<double>(maxZ) - minZ;
    double unit = static_cast<double>(kMaxUnit);
    if (spanY > 0) unit = std::min(unit, kFitFraction * width / spanY);
    if (spanZ > 0) unit = std::min(unit, kFitFraction * height / spanZ);
    ::ViewState& view = ViewInForce();
    const int fitted = (spanY > 0 || spanZ > 0) ? ClampUnit(static_cast<int>(unit)) : TruncateToInt(view.unitX);
    view.unitX = view.unitY = static_cast<float>(fitted);
    view.originX = static_cast<float>(width / 2.0 - fitted * ((static_cast<double>(minY) + maxY) / 2.0));
    view.originY = static_cast<float>(height / 2.0 + fitted * ((static_cast<double>(minZ) + maxZ) / 2.0));
    HoldOrigin();
    return 1;
}

void World::ViewState(State& state) const { ReportState(state); }

namespace {
// A model position the facade takes: finite and within ±kMaxCoordinate.
bool Takes(float x, float y, float z) { return WithinModelReach(x, y, z); }
}  // namespace

void World::CreatePN(float x, float y, float z, const char* name) {
    if (!Takes(x, y, z) || !GameApi::NameFits(name)) return;
    drawPoint = false;
    boost::shared_ptr<PointNormal> point(new PointNormal(Point3D(x, y, z, 1)));
    if (name && *name) point->label.reset(new Label(point, name));
    scene.AddPoint(point);
}

int World::ConstructSolid(const SolidParams& params) {
    if (!SolidBuilder(scene).Build(params, Point3D(cursorX, cursorY, cursorZ, 1.0f))) return 0;
    drawPoint = false;
    return 1;
}

void World::RenameCurrentPoint(const char* name) {
    const boost::shared_ptr<Point> current = scene.currentPoint;
    if (!current || !GameApi::NameFits(name)) return;
    const std::string text = name ? name : "";
    if (current->label)
        current->label->SetText(text);
    else
        current->label.reset(new Label(current, text));
}

void World::ReSetP(float x, float y, float z, const char* name) {
    const boost::shared_ptr<Point> current = scene.currentPoint;
    if (!current || !Takes(x, y, z)) return;
    Point3D p(x, y, z, 1);
    Rotate(p);
    RenameCurrentPoint(name);
    if (PointNormal* free = dynamic_cast<PointNormal*>(current.get())) {
        free->SetX(p.x);
        free->SetY(p.y);
        free->SetZ(p.z);
    }
}

int World::SaveFile(const char* path, int format, std::string* written) {
    if (format != kFormatText || !path) return 0;
    return Document::Write(path, *this, written);
}

int World::LoadFile(const char* path, State& state) {
    lastLoadRefusal = GameApi::kLoadUnreadable;
    if (!path || !Document::Read(path, *this, &lastLoadRefusal)) return 0;
    ReportState(state);
    return 1;
}

int World::SaveToBuffer(std::string& out) { return Document::Encode(*this, out); }

int World::LoadFromBuffer(const std::string& in, State& state) {
    if (!Document::Decode(in, *this, &lastLoadRefusal)) return 0;
    ReportState(state);
    return 1;
}

void World::ReportState(State& state) const {
    state.viewAzimuth = scene.viewA;
    state.viewElevation = scene.viewB;
    const ::ViewState& view = ViewInForce();
    state.originX = TruncateToInt(view.originX);
    state.originY = TruncateToInt(view.originY);
    state.unitX = TruncateToInt(view.unitX);
    state.unitY = TruncateToInt(view.unitY);
}

int World::NewFigure() {
    if (initPending) return Init();
    // Everything Init made is made again, in Init's order, so the scene,
    // the registry and the button layout are as right after Init.
    scene.Clear();
    axes.reset();
    ResetFigureWideState();
    cursorX = cursorY = cursorZ = 0.0f;
    dragStartX = dragStartY = 0;
    dragStartZ = 0.0f;
    buttonDown = 0;
    heightDrag = false;
    SetView(kDefaultViewA, kDefaultViewB);
    CreateAxes();
    ResetGuideLines();
    return 1;
}

int World::CurrentPoint(float& x, float& y, float& z, std::string& name) {
    const boost::shared_ptr<Point> current = scene.currentPoint;
    // A load keeps the current point, which may belong to the figure before.
    if (!current || !Contains(scene.points, current)) return 0;
    Point3D p = current->Position();
    Unrotate(p);
    x = p.x;
    y = p.y;
    z = p.z;
    name = current->label ? current->label->text : std::string();
    return dynamic_cast<PointNormal*>(current.get()) ? 1 : 2;
}

int World::PointAtPixel(int x, int y) {
    float mx = 0.0f, my = 0.0f;
    UnprojectAtHeight(x, y, cursorZ, mx, my);
    Point3D q(mx, my, cursorZ, 1);
    Rotate(q);
    for (const auto& point : scene.points) {
        if (!point->visible) continue;
        // The same screen-plane test as Point::Pick, without selecting.
        const Point3D p = point->Position();
        if (std::fabs(q.z - p.z) + std::fabs(q.y - p.y) < kPointPickTolerance) {
            scene.currentPoint = point;
            return 1;
        }
    }
    return 0;
}

float World::Snap(float v) const {
    if (!(snapStep > 0.0f)) return v;
    const double step = snapStep;
    return static_cast<float>(std::round(v / step) * step);
}

void World::SnapAndHold(float& x, float& y) const {
    x = HeldCoordinate(Snap(x));
    y = HeldCoordinate(Snap(y));
}

void World::CursorAt(int x, int y, float& px, float& py, float& pz) {
    if (buttonDown) {
        px = cursorX;
        py = cursorY;
    } else {
        UnprojectAtHeight(x, y, cursorZ, px, py);
        SnapAndHold(px, py);
    }
    pz = cursorZ;
}

void World::MoveFootTo(int x, int y, float& px, float& py, float& pz) {
    UnprojectAtHeight(x, y, cursorZ, px, py);
    SnapAndHold(px, py);
    cursorX = px;
    cursorY = py;
    pz = cursorZ;
}

void World::OnLButtonDown(int x, int y, float& px, float& py, float& pz) {
    buttonDown = 1;
    drawPoint = true;
    MoveFootTo(x, y, px, py, pz);
    UpdateGuideLines();
    // The click picks at the mouse itself, not at the grid point, so points
    // off the grid stay as easy to pick.
    Point3D q(cursorX, cursorY, cursorZ, 1);
    if (snapStep > 0.0f) UnprojectAtHeight(x, y, cursorZ, q.x, q.y);
    Rotate(q);
    scene.Click(q, CurrentPickIndex());
}

void World::OnMouseMove(int x, int y, float& px, float& py, float& pz) {
    if (buttonDown == 0) return;
    if (heightDrag) {
        cursorZ = HeldCoordinate(Snap(HeightDelta(dragStartX, dragStartY, x, y) + dragStartZ));
        UnprojectAtHeight(x, y, cursorZ, px, py);
        px = HeldCoordinate(px);
        py = HeldCoordinate(py);
        pz = cursorZ;
    } else {
        MoveFootTo(x, y, px, py, pz);
    }
    UpdateGuideLines();
}

void World::OnLButtonUp(int x, int y, float& px, float& py, float& pz) {
    buttonDown = 0;
    UnprojectAtHeight(x, y, cursorZ, px, py);
    // On the grid too, so a point made at the reported point lands on it.
    SnapAndHold(px, py);
    pz = cursorZ;
    UpdateGuideLines();
}

int World::OnRButtonDown(int x, int y, float& px, float& py, float& pz) {
    buttonDown = 1;
    heightDrag = true;
    drawPoint = true;
    dragStartX = x;
    dragStartY = y;
    dragStartZ = cursorZ;
    MoveFootTo(x, y, px, py, pz);
    UpdateGuideLines();
    return 0;
}

int World::OnRButtonUp(int, int, float& px, float& py, float& pz) {
    buttonDown = 0;
    heightDrag = false;
    px = cursorX;
    py = cursorY;
    pz = cursorZ;
    UpdateGuideLines();
    return 0;
}

void World::UpdateGuideLines() {
    if (guideLinesOn == 0) return;
    const float X = cursorX, Y = cursorY, Z = cursorZ;
    Point3D pts[5] = {{X, 0, 0, 1}, {0, Y, 0, 1}, {0, 0, Z, 1}, {X, Y, 0, 1}, {X, Y, Z, 1}};
    for (Point3D& p : pts) Rotate(p);
    // First endpoints of lines 0–3, then the second endpoints.
    const Point3D* firsts[kGuideLines] = {&pts[0], &pts[1], &pts[2], &pts[3]};
    const Point3D* seconds[kGuideLines] = {&pts[3], &pts[3], &pts[4], &pts[4]};
    for (int i = 0; i < kGuideLines; ++i)
        if (auto* p = dynamic_cast<PointNormal*>(guideLines[i].start.get()))
            p->SetXYZ(firsts[i]->x, firsts[i]->y, firsts[i]->z, 1);
    for (int i = 0; i < kGuideLines; ++i)
        if (auto* p = dynamic_cast<PointNormal*>(guideLines[i].end.get()))
            p->SetXYZ(seconds[i]->x, seconds[i]->y, seconds[i]->z, 1);
}
