// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The least or greatest value of a function of one number over a closed
// range, found from samples and refined by golden-section search between
// the neighbours of the best sample. Where a simple fraction of the range
// gives the same value to within what float coordinates pin down, that is
// taken as the place, so a textbook answer (t = 1/3) comes out exact.
#include <functional>
#include <string>
#include <vector>

class Extremum {
public:
    static constexpr int kSamples = 240;
    static constexpr int kRefineSteps = 80;
    static constexpr int kMaxDenominator = 12;  // of the fractions tried as places

    // The function's value at t: false where it is undefined.
    using Function = std::function<bool(double t, double& value)>;

    struct Sample {
        double t;
        double value;
        bool defined;
    };
    struct Found {
        bool found = false;
        double at = 0.0;
        double value = 0.0;
        std::string atExact;  // "1/3", "0", "2"; empty when the place is numeric
    };

    // count ≥ 2 evenly spaced samples, both ends included.
    static std::vector<Sample> Sampled(const Function& f, double low, double high, int count);
    // The least (greatest) defined value over [low, high]; not found when
    // the function is defined nowhere among the samples.
    static Found Search(const Function& f, double low, double high, bool greatest);
};
