// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameJson.h"

#include "measure/JsonString.h"

namespace {
// Only the last character of `out` decides: an empty string or one ending in '[' gets no comma,
// while one ending in the '}' of an earlier object does.
void Separate(std::string& out) {
    if (!out.empty() && out.back() != '[') out += ',';
}

// The comma is unconditional, so an object must already hold a member; the callers write "op"
// first. `name` goes in unescaped and must need no escaping. Field(out, "x0", 5) appends ,"x0":5.
void Field(std::string& out, const char* name, int value) {
    out += ",\"";
    out += name;
    out += "\":";
    out += std::to_string(value);
}
}  // namespace

namespace FrameJson {

void Quote(std::string& out, const char* text) { AppendJsonString(out, text ? text : ""); }

void Line(std::string& out, int x0, int y0, int x1, int y1, int colour, int style) {
    Separate(out);
    out += "{\"op\":\"line\"";
    Field(out, "x0", x0);
    Field(out, "y0", y0);
    Field(out, "x1", x1);
    Field(out, "y1", y1);
    Field(out, "colour", colour);
    Field(out, "style", style);
    out += '}';
}

void Text(std::string& out, int x, int y, const char* text, int colour) {
    Separate(out);
    out += "{\"op\":\"text\"";
    Field(out, "x", x);
    Field(out, "y", y);
    // Written out here because Field takes only integers; Quote supplies the quotes around the
    // value, and a null text becomes an empty string.
    out += ",\"text\":";
    Quote(out, text);
    Field(out, "colour", colour);
    out += '}';
}

void Marker(std::string& out, int left, int top, int right, int bottom, int colour) {
    Separate(out);
    out += "{\"op\":\"marker\"";
    Field(out, "left", left);
    Field(out, "top", top);
    Field(out, "right", right);
    Field(out, "bottom", bottom);
    Field(out, "colour", colour);
    out += '}';
}

}  // namespace FrameJson
