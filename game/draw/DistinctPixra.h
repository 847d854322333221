// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer in front of another that passes each distinct drawing call on
// once: a line already drawn between the same two points in the same style
// and colour (in either direction), a marker over the same square or a text
// at the same point is dropped. Output frames use it so that a file holds
// every line once, however many shapes draw it.
#include <set>
#include <string>
#include <tuple>

#include "IPixra.h"

class DistinctPixra : public IPixra {
public:
    explicit DistinctPixra(IPixra* target) : target(target) {}

    void Release() override {}  // the target belongs to the caller
    void Clear(int colour) override;
    void BeginScene() override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void EndScene() override;
    void Present() override;
    void DrawText(int x, int y, const char* text, int colour) override;
    void DrawMarker(int left, int top, int right, int bottom, int colour) override;
    void SetViewport(PixraRect rect) override;

private:
    using Key = std::tuple<int, int, int, int, int, int>;
    IPixra* target;
    std::set<Key> lines, markers;
    std::set<std::tuple<int, int, int, std::string>> texts;
};
