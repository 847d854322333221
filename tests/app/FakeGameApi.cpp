// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeGameApi.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "GameApi.h"

namespace {

template <typename... Args>
void Record(const char* method, const Args&... args) {
    std::ostringstream out;
    out << method << '(';
    const char* sep = "";
    ((out << sep << args, sep = ","), ...);
    (void)sep;  // unread after the last argument, and for no arguments at all
    out << ')';
    FakeGameCalls().push_back(out.str());
    ++FakeChanges();
}

// Mouse calls report a model point derived from the pixel, so a test can
// tell which call wrote the view's last point.
void Report(int x, int y, float& px, float& py, float& pz, float z) {
    px = static_cast<float>(x);
    py = static_cast<float>(y);
    pz = z;
}

}  // namespace

int& FakeNeedsFrame() {
    static int needed = 1;
    return needed;
}

int& FakeInitCount() {
    static int count = 0;
    return count;
}

std::string& FakeFigureBytes() {
    static std::string bytes;
    return bytes;
}

int& FakeAxesShown() {
    static int shown = 1;
    return shown;
}

unsigned long long& FakeChanges() {
    static unsigned long long count = 0;
    return count;
}

unsigned long long& FakeSelectionRevision() {
    static unsigned long long revision = 0;
    return revision;
}

int& FakeSnapshotCount() {
    static int count = 0;
    return count;
}

std::vector<std::string>& FakeGameCalls() {
    static std::vector<std::string> calls;
    return calls;
}

