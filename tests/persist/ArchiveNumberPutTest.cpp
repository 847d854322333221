// SPDX-License-Identifier: GPL-3.0-or-later
// The document stream's number facet writes every float and double as the
// stream's own facet does, in the archive's notation (scientific, all the
// digits a value needs) and in any other notation it leaves to it.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "persist/ArchiveNumberPut.h"

namespace {

// The text of `value` with the stream set up by `setup`, with and without
// the facet.
template <class T, class Setup>
void ExpectSameText(T value, Setup setup, const char* what) {
    // Both streams are new for each value, so formatting state left by one value can't reach the
    // next.
    std::ostringstream plain, fast;
    fast.imbue(ArchiveNumberPut::Over(fast.getloc()));
    setup(plain);
    // The setup runs on both streams just before the one insertion, which matters for a field
    // width: setw lasts for a single output and is then reset to 0.
    setup(fast);
    plain << value;
    fast << value;
    ASSERT_EQ(fast.str(), plain.str()) << what;
}

// Sixteen fixed edge values come first, then randomCount random ones, so even a small count covers
// zeros, infinities, NaNs and the ends of the range.
template <class T>
std::vector<T> Values(std::size_t randomCount) {
    constexpr T kInf = std::numeric_limits<T>::infinity();
    std::vector<T> values = {T(0),
                             -T(0),
                             T(1),
                             T(-2.5),
                             T(0.1),
                             T(1e-3),
                             T(123456.789),
                             kInf,
                             -kInf,
                             std::numeric_limits<T>::quiet_NaN(),
                             -std::numeric_limits<T>::quiet_NaN(),
                             std::numeric_limits<T>::denorm_min(),
                             -std::numeric_limits<T>::denorm_min(),
                             std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::max(),
                             std::numeric_limits<T>::lowest()};
    // Any bit pattern: every exponent, subnormals and NaNs of either sign.
    using Bits = typename std::conditional<sizeof(T) == 4, std::uint32_t, std::uint64_t>::type;
    // The fixed seed gives the same sequence on every run, so a value that fails can be met again.
    std::mt19937_64 random(7);
    for (std::size_t i = 0; i < randomCount; ++i) {
        // For float the cast keeps the low 32 bits of the 64-bit draw; for double it keeps them
        // all.
        const Bits bits = static_cast<Bits>(random());
        T value;
        // Copying the bytes keeps the bit pattern; converting the integer to T would give only
        // whole numbers, never a NaN or a subnormal.
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    return values;
}

TEST(ArchiveNumberPut, WritesWhatTheStreamWritesInTheArchivesNotationAndAnyOther) {
    // In scientific notation the precision counts digits after the point: 9 for float writes 100
    // as 1.000000000e+02.
    const auto archive = [](int digits) {
        return [digits](std::ostream& s) { s << std::setprecision(digits) << std::scientific; };
    };
    const struct {
        const char* name;
        std::function<void(std::ostream&)> setup;
    } others[] = {
        {"default", [](std::ostream&) {}},
        {"fixed", [](std::ostream& s) { s << std::fixed << std::setprecision(3); }},
        {"scientific, sign shown", [](std::ostream& s) { s << std::scientific << std::showpos; }},
        {"scientific, upper case", [](std::ostream& s) { s << std::scientific << std::uppercase; }},
        {"scientific, point shown", [](std::ostream& s) { s << std::scientific << std::setprecision(0) << std::showpoint; }},
        {"scientific, wide", [](std::ostream& s) { s << std::scientific << std::setw(30) << std::setfill('*'); }},
        {"scientific, many digits", [](std::ostream& s) { s << std::scientific << std::setprecision(60); }},
    };
    constexpr std::size_t kRandom = 20000;
    for (const float f : Values<float>(kRandom)) {
        ExpectSameText(f, archive(std::numeric_limits<float>::max_digits10), "float");
        // Precision 0 drops the decimal point as well, so 100 becomes 1e+02.
        ExpectSameText(f, archive(0), "float, no digits");
    }
    for (const double d : Values<double>(kRandom)) ExpectSameText(d, archive(std::numeric_limits<double>::max_digits10), "double");
    // A hundredth of the random count gives 200 + 16 = 216 doubles for each of the seven
    // notations.
    for (const auto& [name, setup] : others)
        for (const double d : Values<double>(kRandom / 100)) ExpectSameText(d, setup, name);
}

}  // namespace
