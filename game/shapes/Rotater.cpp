// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/Rotater.h"

#include "shapes/CLine.h"

Rotater::~Rotater() = default;

void Rotater::Step() {
    if (!axis) return;
    // A target listed twice is turned twice, by 0.6° in one step.
    for (const auto& target : targets)
        if (target) target->RotateAbout(axis.get(), kStepAngle);
}

void Rotater::ForEachStoredNumber(const std::function<void(float)>&) const {}

// With the axis gone, a later Step returns at once.
void Rotater::ReleaseLinks() {
    axis.reset();
    targets.clear();
}
