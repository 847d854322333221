// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/ExactExpression.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kPi = 3.14159265358979323846;
// Brackets, roots and signs nested deeper than this are no textbook number;
// the limit keeps a pathological line from exhausting the stack.
constexpr int kMaxNesting = 200;

// Held per thread, so a lookup put in force on one thread is not seen by expressions read on
// another.
thread_local const ExactExpression::Lookup* lookupInForce = nullptr;

double Finite(double v, const ScriptToken& at) {
    if (!std::isfinite(v)) FailAt(at, kScriptOutOfRange);
    return v;
}

// A recursive descent reader with one method for each level of binding: Sum calls Product, which
// calls Unary, then Power, then Primary, and a bracket leads back to Sum. The position is the
// caller's own variable, so it moves as tokens are read.
class Reader {
public:
    Reader(const std::vector<ScriptToken>& t, std::size_t& at) : t_(t), at_(at) {}

    double Sum() {
        double v = Product();
        while (Peek().Is("+") || Peek().Is("-")) {
            const ScriptToken& op = Next();
            const double w = Product();
            v = Finite(op.Is("+") ? v + w : v - w, op);
        }
        return v;
    }

private:
    const ScriptToken& Peek() const { return t_[at_]; }
    // The last token is never passed, so Peek stays in range however often Next is called. The
    // list must therefore hold at least one token.
    const ScriptToken& Next() { return t_[at_ < t_.size() - 1 ? at_++ : at_]; }

    // A factor that may follow another without a sign: √, π, sqrt, (.
    bool Implicit() const {
        const ScriptToken& t = Peek();
        return t.Is("√") || t.Is(kKeyPi) || t.Is(kKeySqrt) || t.Is("(") || ExactExpression::Known(t);
    }

    // Works from left to right, with an unwritten multiplication binding just as tightly as a
    // written one: 6/2(3) is 3·3 = 9. A plain number is not an implicit factor, so in "2 3" the 3
    // is left unread.
    double Product() {
        double v = Unary();
        for (;;) {
            if (Peek().Is("*") || Peek().Is("/")) {
                const ScriptToken& op = Next();
                const double w = Unary();
                if (op.Is("/") && w == 0.0) FailAt(op, kScriptDivisionByZero);
                v = Finite(op.Is("*") ? v * w : v / w, op);
            } else if (Implicit()) {
                const ScriptToken& op = Peek();
                // Power rather than Unary, because a sign at this place belongs to Sum: 2-√3 is a
                // difference, not a product.
                v = Finite(v * Power(), op);
            } else {
                return v;
            }
        }
    }

    // One level deeper for the lifetime of the object.
    class Nested {
    public:
        // Unary and Primary each take a level, so a bracket costs two: a number inside 99 brackets
        // reaches exactly 200, and one more bracket fails.
        Nested(int& depth, const ScriptToken& at) : depth_(depth) {
            if (++depth_ > kMaxNesting) FailAt(at, kScriptOutOfRange);
        }
        ~Nested() { --depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        int& depth_;
    };

    // The sign applies to the whole power, so -2^2 is -(2^2) = -4.
    double Unary() {
        const Nested nested(depth_, Peek());
        if (Peek().Is("-")) {
            Next();
            return -Unary();
        }
        if (Peek().Is("+")) {
            Next();
            return Unary();
        }
        return Power();
    }

    double Power() {
        const double base = Primary();
        if (!Peek().Is("^")) return base;
        const ScriptToken& op = Next();
        // Reading the exponent through Unary allows a sign, as in 2^-1, and groups towers from the
        // right: 2^3^2 is 2^9 = 512.
        const double exponent = Unary();
        // std::pow would give NaN here. (-8)^(1/3) is refused, while -8^(1/3) passes, its sign
        // being applied after the power.
        if (base < 0.0 && exponent != std::floor(exponent)) FailAt(op, kScriptNegativeRoot);
        // Tested before std::pow, whose infinity would otherwise be reported by Finite as out of
        // range.
        if (base == 0.0 && exponent < 0.0) FailAt(op, kScriptDivisionByZero);
        return Finite(std::pow(base, exponent), op);
    }

