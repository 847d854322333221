// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameApi.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/Projection.h"
#include "measure/MeasureReport.h"
#include "measure/SelectionMeasures.h"
#include "measure/ShapeMeasures.h"
#include "scene/CascadeDelete.h"
#include "scene/ConstructionKinds.h"
#include "scene/MarkBuilder.h"
#include "scene/NetBuilder.h"
#include "scene/PointNames.h"
#include "scene/SeeThroughRule.h"
#include "scene/Selection.h"
#include "script/ScriptSession.h"
#include "motion/Parameter.h"
#include "motion/Plot.h"
#include "shapes/Button.h"
#include "shapes/CCoordinate.h"
#include "shapes/ConstructedPoint.h"
#include "shapes/Face.h"
#include "shapes/Fold.h"
#include "shapes/Label.h"
#include "shapes/Mark.h"
#include "shapes/Polyhedron.h"
#include "shapes/SolidNet.h"
#include "world/FigureClip.h"
#include "world/FigureStep.h"
#include "world/Engine.h"
#include "world/LoopEvents.h"
#include "world/World.h"

// Every method but the static ones starts by binding its engine
// (Engine::Scope): the World and the values it reaches are the engine's
// own only while it is bound.
namespace {
// The World for a call that may change what a frame shows.
World& W() {
    // The mark is made before the caller does its work, so a call through W() counts as a change
    // even when it then does nothing. Calls that must not count as one go through Quiet(), or
    // compare first and mark by hand as SetPixra and Origin do.
    World& w = World::Get();
    w.MarkChanged();
    return w;
}
// The World for a call that leaves the picture as it is.
World& Quiet() { return World::Get(); }

// The document as it is now, kept for the open step that asked for it: a
// call that edits in place is about to run. What the step added so far is
// taken off for the moment, so the bytes are those of the step's start.
void KeepBeforeOfOpenStep(World& w) {
    // Nothing is kept when no step is open, when the step did not ask for the bytes, or when an
    // earlier editing call of the same step has already taken them.
    OpenFigureStep* open = w.tracker.open.get();
    if (!open || !open->keepBefore || open->beforeTaken) return;
    // Set before the work, so the document is taken at most once per step. A second editing call
    // would otherwise overwrite it with a figure that the first one had already edited.
    open->beforeTaken = true;
    // A copy is finished here, so open->record itself stays unfinished and EndFigureStep can still
    // finish it with what later calls add.
    FigureStep sofar = *open->record;
    sofar.Finish(w);
    const bool backed = sofar.Undo(w);
    // A save that fails leaves the bytes empty, so a half-written document cannot reach the caller
    // of EndFigureStep.
    if (!w.SaveToBuffer(open->before)) open->before.clear();
    // The shapes go back only if Undo really took them off. This must come after the save, or the
    // bytes would hold what the step added.
    if (backed) sofar.Redo(w);
}

// Whether a call can only add shapes at the ends of the figure's lists and
// change the selection (an undo record of what it added then holds).
enum class Adds { kOnly, kOrEdits };

// A call that may change the figure, the view or the selection: marks the
// world before it and records what it did when the call ends.
class Step {
public:
    explicit Step(int reasonIfUnbuilt = kBuildDone, Adds adds = Adds::kOrEdits)
        : world_(Prepared(adds)), before_(CommandTracker::Take(world_)), reason_(reasonIfUnbuilt), adds_(adds) {}
    // Finish runs on every way out of a method, early returns included, and after the return value
    // has been worked out. Methods declare their Engine::Scope before the Step, so the Step is
    // destroyed first and its engine is still bound here.
    ~Step() { world_.tracker.Finish(world_, before_, edited_, reason_, adds_ == Adds::kOnly); }
    // A copy would call Finish a second time for the same command. Building() can still return a
    // Step by value, because C++17 constructs the returned object directly in its destination.
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    World& world() { return world_; }
    Container& scene() { return world_.scene; }
    // The call changed shapes in place (no list size shows it).
    void Edited(bool value = true) { edited_ = edited_ || value; }
    // A construction said why it built nothing (kBuildDone: as given).
    void Refused(int reason) {
        // kBuildDone does not overwrite the reason given at construction, so a builder that names
        // no reason of its own leaves the general one in force.
        if (reason != kBuildDone) reason_ = reason;
    }

private:
    static World& Prepared(Adds adds) {
        World& w = W();
        // Calls declared kOnly skip this: a record of added shapes is enough to undo them, so the
        // cost of saving the whole document is spared.
        if (adds == Adds::kOrEdits) KeepBeforeOfOpenStep(w);
        return w;
    }

