// The C functions of the browser module. Texts come back in one result
// buffer, valid until the next call that returns text; its length in bytes
// is stereon_result_size(). Window coordinates are CSS pixels of the canvas.
#include <emscripten/emscripten.h>

#include <string>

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

EMSCRIPTEN_KEEPALIVE void stereon_mouse(int event, int x, int y) {
    GameApi& game = GetGame();
    float px = 0, py = 0, pz = 0;
    std::string name;
    switch (event) {
    case kLeftDown: game.OnLButtonDown(x, y, px, py, pz, name); break;
    case kLeftUp: game.OnLButtonUp(x, y, px, py, pz); break;
    case kRightDown: game.OnRButtonDown(x, y, px, py, pz); break;
    case kRightUp: game.OnRButtonUp(x, y, px, py, pz); break;
    default: game.OnMouseMove(x, y, px, py, pz); break;
    }
}

EMSCRIPTEN_KEEPALIVE const char* stereon_measure_report() {
    std::string json;
    GetGame().MeasureReport(json);
    return Result(std::move(json));
}

}  // extern "C"
