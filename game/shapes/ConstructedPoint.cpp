// SPDX-License-Identifier: GPL-3.0-or-later
#include "shapes/ConstructedPoint.h"

#include "shapes/PositionCache.h"

// Caches one Evaluate result per scope generation, clearing the no-answer flag before each
// evaluation; LacksOwnAnswer calls Position first so that the flag it reads is current.
Point3D ConstructedPoint::Position() {
    const PositionCache::Scope scope;
    if (generation_ == scope.Generation()) return position_;
    PositionCache::CountEvaluation();
    noAnswer_ = false;
    position_ = Evaluate();
    generation_ = scope.Generation();
    return position_;
}

Point3D ConstructedPoint::NoAnswer() {
    noAnswer_ = true;
    return FarPoint();
}

bool ConstructedPoint::LacksOwnAnswer() {
    Position();
    return noAnswer_;
}
