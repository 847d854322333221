// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/JsonString.h"

#include <cstdio>

namespace {
// Copies the text byte by byte between quotes, escaping only what JSON forbids raw.
constexpr unsigned char kFirstPrintable = 0x20;  // bytes below are control bytes
}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char byte : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass the control-byte test.
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += byte;
        } else if (c < kFirstPrintable) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += byte;
        }
    }
    out += '"';
}
