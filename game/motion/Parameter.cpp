// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/Parameter.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps a parameter's value within its range, whether it is set directly or moved by animation.
// Set and Advance both answer whether the value changed.
constexpr double kDefaultSteps = 100.0;
}  // namespace

bool Parameter::Valid(double lo, double hi, double st, double v) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(st) || !std::isfinite(v)) return false;
    return lo < hi && st >= 0.0 && st <= hi - lo && v >= lo && v <= hi;
}

double Parameter::Step() const { return step > 0.0 ? step : (high - low) / kDefaultSteps; }

bool Parameter::Set(double v) {
    if (!std::isfinite(v)) return false;
    const double clamped = std::min(high, std::max(low, v));
    if (clamped == value) return false;
    value = clamped;
    return true;
}

bool Parameter::Advance(double seconds) {
    // The negated comparison turns away a NaN time as well as zero and negative ones.
    if (!playing || !(seconds > 0.0)) return false;
    const double before = value;
    double v = value + direction * speed * (high - low) * seconds;
    if (v >= high || v <= low) {
        const double end = v >= high ? high : low;
        if (mode == kBackAndForth) {
            v = 2.0 * end - v;  // reflected back into the range
            direction = -direction;
            // A step longer than the range can reflect past the other end: on 0 to 1, 2.5 becomes
            // −0.5 and is held at 0, while 1.1 simply becomes 0.9.
            v = std::min(high, std::max(low, v));
        } else {
            v = end;
            playing = 0;
        }
    }
    value = v;
    return value != before;
}

void Parameter::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    for (double v : {low, high, step, value, speed}) visit(static_cast<float>(v));
}

Parameter::~Parameter() = default;
