// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The library as the browser pages drive it: one figure, its frames drawn
// into JSON (JsonPixra), documents passed in and out as bytes. The C
// functions the module exports (WebExports.cpp) call these.
#include <string>

#include "JsonPixra.h"

class WebEngine {
public:
    static WebEngine& Instance();

    // Init once, with the JSON renderer; always 1.
    int Init();
    // The document's bytes into the figure (LoadFromBuffer): 1, or 0 with
    // the figure as it was.
    int Load(const std::string& bytes);
    // The bytes SaveFile would write; false when the figure cannot be written.
    bool Save(std::string& out);
    // One screen frame (Go) as {"clear":…,"calls":[…]}.
    const std::string& Frame();
    // The calls of the frame Go draws right after loading `document`, with
    // the view it stores (as the desktop library draws after LoadFile);
    // then the figure as it was is read back, its exact origin too. "[]"
    // when `document` cannot be read.
    std::string DocumentFrame(const std::string& document);
    // DrawFigure's single frame at `scale`, axes as GameApi takes them.
    std::string FigureFrame(int scale, int axes);
    // The view in force as JSON: azimuth, elevation (tenths of a degree),
    // originX/Y (exact), unitX/Y, oblique.
    std::string View();

private:
    JsonPixra pixra_;
    bool ready_ = false;
};
