// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON string literals for the answer key and the browser module's replies.
#include <string>
#include <string_view>

// Appends `text` to `out` as a JSON string literal, quotes included: quotes,
// backslashes and control bytes escaped; other bytes (UTF-8) as they are.
void AppendJsonString(std::string& out, std::string_view text);
