// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure/ExactForm.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int kHalfTurnDegrees = 180;
// Angles in whole, half and quarter degrees count as exact.
constexpr int kDegreeDivisions[] = {1, 2, 4};
// Beyond this a tangent is too steep to name (the angle is then ~90°).
constexpr double kSteepTangent = 1e6;
// A tangent known no better than this is not pinned down by the figure.
constexpr double kLooseTangent = 1e-4;
const char* const kMinus = "\xE2\x88\x92";  // U+2212, the minus sign
const char* const kRoot = "\xE2\x88\x9A";   // U+221A, the square root sign

bool SquareFree(int b) {
    for (int f = 2; f * f <= b; ++f)
        if (b % (f * f) == 0) return false;
    return true;
}

// Whole, half and quarter degrees as "22.5".
std::string DegreeText(int quarters) {
    std::string text = std::to_string(quarters / 4);
    static const char* const kFraction[] = {"", ".25", ".5", ".75"};
    return text + kFraction[quarters % 4];
}

// a·√b/c as text, with a sign: "2√3/3", "−1/2".
std::string Term(bool negative, long a, int b, int c) {
    std::string text = negative ? kMinus : "";
    if (b == 1) {
        text += std::to_string(a);
    } else {
        if (a != 1) text += std::to_string(a);
        text += kRoot + std::to_string(b);
    }
    if (c != 1) text += "/" + std::to_string(c);
    return text;
}

long CommonDivisor(long a, long b) { return b == 0 ? a : CommonDivisor(b, a % b); }

// The fraction p/d and the radical q√b/d in lowest terms each, joined by the
// sign of the second: "1 − √3/3"; a negative fraction goes last: "√2 − 1".
std::string SumText(long p, long q, int b, int d) {
    const long gp = CommonDivisor(std::labs(p), d), gq = CommonDivisor(std::labs(q), d);
    const std::string fraction = Term(false, std::labs(p) / gp, 1, static_cast<int>(d / gp));
    const std::string radical = Term(false, std::labs(q) / gq, b, static_cast<int>(d / gq));
    const char* const plus = " + ";
    const std::string minus = std::string(" ") + kMinus + " ";
    if (p < 0 && q > 0) return radical + minus + fraction;
    return (p < 0 ? kMinus : "") + fraction + (q < 0 ? minus : plus) + radical;
}

// The simplest p/d + q√b/d within tolerance of value, p and q nonzero;
// empty when there is none.
std::string Sum(double value, double tolerance) {
    for (int b = 2; b <= ExactForm::kMaxSumRadicand; ++b) {
        if (!SquareFree(b)) continue;
        const double root = std::sqrt(static_cast<double>(b));
        for (int d = 1; d <= ExactForm::kMaxSumDenominator; ++d)
            for (int size = 1; size <= ExactForm::kMaxSumCoefficient; ++size)
                for (int q : {size, -size}) {
                    const double p = std::round(value * d - q * root);
                    if (p == 0.0 || std::fabs(p) > ExactForm::kMaxNumerator) continue;
                    if (std::fabs((p + q * root) / d - value) > tolerance) continue;
                    // A common factor of p, q and d was found with a smaller d.
                    if (CommonDivisor(CommonDivisor(std::labs(static_cast<long>(p)), std::labs(q)), d) != 1) continue;
                    return SumText(static_cast<long>(p), q, b, d);
                }
    }
    return std::string();
}

// a·√b/c alone, as Radical describes it.
std::string SimpleRadical(double value, double tolerance) {
    if (!std::isfinite(value) || !(tolerance >= 0.0)) return std::string();
    if (std::fabs(value) <= tolerance) return "0";
    const double v = std::fabs(value);
    for (int b = 1; b <= ExactForm::kMaxRadicand; ++b) {
        if (!SquareFree(b)) continue;
        const double root = std::sqrt(static_cast<double>(b));
        for (int c = 1; c <= ExactForm::kMaxDenominator; ++c) {
            const double a = std::round(v * c / root);
            if (a < 1.0 || a > ExactForm::kMaxNumerator) continue;
            if (std::fabs(a * root / c - v) > tolerance) continue;
            // Smaller denominators are tried first, so a/c is in lowest terms.
            return Term(value < 0.0, static_cast<long>(a), b, c);
        }
    }
    return std::string();
}
}  // namespace

