// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngine.h"

#include "GameApi.h"

WebEngine& WebEngine::Instance() {
    static WebEngine engine;
    return engine;
}

int WebEngine::Init() {
    // Later calls return here, so the library is set up once and keeps the renderer it has.
    if (ready_) return 1;
    GameApi& game = GetGame();
    game.Init();
    game.SetPixra(&pixra_);
    ready_ = true;
    return 1;
}

int WebEngine::Load(const std::string& bytes) {
    // The view that loading reports is dropped here; View() asks the library for it afterwards.
    State state{};
    return GetGame().LoadFromBuffer(bytes, state);
}

bool WebEngine::Save(std::string& out) { return GetGame().SaveToBuffer(out) == 1; }

const std::string& WebEngine::Frame() {
    GetGame().Go();
    // This refers to the renderer's own string, so the next frame presented to pixra_, including
    // one drawn by DocumentFrame, replaces its contents.
    return pixra_.Frame();
}

std::string WebEngine::DocumentFrame(const std::string& document) {
    GameApi& game = GetGame();
    std::string current;
    // The figure and its origin must be taken before the load below, which replaces the single
    // figure the library holds.
    const bool restore = game.SaveToBuffer(current) == 1;
    float originX = 0, originY = 0;
    game.GetOriginExact(originX, originY);
    State state{};
    // A failed load leaves the figure as it was, so there is nothing to read back.
    if (game.LoadFromBuffer(document, state) != 1) return "[]";
    game.Go();
    // Copied out of the renderer; pixra_ itself goes on holding the document's frame until the
    // next one is presented.
    std::string calls = pixra_.Calls();
    if (restore && game.LoadFromBuffer(current, state) == 1) {
        // Documents round the origin to whole pixels; the page keeps its own.
        game.SetOriginExact(originX, originY);
    }
    return calls;
}

std::string WebEngine::FigureFrame(int scale, int axes) {
    // A renderer of its own keeps this drawing out of pixra_, so the last screen frame survives.
    // The fallback is an empty frame on white, 16777215 being 0xFFFFFF.
    JsonPixra figure;
    if (GetGame().DrawFigure(&figure, scale, axes) != 1) return "{\"clear\":16777215,\"calls\":[]}";
    return figure.Frame();
}

std::string WebEngine::View() {
    GameApi& game = GetGame();
    State view{};
    game.GetView(view);
    float originX = 0, originY = 0;
    game.GetOriginExact(originX, originY);
    // std::to_string writes a float with six decimals, so an origin of 300 reads 300.000000.
    return "{\"azimuth\":" + std::to_string(view.viewAzimuth) + ",\"elevation\":" +
           std::to_string(view.viewElevation) + ",\"originX\":" + std::to_string(originX) +
           ",\"originY\":" + std::to_string(originY) + ",\"unitX\":" + std::to_string(view.unitX) +
           ",\"unitY\":" + std::to_string(view.unitY) + ",\"oblique\":" + (game.IsOblique() == 1 ? "true" : "false") +
           "}";
}
