// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits one line of the construction language into tokens. `#` starts a
// comment. Latin runs (letters, digits, primes, subscript digits) are names
// or ASCII keywords; Chinese keywords are found by their longest spelling,
// so they need no spaces between them; full-width brackets, commas and
// signs read as their ASCII forms. A text in quotes ("图1" or “图1”) is
// one token holding what stands between them.
#include <string>
#include <vector>

#include "script/ScriptKeywords.h"
#include "script/ScriptMessages.h"

struct ScriptToken {
    enum Kind { kName, kWord, kNumber, kSymbol, kEnd, kText };
    Kind kind = kEnd;
    std::string text;  // the symbol in ASCII for full-width forms
    int column = 0;    // 1-based, in characters
    ScriptKeyword key = kKeyNone;
    bool chinese = false;  // a keyword spelled in Chinese

    bool Is(const char* symbol) const { return kind == kSymbol && text == symbol; }
    bool Is(ScriptKeyword k) const { return key == k && key != kKeyNone; }
};

class ScriptLexer {
public:
    // Always ends with one kEnd token (at the column after the last one).
    static std::vector<ScriptToken> Split(const std::string& line);
};

// Throws a ScriptFailure at the token's column.
[[noreturn]] void FailAt(const ScriptToken& at, int code, int what = kWhatNothing, const std::string& detail = "");