    // The order of these members matters. world_ is initialised first, so Prepared() has finished
    // taking the open step's shapes off and putting them back before before_ is measured.
    // Prepared() is static and gets its argument from the constructor's parameter because adds_ is
    // not yet set at that point.
    World& world_;
    const CommandTracker::Mark before_;
    int reason_;
    Adds adds_;
    bool edited_ = false;
};
// A construction: it adds shapes and selects them, or builds nothing.
Step Building(int reasonIfUnbuilt = kBuildSelectionUnfit) { return Step(reasonIfUnbuilt, Adds::kOnly); }

// A call that replaces the figure when it returns 1.
int Replacing(int result) {
    // The argument has been evaluated by now, so the new figure is already in place. With any
    // other result the replacement count stays as it was, and EndFigureStep does not take a failed
    // load for a new figure.
    if (result == 1) World::Get().tracker.Replaced();
    return result;
}

// A mark as the status bar names it: a text by its text, another by the
// names of its points in their roles (a segment or face by its own).
std::string MarkName(const Mark& mark) {
    // A text mark is named by its text alone. For the others the names are joined in the order of
    // mark.on with nothing between them, so points named A, O and B in that order give AOB.
    if (mark.MarkKind() == Mark::kText) return mark.Text();
    std::string name;
    for (const auto& s : mark.on) {
        if (const auto* point = dynamic_cast<const Point*>(s.get())) name += ShapeMeasures::NameOf(*point);
        else if (const auto* line = dynamic_cast<const CLine*>(s.get())) name += ShapeMeasures::NameOf(*line);
    }
    return name;
}

// TurnBack asks this before it runs, to learn whether its command has a fold to act on. The search
// ends at the first Fold found.
bool AnyFold(const Container& c) {
    for (const auto& button : c.rotationGroups)
        for (const auto& rotater : button->rotaters)
            if (dynamic_cast<const Fold*>(rotater.get())) return true;
    return false;
}

// True when some selected shape has another colour than `colour`.
bool RecolourChanges(Container& c, int colour) {
    // This has to be asked before the colour is set, since afterwards each selected shape would
    // match and the answer would be false. An empty selection also gives false.
    bool changes = false;
    c.ForEachSelected([&](Shape& s) { changes = changes || s.color != colour; });
    return changes;
}
}  // namespace

// The shared game is constructed on the first call and lives until the program ends. No Engine is
// allocated for it here, unlike the games from CreateGame, which each get their own.
GameApi& GetGame() {
    static GameApi game;
    return game;
}

std::unique_ptr<GameApi> CreateGame() {
    std::unique_ptr<GameApi> game(new GameApi());
    // The game owns this Engine through a raw pointer and deletes it in its destructor, so nothing
    // else may delete it.
    game->engine_ = new Engine();
    return game;
}

GameApi::GameApi() = default;
// Nothing is taken from the source, engine_ included. A copied pointer would make both destructors
// delete the same Engine.
GameApi::GameApi(const GameApi&) {}
GameApi::~GameApi() { delete engine_; }

// Each side keeps the engine it had, for the same reason of ownership as in the copy constructor.
GameApi& GameApi::operator=(const GameApi&) { return *this; }

int GameApi::Init() {
    const Engine::Scope bound(engine_);
    return Replacing(W().Init());
}
int GameApi::Go() {
    const Engine::Scope bound(engine_);
    return Quiet().Go();
}
int GameApi::NeedsFrame() {
    const Engine::Scope bound(engine_);
    return Quiet().NeedsFrame();
}

// One Step spans the whole run of the loop, so the tracker compares the world from before the loop
// with the world after it and finishes once, when the loop returns.
int GameApi::Loop() {
    const Engine::Scope bound(engine_);
    LoopEvents::InstallQuitSignals();
    LoopEvents events;
    Step step;
    return step.world().Loop(events);
}

int GameApi::End() {
    const Engine::Scope bound(engine_);
    Quiet();
    return 1;
}

IPixra* GameApi::SetPixra(IPixra* renderer) {
    const Engine::Scope bound(engine_);
    World& w = Quiet();
    // Compared before the renderer is swapped, so setting the one already in use does not count as
    // a change.
    if (renderer != w.renderer) w.MarkChanged();
    return w.SetPixra(renderer);
}

void GameApi::SetUnit(int x, int y) {
    const Engine::Scope bound(engine_);
    // The temporary Step lives until the end of the full statement, so the call on its world runs
    // between the mark and Finish. The other one-line methods that use Step() or Building() rely
    // on the same lifetime.
    Step().world().SetUnit(x, y);
}

void GameApi::Origin(int x, int y) {
    const Engine::Scope bound(engine_);
    World& w = Quiet();
    // A Step would mark the world as changed whatever happens, so this method does by hand what a
    // Step does and marks it only if the origin differs. The integers are cast because the view in
    // force is compared as floats.
    const bool moves = static_cast<float>(x) != ViewInForce().originX || static_cast<float>(y) != ViewInForce().originY;
    // The mark must be taken before Origin() runs, since Finish compares the world with it.
    const CommandTracker::Mark before = CommandTracker::Take(w);
    if (moves) w.MarkChanged();
    w.Origin(x, y);
    w.tracker.Finish(w, before, false, kBuildDone);
}
void GameApi::SetView(int a, int b, int) {
    const Engine::Scope bound(engine_);
    Step().world().SetView(a, b);
}
void GameApi::SetDrawPoint(bool value) {
    const Engine::Scope bound(engine_);
    W().drawPoint = value;
}

