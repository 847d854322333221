// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recognises the exact value a textbook answer has behind a computed one:
// a·√b / c with b square-free and small integers, or a sum p/d ± q√b/d
// of a fraction and a small radical (an insphere's 1 − √3/3), angles in whole or
// simple-fraction degrees, else an exact cosine or tangent. A form is only
// given when it agrees with the value to within the stated tolerance, so a
// value the coordinates do not pin down gets no exact form at all.
#include <string>

class ExactForm {
public:
    static constexpr int kMaxRadicand = 50;     // b ≤ 50, square-free
    static constexpr int kMaxDenominator = 12;  // c ≤ 12
    static constexpr int kMaxNumerator = 1000;  // a ≤ 1000 (volumes of 64, 72√2)
    // The sums p/d ± q√b/d: fewer and smaller terms, since each one more
    // kind of sum brings more values near any number.
    static constexpr int kMaxSumRadicand = 7;     // b ≤ 7, square-free
    static constexpr int kMaxSumDenominator = 6;  // d ≤ 6
    static constexpr int kMaxSumCoefficient = 6;  // |q| ≤ 6

    // "√2", "√6/3", "2√3", "1/3", "−√2/2", "0"; empty when no a·√b/c lies
    // within tolerance of value (the simplest one wins: smallest b, then c)
    // and for a negative tolerance. Failing those, a sum: "1 − √3/3",
    // "√2 − 1", "1/2 + √5/2" (smallest b, then d, then |q|).
    static std::string Radical(double value, double tolerance);

    // A multiple of π in the same forms: "3π", "4π/3", "√3π/3", "π"; empty
    // when value / π has no a·√b/c within tolerance / π.
    static std::string PiMultiple(double value, double tolerance);

    // The sums under one root with π², as paths over a cylinder's side
    // rolled out are: "√(π²+4)", "2√(π²+1)", "√(4π²+9)/2": g·√(aπ² + b)/c
    // with whole a, b ≥ 1 free of a common square, within tolerance of
    // value (smallest c, then a); empty when there is none. Few terms,
    // since each one more brings more values near any number.
    static constexpr int kMaxPiDenominator = 3;   // c ≤ 3
    static constexpr int kMaxPiCoefficient = 100; // a ≤ 100
    static std::string PiRadical(double value, double tolerance);

    // An angle given by its cosine and sine (sine ≥ 0): "60°", "22.5°" when
    // within tolerance of a whole, half or quarter degree; else
    // "cos θ = √3/3" or, failing that, "tan θ = …" (single terms, no
    // sums); empty when neither is
    // recognised, or for a negative tolerance. The tolerance applies to
    // the cosine and the sine.
    static std::string Angle(double cosine, double sine, double tolerance);
};
