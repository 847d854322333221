// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sines and cosines in steps of a tenth of a degree. Every angle in the
// library is an index into these tables; no trigonometric function runs
// after FillAngleTables.

constexpr int kAngleSteps = 3600;

extern float cosTable[kAngleSteps];
extern float sinTable[kAngleSteps];

// cosTable[i] = cos(i·π/1800), sinTable[i] = sin(i·π/1800), formed in double.
void FillAngleTables();
