// SPDX-License-Identifier: GPL-3.0-or-later
// The C functions of the browser module. Texts come back in one result
// buffer, valid until the next call that returns text; its length in bytes
// is stereon_result_size(). Window coordinates are CSS pixels of the canvas.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "FrameJson.h"
#include "GameApi.h"
#include "WebEngine.h"

namespace {
std::string result;

const char* Result(std::string text) {
    result = std::move(text);
    return result.c_str();
}

// What stereon_mouse is told.
enum MouseEvent { kMove = 0, kLeftDown = 1, kLeftUp = 2, kRightDown = 3, kRightUp = 4 };

// Where the last press or release put the 3D cursor, as the desktop view
// keeps it: 构造→点 makes its point there.
float lastX = 0, lastY = 0, lastZ = 0;

// The name a left press offers the library, as the desktop view passes it.
const char* const kPressName = "A";
// As many measurements as the desktop panel lists.
constexpr int kMaxMeasures = 64;

// {"error":{"line","column","code","message"}} for a statement that failed.
std::string ErrorJson(const ScriptResult& error) {
    std::string json = "{\"error\":{\"line\":" + std::to_string(error.line) +
                       ",\"column\":" + std::to_string(error.column) + ",\"code\":" + std::to_string(error.code) +
                       ",\"message\":";
    FrameJson::Quote(json, error.message.c_str());
    return json + "}}";
}

std::string PointJson(float x, float y, float z) {
    return "{\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + ",\"z\":" + std::to_string(z) + "}";
}
}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int stereon_init() { return WebEngine::Instance().Init(); }

EMSCRIPTEN_KEEPALIVE int stereon_result_size() { return static_cast<int>(result.size()); }

EMSCRIPTEN_KEEPALIVE int stereon_load(const char* bytes, int size) {
    if (!bytes || size < 0) return 0;
    return WebEngine::Instance().Load(std::string(bytes, static_cast<std::size_t>(size)));
}

// The document's bytes, or null when the figure cannot be written.
EMSCRIPTEN_KEEPALIVE const char* stereon_save() {
    std::string bytes;
    if (!WebEngine::Instance().Save(bytes)) return nullptr;
    return Result(std::move(bytes));
}

EMSCRIPTEN_KEEPALIVE const char* stereon_frame() { return Result(WebEngine::Instance().Frame()); }
EMSCRIPTEN_KEEPALIVE const char* stereon_document_frame(const char* bytes, int size) {
    if (!bytes || size < 0) return Result("[]");
    return Result(WebEngine::Instance().DocumentFrame(std::string(bytes, static_cast<std::size_t>(size))));
}
EMSCRIPTEN_KEEPALIVE const char* stereon_figure_frame(int scale, int axes) {
    return Result(WebEngine::Instance().FigureFrame(scale, axes));
}
EMSCRIPTEN_KEEPALIVE const char* stereon_view() { return Result(WebEngine::Instance().View()); }

EMSCRIPTEN_KEEPALIVE int stereon_needs_frame() { return GetGame().NeedsFrame(); }
EMSCRIPTEN_KEEPALIVE int stereon_new_figure() { return GetGame().NewFigure(); }
EMSCRIPTEN_KEEPALIVE void stereon_set_view(int azimuth, int elevation) { GetGame().SetView(azimuth, elevation, 0); }
EMSCRIPTEN_KEEPALIVE void stereon_set_oblique() { GetGame().SetOblique(); }
EMSCRIPTEN_KEEPALIVE int stereon_is_oblique() { return GetGame().IsOblique(); }
EMSCRIPTEN_KEEPALIVE void stereon_zoom_about(int x, int y, int unitX, int unitY) {
    GetGame().ZoomAbout(x, y, unitX, unitY);
}
EMSCRIPTEN_KEEPALIVE void stereon_pan_by(int dx, int dy) { GetGame().PanBy(dx, dy); }
EMSCRIPTEN_KEEPALIVE int stereon_fit_view(int width, int height) { return GetGame().FitView(width, height); }
EMSCRIPTEN_KEEPALIVE void stereon_clear_selected() { GetGame().ClearSelected(); }

// Presses and releases move the last point; moves do not.
EMSCRIPTEN_KEEPALIVE void stereon_mouse(int event, int x, int y) {
    GameApi& game = GetGame();
    float px = 0, py = 0, pz = 0;
    std::string name = kPressName;
    switch (event) {
    case kLeftDown: game.OnLButtonDown(x, y, lastX, lastY, lastZ, name); break;
    case kLeftUp: game.OnLButtonUp(x, y, lastX, lastY, lastZ); break;
    case kRightDown: game.OnRButtonDown(x, y, lastX, lastY, lastZ); break;
    case kRightUp: game.OnRButtonUp(x, y, lastX, lastY, lastZ); break;
    default: game.OnMouseMove(x, y, px, py, pz); break;
    }
}

