// SPDX-License-Identifier: GPL-3.0-or-later
// The exact-form recogniser: textbook values are named, near misses are not.
#include <cmath>

#include <gtest/gtest.h>

#include "measure/ExactForm.h"

namespace {
// Feeds computed values to the four recognisers of ExactForm and compares the text they return,
// where an empty string means that no form was found. Each recogniser has its own table of cases
// and a parameterised test, and the radical test runs over two tables. The tables mix true values,
// values rounded to float and near misses, so they bound the tolerance from both sides: rounding
// 12π to float can shift it by about 2e-6, which must still match, while the closest radical
// misses are 1e-4 away and must not.
constexpr double kTolerance = 4e-6;

struct RadicalCase {
    const char* name;
    double value;
    const char* exact;  // "" for none
};

// The literals are split after \x9A because a hex escape takes in every hex digit that follows, so
// a 2 directly after it would become part of the escape. The minus sign is U+2212, not the ASCII
// hyphen.
const RadicalCase kRadicals[] = {
    {"Whole", 3.0, "3"},
    {"Fraction", 1.0 / 3.0, "1/3"},
    {"RootTwo", std::sqrt(2.0), "\xE2\x88\x9A" "2"},
    {"RootSixThirds", std::sqrt(6.0) / 3.0, "\xE2\x88\x9A" "6/3"},
    {"TwoRootThree", 2.0 * std::sqrt(3.0), "2\xE2\x88\x9A" "3"},
    {"TetrahedronVolume", std::sqrt(2.0) / 12.0, "\xE2\x88\x9A" "2/12"},
    {"ThreeRootTwoQuarters", 3.0 * std::sqrt(2.0) / 4.0, "3\xE2\x88\x9A" "2/4"},
    {"Negative", -std::sqrt(3.0) / 3.0, "\xE2\x88\x92\xE2\x88\x9A" "3/3"},
    {"Zero", 1e-7, "0"},
    {"FloatRounded", static_cast<float>(std::sqrt(2.0)), "\xE2\x88\x9A" "2"},
    {"NearMissAbove", std::sqrt(2.0) + 1e-3, ""},
    {"NearMissBelow", std::sqrt(2.0) - 1e-3, ""},
    {"NearMissThird", 1.0 / 3.0 + 1e-4, ""},
    {"Pi", 3.14159265358979, ""},
    {"NotANumber", std::nan(""), ""},
};

class RadicalTest : public ::testing::TestWithParam<RadicalCase> {};

TEST_P(RadicalTest, NamesTheValueOnlyWhenItAgrees) {
    EXPECT_EQ(ExactForm::Radical(GetParam().value, kTolerance), GetParam().exact);
}

// The lambda supplies the last part of each test's name, so case names must be unique within a
// table and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Values, RadicalTest, ::testing::ValuesIn(kRadicals),
                         [](const auto& info) { return std::string(info.param.name); });

// Sums of a fraction and a radical, and values beyond a few dozen: named
// when they agree, and numbers near them (π, e, a sum off by 1e-4) not.
const RadicalCase kWiderRadicals[] = {
    {"InsphereOfCornerTetrahedron", 2.0 / (3.0 + std::sqrt(3.0)), "1 \u2212 \u221a3/3"},
    {"RootTwoLessOne", std::sqrt(2.0) - 1.0, "\u221a2 \u2212 1"},
    {"GoldenRatio", (1.0 + std::sqrt(5.0)) / 2.0, "1/2 + \u221a5/2"},
    {"NegativeSum", -1.0 - std::sqrt(3.0), "\u22121 \u2212 \u221a3"},
    {"TwoThirdsPlusRootSixHalves", 2.0 / 3.0 + std::sqrt(6.0) / 2.0, "2/3 + \u221a6/2"},
    {"CubeOfEdgeFour", 64.0, "64"},
    {"SeventyTwoRootTwo", 72.0 * std::sqrt(2.0), "72\u221a2"},
    {"LargeFraction", 343.0 / 3.0, "343/3"},
    {"SumNearMiss", 1.0 - std::sqrt(3.0) / 3.0 + 1e-4, ""},
    {"Euler", std::exp(1.0), ""},
    {"LogTwo", std::log(2.0), ""},
    {"RootOfThirteenSums", 1.0 + std::sqrt(13.0), ""},  // radicand beyond the sums' reach
    {"LargeNearMiss", 64.0 + 1e-3, ""},
    {"BeyondTheNumerators", 1000.5 * std::sqrt(2.0), ""},
};

