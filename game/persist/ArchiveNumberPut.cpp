// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/ArchiveNumberPut.h"

#include <charconv>

#if defined(__cpp_lib_to_chars)
namespace {
// More than any digits a document asks for (17 for a double); a wider
// precision takes the stream's way.
constexpr std::streamsize kMostDigits = 40;
// The longest text fits: sign, digit, point, 40 digits, `e`, exponent sign and three exponent
// digits make 48 characters.
constexpr int kRoom = 64;
}  // namespace
#endif

ArchiveNumberPut::ArchiveNumberPut(const std::locale& base)
    : plainPoint_(std::use_facet<std::numpunct<char>>(base).decimal_point() == '.') {}

// The facet is made with a reference count of zero, so the locale owns it and deletes it with its
// last copy.
std::locale ArchiveNumberPut::Over(const std::locale& base) { return std::locale(base, new ArchiveNumberPut(base)); }

ArchiveNumberPut::iter_type ArchiveNumberPut::do_put(iter_type out, std::ios_base& io, char_type fill,
                                                     double value) const {
#if defined(__cpp_lib_to_chars)
    constexpr std::ios_base::fmtflags kAltering = std::ios_base::showpos | std::ios_base::showpoint |
                                                  std::ios_base::uppercase;
    const std::ios_base::fmtflags flags = io.flags();
    const std::streamsize digits = io.precision();
    // std::to_chars writes '.' whatever the locale and knows nothing of padding, hence the tests
    // of the point and the width; `fill` matters only on the other path.
    if (plainPoint_ && (flags & std::ios_base::floatfield) == std::ios_base::scientific && !(flags & kAltering) &&
        io.width() == 0 && digits >= 0 && digits <= kMostDigits) {
        char text[kRoom];
        const std::to_chars_result made =
            std::to_chars(text, text + kRoom, value, std::chars_format::scientific, static_cast<int>(digits));
        if (made.ec == std::errc()) {
            for (const char* c = text; c != made.ptr; ++c) *out++ = *c;
            return out;
        }
    }
#endif
    // A failed conversion also ends here, with nothing yet put to `out`.
    return std::num_put<char>::do_put(out, io, fill, value);
}