int GameApi::HelpLine(int on) {
    const Engine::Scope bound(engine_);
    W().guideLinesOn = on;
    return 0;
}

void GameApi::SetSelType(int type) {
    const Engine::Scope bound(engine_);
    W().scene.selType = type;
}

int GameApi::SetCDTShow(int visible) {
    const Engine::Scope bound(engine_);
    Step step;
    World& w = step.world();
    if (w.axes) w.axes->SetVisible(visible);
    return 0;
}

int GameApi::SetCorDTShow(bool value) {
    const Engine::Scope bound(engine_);
    return Step().scene().ToggleAxes(value);
}

bool GameApi::CanPlacePoint(float x, float y, float z) {
    // The finite test is needed beside the range test: every comparison with NaN is false, so NaN
    // would pass the range test alone. A coordinate whose size equals kFarCoordinate is refused
    // too.
    for (const float v : {x, y, z})
        if (!std::isfinite(v) || std::fabs(v) >= kFarCoordinate) return false;
    return true;
}

void GameApi::CreatePN(float x, float y, float z, const char* name) {
    const Engine::Scope bound(engine_);
    Building(kBuildCursorUnplaceable).world().CreatePN(x, y, z, name);
}
void GameApi::ReSetP(float x, float y, float z, const char* name) {
    const Engine::Scope bound(engine_);
    Step step;
    // Moving a point changes no list size, so the tracker has to be told. Without a current point
    // there is nothing to move, and the call is not counted as an edit.
    step.Edited(step.scene().currentPoint != nullptr);
    step.world().ReSetP(x, y, z, name);
}

// A press selects (and toggles a button under it); the rest of the mouse
// only moves the cursor, which no document holds.
void GameApi::OnLButtonDown(int x, int y, float& px, float& py, float& pz, std::string&) {
    const Engine::Scope bound(engine_);
    Step().world().OnLButtonDown(x, y, px, py, pz);
}
void GameApi::OnLButtonUp(int x, int y, float& px, float& py, float& pz) {
    const Engine::Scope bound(engine_);
    Step().world().OnLButtonUp(x, y, px, py, pz);
}
void GameApi::OnMouseMove(int x, int y, float& px, float& py, float& pz) {
    const Engine::Scope bound(engine_);
    Step().world().OnMouseMove(x, y, px, py, pz);
}
int GameApi::OnRButtonDown(int x, int y, float& px, float& py, float& pz) {
    const Engine::Scope bound(engine_);
    return Step().world().OnRButtonDown(x, y, px, py, pz);
}
int GameApi::OnRButtonUp(int x, int y, float& px, float& py, float& pz) {
    const Engine::Scope bound(engine_);
    return Step().world().OnRButtonUp(x, y, px, py, pz);
}

