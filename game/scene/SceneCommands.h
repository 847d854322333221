// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands that act on the selection without building geometry: hide
// and show groups, motion and rotation groups, colour, delete, and the axes
// toggle. Modes 1 to 4; any other mode does nothing.
#include "GameApi.h"  // GroupMode

class Container;

class SceneCommands {
public:
    explicit SceneCommands(Container& scene) : scene_(scene) {}

    void Hide(int mode);      // 1 hide, 2 show the last, 3 show all, 4 hiding button
    void Motion(int mode);    // 1 run, 2 stop the last, 3 stop all, 4 motion button
    void Rotation(int mode);  // 1 run, 2 stop the last, 3 stop all, 4 rotation button
    // A fold by `degrees` about the first selected segment, of the shapes a
    // rotation would turn, behind a new button, running at once. Needs a
    // selected segment and an angle of at most Fold::kMaxDegrees either way.
    void Fold(float degrees);
    // Every fold heads back to where it started, its button on.
    void TurnBack();
    void SetColor(int colour);
    // Removes the selected shapes from the scene lists only; whatever still
    // refers to them keeps them.
    void Delete();
    // Toggles the axes' visibility, or puts deleted axes back, visible.
    int ToggleAxes();

private:
    Container& scene_;
};
