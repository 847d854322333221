// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPixra.h"

namespace {
// Starts a record with zero numbers and empty text. Arguments that a kind of call doesn't have
// keep these defaults, so operator== finds them equal.
PixraCall Make(PixraCall::Kind kind) {
    PixraCall call;
    call.kind = kind;
    return call;
}
}  // namespace

void RecordingPixra::Release() { calls.push_back(Make(PixraCall::kRelease)); }

void RecordingPixra::Clear(int colour) {
    PixraCall call = Make(PixraCall::kClear);
    call.colour = colour;
    calls.push_back(call);
}

void RecordingPixra::BeginScene() { calls.push_back(Make(PixraCall::kBeginScene)); }

int RecordingPixra::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    PixraCall call = Make(PixraCall::kLine);
    call.a = x0, call.b = y0, call.c = x1, call.d = y1;
    call.colour = colour;
    call.style = style;
    calls.push_back(call);
    return 0;
}

void RecordingPixra::EndScene() { calls.push_back(Make(PixraCall::kEndScene)); }
void RecordingPixra::Present() { calls.push_back(Make(PixraCall::kPresent)); }

void RecordingPixra::DrawText(int x, int y, const char* text, int colour) {
    PixraCall call = Make(PixraCall::kText);
    call.a = x, call.b = y;
    call.colour = colour;
    // A null text is stored as an empty string, because assigning a null pointer to std::string is
    // undefined.
    call.text = text ? text : "";
    calls.push_back(call);
}

void RecordingPixra::DrawMarker(int left, int top, int right, int bottom, int colour) {
    PixraCall call = Make(PixraCall::kMarker);
    call.a = left, call.b = top, call.c = right, call.d = bottom;
    call.colour = colour;
    calls.push_back(call);
}

void RecordingPixra::SetViewport(PixraRect rect) {
    PixraCall call = Make(PixraCall::kViewport);
    call.a = rect.left, call.b = rect.top, call.c = rect.right, call.d = rect.bottom;
    calls.push_back(call);
}

// Searches backwards, first for the last Present and then for the nearest Clear before it. Calls
// after that Present belong to an unfinished frame and are left out: Clear, Line, Present, Clear
// returns the first three. The result is a copy, so it outlives a later Reset.
std::vector<PixraCall> RecordingPixra::LastFrame() const {
    std::size_t end = calls.size();
    while (end > 0 && calls[end - 1].kind != PixraCall::kPresent) --end;
    // Nothing has been presented yet, so there is no complete frame to return.
    if (end == 0) return {};
    std::size_t begin = end - 1;
    while (begin > 0 && calls[begin].kind != PixraCall::kClear) --begin;
    // Without a Clear before the Present, begin has reached 0 and the frame starts at the first
    // recorded call.
    return std::vector<PixraCall>(calls.begin() + begin, calls.begin() + end);
}

// Matches keep their drawing order. The filters are switched off by kAny and not by 0, since 0 is
// itself a usable colour and style.
std::vector<PixraCall> RecordingPixra::Only(const std::vector<PixraCall>& frame, PixraCall::Kind kind, int colour,
                                            int style) {
    std::vector<PixraCall> out;
    for (const PixraCall& call : frame) {
        if (call.kind != kind) continue;
        if (colour != kAny && call.colour != colour) continue;
        if (style != kAny && call.style != style) continue;
        out.push_back(call);
    }
    return out;
}