void GameApi::ClearSelected() {
    const Engine::Scope bound(engine_);
    // Only the selection changes, so an open step is not made to save its document. SelectAll does
    // the same.
    Step(kBuildDone, Adds::kOnly).scene().ClearSelected();
}
void GameApi::SelectAll() {
    const Engine::Scope bound(engine_);
    Step(kBuildDone, Adds::kOnly).scene().SelectAll();
}
void GameApi::Delete(int value) {
    const Engine::Scope bound(engine_);
    // The default kOrEdits makes an open step keep its document before any shape goes, as a record
    // of additions could not bring deleted shapes back.
    Step().scene().Delete(value);
}
void GameApi::SetColor(int colour) {
    const Engine::Scope bound(engine_);
    Step step;
    // Giving shapes the colour they already have is no edit. The comparison must stay ahead of
    // SetColor, which would make it false.
    step.Edited(RecolourChanges(step.scene(), colour));
    step.scene().SetColor(colour);
}
int GameApi::AutoView() {
    const Engine::Scope bound(engine_);
    return Step().world().AutoView();
}
void GameApi::FirstView() {
    const Engine::Scope bound(engine_);
    Step().world().FirstView();
}
int GameApi::LabelAtPixel(int x, int y) {
    const Engine::Scope bound(engine_);
    return W().LabelAt(x, y);
}
void GameApi::DragLabelBy(int dx, int dy) {
    const Engine::Scope bound(engine_);
    // A drag marks the picture as changed but opens no Step. The drop that ends it does, so many
    // small moves count as a single edit.
    W().DragLabel(dx, dy);
}
int GameApi::DropLabelBy(int dx, int dy) {
    const Engine::Scope bound(engine_);
    // A drop where the drag began only lets go: no edit, and an open step
    // need not take its document.
    if (dx == 0 && dy == 0) return W().DropLabel(dx, dy);
    Step step;
    const int moved = step.world().DropLabel(dx, dy);
    step.Edited(moved == 1);
    return moved;
}
int GameApi::ToggleSeeThrough() {
    const Engine::Scope bound(engine_);
    Step step;
    const int changed = SeeThroughRule::Toggle(step.scene());
    step.Edited(changed > 0);
    return changed;
}
void GameApi::Hide(int mode) {
    const Engine::Scope bound(engine_);
    Step().scene().HideCommand(mode);
}
void GameApi::Move(int mode) {
    const Engine::Scope bound(engine_);
    Step().scene().MotionCommand(mode);
}
void GameApi::Rotator(int mode) {
    const Engine::Scope bound(engine_);
    Step().scene().RotationCommand(mode);
}
void GameApi::ConstructPoint(int kind) {
    const Engine::Scope bound(engine_);
    Step step = Building();
    // Building() starts with the general reason for an unfit selection; a more exact one returned
    // by ConstructPoint replaces it before the Step finishes.
    step.Refused(step.scene().ConstructPoint(kind));
}
int GameApi::ConstructionKinds(const ConstructionKindInfo*& rows) {
    const Engine::Scope bound(engine_);
    // The facade's view of the table: its program columns, side by side.
    static const std::vector<ConstructionKindInfo> infos = [] {
        std::vector<ConstructionKindInfo> all;
        // The leading :: is needed because inside this class the plain name means the member
        // function, not the function that returns the table.
        for (const ConstructionKinds::Kind& kind : ::ConstructionKinds()) all.push_back(kind.info);
        return all;
    }();
    // The vector is static and const, so the pointer handed out stays valid for later use and the
    // caller must not free it. The count is returned beside it, as the rows carry no end marker.
    rows = infos.data();
    return static_cast<int>(infos.size());
}
void GameApi::ShowAxes(bool shown) {
    const Engine::Scope bound(engine_);
    // SetCDTShow binds the same engine again inside this scope, so Engine::Scope has to work when
    // nested. The same holds for the other methods that forward to a member of this class.
    SetCDTShow(shown ? 1 : 0);
}
bool GameApi::ToggleAxes() {
    const Engine::Scope bound(engine_);
    return SetCorDTShow(false) != 0;
}
void GameApi::SetPickMode(int mode) {
    const Engine::Scope bound(engine_);
    SetSelType(mode);
}
void GameApi::PlaceFreePoint(float x, float y, float z, const char* name) {
    const Engine::Scope bound(engine_);
    CreatePN(x, y, z, name);
}
void GameApi::MoveCurrentPoint(float x, float y, float z, const char* name) {
    const Engine::Scope bound(engine_);
    ReSetP(x, y, z, name);
}
void GameApi::ConstructLine() {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructLine();
}
void GameApi::ConstructFace() {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructFace();
}
void GameApi::CreatePolyhedron() {
    const Engine::Scope bound(engine_);
    Building().scene().CreatePolyhedron();
}

int GameApi::SaveFile(const char* path, int format) {
    const Engine::Scope bound(engine_);
    return Quiet().SaveFile(path, format);
}
int GameApi::LoadFile(const char* path, State& state) {
    const Engine::Scope bound(engine_);
    return Replacing(W().LoadFile(path, state));
}
int GameApi::NewFigure() {
    const Engine::Scope bound(engine_);
    return Replacing(W().NewFigure());
}
unsigned long long GameApi::ChangeCount() {
    const Engine::Scope bound(engine_);
    // This has to go through Quiet(): with W(), asking for the count would itself mark a change.
    return Quiet().changeCount;
}
int GameApi::SaveToBuffer(std::string& out) {
    const Engine::Scope bound(engine_);
    return Quiet().SaveToBuffer(out);
}
int GameApi::LoadFromBuffer(const std::string& in, State& state) {
    const Engine::Scope bound(engine_);
    return Replacing(W().LoadFromBuffer(in, state));
}

int GameApi::NameFits(const char* name) {
    if (!name) return 1;
    int characters = 0;
    // Characters are counted, not bytes. In UTF-8 a byte of the form 10xxxxxx continues a
    // character, so only the other bytes count: 点A is E7 82 B9 41, where E7 and 41 count and give
    // 2. The count is raised only for such a byte, and the loop stops as soon as the limit is
    // passed. A null or empty name fits.
    for (const char* c = name; *c; ++c)
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80 && ++characters > kMaxNameCharacters) return 0;
    return 1;
}

int GameApi::LastLoadRefusal() {
    const Engine::Scope bound(engine_);
    return W().lastLoadRefusal;
}

int GameApi::AxesShown() {
    const Engine::Scope bound(engine_);
    const World& w = Quiet();
    // A world without axes reads as not shown.
    return w.axes && w.axes->visible ? 1 : 0;
}

int GameApi::MeasureSelection(MeasureItem* items, int capacity) {
    const Engine::Scope bound(engine_);
    const std::vector<Measurement> all = SelectionMeasures::Of(Quiet().scene);
    for (int i = 0; i < capacity && i < static_cast<int>(all.size()); ++i) {
        MeasureItem& item = items[i];
        item.kind = all[i].kind;
        item.value = all[i].value;
        // Names and exact forms are short; a longer name is cut, never overrun.
        std::snprintf(item.subject, sizeof item.subject, "%s", all[i].subject.c_str());
        std::snprintf(item.exact, sizeof item.exact, "%s", all[i].exact.c_str());
    }
    // The full number of measurements is returned, not the number written. With a capacity of 4
    // and 6 measurements, items 0 to 3 are filled and 6 comes back, so the caller can tell that it
    // needs more room. A capacity of 0 just asks for the count and leaves items untouched.
    return static_cast<int>(all.size());
}

