// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact numbers of the construction language and of the dialogs' numeric
// fields: integers, decimals, fractions, sqrt(x) or √x, pi or π, + - * / ^
// and parentheses. A number written before √, π, sqrt or a parenthesis
// multiplies it (2√3, 4√2/3, 2π). The value is a double; the figure stores
// it as its coordinates require and the measurements recognise the exact
// form again from the coordinates. A name that the lookup in force knows
// (a parameter of the figure) stands for its value, and a number before it
// multiplies it (2t).
#include <functional>
#include <string>
#include <vector>

#include "script/ScriptLexer.h"
#include "script/ScriptMessages.h"

class ExactExpression {
public:
    // Reads one expression from tokens[at], leaving `at` after it; throws
    // ScriptFailure at the token that cannot go on (a number expected, a
    // division by zero, the root of a negative number, a value that is not
    // finite).
    static double Read(const std::vector<ScriptToken>& tokens, std::size_t& at);
    // A whole text as one expression: true with the value, or false with
    // the error (nothing may follow the expression).
    static bool Evaluate(const std::string& text, double& value, ScriptError& error);
    // True when the token may start an expression.
    static bool Starts(const ScriptToken& token);

    // What a name stands for: true with its value, false for no such name.
    using Lookup = std::function<bool(const std::string& name, double& value)>;
    // Puts a lookup in force on this thread for the lifetime of the object
    // (the one before comes back afterwards).
    class Names {
    public:
        explicit Names(Lookup lookup);
        ~Names();
        Names(const Names&) = delete;
        Names& operator=(const Names&) = delete;

    private:
        Lookup lookup_;
        const Lookup* previous_;
    };
    // True when the lookup in force knows the token as a name.
    static bool Known(const ScriptToken& token, double* value = nullptr);
};
