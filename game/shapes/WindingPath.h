// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A path round a cylinder's, cone's or frustum's side a given number of
// turns (the ant once round): a shortest path kept to the side, a record of
// its own in documents so that figures without one keep their bytes.
#include "shapes/ShortestPath.h"

class WindingPath : public ShortestPath {
public:
    int turns = 1;  // 1 … kMaxRoundTurns

    int Turns() const override { return turns; }
    ~WindingPath() override;
};