int GameApi::MeasureReport(std::string& json) {
    const Engine::Scope bound(engine_);
    // The leading :: picks the type, which the member function of the same name hides here.
    json = ::MeasureReport::Of(Quiet().scene);
    return 1;
}

void GameApi::GetView(State& state) {
    const Engine::Scope bound(engine_);
    Quiet().ViewState(state);
}
void GameApi::SetOblique() {
    const Engine::Scope bound(engine_);
    Step().world().SetOblique();
}
int GameApi::IsOblique() {
    const Engine::Scope bound(engine_);
    return Quiet().IsOblique();
}
void GameApi::ZoomAbout(int x, int y, int unitX, int unitY) {
    const Engine::Scope bound(engine_);
    Step().world().ZoomAbout(x, y, unitX, unitY);
}
void GameApi::PanBy(int dx, int dy) {
    const Engine::Scope bound(engine_);
    Step().world().PanBy(dx, dy);
}
void GameApi::GetOriginExact(float& x, float& y) {
    const Engine::Scope bound(engine_);
    Quiet().OriginExact(x, y);
}
void GameApi::SetOriginExact(float x, float y) {
    const Engine::Scope bound(engine_);
    Step().world().SetOriginExact(x, y);
}
int GameApi::FitView(int width, int height) {
    const Engine::Scope bound(engine_);
    return Step().world().FitView(width, height);
}

void GameApi::ConstructFoot() {
    const Engine::Scope bound(engine_);
    Step step = Building(kBuildFootUnfit);
    step.Refused(step.scene().ConstructFoot());
}
void GameApi::ConstructSection() {
    const Engine::Scope bound(engine_);
    Building(kBuildSectionUnfit).scene().ConstructSection();
}
void GameApi::FoldBy(float degrees) {
    const Engine::Scope bound(engine_);
    // Unlike Building(), this keeps the default kOrEdits, so an open step takes its document
    // before the fold.
    Step(kBuildSelectionUnfit).scene().FoldCommand(degrees);
}
void GameApi::TurnBack() {
    const Engine::Scope bound(engine_);
    Step step;
    // Asked before the command runs, so the answer describes the figure as it was when the call
    // began.
    step.Edited(AnyFold(step.scene()));
    step.scene().TurnBackCommand();
}
int GameApi::DrawFigure(IPixra* renderer, int scale, int axes) {
    const Engine::Scope bound(engine_);
    return Quiet().DrawFigure(renderer, scale, axes);
}
int GameApi::ConstructSolid(const SolidParams& params) {
    const Engine::Scope bound(engine_);
    return Building(kBuildSolidUnfit).world().ConstructSolid(params);
}

void GameApi::NextPointName(std::string& name) {
    const Engine::Scope bound(engine_);
    name = PointNames::NextFree(W().scene);
}
int GameApi::IsPointNameUsed(const char* name) {
    const Engine::Scope bound(engine_);
    // A null name answers 0 without a lookup.
    return name && PointNames::IsUsed(W().scene, name) ? 1 : 0;
}
int GameApi::NameUnnamedPoints() {
    const Engine::Scope bound(engine_);
    // With every point named (after each 点 but the first) nothing is
    // edited, and an open step need not take its document.
    bool anyUnnamed = false;
    for (const auto& point : Quiet().scene.points) anyUnnamed = anyUnnamed || !point->label;
    if (!anyUnnamed) return 0;
    Step step;
    const int named = PointNames::NameUnnamed(step.scene());
    step.Edited(named > 0);
    return named;
}
int GameApi::CurrentPoint(float& x, float& y, float& z, std::string& name) {
    const Engine::Scope bound(engine_);
    return W().CurrentPoint(x, y, z, name);
}
void GameApi::RenameCurrentPoint(const char* name) {
    const Engine::Scope bound(engine_);
    Step step;
    step.Edited(step.scene().currentPoint != nullptr);
    step.world().RenameCurrentPoint(name);
}
int GameApi::PointAtPixel(int x, int y) {
    const Engine::Scope bound(engine_);
    return Step().world().PointAtPixel(x, y);
}
void GameApi::ConstructPointOnSegment(float t) {
    const Engine::Scope bound(engine_);
    Step step = Building();
    step.Refused(step.scene().ConstructPointOnSegment(t));
}
void GameApi::DeleteWithDependants() {
    const Engine::Scope bound(engine_);
    Step().scene().DeleteWithDependants();
}
void GameApi::SetSnapStep(float step) {
    const Engine::Scope bound(engine_);
    // Zero and negative steps are stored as 0, and so is NaN, because its comparison with 0 is
    // false.
    W().snapStep = step > 0.0f ? step : 0.0f;
}
void GameApi::CursorAt(int x, int y, float& px, float& py, float& pz) {
    const Engine::Scope bound(engine_);
    W().CursorAt(x, y, px, py, pz);
}

