// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A World seen straight along the model x axis (view angles 0, 0): model
// coordinates are then view coordinates, so a point (x, y, z) has its marker
// centred on window pixel (300 + 100·y, 300 − 100·z) and a test can name the
// pixels it expects by hand. x is depth and never reaches the screen.
#include <vector>

#include <boost/pointer_cast.hpp>

#include "geometry/Projection.h"
#include "scene/Construction.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

// Centres of the point markers of a frame, in drawing order, optionally
// only those of one colour.
inline std::vector<WindowPixel> MarkerCentres(const std::vector<PixraCall>& frame, int colour = RecordingPixra::kAny) {
    std::vector<WindowPixel> out;
    for (const PixraCall& m : RecordingPixra::Only(frame, PixraCall::kMarker, colour))
        out.push_back(WindowPixel{(m.a + m.c) / 2, (m.b + m.d) / 2});
    return out;
}

// How many markers of the frame are centred on (x, y).
inline int MarkersAt(const std::vector<PixraCall>& frame, int x, int y, int colour = RecordingPixra::kAny) {
    int n = 0;
    for (const WindowPixel& p : MarkerCentres(frame, colour)) n += p == WindowPixel{x, y};
    return n;
}

class FlatViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->SetView(0, 0);
    }

    // A free point added as the user adds one (selected, current).
    boost::shared_ptr<PointNormal> Free(float x, float y, float z, const char* name = "") {
        return boost::dynamic_pointer_cast<PointNormal>(AddPoint(x, y, z, name));
    }

    // The scene's left click at a view position (depth 0).
    int ClickAt(float y, float z) {
        Point3D p(0, y, z, 1);
        return world->scene.Click(p);
    }

    // A point sliding on a segment from the origin to (0, 1, 0), built by
    // the commands at its midpoint (drawn at (350, 300)) and then selected
    // alone by a click.
    boost::shared_ptr<PointOL> SelectedSlider() {
        Container& scene = world->scene;
        Free(0, 0, 0, "A");
        Free(0, 1, 0, "B");
        scene.ConstructLine();
        scene.ConstructPoint(kPointOnSegment);
        const auto slider = boost::dynamic_pointer_cast<PointOL>(scene.currentPoint);
        scene.ClearSelected();
        ClickAt(0.5f, 0);  // points are picked before the segment under them
        return slider;
    }

    // The scene's left click at the centre of a window pixel.
    int ClickPixel(int x, int y) {
        return ClickAt((x + 0.5f - ViewInForce().originX) / ViewInForce().unitX, (ViewInForce().originY - y - 0.5f) / ViewInForce().unitY);
    }
};
