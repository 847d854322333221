#include "GameApi.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/Projection.h"
#include "measure/MeasureReport.h"
#include "measure/SelectionMeasures.h"
#include "measure/ShapeMeasures.h"
#include "scene/PointNames.h"
#include "scene/SeeThroughRule.h"
#include "scene/Selection.h"
#include "script/ScriptSession.h"
#include "shapes/CCoordinate.h"
#include "shapes/ConstructedPoint.h"
#include "shapes/Face.h"
#include "world/FigureClip.h"
#include "world/LoopEvents.h"
#include "world/World.h"

namespace {
// The World for a call that may change what a frame shows.
World& W() {
    World& w = World::Get();
    w.MarkChanged();
    return w;
}
// The World for a call that leaves the picture as it is.
World& Quiet() { return World::Get(); }
}  // namespace

GameApi& GetGame() {
    static GameApi game;
    return game;
}

GameApi& GameApi::operator=(const GameApi&) { return *this; }

int GameApi::Init() { return W().Init(); }
int GameApi::Go() { return Quiet().Go(); }
int GameApi::NeedsFrame() { return Quiet().NeedsFrame(); }

int GameApi::Loop() {
    LoopEvents::InstallQuitSignals();
    LoopEvents events;
    return W().Loop(events);
}

int GameApi::End() {
    Quiet();
    return 1;
}

IPixra* GameApi::SetPixra(IPixra* renderer) {
    World& w = Quiet();
    if (renderer != w.renderer) w.MarkChanged();
    return w.SetPixra(renderer);
}

void GameApi::SetUnit(int x, int y) { W().SetUnit(x, y); }

void GameApi::Origin(int x, int y) {
    World& w = Quiet();
    if (static_cast<float>(x) != originX || static_cast<float>(y) != originY) w.MarkChanged();
    w.Origin(x, y);
}
void GameApi::SetView(int a, int b, int) { W().SetView(a, b); }
void GameApi::SetDrawPoint(bool value) { W().drawPoint = value; }

int GameApi::HelpLine(int on) {
    W().guideLinesOn = on;
    return 0;
}

void GameApi::SetSelType(int type) { W().scene.selType = type; }

int GameApi::SetCDTShow(int visible) {
    World& w = W();
    if (w.axes) w.axes->SetVisible(visible);
    return 0;
}

int GameApi::SetCorDTShow(bool value) { return W().scene.ToggleAxes(value); }

bool GameApi::CanPlacePoint(float x, float y, float z) {
    for (const float v : {x, y, z})
        if (!std::isfinite(v) || std::fabs(v) >= kFarCoordinate) return false;
    return true;
}

void GameApi::CreatePN(float x, float y, float z, const char* name) { W().CreatePN(x, y, z, name); }
void GameApi::ReSetP(float x, float y, float z, const char* name) { W().ReSetP(x, y, z, name); }

void GameApi::OnLButtonDown(int x, int y, float& px, float& py, float& pz, std::string&) {
    W().OnLButtonDown(x, y, px, py, pz);
}
void GameApi::OnLButtonUp(int x, int y, float& px, float& py, float& pz) { W().OnLButtonUp(x, y, px, py, pz); }
void GameApi::OnMouseMove(int x, int y, float& px, float& py, float& pz) { W().OnMouseMove(x, y, px, py, pz); }
int GameApi::OnRButtonDown(int x, int y, float& px, float& py, float& pz) {
    return W().OnRButtonDown(x, y, px, py, pz);
}
int GameApi::OnRButtonUp(int x, int y, float& px, float& py, float& pz) {
    return W().OnRButtonUp(x, y, px, py, pz);
}

void GameApi::ClearSelected() { W().scene.ClearSelected(); }
void GameApi::SelectAll() { W().scene.SelectAll(); }
void GameApi::Delete(int value) { W().scene.Delete(value); }
void GameApi::SetColor(int colour) { W().scene.SetColor(colour); }
int GameApi::ToggleSeeThrough() { return SeeThroughRule::Toggle(W().scene); }
void GameApi::Hide(int mode) { W().scene.HideCommand(mode); }
void GameApi::Move(int mode) { W().scene.MotionCommand(mode); }
void GameApi::Rotator(int mode) { W().scene.RotationCommand(mode); }
void GameApi::ConstructPoint(int kind) { W().scene.ConstructPoint(kind); }
void GameApi::ConstructLine() { W().scene.ConstructLine(); }
void GameApi::ConstructFace() { W().scene.ConstructFace(); }
void GameApi::CreatePolyhedron() { W().scene.CreatePolyhedron(); }

int GameApi::SaveFile(const char* path, int format) { return Quiet().SaveFile(path, format); }
int GameApi::LoadFile(const char* path, State& state) { return W().LoadFile(path, state); }
int GameApi::NewFigure() { return W().NewFigure(); }
unsigned long long GameApi::ChangeCount() { return Quiet().changeCount; }
int GameApi::SaveToBuffer(std::string& out) { return Quiet().SaveToBuffer(out); }
int GameApi::LoadFromBuffer(const std::string& in, State& state) { return W().LoadFromBuffer(in, state); }

int GameApi::AxesShown() {
    const World& w = Quiet();
    return w.axes && w.axes->visible ? 1 : 0;
}

