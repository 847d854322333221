// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number facet of the stream a document is written to: a floating
// value in scientific notation without width, sign or upper-case flags is
// written by the shortest-path formatter of the standard library, which
// gives the characters printf's %.*e gives (the stream's own way, through
// printf in the C locale), at a fraction of the cost; anything else goes to
// the stream's usual facet. A figure's coordinates are most of a document.
#include <ios>
#include <locale>

class ArchiveNumberPut : public std::num_put<char> {
public:
    // `base`: the locale the stream would have had; its decimal point must
    // be '.' for the shortcut to apply.
    explicit ArchiveNumberPut(const std::locale& base);
    // `base` with this facet in place of its own.
    static std::locale Over(const std::locale& base);

protected:
    iter_type do_put(iter_type out, std::ios_base& io, char_type fill, double value) const override;

private:
    bool plainPoint_;
};
