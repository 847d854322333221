// SPDX-License-Identifier: GPL-3.0-or-later
// The native library's answer for a document, to hold the browser module
// against: `web_native_frame IN.stn` prints {"frame":[…],"saved":"hex"},
// the calls of the frame Go draws right after LoadFile (recorded by the
// tests' recording renderer, in the browser pages' JSON form) and the bytes
// SaveToBuffer gives then. `web_native_frame --script FILE [X Y]` runs the
// construction language's script on a new figure (its origin at window
// point X, Y, where a page's window put it) and prints
// {"answer":{…},"saved":"hex"}: RunScript's answer key and the bytes then.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "GameApi.h"
#include "engine/FrameJson.h"
#include "support/RecordingPixra.h"

namespace {
constexpr int kExitUsage = 2;
constexpr int kExitFailed = 1;

std::string FrameCalls(const std::vector<PixraCall>& frame) {
    std::string out = "[";
    for (const PixraCall& call : frame) {
        switch (call.kind) {
        case PixraCall::kLine: FrameJson::Line(out, call.a, call.b, call.c, call.d, call.colour, call.style); break;
        case PixraCall::kText: FrameJson::Text(out, call.a, call.b, call.text.c_str(), call.colour); break;
        case PixraCall::kMarker: FrameJson::Marker(out, call.a, call.b, call.c, call.d, call.colour); break;
        default: break;  // the pages' frames hold only what is drawn
        }
    }
    return out + "]";
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out;
}

int RunScript(const char* path, const char* originX, const char* originY) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    GameApi& game = GetGame();
    game.Init();
    if (originX && originY) game.SetOriginExact(std::strtof(originX, nullptr), std::strtof(originY, nullptr));
    std::string answer, saved;
    ScriptResult error;
    if (!in || game.RunScript(text.str().c_str(), answer, error, 0) != 1 || game.SaveToBuffer(saved) != 1) {
        std::fprintf(stderr, "web_native_frame: %s: line %d: %s\n", path, error.line, error.message.c_str());
        return kExitFailed;
    }
    std::printf("{\"answer\":%s,\"saved\":\"%s\"}\n", answer.c_str(), Hex(saved).c_str());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "--script") == 0)
        return RunScript(argv[2], argc == 5 ? argv[3] : nullptr, argc == 5 ? argv[4] : nullptr);
    if (argc != 2) {
        std::fprintf(stderr, "usage: web_native_frame IN.stn | --script FILE [X Y]\n");
        return kExitUsage;
    }
    GameApi& game = GetGame();
    game.Init();
    RecordingPixra recorder;
    game.SetPixra(&recorder);
    State state{};
    std::string saved;
    if (game.LoadFile(argv[1], state) != 1 || game.SaveToBuffer(saved) != 1) {
        std::fprintf(stderr, "web_native_frame: cannot read %s\n", argv[1]);
        return kExitFailed;
    }
    recorder.Reset();
    game.Go();
    std::printf("{\"frame\":%s,\"saved\":\"%s\"}\n", FrameCalls(recorder.LastFrame()).c_str(), Hex(saved).c_str());
    return 0;
}