GameApi& GameApi::operator=(const GameApi&) { return *this; }
int GameApi::Init() { Record("Init"); ++FakeInitCount(); return 1; }
int GameApi::Go() { Record("Go"); return 1; }
int GameApi::NeedsFrame() { return FakeNeedsFrame(); }
int GameApi::Loop() { Record("Loop"); return 1; }
int GameApi::End() { Record("End"); return 1; }
IPixra* GameApi::SetPixra(IPixra* r) { Record("SetPixra", r ? "renderer" : "null"); return nullptr; }
void GameApi::SetUnit(int x, int y) { Record("SetUnit", x, y); }
void GameApi::Origin(int x, int y) { Record("Origin", x, y); }
void GameApi::SetView(int a, int b, int c) { Record("SetView", a, b, c); }
void GameApi::SetDrawPoint(bool v) { Record("SetDrawPoint", v); }
int GameApi::HelpLine(int on) { Record("HelpLine", on); return 0; }
void GameApi::SetSelType(int t) { Record("SetSelType", t); }
int GameApi::SetCDTShow(int v) { Record("SetCDTShow", v); return 0; }
int GameApi::SetCorDTShow(bool v) { Record("SetCorDTShow", v); return 0; }
// The fake's mouse calls report pixels, always a place for a point.
bool GameApi::CanPlacePoint(float, float, float) { return true; }
void GameApi::CreatePN(float x, float y, float z, const char* name) { Record("CreatePN", x, y, z, name); }
void GameApi::ReSetP(float x, float y, float z, const char* name) { Record("ReSetP", x, y, z, name); }
void GameApi::OnLButtonDown(int x, int y, float& px, float& py, float& pz, std::string& name) {
    Record("OnLButtonDown", x, y, name);
    Report(x, y, px, py, pz, 1.0f);
}
void GameApi::OnLButtonUp(int x, int y, float& px, float& py, float& pz) {
    Record("OnLButtonUp", x, y);
    Report(x, y, px, py, pz, 2.0f);
}
void GameApi::OnMouseMove(int x, int y, float& px, float& py, float& pz) {
    Record("OnMouseMove", x, y);
    Report(x, y, px, py, pz, 3.0f);
}
int GameApi::OnRButtonDown(int x, int y, float& px, float& py, float& pz) {
    Record("OnRButtonDown", x, y);
    Report(x, y, px, py, pz, 4.0f);
    return 0;
}
int GameApi::OnRButtonUp(int x, int y, float& px, float& py, float& pz) {
    Record("OnRButtonUp", x, y);
    Report(x, y, px, py, pz, 5.0f);
    return 0;
}
void GameApi::ClearSelected() { Record("ClearSelected"); }
void GameApi::SelectAll() { Record("SelectAll"); }
void GameApi::Delete(int v) { Record("Delete", v); }
void GameApi::SetColor(int c) { Record("SetColor", c); }
// A query on every left press, not recorded: no name lies under the mouse.
int GameApi::LabelAtPixel(int, int) { return 0; }
void GameApi::DragLabelBy(int dx, int dy) { Record("DragLabelBy", dx, dy); }
int GameApi::DropLabelBy(int dx, int dy) {
    Record("DropLabelBy", dx, dy);
    return 1;
}
void GameApi::FirstView() { Record("FirstView"); }
int GameApi::AutoView() {
    Record("AutoView");
    return 1;
}
int GameApi::ToggleSeeThrough() {
    Record("ToggleSeeThrough");
    return 1;
}
void GameApi::Hide(int m) { Record("Hide", m); }
void GameApi::Move(int m) { Record("Move", m); }
void GameApi::Rotator(int m) { Record("Rotator", m); }
void GameApi::ConstructPoint(int k) { Record("ConstructPoint", k); }
void GameApi::ConstructLine() { Record("ConstructLine"); }
void GameApi::ConstructFace() { Record("ConstructFace"); }
void GameApi::CreatePolyhedron() { Record("CreatePolyhedron"); }
// Documents: a file holding the line "figure" stands for a saved figure.
int GameApi::SaveFile(const char* path, int f) {
    const std::string p = path;
    Record("SaveFile", "document", f);
    std::ofstream out(p);
    if (f != 0 || !out) return 0;
    out << "figure\n";
    return out ? 1 : 0;
}
int GameApi::LoadFile(const char* path, State&) {
    const std::string p = path;
    Record("LoadFile", "document");
    std::ifstream in(p);
    std::string word;
    return (in >> word && word == "figure") ? 1 : 0;
}
int GameApi::NewFigure() { Record("NewFigure"); return 1; }
// Snapshots are not recorded (the program takes them around commands), only
// counted; they hand out and take in FakeFigureBytes().
// Grows with every recorded call and whenever a test changed the figure's
// bytes, as the library's count grows with every change.
unsigned long long GameApi::ChangeCount() {
    static std::string last;
    if (FakeFigureBytes() != last) {
        last = FakeFigureBytes();
        ++FakeChanges();
    }
    return FakeChanges();
}
int GameApi::SaveToBuffer(std::string& out) {
    ++FakeSnapshotCount();
    out = FakeFigureBytes();
    return 1;
}
// The measuring panel polls these; they are not user actions, so they are
// not recorded, and the stand-in has nothing to measure.
int GameApi::MeasureSelection(MeasureItem*, int) { return 0; }
int GameApi::MeasureReport(std::string& json) {
    json = "{}";
    return 1;
}
void GameApi::ConstructFoot() { Record("ConstructFoot"); }
void GameApi::ConstructSection() { Record("ConstructSection"); }
void GameApi::FoldBy(float degrees) { Record("FoldBy", degrees); }
void GameApi::TurnBack() { Record("TurnBack"); }
int GameApi::AxesShown() { Record("AxesShown"); return FakeAxesShown(); }
int GameApi::LoadFromBuffer(const std::string& in, State&) {
    Record("LoadFromBuffer");
    FakeFigureBytes() = in;
    return 1;
}
// The view as the library has it right after Init; queries are not recorded
// (menus read the oblique check mark whenever they open).
void GameApi::GetView(State& s) { s = State{195, 183, 300, 300, 100, 100}; }
int GameApi::IsOblique() { return 0; }
void GameApi::SetOblique() { Record("SetOblique"); }
void GameApi::ZoomAbout(int x, int y, int ux, int uy) { Record("ZoomAbout", x, y, ux, uy); }
void GameApi::PanBy(int dx, int dy) { Record("PanBy", dx, dy); }
void GameApi::GetOriginExact(float& x, float& y) { x = 300.0f, y = 300.0f; }
void GameApi::SetOriginExact(float x, float y) { Record("SetOriginExact", static_cast<int>(x), static_cast<int>(y)); }
int GameApi::FitView(int w, int h) { Record("FitView", w, h); return 1; }

