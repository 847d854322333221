// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ScriptLexer.h"

#include <cstring>
#include <iterator>

namespace {
// Full-width and typographic forms read as ASCII symbols.
struct Alias {
    const char* form;
    const char* ascii;
};
// √ and π stand for themselves: being listed here is what makes them symbol tokens.
const Alias kAliases[] = {
    {"（", "("}, {"）", ")"}, {"，", ","}, {"＝", "="}, {"－", "-"}, {"＋", "+"},
    {"×", "*"},  {"÷", "/"},  {"·", "*"}, {"−", "-"}, {"√", "√"},  {"π", "π"},
};
const char kAsciiSymbols[] = "()=,-+*/^";
const char* const kPrimes[] = {"'", "\u2032", "\u2033"};
// Only the first two of three bytes; NamePartAt checks that the third lies in 0x80 … 0x89.
const char kSubscriptLead[] = "\xE2\x82";  // U+2080 … U+2089
// A newline is not a space here, because Split stops at it.
const char* const kSpaces[] = {" ", "\t", "\r", "\u3000"};
// A quoted text opens and closes with these (a plain quote both ways).
const char* const kOpenQuotes[] = {"\"", "\u201C"};
// Paired by index with kOpenQuotes, so a text opened by “ is closed only by ”.
const char* const kCloseQuotes[] = {"\"", "\u201D"};

// The byte length of a UTF-8 character from its first byte: 0xE5 gives 3. A byte that cannot lead
// a character counts as 1, so scanning always moves on.
std::size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

bool Starts(const std::string& s, std::size_t at, const char* with) { return s.compare(at, std::strlen(with), with) == 0; }

// The length of a name part at `at`: a Latin letter, digit, underscore,
// prime or subscript digit; 0 otherwise.
std::size_t NamePartAt(const std::string& s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') return 1;
    for (const char* p : kPrimes)
        if (Starts(s, at, p)) return std::strlen(p);
    if (Starts(s, at, kSubscriptLead) && at + 2 < s.size()) {
        const unsigned char last = static_cast<unsigned char>(s[at + 2]);
        if (last >= 0x80 && last <= 0x89) return 3;
    }
    // The small Greek letters α … ω that name planes; π is the number.
    if (at + 1 < s.size()) {
        const unsigned char lead = c, next = static_cast<unsigned char>(s[at + 1]);
        // α … ο are CE B1 … CE BF and ρ … ω are CF 81 … CF 89. π is CF 80, just below the second
        // range, so it ends a name and is read as a symbol.
        if ((lead == 0xCE && next >= 0xB1 && next <= 0xBF) || (lead == 0xCF && next >= 0x81 && next <= 0x89)) return 2;
    }
    return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// Each round reads one token, and the order of the tests decides what a character means: quotes,
// numbers, names, symbols, Chinese keywords, then unknown words. An unclosed quote throws; unknown
// text does not, but comes out as a token without a key.
std::vector<ScriptToken> ScriptLexer::Split(const std::string& s) {
    std::vector<ScriptToken> tokens;
    std::size_t at = 0;
    int column = 1;
    // Moves by bytes but counts characters, so passing 图1 (4 bytes) adds 2 to the column.
    auto advance = [&](std::size_t bytes) {
        for (std::size_t end = at + bytes; at < end;) {
            at += CharLength(static_cast<unsigned char>(s[at]));
            ++column;
        }
        // A character cut off at the end of the line claims more bytes than remain.
        if (at > s.size()) at = s.size();
    };
    while (at < s.size()) {
        bool space = false;
        for (const char* w : kSpaces)
            if (Starts(s, at, w)) {
                advance(std::strlen(w));
                space = true;
                break;
            }
        if (space) continue;
        // Quoted texts are consumed whole below, so a # inside one does not start a comment.
        if (s[at] == '#' || s[at] == '\n') break;
        ScriptToken t;
        t.column = column;
        const std::size_t begin = at;
        bool quoted = false;
        for (std::size_t q = 0; q < std::size(kOpenQuotes) && !quoted; ++q) {
            if (!Starts(s, at, kOpenQuotes[q])) continue;
            quoted = true;
            const std::size_t from = at + std::strlen(kOpenQuotes[q]);
            std::size_t to = s.find(kCloseQuotes[q], from);
            // FailAt throws, so `to` is a real position in the lines after it.
            if (to == std::string::npos) FailAt(t, kScriptExpected, kWhatSymbol, kCloseQuotes[q]);
            t.kind = ScriptToken::kText;
            t.text = s.substr(from, to - from);
            advance(to + std::strlen(kCloseQuotes[q]) - at);
        }
        // A continue inside the quote loop would only go on to the next quote form, hence the
        // flag.
        if (quoted) {
            tokens.push_back(t);
            continue;
        }
        // Reads 12, 3.5, .5 and 3. as numbers. A second point starts a new one: 1.2.3 gives 1.2
        // and .3.
        if (IsDigit(s[at]) || (s[at] == '.' && at + 1 < s.size() && IsDigit(s[at + 1]))) {
            t.kind = ScriptToken::kNumber;
            std::size_t end = at;
            while (end < s.size() && IsDigit(s[end])) ++end;
            if (end < s.size() && s[end] == '.') {
                ++end;
                while (end < s.size() && IsDigit(s[end])) ++end;
            }
            t.text = s.substr(begin, end - begin);
            advance(end - begin);
            tokens.push_back(t);
            continue;
        }
        // Digits may follow in a name but not begin it: A1 is one name, while 2AB is the number 2
        // and the name AB.
        if (NamePartAt(s, at) && !IsDigit(s[at])) {
            std::size_t end = at;
            while (end < s.size()) {
                const std::size_t n = NamePartAt(s, end);
                if (!n) break;
                end += n;
            }
            t.kind = ScriptToken::kName;
            t.text = s.substr(begin, end - begin);
            // An ASCII keyword stays a kName token and differs from a plain name only by its key.
            t.key = ScriptKeywords::Find(t.text);
            advance(end - begin);
            tokens.push_back(t);
            continue;
        }
        const Alias* alias = nullptr;
        for (const Alias& a : kAliases)
            if (Starts(s, at, a.form)) alias = &a;
        if (alias || std::strchr(kAsciiSymbols, s[at])) {
            t.kind = ScriptToken::kSymbol;
            t.text = alias ? alias->ascii : std::string(1, s[at]);
            // √ gets no key and is known by its text alone.
            if (t.text == "π") t.key = kKeyPi;
            advance(alias ? std::strlen(alias->form) : 1);
            tokens.push_back(t);
            continue;
        }
        // Asked after the symbols, so √ and π do not arrive here as words.
        if (const std::size_t n = ScriptKeywords::ChineseAt(s, at)) {
            t.kind = ScriptToken::kWord;
            t.text = s.substr(at, n);
            t.key = ScriptKeywords::Find(t.text);
            t.chinese = true;
            advance(n);
            tokens.push_back(t);
            continue;
        }
        // Anything else: a run of characters up to a space, a symbol, a
        // Latin character or a keyword, read as one unknown word.
        std::size_t end = at;
        // Takes one character before testing, so even a character that fits nothing moves the scan
        // forward.
        do {
            end += CharLength(static_cast<unsigned char>(s[end]));
        } while (end < s.size() && static_cast<unsigned char>(s[end]) >= 0x80 && !ScriptKeywords::ChineseAt(s, end) &&
                 !Starts(s, end, "\u3000") && !Starts(s, end, "（") && !Starts(s, end, "，") && !Starts(s, end, "）"));
        t.kind = static_cast<unsigned char>(s[at]) >= 0x80 ? ScriptToken::kWord : ScriptToken::kSymbol;
        t.text = s.substr(begin, end - begin);
        advance(end - begin);
        tokens.push_back(t);
    }
    // Keeps the default kind kEnd. With a comment, its column is that of the #.
    ScriptToken end;
    end.column = column;
    tokens.push_back(end);
    return tokens;
}

// Only the column comes from the token; the rest describes the error for whoever catches the
// ScriptFailure.
void FailAt(const ScriptToken& at, int code, int what, const std::string& detail) {
    ScriptError e;
    e.code = code;
    e.column = at.column;
    e.what = what;
    e.detail = detail;
    throw ScriptFailure(e);
}