int GameApi::ShapeTally() {
    const Engine::Scope bound(engine_);
    // Take this number before building and pass it to SelectOnlyAdded afterwards, which uses it to
    // tell the new shapes from the old.
    return static_cast<int>(Quiet().scene.allShapes.size());
}

int GameApi::SelectOnlyAdded(int tally) {
    const Engine::Scope bound(engine_);
    World& w = World::Get();
    // With a tally of 5 and 8 shapes now, the call goes on to select; with a tally of 8 nothing
    // was added and it returns 0. The test comes before the Step, so that case neither marks the
    // world nor touches the selection.
    if (tally < 0 || w.scene.allShapes.size() <= static_cast<std::size_t>(tally)) return 0;
    Step step(kBuildDone, Adds::kOnly);
    return Selection(step.scene()).SelectOnlyAdded(static_cast<std::size_t>(tally));
}

int GameApi::LastClick(std::string& name, int& place, int& count) {
    const Engine::Scope bound(engine_);
    const ClickCycle& cycle = Quiet().scene.clickCycle;
    name.clear();
    place = 0;
    count = static_cast<int>(cycle.stack.size());
    // The place counts from 1, so that 0 can mean no active cycle. With 3 shapes in the stack and
    // at equal to 1, place is 2 and count is 3.
    if (cycle.active) place = static_cast<int>(cycle.at) + 1;
    // The stack does not keep its shapes alive, so lock() yields null for one that is gone. The
    // call then returns 0 with an empty name, though place and count are still set. The local
    // pointer holds the shape while it is being named.
    const boost::shared_ptr<Shape> shape = cycle.holding ? cycle.stack[cycle.at].lock() : nullptr;
    if (!shape) return 0;
    // kinds runs parallel to stack, and the static casts below trust it: the kind stored at an
    // index must match the real type of the shape at that index.
    const int kind = cycle.kinds[cycle.at];
    switch (kind) {
        case kHitPoint: name = ShapeMeasures::NameOf(static_cast<const Point&>(*shape)); break;
        case kHitSegment: name = ShapeMeasures::NameOf(static_cast<const CLine&>(*shape)); break;
        case kHitFace: name = ShapeMeasures::NameOf(static_cast<const Face&>(*shape)); break;
        case kHitMark: name = MarkName(static_cast<const Mark&>(*shape)); break;
        default: name = ShapeMeasures::NameOfSolid(*shape); break;
    }
    return kind;
}

// A statement or a script may rename and move points as well as build, so
// one that ran counts as an edit of the figure.
int GameApi::RunStatement(const char* utf8, ScriptResult& result, int english) {
    const Engine::Scope bound(engine_);
    Step step;
    const int ran = ScriptSession::Get().RunStatement(step.world(), utf8 ? utf8 : "", result, english != 0);
    step.Edited(ran == 1);
    return ran;
}
int GameApi::RunScript(const char* utf8, std::string& answerKey, ScriptResult& error, int english) {
    const Engine::Scope bound(engine_);
    Step step;
    const int ran = ScriptSession::Get().RunScript(step.world(), utf8 ? utf8 : "", answerKey, error, english != 0);
    step.Edited(ran == 1);
    return ran;
}
int GameApi::EvaluateExpression(const char* utf8, double& value, ScriptResult& error, int english) {
    const Engine::Scope bound(engine_);
    // No Step is made, so the tracker is not told of an evaluation and an open step does not save
    // its document for it.
    return ScriptSession::Evaluate(Quiet(), utf8 ? utf8 : "", value, error, english != 0);
}
void GameApi::ScriptCompletions(const char* prefix, std::string& words) {
    const Engine::Scope bound(engine_);
    words = ScriptSession::Completions(Quiet(), prefix ? prefix : "");
}

namespace {
// The figure's parameters in the order they were made.
std::vector<Parameter*> ParametersOf(Container& c) {
    // A parameter's index is its position among the parameters alone. If otherShapes holds a plot
    // and then two parameters, index 0 is the second entry. Deleting one moves the later ones
    // down, so an index should not be kept across a deletion. The pointers are borrowed from the
    // scene.
    std::vector<Parameter*> out;
    for (const auto& other : c.otherShapes)
        if (auto* p = dynamic_cast<Parameter*>(other.get())) out.push_back(p);
    return out;
}
Parameter* ParameterAt(Container& c, int index) {
    const std::vector<Parameter*> all = ParametersOf(c);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}
}  // namespace

