// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer that writes each frame's drawing calls as JSON (FrameJson):
// {"clear":colour,"calls":[…]} from Clear to Present. The browser pages
// paint that on a canvas.
#include <string>

#include "IPixra.h"

class JsonPixra : public IPixra {
public:
    void Release() override {}
    void Clear(int colour) override;
    void BeginScene() override {}
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void EndScene() override {}
    void Present() override;
    void DrawText(int x, int y, const char* text, int colour) override;
    void DrawMarker(int left, int top, int right, int bottom, int colour) override;
    void SetViewport(PixraRect) override {}

    // The last complete frame; "" before the first Present.
    const std::string& Frame() const { return frame_; }
    // The calls of the last complete frame alone, as a JSON array.
    std::string Calls() const;

private:
    std::string open_;   // the frame being drawn
    std::string frame_;  // the last one presented
    std::size_t callsAt_ = 0;  // where the array of calls starts in frame_
    std::size_t openCallsAt_ = 0;
};
