// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/Extremum.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kGolden = 0.6180339887498949;
// Float coordinates pin a measured value down to about this, relatively.
constexpr double kFloatNoise = 2e-6;
// A place read as the fraction n/d when d·place is this near a whole n, up to this size.
constexpr double kPlaceSlack = 1e-9;
constexpr double kMaxWholePlace = 1e12;
// How far (in samples) a fraction may lie from the refined place.
constexpr double kSnapSamples = 1.5;

std::string FractionText(long long p, long long q) {
    if (q == 1) return std::to_string(p);
    return (p < 0 ? "-" : "") + std::to_string(std::llabs(p)) + "/" + std::to_string(q);
}

long long Gcd(long long a, long long b) {
    a = std::llabs(a);
    b = std::llabs(b);
    while (b) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}
}  // namespace

std::vector<Extremum::Sample> Extremum::Sampled(const Function& f, double low, double high, int count) {
    std::vector<Sample> out;
    if (count < 2) count = 2;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const double t = k + 1 == count ? high : low + (high - low) * k / (count - 1);
        Sample s{t, 0.0, false};
        s.defined = f(t, s.value) && std::isfinite(s.value);
        out.push_back(s);
    }
    return out;
}

Extremum::Found Extremum::Search(const Function& f, double low, double high, bool greatest) {
    Found best;
    const double sign = greatest ? -1.0 : 1.0;  // search the least of sign·f
    const std::vector<Sample> samples = Sampled(f, low, high, kSamples);
    int k = -1;
    for (int i = 0; i < static_cast<int>(samples.size()); ++i)
        if (samples[i].defined && (k < 0 || sign * samples[i].value < sign * samples[k].value)) k = i;
    if (k < 0) return best;
    best.found = true;
    best.at = samples[k].t;
    best.value = samples[k].value;
    auto g = [&](double t, double& v) {
        double w = 0.0;
        if (!f(t, w) || !std::isfinite(w)) return false;
        v = sign * w;
        return true;
    };
    // Golden-section search between the neighbours of the best sample.
    double a = samples[k > 0 ? k - 1 : k].t, b = samples[k + 1 < static_cast<int>(samples.size()) ? k + 1 : k].t;
    double c = b - kGolden * (b - a), d = a + kGolden * (b - a), fc = 0.0, fd = 0.0;
    bool hc = g(c, fc), hd = g(d, fd);
    for (int step = 0; step < kRefineSteps && hc && hd && b - a > 0.0; ++step) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            hc = g(c, fc);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            hd = g(d, fd);
        }
    }
    double w = 0.0;
    const double mid = 0.5 * (a + b);
    if (g(mid, w) && w < sign * best.value) {
        best.at = mid;
        best.value = sign * w;
    }
    // The simplest fraction of the range near the place that does as well.
    const double span = high - low;
    const double window = kSnapSamples * span / (kSamples - 1);
    const double slack = kFloatNoise * std::fmax(1.0, std::fabs(best.value));
    for (long long q = 1; q <= kMaxDenominator; ++q) {
        const long long p = std::llround((best.at - low) / span * q);
        const double t = low + span * static_cast<double>(p) / static_cast<double>(q);
        if (t < low || t > high || std::fabs(t - best.at) > window) continue;
        if (!g(t, w) || w > sign * best.value + slack) continue;
        best.at = t;
        best.value = sign * w;
        // The place as a fraction of its own when the range's ends are whole;
        // else the simplest fraction that is the place (ends such as 1/2).
        if (low == std::floor(low) && high == std::floor(high)) {
            const long long num = static_cast<long long>(low) * q + p * static_cast<long long>(span);
            const long long gcd = Gcd(num, q);
            best.atExact = FractionText(num / (gcd ? gcd : 1), q / (gcd ? gcd : 1));
        } else {
            for (long long d = 1; d <= kMaxDenominator * kMaxDenominator; ++d) {
                const double scaled = t * static_cast<double>(d);
                if (std::fabs(scaled) > kMaxWholePlace || std::fabs(scaled - std::round(scaled)) > kPlaceSlack) continue;
                best.atExact = FractionText(std::llround(scaled), d);
                break;
            }
        }
        break;
    }
    return best;
}