// The separate prefix lets the same test body run over a second table without its test names
// clashing with the first.
INSTANTIATE_TEST_SUITE_P(Wider, RadicalTest, ::testing::ValuesIn(kWiderRadicals),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor before π may itself be a fraction or a radical, as in √3π/3. A plain 3 gets no form
// here, although Radical names it.
const RadicalCase kPiMultiples[] = {
    {"Pi", std::acos(-1.0), "\u03c0"},
    {"ThreePi", 3.0 * std::acos(-1.0), "3\u03c0"},
    {"FourPiThirds", 4.0 * std::acos(-1.0) / 3.0, "4\u03c0/3"},
    {"RootThreePiThirds", std::sqrt(3.0) * std::acos(-1.0) / 3.0, "\u221a3\u03c0/3"},
    {"FloatRounded", static_cast<float>(12.0 * std::acos(-1.0)), "12\u03c0"},
    {"NearMiss", 3.0 * std::acos(-1.0) + 1e-3, ""},
    {"NoPi", 3.0, ""},
};

class PiMultipleTest : public ::testing::TestWithParam<RadicalCase> {};

TEST_P(PiMultipleTest, NamesMultiplesOfPiOnlyWhenTheyAgree) {
    EXPECT_EQ(ExactForm::PiMultiple(GetParam().value, kTolerance), GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(Values, PiMultipleTest, ::testing::ValuesIn(kPiMultiples),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths over a cylinder's side rolled out: √((rθ)² + h²).
const RadicalCase kPiRadicals[] = {
    {"HalfTurnHeightTwo", std::sqrt(M_PI * M_PI + 4), "\u221a(\u03c0\u00b2+4)"},
    {"WholeTurnHeightThree", std::sqrt(4 * M_PI * M_PI + 9), "\u221a(4\u03c0\u00b2+9)"},
    {"SquareTakenOut", std::sqrt(4 * M_PI * M_PI + 16), "2\u221a(\u03c0\u00b2+4)"},
    {"HalfRadius", std::sqrt(M_PI * M_PI / 4 + 1), "\u221a(\u03c0\u00b2+4)/2"},
    {"FloatRounded", static_cast<float>(std::sqrt(M_PI * M_PI + 1)), "\u221a(\u03c0\u00b2+1)"},
    {"NearMiss", std::sqrt(M_PI * M_PI + 4) + 1e-3, ""},
    {"NoSum", M_PI, ""},
};

class PiRadicalTest : public ::testing::TestWithParam<RadicalCase> {};

// The form is a root over π² plus a number, with common squares taken outside: 4π² + 16 = 4(π² +
// 4) gives 2√(π²+4), and π²/4 + 1 = (π² + 4)/4 gives √(π²+4)/2. Bare π has nothing added under the
// root, so it yields no form.
TEST_P(PiRadicalTest, NamesRootsOfSumsWithPiSquaredOnlyWhenTheyAgree) {
    EXPECT_EQ(ExactForm::PiRadical(GetParam().value, kTolerance), GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(Values, PiRadicalTest, ::testing::ValuesIn(kPiRadicals),
                         [](const auto& info) { return std::string(info.param.name); });

struct AngleCase {
    const char* name;
    double degrees;
    const char* exact;
};

// The order of preference shows where several forms fit. The space diagonal has tangent √2/2 as
// well as cosine √6/3, and the cosine is reported; for atan(√5/3) the cosine is 3/√14, and the
// tangent is reported instead. At 60.01° the cosine is already about 1.5e-4 away from 1/2, far
// outside the tolerance.
const AngleCase kAngles[] = {
    {"Sixty", 60.0, "60\xC2\xB0"},
    {"Right", 90.0, "90\xC2\xB0"},
    {"Parallel", 0.0, "0\xC2\xB0"},
    {"HalfDegree", 22.5, "22.5\xC2\xB0"},
    {"SpaceDiagonalToFace", std::atan(std::sqrt(2.0) / 2.0) * 180.0 / M_PI, "cos \xCE\xB8 = \xE2\x88\x9A" "6/3"},
    {"TetrahedronDihedral", std::acos(1.0 / 3.0) * 180.0 / M_PI, "cos \xCE\xB8 = 1/3"},
    {"Obtuse", std::acos(-1.0 / 3.0) * 180.0 / M_PI, "cos \xCE\xB8 = \xE2\x88\x92" "1/3"},
    {"TangentOnly", std::atan(std::sqrt(5.0) / 3.0) * 180.0 / M_PI, "tan \xCE\xB8 = \xE2\x88\x9A" "5/3"},
    {"NearMissSixty", 60.01, ""},
};

class AngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleTest, NamesDegreesElseCosineElseTangent) {
    // The recogniser takes the cosine and sine rather than the angle, so the sign of the cosine
    // tells an obtuse angle from its acute supplement.
    const double r = GetParam().degrees * M_PI / 180.0;
    EXPECT_EQ(ExactForm::Angle(std::cos(r), std::sin(r), kTolerance), GetParam().exact);
}

INSTANTIATE_TEST_SUITE_P(Values, AngleTest, ::testing::ValuesIn(kAngles),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
