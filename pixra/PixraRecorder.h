// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer without a window: it keeps the calls of the last complete frame
// (Clear to Present) as a PixraFrame, to be painted later on any device.
#include "IPixra.h"
#include "PixraFrame.h"

class PixraRecorder : public IPixra {
public:
    void Release() override {}  // owned by whoever made it
    void Clear(int colour) override;
    void BeginScene() override {}
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void EndScene() override {}
    void Present() override;
    void DrawText(int x, int y, const char* text, int colour) override;
    void DrawMarker(int left, int top, int right, int bottom, int colour) override;
    void SetViewport(PixraRect) override {}

    // The last presented frame; empty before the first Present.
    const PixraFrame& Frame() const { return presented; }

private:
    PixraFrame pending;
    PixraFrame presented;
};