    double Root(const ScriptToken& at, double v) {
        if (v < 0.0) FailAt(at, kScriptNegativeRoot);
        return std::sqrt(v);
    }

    double Primary() {
        const ScriptToken& t = Peek();
        const Nested nested(depth_, t);
        if (t.kind == ScriptToken::kNumber) {
            Next();
            return Finite(std::strtod(t.text.c_str(), nullptr), t);
        }
        if (t.Is(kKeyPi)) {
            Next();
            return kPi;
        }
        double named = 0.0;
        if (ExactExpression::Known(t, &named)) {
            Next();
            return named;
        }
        // Just one Primary goes under the sign, so a power written after it acts on the root: √9^2
        // is 3^2 = 9.
        if (t.Is("√")) {
            Next();
            // √2π is √2·π, √(…) takes the bracket, √-2 is no number.
            return Root(t, Primary());
        }
        if (t.Is(kKeySqrt)) {
            Next();
            Expect("(");
            const double v = Sum();
            Expect(")");
            return Root(t, v);
        }
        if (t.Is("(")) {
            Next();
            const double v = Sum();
            Expect(")");
            return v;
        }
        FailAt(t, kScriptExpected, kWhatNumber);
    }

    void Expect(const char* symbol) {
        if (!Peek().Is(symbol)) FailAt(Peek(), kScriptExpected, kWhatSymbol, symbol);
        Next();
    }

    const std::vector<ScriptToken>& t_;
    std::size_t& at_;
    int depth_ = 0;
};
}  // namespace

bool ExactExpression::Starts(const ScriptToken& t) {
    return t.kind == ScriptToken::kNumber || t.Is(kKeyPi) || t.Is("√") || t.Is(kKeySqrt) || t.Is("(") || t.Is("-") ||
           t.Is("+") || Known(t);
}

// The lookup in force is a pointer into this object, so objects on one thread must end in the
// reverse order of their making, as nested scopes do.
ExactExpression::Names::Names(Lookup lookup) : lookup_(std::move(lookup)), previous_(lookupInForce) {
    lookupInForce = &lookup_;
}

ExactExpression::Names::~Names() { lookupInForce = previous_; }

bool ExactExpression::Known(const ScriptToken& t, double* value) {
    // Words with a key of their own are refused first, so a parameter cannot take the place of
    // sqrt or pi. An empty function counts as no lookup, since calling it would throw.
    if (t.kind != ScriptToken::kName || t.key != kKeyNone || !lookupInForce || !*lookupInForce) return false;
    double v = 0.0;
    // One name may be looked up several times, by Implicit and again by Primary, so the lookup
    // must give the same answer throughout an expression.
    if (!(*lookupInForce)(t.text, v)) return false;
    if (value) *value = v;
    return true;
}

double ExactExpression::Read(const std::vector<ScriptToken>& tokens, std::size_t& at) {
    Reader reader(tokens, at);
    return reader.Sum();
}

bool ExactExpression::Evaluate(const std::string& text, double& value, ScriptError& error) {
    const std::vector<ScriptToken> tokens = ScriptLexer::Split(text);
    std::size_t at = 0;
    try {
        const double v = Read(tokens, at);
        // Read stops without complaint at a token it cannot use, so "2 3" is caught only here, at
        // the 3.
        if (tokens[at].kind != ScriptToken::kEnd) FailAt(tokens[at], kScriptExpected, kWhatEndOfLine);
        // Assigned after the last check, so a failed text leaves the caller's value as it was.
        value = v;
        return true;
    } catch (const ScriptFailure& f) {
        error = f.error;
        return false;
    }
}
