// SPDX-License-Identifier: GPL-3.0-or-later
#include "motion/Plot.h"

#include <cmath>

// Checks a plot's stretch against its parameter, and reports or drops the shapes it is built on.
bool Plot::Valid() const {
    if (!parameter || !std::isfinite(low) || !std::isfinite(high)) return false;
    return low < high && low >= parameter->low && high <= parameter->high;
}

void Plot::ForEachParent(const ShapeVisitor& visit) const {
    // Passed on even when null, so a visitor must allow for that.
    visit(parameter.get());
    for (const auto& s : on) visit(s.get());
}

void Plot::ForEachStoredNumber(const std::function<void(float)>& visit) const {
    for (double v : {low, high}) visit(static_cast<float>(v));
}

void Plot::ReleaseLinks() {
    Shape::ReleaseLinks();
    // Valid answers false from here on.
    parameter.reset();
    on.clear();
}

Plot::~Plot() = default;
