// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/AngleTables.h"

#include <cmath>
#include <mutex>

float cosTable[kAngleSteps];
float sinTable[kAngleSteps];

void FillAngleTables() {
    // Once for the process: engines starting on several threads at once
    // must not write the tables another one reads.
    static std::once_flag filled;
    std::call_once(filled, [] {
        constexpr double kTenthOfDegree = 0.0017453292519943296;  // π / 1800
        for (int i = 0; i < kAngleSteps; ++i) {
            const double angle = i * kTenthOfDegree;
            cosTable[i] = static_cast<float>(std::cos(angle));
            sinTable[i] = static_cast<float>(std::sin(angle));
        }
    });
}
