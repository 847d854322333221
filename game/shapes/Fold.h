// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rotation that turns its targets about the line of a segment by a given
// angle and stops there: the folding of a net. Each step turns by at most
// kStepDegrees toward the goal (the angle, or 0 after "turn back"); once
// there it rests. Every free point under the targets (a point, a segment's
// ends, a face's or solid's corners) is turned once per step, however many
// targets reach it; constructed points follow their parents.
#include <functional>

#include "shapes/Rotater.h"

class Fold : public Rotater {
public:
    static constexpr float kStepDegrees = 0.3f;  // as far as a rotation's step
    // Ten whole turns either way: more is a typing slip, and would take
    // hours to run.
    static constexpr float kMaxDegrees = 3600.0f;

    // Degrees; the sign gives the sense, as in the angle tables: positive
    // is clockwise seen from the axis's end toward its start, that is
    // −angle in the right-hand sense about start → end.
    float angle = 0.0f;
    float goal = 0.0f;    // where the fold is heading: angle, or 0 to turn back
    float turned = 0.0f;  // degrees turned so far

    // One step toward the goal; nothing at the goal or without an axis.
    void Step() override;
    // Turns straight to the goal in one turn and rests there.
    void Settle();
    // Heads back to 0, or out to the angle again.
    void TurnBack() { goal = 0.0f; }
    bool AtRest() const { return turned == goal; }
    bool Running() const override { return axis && !AtRest(); }
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // angle, goal, turned
    ~Fold() override;

private:
    // Turns every free point under the targets by delta degrees.
    void Turn(float delta);
};
