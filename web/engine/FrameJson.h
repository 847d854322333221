// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing calls of a frame as JSON, the form the browser pages read:
// {"op":"line","x0":…,"y0":…,"x1":…,"y1":…,"colour":…,"style":…},
// {"op":"text","x":…,"y":…,"text":"…","colour":…},
// {"op":"marker","left":…,"top":…,"right":…,"bottom":…,"colour":…}.
// Colours are the library's 0xRRGGBB integers; text is UTF-8.
#include <string>

namespace FrameJson {
// Each appends one object to `out`, preceded by a comma unless `out` ends
// with '[' (the first element of an array).
void Line(std::string& out, int x0, int y0, int x1, int y1, int colour, int style);
void Text(std::string& out, int x, int y, const char* text, int colour);
void Marker(std::string& out, int left, int top, int right, int bottom, int colour);
// `text` as a JSON string literal, quotes included.
void Quote(std::string& out, const char* text);
}  // namespace FrameJson