// Queries that change nothing are not recorded; the editing commands are.
void GameApi::NextPointName(std::string& name) { name = "A"; }
int GameApi::IsPointNameUsed(const char* name) { return name && std::string(name) == "B" ? 1 : 0; }
int GameApi::NameUnnamedPoints() { Record("NameUnnamedPoints"); return 0; }
int GameApi::CurrentPoint(float&, float&, float&, std::string&) { return 0; }
void GameApi::RenameCurrentPoint(const char* name) { Record("RenameCurrentPoint", name); }
int GameApi::PointAtPixel(int x, int y) { Record("PointAtPixel", x, y); return 0; }
void GameApi::ConstructPointOnSegment(float t) { Record("ConstructPointOnSegment", t); }
void GameApi::DeleteWithDependants() { Record("DeleteWithDependants"); }
void GameApi::SetSnapStep(float step) { Record("SetSnapStep", step); }
void GameApi::CursorAt(int x, int y, float& px, float& py, float& pz) { Report(x, y, px, py, pz, 0.0f); }

GameApi& GetGame() {
    static GameApi game;
    return game;
}
int GameApi::DrawFigure(IPixra*, int scale, int axes) {
    Record("DrawFigure", scale, axes);
    return 1;
}
int GameApi::ConstructSolid(const SolidParams& params) {
    Record("ConstructSolid", params.kind, params.sides);
    return params.size > 0.0f ? 1 : 0;
}
// The fake holds no shapes: a construction adds none to select.
int GameApi::ShapeTally() { return 0; }
int GameApi::SelectOnlyAdded(int) { return 0; }
int GameApi::LastClick(std::string& name, int& place, int& count) {
    name.clear();
    place = count = 0;
    return 0;
}
int GameApi::CopySelection(std::string&) { return 0; }
int GameApi::PasteFigure(const std::string& in) {
    Record("PasteFigure", in.size());
    return 0;
}
// The fake runs no statements: each is recorded and succeeds with no answer.
int GameApi::RunStatement(const char*, ScriptResult& result, int) {
    Record("RunStatement");
    result = ScriptResult();
    return 1;
}
int GameApi::RunScript(const char*, std::string& answerKey, ScriptResult& error, int) {
    Record("RunScript");
    answerKey = "{\"measures\": []}";
    error = ScriptResult();
    return 1;
}
int GameApi::EvaluateExpression(const char* utf8, double& value, ScriptResult& error, int) {
    error = ScriptResult();
    value = utf8 ? std::atof(utf8) : 0.0;
    return 1;
}
void GameApi::ScriptCompletions(const char*, std::string& words) { words.clear(); }
int GameApi::ParameterCount() { return 0; }
int GameApi::GetParameter(int, ParameterInfo&) { return 0; }
int GameApi::SetParameterValue(int, double) { return 0; }
int GameApi::SetParameterAnimation(int, int, double, int) { return 0; }
int GameApi::AdvanceParameters(double) { return 0; }
int GameApi::PlotCount() { return 0; }
int GameApi::PlotCurve(int, int, PlotData&) { return 0; }
int GameApi::PlotNow(int, std::string&, std::string&, double&, double&) { return 0; }
int GameApi::DeleteParameter(int) { return 0; }
int GameApi::DeletePlot(int) { return 0; }

