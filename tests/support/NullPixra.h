// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer that draws nothing: for benchmarks, fuzzing and tests that
// need a renderer handed in but do not look at the frame.
#include "IPixra.h"

class NullPixra : public IPixra {
public:
    void Release() override {}
    void Clear(int) override {}
    void BeginScene() override {}
    int DrawLine(int, int, int, int, int, int) override { return 0; }
    void EndScene() override {}
    void Present() override {}
    void DrawText(int, int, const char*, int) override {}
    void DrawMarker(int, int, int, int, int) override {}
    void SetViewport(PixraRect) override {}
};
