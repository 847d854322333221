// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer that records every call with its arguments, so tests can see
// a frame exactly as the user would.
#include <string>
#include <vector>

#include "IPixra.h"

struct PixraCall {
    enum Kind { kRelease, kClear, kBeginScene, kLine, kEndScene, kPresent, kText, kMarker, kViewport };
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0;  // line x0 y0 x1 y1, marker l t r b, text x y, viewport
    int colour = 0;
    int style = 0;
    std::string text;

    bool operator==(const PixraCall& o) const {
        return kind == o.kind && a == o.a && b == o.b && c == o.c && d == o.d && colour == o.colour &&
               style == o.style && text == o.text;
    }
};

class RecordingPixra : public IPixra {
public:
    std::vector<PixraCall> calls;

    void Release() override;
    void Clear(int colour) override;
    void BeginScene() override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void EndScene() override;
    void Present() override;
    void DrawText(int x, int y, const char* text, int colour) override;
    void DrawMarker(int left, int top, int right, int bottom, int colour) override;
    void SetViewport(PixraRect rect) override;

    void Reset() { calls.clear(); }
    // The calls of the last complete frame (from its Clear to its Present).
    std::vector<PixraCall> LastFrame() const;
    // Calls of one kind, optionally only those of a colour and a line style.
    static std::vector<PixraCall> Only(const std::vector<PixraCall>& frame, PixraCall::Kind kind,
                                       int colour = kAny, int style = kAny);
    static constexpr int kAny = 0x7fffffff;
};
