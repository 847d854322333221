// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsonPixra.h"

#include "FrameJson.h"

void JsonPixra::Clear(int colour) {
    // Assigning instead of appending drops whatever was drawn since an earlier Clear that was
    // never presented.
    open_ = "{\"clear\":" + std::to_string(colour) + ",\"calls\":[";
    // Index of the '[' just written; it shifts with the digits of the colour. For colour 0 it is
    // 19.
    openCallsAt_ = open_.size() - 1;
}

int JsonPixra::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    FrameJson::Line(open_, x0, y0, x1, y1, colour, style);
    return 0;
}

void JsonPixra::DrawText(int x, int y, const char* text, int colour) { FrameJson::Text(open_, x, y, text, colour); }

void JsonPixra::DrawMarker(int left, int top, int right, int bottom, int colour) {
    FrameJson::Marker(open_, left, top, right, bottom, colour);
}

void JsonPixra::Present() {
    if (open_.empty()) return;  // no Clear since the last frame
    frame_ = open_ + "]}";
    callsAt_ = openCallsAt_;
    open_.clear();
}

std::string JsonPixra::Calls() const {
    if (frame_.empty()) return "[]";
    // The length stops one short of the end to leave out the object's closing '}': an empty frame
    // of 22 characters with '[' at 19 gives "[]".
    return frame_.substr(callsAt_, frame_.size() - callsAt_ - 1);
}