int GameApi::ParameterCount() {
    const Engine::Scope bound(engine_);
    return static_cast<int>(ParametersOf(Quiet().scene).size());
}
int GameApi::GetParameter(int index, ParameterInfo& out) {
    const Engine::Scope bound(engine_);
    const Parameter* p = ParameterAt(Quiet().scene, index);
    if (!p) return 0;
    out.name = p->name;
    out.low = p->low;
    out.high = p->high;
    out.step = p->Step();
    out.value = p->value;
    out.speed = p->speed;
    out.mode = p->mode;
    out.playing = p->playing;
    return 1;
}
int GameApi::SetParameterValue(int index, double value) {
    const Engine::Scope bound(engine_);
    Step step;
    Parameter* p = ParameterAt(step.scene(), index);
    // A value that Set() does not accept returns 0 before Edited(), so it is not counted as an
    // edit.
    if (!p || !p->Set(value)) return 0;
    step.Edited();
    step.world().MarkChanged();
    return 1;
}
int GameApi::SetParameterAnimation(int index, int playing, double speed, int mode) {
    const Engine::Scope bound(engine_);
    Step step;
    Parameter* p = ParameterAt(step.scene(), index);
    // The range test is written as a negated whole so that NaN is refused as well; testing for
    // speed <= 0 or speed > kMaxSpeed would let it through. All arguments are checked before any
    // field is written, so a refused call leaves the parameter as it was.
    if (!p || !(speed > 0.0 && speed <= Parameter::kMaxSpeed) ||
        (mode != Parameter::kOnce && mode != Parameter::kBackAndForth))
        return 0;
    p->speed = speed;
    p->mode = mode;
    // A parameter that plays once and already stands at its high end would have no way left to go,
    // so starting it again begins at low and runs upwards. With a range of 0 to 10 and a value of
    // 10 it restarts from 0. One that is already playing is not reset.
    if (playing && !p->playing && mode == Parameter::kOnce && p->value >= p->high) {
        p->value = p->low;
        p->direction = 1;
    }
    p->playing = playing ? 1 : 0;
    step.Edited();
    step.world().MarkChanged();
    return 1;
}
int GameApi::AdvanceParameters(double seconds) {
    const Engine::Scope bound(engine_);
    World& world = Quiet();
    bool moved = false;
    // Advance() stands on the left of || so that it runs for each parameter. The other way round,
    // the first one that moved would keep the rest from advancing.
    for (Parameter* p : ParametersOf(world.scene)) moved = p->Advance(seconds) || moved;
    // There is no Step here, so the passing of time is not recorded as a command; the world is
    // marked only when some value moved.
    if (moved) world.MarkChanged();
    return moved ? 1 : 0;
}
int GameApi::PlotCount() {
    const Engine::Scope bound(engine_);
    return static_cast<int>(ScriptSession::Plots(Quiet().scene).size());
}
int GameApi::PlotCurve(int index, int samples, PlotData& out) {
    const Engine::Scope bound(engine_);
    return ScriptSession::Get().PlotCurve(Quiet(), index, samples, out);
}
int GameApi::PlotNow(int index, std::string& function, std::string& parameter, double& t, double& value) {
    const Engine::Scope bound(engine_);
    return ScriptSession::Get().PlotNow(Quiet(), index, function, parameter, t, value);
}
int GameApi::DeleteParameter(int index) {
    const Engine::Scope bound(engine_);
    // Checked before a Step exists, so a bad index neither marks the world nor makes an open step
    // save its document.
    if (!ParameterAt(Quiet().scene, index)) return 0;
    Step step;
    // The parameter is looked up again because making the Step may have taken the open step's
    // shapes off the figure and put them back.
    CascadeDelete(step.scene()).Run({ParameterAt(step.scene(), index)});
    step.Edited();
    step.world().MarkChanged();
    return 1;
}
int GameApi::DeletePlot(int index) {
    const Engine::Scope bound(engine_);
    const std::vector<Plot*> plots = ScriptSession::Plots(Quiet().scene);
    // The index counts plots alone, as GetParameter's counts parameters, and is refused before any
    // Step is made.
    if (index < 0 || index >= static_cast<int>(plots.size())) return 0;
    Step step;
    CascadeDelete(step.scene()).Run({plots[static_cast<std::size_t>(index)]});
    step.Edited();
    step.world().MarkChanged();
    return 1;
}

int GameApi::CopySelection(std::string& out) {
    const Engine::Scope bound(engine_);
    return FigureClip::Copy(Quiet(), out);
}

int GameApi::PasteFigure(const std::string& in) {
    const Engine::Scope bound(engine_);
    Step step;
    return FigureClip::Paste(step.world(), in) ? 1 : 0;
}

CommandResult GameApi::LastResult() {
    const Engine::Scope bound(engine_);
    return Quiet().tracker.Last();
}
void GameApi::GetRevisions(Revisions& out) {
    const Engine::Scope bound(engine_);
    out = Quiet().tracker.Counts();
}

void GameApi::BuiltSubject(std::string& names) {
    const Engine::Scope bound(engine_);
    names.clear();
    const boost::shared_ptr<Shape> built = Quiet().tracker.Built();
    if (!built) return;
    int count = 0;
    auto add = [&](const Shape& s) {
        // Parents that are not points are passed over, and the list stops growing at
        // kSubjectPoints. A point without a label still uses up one of those places, though it
        // adds no text.
        if (count >= kSubjectPoints || !dynamic_cast<const Point*>(&s)) return;
        ++count;
        if (s.label) names += Label::ShownText(s.label->text);
    };
    // A built point is named by itself. Any other shape is named by the points it was built from,
    // in the order ForEachParent gives them. If nothing was built, names stays empty.
    if (dynamic_cast<const Point*>(built.get()))
        add(*built);
    else
        built->ForEachParent([&](Shape* parent) {
            if (parent) add(*parent);
        });
}

