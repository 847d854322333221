// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixraRecorder.h"

#include <utility>

// Calls collect in a pending frame that Present moves whole into the presented one, so a reader of
// Frame never sees a half-drawn picture.
void PixraRecorder::Clear(int colour) {
    pending.Reset();
    pending.Clear(colour);
}

int PixraRecorder::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    pending.Line(x0, y0, x1, y1, colour, style);
    return 0;
}

void PixraRecorder::Present() {
    presented = std::move(pending);
    // A moved-from vector's contents are unspecified, so empty it explicitly.
    pending.Reset();
}

void PixraRecorder::DrawText(int x, int y, const char* text, int colour) {
    pending.Text(x, y, text, colour);
}

void PixraRecorder::DrawMarker(int left, int top, int right, int bottom, int colour) {
    pending.Marker(left, top, right, bottom, colour);
}
