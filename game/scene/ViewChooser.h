// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view a figure is first shown in: angles near the textbook's usual
// view (the default angles) in which no point of the figure falls on
// screen near a segment or edge it does not lie on, and no two points that
// are apart in space fall near each other. Candidates go outward from the
// default angles in steps of one degree, elevation held between kLowest
// and kHighest. The first comfortably clear one is taken (every distance
// at least kComfortable of the figure's extent on screen, and at least
// kClearPixels), else the first clear one (kClearPixels), else the
// clearest. Three pixels alone keep a point off a line at the window's
// scale but not in a small export, where a cube's body diagonal drawn
// 3 px past a vertex reads as passing through it.
#include "scene/Container.h"

class ViewChooser {
public:
    static constexpr float kClearPixels = 3.0f;
    // The comfortable distance as a fraction of the diagonal of the
    // figure's bounding box on screen.
    static constexpr float kComfortable = 0.04f;
    // How far from the default the search goes, in tenths of a degree.
    static constexpr int kAzimuthReach = 200;
    static constexpr int kElevationReach = 120;
    static constexpr int kStep = 10;
    // Figures larger than this (points times points and segments) keep the
    // default view: the search would take too long for a click.
    static constexpr double kMostPairs = 2.0e6;

    // Chooses the angles for the scene's visible points and segments seen
    // at `unit` pixels per model unit. Answers false (a, b untouched) for a
    // figure too large to search.
    static bool Choose(const Container& scene, float unit, int& a, int& b);
    // The smallest screen distance in pixels of a point from a segment it
    // does not lie on or from another point, at the angles a, b; a large
    // number when there is no such pair.
    static float Clearance(const Container& scene, float unit, int a, int b);
};