void GameApi::ConstructStraightLine(int kind) {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructStraightLine(kind);
}
void GameApi::ConstructPlane() {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructPlane(std::string());
}
void GameApi::ConstructIncidence(int kind) {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructIncidence(kind, std::string());
}

int GameApi::AddMark(int kind, int count, const char* text) {
    const Engine::Scope bound(engine_);
    Step step(kBuildSelectionUnfit, Adds::kOnly);
    return MarkBuilder(step.scene()).FromSelection(kind, count, text ? std::string(text) : std::string()) ? 1 : 0;
}
void GameApi::ConstructRoundThrough(int kind) {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructRoundThrough(kind);
}
void GameApi::ConstructImage(int kind, float amount) {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructImage(kind, amount);
}
int GameApi::UnfoldSelection() {
    const Engine::Scope bound(engine_);
    Step step(kBuildSelectionUnfit);
    std::string why;
    // Starts as made, and the builder reports another outcome through the pointer. The text in why
    // is not passed on; callers get the code alone.
    int code = kUnfoldMade;
    NetBuilder(step.scene()).UnfoldSelection(why, &code);
    return code;
}
double GameApi::NetFraction() {
    const Engine::Scope bound(engine_);
    const auto net = NetBuilder(Quiet().scene).CurrentNet();
    // Set fractions lie between 0 and 1, so -1 can stand for having no current net.
    return net ? net->fraction : -1.0;
}
void GameApi::SetNetFraction(double fraction) {
    const Engine::Scope bound(engine_);
    Step step;
    const auto net = NetBuilder(step.scene()).CurrentNet();
    // The comparison with itself is false just for NaN. Without it the clamp below would turn NaN
    // into 0, since std::max(0.0, NaN) returns its first argument, and the net would move to that
    // end.
    if (!net || !(fraction == fraction)) return;
    // Values outside the range are pulled to its ends: 1.4 becomes 1 and -0.2 becomes 0.
    const float t = static_cast<float>(std::min(1.0, std::max(0.0, fraction)));
    // Compared before the write, and after clamping and narrowing to float, so that sending the
    // same fraction twice counts as one edit.
    step.Edited(t != net->fraction);
    net->fraction = t;
}
void GameApi::ConstructOnFace(int kind) {
    const Engine::Scope bound(engine_);
    Building().scene().ConstructOnFace(kind);
}

void GameApi::BeginFigureStep(int keepBefore) {
    const Engine::Scope bound(engine_);
    World& w = Quiet();
    auto open = std::make_unique<OpenFigureStep>();
    // The record is made from the world as it stands now, so this call has to come before the
    // commands that it is to cover.
    open->record = std::make_shared<FigureStep>(w);
    open->keepBefore = keepBefore != 0;
    // EndFigureStep compares these two counts with the later ones to learn whether anything was
    // edited in place or replaced in between.
    open->editsAtBegin = w.tracker.Edits();
    open->replacementsAtBegin = w.tracker.Replacements();
    // Steps do not nest: one that is still open is dropped here together with its record and its
    // kept document.
    w.tracker.open = std::move(open);
}
std::shared_ptr<FigureStep> GameApi::EndFigureStep(std::string& before) {
    const Engine::Scope bound(engine_);
    World& w = Quiet();
    before.clear();
    // Moving it out closes the step on every path below, so no later edit can save a document for
    // it.
    std::unique_ptr<OpenFigureStep> open = std::move(w.tracker.open);
    if (!open) return nullptr;
    // A record of added shapes cannot undo an edit or a replacement, so null is returned and the
    // caller gets the document from the step's start instead. That stays empty if BeginFigureStep
    // was not asked to keep it or if saving it failed.
    if (w.tracker.Edits() != open->editsAtBegin || w.tracker.Replacements() != open->replacementsAtBegin) {
        before.swap(open->before);
        return nullptr;
    }
    // If Finish() reports false, the caller gets null and an empty before, which means that there
    // is no record to undo.
    return open->record->Finish(w) ? open->record : nullptr;
}
int GameApi::UndoFigureStep(FigureStep& step) {
    const Engine::Scope bound(engine_);
    // Declared kOnly so that applying a record does not make an open step save its document.
    // RedoFigureStep does the same.
    Step change(kBuildDone, Adds::kOnly);
    return step.Undo(change.world()) ? 1 : 0;
}
int GameApi::RedoFigureStep(FigureStep& step) {
    const Engine::Scope bound(engine_);
    Step change(kBuildDone, Adds::kOnly);
    return step.Redo(change.world()) ? 1 : 0;
}
int GameApi::MarkAtPixel(int x, int y) {
    const Engine::Scope bound(engine_);
    return Quiet().MarkAt(x, y);
}
int GameApi::SaveFileKeeping(const char* path, int format, std::string& written) {
    const Engine::Scope bound(engine_);
    return Quiet().SaveFile(path, format, &written);
}