CommandResult GameApi::LastResult() { return CommandResult{kChangedNothing, 0, kBuildDone}; }
void GameApi::GetRevisions(Revisions& out) {
    out = Revisions{std::hash<std::string>()(FakeFigureBytes()), FakeChanges(), FakeSelectionRevision(), 0, 0};
}
void GameApi::BuiltSubject(std::string& names) { names.clear(); }
void GameApi::ConstructStraightLine(int kind) { Record("ConstructStraightLine", kind); }
int GameApi::NameFits(const char*) { return 1; }
int GameApi::LastLoadRefusal() { return kLoadAccepted; }
void GameApi::ConstructPlane() { Record("ConstructPlane"); }
void GameApi::ConstructIncidence(int kind) { Record("ConstructIncidence", kind); }
void GameApi::ConstructRoundThrough(int kind) { Record("ConstructRoundThrough", kind); }
void GameApi::ConstructImage(int kind, float amount) { Record("ConstructImage", kind, amount); }
int GameApi::AddMark(int kind, int count, const char* text) {
    Record("AddMark", kind, count, text ? text : "");
    return 1;
}
int GameApi::UnfoldSelection() {
    Record("UnfoldSelection");
    return kUnfoldMade;
}
double GameApi::NetFraction() { return -1.0; }
void GameApi::SetNetFraction(double fraction) { Record("SetNetFraction", static_cast<int>(fraction * 100)); }
void GameApi::ConstructOnFace(int kind) { Record("ConstructOnFace", kind); }
int GameApi::MarkAtPixel(int, int) { return 0; }

// The stand-in keeps no records: every step is one of snapshots, its
// "before" taken when the step opens (counted as a snapshot), as the
// program took it before a command.
namespace {
std::string& FakeStepBefore() {
    static std::string bytes;
    return bytes;
}
}  // namespace
void GameApi::BeginFigureStep(int keepBefore) {
    FakeStepBefore().clear();
    if (!keepBefore) return;
    ++FakeSnapshotCount();
    FakeStepBefore() = FakeFigureBytes();
}
std::shared_ptr<FigureStep> GameApi::EndFigureStep(std::string& before) {
    before.swap(FakeStepBefore());
    FakeStepBefore().clear();
    return nullptr;
}
int GameApi::SaveFileKeeping(const char* path, int format, std::string& written) {
    const int saved = SaveFile(path, format);
    if (saved) SaveToBuffer(written);
    return saved;
}
int GameApi::UndoFigureStep(FigureStep&) { return 0; }
int GameApi::RedoFigureStep(FigureStep&) { return 0; }

GameApi::GameApi() = default;
GameApi::GameApi(const GameApi&) {}
GameApi::~GameApi() = default;

// The stand-in's construction kinds: the library's rows with a menu item,
// as the menus of the program show them.
int GameApi::ConstructionKinds(const ConstructionKindInfo*& rows) {
    static const ConstructionKindInfo kinds[] = {
        {kPointPlusVectors, 32797, "点＋Ｎ个向量(&N)", "", "", "", "", "PL+", "", "", 0, kMenuGroupPoints},
        {kLineFaceIntersection, 32796, "线面交点(&I)", "", "", "", "", "LF", "", "", 1, kMenuGroupPoints},
        {kLineLineIntersection, 32795, "线线交点(&X)", "", "", "", "", "LL", "", "", 0, kMenuGroupPoints},
        {kWeightedCentre, 32798, "重心(&G)", "", "", "", "", "P+", "", "", 0, kMenuGroupCentres},
        {kCircumcentre, 32960, "外心(&W)", "", "", "", "", "PPP", "circumcentre", "外心", 0, kMenuGroupCentres},
        {kIncentre, 32961, "内心(&N)", "", "", "", "", "PPP", "incentre", "内心", 0, kMenuGroupCentres},
        {kOrthocentre, 32962, "垂心(&C)", "", "", "", "", "PPP", "orthocentre", "垂心", 0, kMenuGroupCentres},
    };
    rows = kinds;
    return static_cast<int>(std::size(kinds));
}
