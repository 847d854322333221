// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/AngleTables.h"

#include <cmath>

float cosTable[kAngleSteps];
float sinTable[kAngleSteps];

void FillAngleTables() {
    constexpr double kTenthOfDegree = 0.0017453292519943296;  // π / 1800
    for (int i = 0; i < kAngleSteps; ++i) {
        const double angle = i * kTenthOfDegree;
        cosTable[i] = static_cast<float>(std::cos(angle));
        sinTable[i] = static_cast<float>(std::sin(angle));
    }
}
