// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A rectangle in window pixels that a click toggles: it shows and hides its
// targets and switches its motions and rotations.
#include <list>

#include "shapes/Move.h"
#include "shapes/Rotater.h"
#include "shapes/Shape.h"

class Button : public Shape {
public:
    // Automatic placement, one per engine and stored in documents.
    struct Layout {
        int height = 20;
        int width = 40;
        int nextX = 5;
        int nextY = 5;
    };
    static constexpr int kButtonGap = 4;
    // The layout of the engine this thread works for.
    static Layout& LayoutInForce();
    static void ResetLayout();  // back to the values at library load

    int left = 0;
    int top = 0;
    int bottom = 0;
    int right = 0;
    std::list<boost::shared_ptr<Shape>> targets;
    std::list<boost::shared_ptr<Move>> moves;
    std::list<boost::shared_ptr<Rotater>> rotaters;
    int on = 1;

    // x ≤ 0 takes the next automatic position below the last one.
    void Place(int x, int y, int width, int height);
    // Inside the rectangle (edges excluded): toggles `on`, shows or hides the
    // targets, answers 1. Never selects itself.
    int Pick(Point3D position, int mode) override;
    void Draw(DC* dc, int selectionColour) override;
    void SetSelected(unsigned char value) override;  // selects its targets too
    // Targets, then each motion's slider, mover and path, then each
    // rotation's axis and targets.
    void ForEachParent(const ShapeVisitor& visit) const override;
    // A button sits in window pixels: always defined.
    bool IsUndefined() override { return false; }
    void ReleaseLinks() override;
    void ForEachStoredNumber(const std::function<void(float)>& visit) const override;  // the rectangle
    ~Button() override;

    void SetTargetsVisible(int value);
    // One animation step of every motion and rotation while on.
    void Run();
    // Whether a step would move anything: a motion, or a rotation that is
    // not at rest (a fold at its angle is).
    bool Running() const;
};

using ButtonPtr = boost::shared_ptr<Button>;
