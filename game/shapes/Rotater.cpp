#include "shapes/Rotater.h"

#include "shapes/CLine.h"

Rotater::~Rotater() {
    targets.clear();
    axis.reset();
}

void Rotater::Step() {
    if (!axis) return;
    for (const auto& target : targets)
        if (target) target->RotateAbout(axis.get(), kStepAngle);
}