std::string ExactForm::Radical(double value, double tolerance) {
    const std::string simple = SimpleRadical(value, tolerance);
    if (!simple.empty() || !std::isfinite(value) || !(tolerance >= 0.0)) return simple;
    // Sums are tried last: a single term is always the simpler answer.
    return Sum(value, tolerance);
}

std::string ExactForm::Angle(double cosine, double sine, double tolerance) {
    if (!std::isfinite(cosine) || !std::isfinite(sine) || !(tolerance >= 0.0)) return std::string();
    const double theta = std::atan2(sine, cosine) / kDegree;
    for (int division : kDegreeDivisions) {
        const double steps = std::round(theta * division);
        if (steps < 0.0 || steps > kHalfTurnDegrees * division) continue;
        const double exact = steps / division * kDegree;
        if (std::fabs(std::cos(exact) - cosine) <= tolerance && std::fabs(std::sin(exact) - sine) <= tolerance)
            return DegreeText(static_cast<int>(steps) * 4 / division) + "\xC2\xB0";  // U+00B0
    }
    const std::string cosText = SimpleRadical(cosine, tolerance);
    if (!cosText.empty()) return "cos \xCE\xB8 = " + cosText;  // θ
    if (std::fabs(cosine) > tolerance && std::fabs(sine / cosine) < kSteepTangent) {
        // The tangent's error grows with 1/cos², so its tolerance does too.
        const double tanTolerance = tolerance / (cosine * cosine);
        if (tanTolerance <= kLooseTangent) {
            const std::string tanText = SimpleRadical(sine / cosine, tanTolerance);
            if (!tanText.empty()) return "tan \xCE\xB8 = " + tanText;
        }
    }
    return std::string();
}

std::string ExactForm::PiMultiple(double value, double tolerance) {
    const double pi = std::acos(-1.0);
    std::string form = SimpleRadical(value / pi, tolerance / pi);
    if (form.empty() || form == "0") return form;
    // π goes after the numerator: "4/3" → "4π/3"; a lone 1 is π itself.
    const std::size_t slash = form.find('/');
    std::string numerator = form.substr(0, slash), rest = slash == std::string::npos ? "" : form.substr(slash);
    const std::string minus = "\u2212";
    std::string sign;
    if (numerator.compare(0, minus.size(), minus) == 0) {
        sign = minus;
        numerator = numerator.substr(minus.size());
    } else if (!numerator.empty() && numerator[0] == '-') {
        sign = "-";
        numerator = numerator.substr(1);
    }
    if (numerator == "1") numerator.clear();
    return sign + numerator + "\u03c0" + rest;
}

std::string ExactForm::PiRadical(double value, double tolerance) {
    if (!std::isfinite(value) || !(value > 0.0) || !(tolerance >= 0.0)) return std::string();
    for (int c = 1; c <= kMaxPiDenominator; ++c) {
        // (value·c)² = aπ² + b, known to within the tolerance's share of it.
        const double square = value * c * value * c, slack = 2.0 * value * c * c * tolerance;
        for (long a = 1; a <= kMaxPiCoefficient && a * kPi * kPi < square; ++a) {
            const double rest = square - a * kPi * kPi;
            const long b = std::lround(rest);
            if (b < 1 || b > kMaxNumerator || std::fabs(rest - b) > slack) continue;
            // The largest square that divides a and b comes out of the root.
            long g = 1;
            for (long f = 2; f * f <= std::min(a, b); ++f)
                if (a % (f * f) == 0 && b % (f * f) == 0) g = f;
            const long inA = a / (g * g), inB = b / (g * g), common = CommonDivisor(g, c);
            const long outside = g / common, below = c / common;
            std::string text = outside == 1 ? "" : std::to_string(outside);
            text += std::string(kRoot) + "(" + (inA == 1 ? "" : std::to_string(inA)) + "\u03c0\u00b2+" +
                    std::to_string(inB) + ")";
            if (below != 1) text += "/" + std::to_string(below);
            return text;
        }
    }
    return std::string();
}
