// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run of random facade calls: view calls with steps of every size (pan,
// zoom, fit, angles, units, origin, the oblique view), points anywhere a
// click or a typed position can put them, segments, faces and hidden
// groups on them, the constructed points (on a segment at any ratio, plus
// vectors or a cross product, centres, intersections, feet), deletions and
// new figures. Every `snapshotEvery` calls the
// figure is saved to memory and read back, as undo and saving do.
#include <string>

class GameApi;

class RandomFacadeRun {
public:
    struct Outcome {
        int snapshots = 0;  // SaveToBuffer calls
        int loads = 0;      // snapshots that loaded back
        int failedAt = -1;  // the call after which a snapshot failed; -1 for none
        std::string what;   // which step failed
    };
    // Stops at the first snapshot that is not written or not read back.
    static Outcome Run(GameApi& game, unsigned seed, int calls, int snapshotEvery);
};