int GameApi::MeasureSelection(MeasureItem* items, int capacity) {
    const std::vector<Measurement> all = SelectionMeasures::Of(Quiet().scene);
    for (int i = 0; i < capacity && i < static_cast<int>(all.size()); ++i) {
        MeasureItem& item = items[i];
        item.kind = all[i].kind;
        item.value = all[i].value;
        // Names and exact forms are short; a longer name is cut, never overrun.
        std::snprintf(item.subject, sizeof item.subject, "%s", all[i].subject.c_str());
        std::snprintf(item.exact, sizeof item.exact, "%s", all[i].exact.c_str());
    }
    return static_cast<int>(all.size());
}

int GameApi::MeasureReport(std::string& json) {
    json = ::MeasureReport::Of(Quiet().scene);
    return 1;
}

void GameApi::GetView(State& state) { Quiet().ViewState(state); }
void GameApi::SetOblique() { W().SetOblique(); }
int GameApi::IsOblique() { return Quiet().IsOblique(); }
void GameApi::ZoomAbout(int x, int y, int unitX, int unitY) { W().ZoomAbout(x, y, unitX, unitY); }
void GameApi::PanBy(int dx, int dy) { W().PanBy(dx, dy); }
void GameApi::GetOriginExact(float& x, float& y) { Quiet().OriginExact(x, y); }
void GameApi::SetOriginExact(float x, float y) { W().SetOriginExact(x, y); }
int GameApi::FitView(int width, int height) { return W().FitView(width, height); }

void GameApi::ConstructFoot() { W().scene.ConstructFoot(); }
void GameApi::ConstructSection() { W().scene.ConstructSection(); }
void GameApi::FoldBy(float degrees) { W().scene.FoldCommand(degrees); }
void GameApi::TurnBack() { W().scene.TurnBackCommand(); }
int GameApi::DrawFigure(IPixra* renderer, int scale, int axes) {
    return Quiet().DrawFigure(renderer, scale, axes);
}
int GameApi::ConstructSolid(const SolidParams& params) { return W().ConstructSolid(params); }

void GameApi::NextPointName(std::string& name) { name = PointNames::NextFree(W().scene); }
int GameApi::IsPointNameUsed(const char* name) {
    return name && PointNames::IsUsed(W().scene, name) ? 1 : 0;
}
int GameApi::NameUnnamedPoints() { return PointNames::NameUnnamed(W().scene); }
int GameApi::CurrentPoint(float& x, float& y, float& z, std::string& name) {
    return W().CurrentPoint(x, y, z, name);
}
void GameApi::RenameCurrentPoint(const char* name) { W().RenameCurrentPoint(name); }
int GameApi::PointAtPixel(int x, int y) { return W().PointAtPixel(x, y); }
void GameApi::ConstructPointOnSegment(float t) { W().scene.ConstructPointOnSegment(t); }
void GameApi::DeleteWithDependants() { W().scene.DeleteWithDependants(); }
void GameApi::SetSnapStep(float step) { W().snapStep = step > 0.0f ? step : 0.0f; }
void GameApi::CursorAt(int x, int y, float& px, float& py, float& pz) { W().CursorAt(x, y, px, py, pz); }

int GameApi::ShapeTally() { return static_cast<int>(Quiet().scene.allShapes.size()); }

int GameApi::SelectOnlyAdded(int tally) {
    World& w = World::Get();
    if (tally < 0 || w.scene.allShapes.size() <= static_cast<std::size_t>(tally)) return 0;
    w.MarkChanged();
    return Selection(w.scene).SelectOnlyAdded(static_cast<std::size_t>(tally));
}

int GameApi::LastClick(std::string& name, int& place, int& count) {
    const ClickCycle& cycle = Quiet().scene.clickCycle;
    name.clear();
    place = 0;
    count = static_cast<int>(cycle.stack.size());
    const boost::shared_ptr<Shape> shape = cycle.holding ? cycle.stack[cycle.at].lock() : nullptr;
    if (!shape) return 0;
    place = static_cast<int>(cycle.at) + 1;
    const int kind = cycle.kinds[cycle.at];
    switch (kind) {
        case kHitPoint: name = ShapeMeasures::NameOf(static_cast<const Point&>(*shape)); break;
        case kHitSegment: name = ShapeMeasures::NameOf(static_cast<const CLine&>(*shape)); break;
        case kHitFace: name = ShapeMeasures::NameOf(static_cast<const Face&>(*shape)); break;
        default: name = ShapeMeasures::NameOfSolid(*shape); break;
    }
    return kind;
}

int GameApi::RunStatement(const char* utf8, ScriptResult& result, int english) {
    return ScriptSession::Get().RunStatement(W(), utf8 ? utf8 : "", result, english != 0);
}
int GameApi::RunScript(const char* utf8, std::string& answerKey, ScriptResult& error, int english) {
    return ScriptSession::Get().RunScript(W(), utf8 ? utf8 : "", answerKey, error, english != 0);
}
int GameApi::EvaluateExpression(const char* utf8, double& value, ScriptResult& error, int english) {
    return ScriptSession::Evaluate(utf8 ? utf8 : "", value, error, english != 0);
}
void GameApi::ScriptCompletions(const char* prefix, std::string& words) {
    words = ScriptSession::Completions(Quiet(), prefix ? prefix : "");
}

int GameApi::CopySelection(std::string& out) { return FigureClip::Copy(Quiet(), out); }

int GameApi::PasteFigure(const std::string& in) {
    World& w = World::Get();
    if (!FigureClip::Paste(w, in)) return 0;
    w.MarkChanged();
    return 1;
}