EMSCRIPTEN_KEEPALIVE const char* stereon_last_point() { return Result(PointJson(lastX, lastY, lastZ)); }
EMSCRIPTEN_KEEPALIVE void stereon_reset_last_point() { lastX = lastY = lastZ = 0; }

// The cursor while a button drags it, else where a click would put it.
EMSCRIPTEN_KEEPALIVE const char* stereon_cursor_at(int x, int y) {
    float px = 0, py = 0, pz = 0;
    GetGame().CursorAt(x, y, px, py, pz);
    return Result(PointJson(px, py, pz));
}

// A free point with the next name at (x, y, z); 0 where none may be put.
EMSCRIPTEN_KEEPALIVE int stereon_create_point(float x, float y, float z) {
    if (!GameApi::CanPlacePoint(x, y, z)) return 0;
    std::string name;
    GetGame().NextPointName(name);
    GetGame().CreatePN(x, y, z, name.c_str());
    return 1;
}
EMSCRIPTEN_KEEPALIVE int stereon_create_point_at_last() { return stereon_create_point(lastX, lastY, lastZ); }

EMSCRIPTEN_KEEPALIVE void stereon_set_sel_type(int type) { GetGame().SetSelType(type); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_line() { GetGame().ConstructLine(); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_face() { GetGame().ConstructFace(); }
EMSCRIPTEN_KEEPALIVE void stereon_create_polyhedron() { GetGame().CreatePolyhedron(); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_point(int kind) { GetGame().ConstructPoint(kind); }
EMSCRIPTEN_KEEPALIVE void stereon_point_on_segment(float t) { GetGame().ConstructPointOnSegment(t); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_foot() { GetGame().ConstructFoot(); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_section() { GetGame().ConstructSection(); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_straight_line(int kind) { GetGame().ConstructStraightLine(kind); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_plane() { GetGame().ConstructPlane(); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_incidence(int kind) { GetGame().ConstructIncidence(kind); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_round_through(int kind) { GetGame().ConstructRoundThrough(kind); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_image(int kind, float amount) { GetGame().ConstructImage(kind, amount); }
EMSCRIPTEN_KEEPALIVE void stereon_construct_on_face(int kind) { GetGame().ConstructOnFace(kind); }
EMSCRIPTEN_KEEPALIVE int stereon_construct_solid(int kind, int sides, int byEdge, float size, float height,
                                                 float topSize, float offsetX, float offsetY, int equator) {
    const SolidParams params{kind, sides, byEdge, size, height, topSize, offsetX, offsetY, equator};
    return GetGame().ConstructSolid(params);
}
EMSCRIPTEN_KEEPALIVE void stereon_fold_by(float degrees) { GetGame().FoldBy(degrees); }
EMSCRIPTEN_KEEPALIVE void stereon_turn_back() { GetGame().TurnBack(); }
EMSCRIPTEN_KEEPALIVE void stereon_select_all() { GetGame().SelectAll(); }
EMSCRIPTEN_KEEPALIVE void stereon_delete() { GetGame().DeleteWithDependants(); }
EMSCRIPTEN_KEEPALIVE void stereon_set_color(int colour) { GetGame().SetColor(colour); }
EMSCRIPTEN_KEEPALIVE void stereon_hide(int mode) { GetGame().Hide(mode); }
EMSCRIPTEN_KEEPALIVE void stereon_move(int mode) { GetGame().Move(mode); }
EMSCRIPTEN_KEEPALIVE void stereon_rotator(int mode) { GetGame().Rotator(mode); }
EMSCRIPTEN_KEEPALIVE int stereon_axes_shown() { return GetGame().AxesShown(); }
EMSCRIPTEN_KEEPALIVE void stereon_show_axes(int visible) { GetGame().SetCDTShow(visible); }
EMSCRIPTEN_KEEPALIVE void stereon_help_line(int on) { GetGame().HelpLine(on); }
EMSCRIPTEN_KEEPALIVE void stereon_set_snap_step(float step) { GetGame().SetSnapStep(step); }
EMSCRIPTEN_KEEPALIVE void stereon_set_unit(int unitX, int unitY) { GetGame().SetUnit(unitX, unitY); }
EMSCRIPTEN_KEEPALIVE void stereon_set_origin_exact(float x, float y) { GetGame().SetOriginExact(x, y); }
EMSCRIPTEN_KEEPALIVE int stereon_point_at_pixel(int x, int y) { return GetGame().PointAtPixel(x, y); }
EMSCRIPTEN_KEEPALIVE int stereon_is_point_name_used(const char* name) { return GetGame().IsPointNameUsed(name); }
EMSCRIPTEN_KEEPALIVE void stereon_rename_current_point(const char* name) { GetGame().RenameCurrentPoint(name); }
// Moves the current free point to (x, y, z) and names it `name`.
EMSCRIPTEN_KEEPALIVE void stereon_reset_point(float x, float y, float z, const char* name) {
    GetGame().ReSetP(x, y, z, name);
}
EMSCRIPTEN_KEEPALIVE int stereon_toggle_see_through() { return GetGame().ToggleSeeThrough(); }

// The document of the selection with what it is built on, or null when
// nothing of it can be copied.
EMSCRIPTEN_KEEPALIVE const char* stereon_copy_selection() {
    std::string bytes;
    if (GetGame().CopySelection(bytes) != 1) return nullptr;
    return Result(std::move(bytes));
}
EMSCRIPTEN_KEEPALIVE int stereon_paste_figure(const char* bytes, int size) {
    if (!bytes || size < 0) return 0;
    return GetGame().PasteFigure(std::string(bytes, static_cast<std::size_t>(size)));
}

EMSCRIPTEN_KEEPALIVE double stereon_change_count() { return static_cast<double>(GetGame().ChangeCount()); }

// {"kind":1|2,"x","y","z","name"} of the current point, or null.
EMSCRIPTEN_KEEPALIVE const char* stereon_current_point() {
    float x = 0, y = 0, z = 0;
    std::string name;
    const int kind = GetGame().CurrentPoint(x, y, z, name);
    if (kind == 0) return Result("null");
    std::string json = PointJson(x, y, z);
    json.pop_back();
    json += ",\"kind\":" + std::to_string(kind) + ",\"name\":";
    FrameJson::Quote(json, name.c_str());
    return Result(json + "}");
}

// The measurements of the selection: [{"kind","value","subject","exact"}].
EMSCRIPTEN_KEEPALIVE const char* stereon_measure_selection() {
    MeasureItem items[kMaxMeasures];
    const int count = std::min(GetGame().MeasureSelection(items, kMaxMeasures), kMaxMeasures);
    std::string json = "[";
    for (int i = 0; i < count; ++i) {
        char value[64];
        std::snprintf(value, sizeof value, "%.17g", items[i].value);
        json += i ? "," : "";
        json += "{\"kind\":" + std::to_string(items[i].kind) + ",\"value\":" + value + ",\"subject\":";
        FrameJson::Quote(json, items[i].subject);
        json += ",\"exact\":";
        FrameJson::Quote(json, items[i].exact);
        json += "}";
    }
    return Result(json + "]");
}

// The construction language. A script: its answer key as RunScript gives
// it, or the first error with the figure as it was.
EMSCRIPTEN_KEEPALIVE const char* stereon_run(const char* script, int english) {
    std::string answer;
    ScriptResult error;
    if (GetGame().RunScript(script ? script : "", answer, error, english) == 1) return Result(std::move(answer));
    return Result(ErrorJson(error));
}

// One statement: {"measured":0|1,"kind","value","exact","subject"}, or the error.
EMSCRIPTEN_KEEPALIVE const char* stereon_run_statement(const char* statement, int english) {
    ScriptResult result;
    if (GetGame().RunStatement(statement ? statement : "", result, english) != 1) return Result(ErrorJson(result));
    char value[64];
    std::snprintf(value, sizeof value, "%.17g", result.value);
    std::string json = "{\"measured\":" + std::to_string(result.measured) + ",\"kind\":" + std::to_string(result.kind) +
                       ",\"value\":" + value + ",\"exact\":";
    FrameJson::Quote(json, result.exact.c_str());
    json += ",\"subject\":";
    FrameJson::Quote(json, result.subject.c_str());
    return Result(json + "}");
}

// The keywords and point names that begin with `prefix`, one a line.
EMSCRIPTEN_KEEPALIVE const char* stereon_script_completions(const char* prefix) {
    std::string words;
    GetGame().ScriptCompletions(prefix ? prefix : "", words);
    return Result(std::move(words));
}

EMSCRIPTEN_KEEPALIVE const char* stereon_measure_report() {
    std::string json;
    GetGame().MeasureReport(json);
    return Result(std::move(json));
}

}  // extern "C"
