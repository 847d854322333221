// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/DistinctPixra.h"

#include <utility>

void DistinctPixra::Clear(int colour) {
    // Emptying the sets lets the next frame repeat the same primitives; BeginScene leaves them as
    // they are.
    lines.clear();
    markers.clear();
    texts.clear();
    target->Clear(colour);
}

void DistinctPixra::BeginScene() { target->BeginScene(); }

int DistinctPixra::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    // Either direction is the same line: key it by its smaller end first.
    std::pair<int, int> a{x0, y0}, b{x1, y1};
    // Only the key is reordered: (10, 5) to (2, 7) and its reverse both give 2, 7, 10, 5.
    if (b < a) std::swap(a, b);
    if (!lines.insert(Key{a.first, a.second, b.first, b.second, colour, style}).second) return 0;
    return target->DrawLine(x0, y0, x1, y1, colour, style);
}

void DistinctPixra::EndScene() { target->EndScene(); }
void DistinctPixra::Present() { target->Present(); }

void DistinctPixra::DrawText(int x, int y, const char* text, int colour) {
    // Null is keyed as empty text, since std::string cannot be built from it; the target still
    // receives the original pointer.
    if (!texts.insert({x, y, colour, text ? text : ""}).second) return;
    target->DrawText(x, y, text, colour);
}

void DistinctPixra::DrawMarker(int left, int top, int right, int bottom, int colour) {
    // Markers have no style, so that slot is 0.
    if (!markers.insert(Key{left, top, right, bottom, colour, 0}).second) return;
    target->DrawMarker(left, top, right, bottom, colour);
}

void DistinctPixra::SetViewport(PixraRect rect) { target->SetViewport(rect); }
