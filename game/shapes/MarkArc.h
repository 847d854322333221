// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An angle arc: at the middle one of its three points (a, vertex, b), a
// circular arc on the picture between the directions to a and b, the
// shorter way round, optionally with a letter (α, θ, …) or the measured
// angle, placed with the frame's labels next to the arc's middle.
#include "shapes/Mark.h"

class MarkArc : public Mark {
public:
    Kind MarkKind() const override { return kArc; }
    // Three distinct points; count 1 shows the value (its text is made
    // each frame), 0 the text if it has one.
    bool Fits() const override;
    // The angle a-vertex-b in space, in degrees (0 when a leg has no length).
    double Degrees() const;
    // The value as drawn: whole degrees when it is one within rounding,
    // else one decimal ("60°", "54.7°").
    static std::string ValueText(double degrees);

    static constexpr int kStepsPerTurn = 36;  // chords of a whole circle
    static constexpr float kTextGap = 3.0f;   // pixels between the arc and its text's anchor

protected:
    bool Lay(float scale, Drawing& out) override;
    void BeforeText() override;
};
