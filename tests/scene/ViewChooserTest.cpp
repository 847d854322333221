// SPDX-License-Identifier: GPL-3.0-or-later
// Views without coincidences: a figure built at once is first shown at
// angles near the default ones where no point falls within 3 pixels of a
// segment or edge it does not lie on, nor on another point. Checked here
// by its own measure: the points' and segments' view positions after the
// view is set, whether a point lies on a segment found in space.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/Projection.h"
#include "scene/ViewChooser.h"
#include "script/ScriptSession.h"
#include "shapes/CLine.h"
#include "shapes/Label.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {

struct Worst {
    double pixels = 1e9;
    std::string what;
    double extent = 0;  // the diagonal of the points' box on screen
};

double Distance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(ax + t * dx - px, ay + t * dy - py);
}

// The nearest approach on screen of a point to a segment it is not on, or
// to another point, in the view in force.
Worst Nearest(World& world) {
    std::vector<std::pair<std::string, Point3D>> points;
    for (const auto& p : world.scene.points)
        points.emplace_back(p->label ? p->label->text : "?", p->Position());
    std::vector<std::pair<Point3D, Point3D>> segments;
    for (const auto& l : world.scene.lines) segments.emplace_back(l->start->Position(), l->end->Position());
    for (const auto& solid : world.scene.polyhedra)
        for (const auto& e : solid->edges) segments.emplace_back(e->start->Position(), e->end->Position());
    Worst worst;
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const auto& p : points) {
        left = std::min(left, ViewInForce().unitX * double(p.second.y));
        right = std::max(right, ViewInForce().unitX * double(p.second.y));
        top = std::min(top, -ViewInForce().unitY * double(p.second.z));
        bottom = std::max(bottom, -ViewInForce().unitY * double(p.second.z));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point3D& p = points[i].second;
        for (const auto& s : segments) {
            // In space (view coordinates keep distances).
            const Point3D d = Subtract(s.second, s.first), w = Subtract(p, s.first);
            const double len2 = double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
            const double t = std::clamp((double(w.x) * d.x + double(w.y) * d.y + double(w.z) * d.z) / len2, 0.0, 1.0);
            const double off = std::sqrt(std::pow(w.x - t * d.x, 2) + std::pow(w.y - t * d.y, 2) + std::pow(w.z - t * d.z, 2));
            if (off < 1e-4) continue;  // it lies on it
            const double px = Distance(ViewInForce().unitX * p.y, -ViewInForce().unitY * p.z, ViewInForce().unitX * s.first.y, -ViewInForce().unitY * s.first.z, ViewInForce().unitX * s.second.y,
                                       -ViewInForce().unitY * s.second.z);
            if (px < worst.pixels) worst = {px, points[i].first + " near a segment"};
        }
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const Point3D& q = points[j].second;
            const double px = std::hypot(ViewInForce().unitX * (p.y - q.y), ViewInForce().unitY * (p.z - q.z));
            if (px < worst.pixels) worst = {px, points[i].first + " near " + points[j].first};
        }
    }
    worst.extent = std::hypot(right - left, bottom - top);
    return worst;
}

class ViewChooserTest : public WorldTest {
protected:
    void Build(const char* script) {
        std::string key;
        ScriptResult error;
        ASSERT_EQ(ScriptSession::Get().RunScript(*world, script, key, error, true), 1) << error.message;
    }
};

struct Figure {
    const char* name;
    const char* script;
    bool defaultHasCoincidence;  // the default view shows the fault
};

const Figure kFigures[] = {
    {"cube with AC1 and BD1", "cube ABCD-A1B1C1D1 edge 2\nsegment AC1, BD1\n", true},
    {"regular pyramid with its height", "pyramid P-ABCD edge 2 lateral 2\nO = foot(P, ABCD)\nsegment PO\n", false},
    {"triangular prism", "prism ABC-A1B1C1 edge 2 height 2\nsegment AB1, BC1\n", false},
};

TEST_F(ViewChooserTest, FirstViewOfATextbookFigureHasNoPointOnALineItIsNotOn) {
    for (const Figure& f : kFigures) {
        SCOPED_TRACE(f.name);
        world->NewFigure();
        Build(f.script);
        if (f.defaultHasCoincidence) {
            EXPECT_LT(Nearest(*world).pixels, ViewChooser::kClearPixels);
        }
        world->FirstView();
        const Worst worst = Nearest(*world);
        EXPECT_GE(worst.pixels, ViewChooser::kClearPixels) << worst.what;
        // Clear at any scale: a picture exported small keeps every point
        // visibly off the lines it is not on.
        EXPECT_GE(worst.pixels, ViewChooser::kComfortable * worst.extent) << worst.what;
        // Near the textbook view.
        EXPECT_LE(std::abs(world->scene.viewA - kDefaultViewA), ViewChooser::kAzimuthReach);
        EXPECT_LE(std::abs(world->scene.viewB - kDefaultViewB), ViewChooser::kElevationReach);
    }
}

TEST_F(ViewChooserTest, ClearDefaultViewAndTurnedViewsAreLeftAlone) {
    Build("cube ABCD-A1B1C1D1 edge 2\n");
    world->FirstView();  // a plain cube is clear in the default view
    EXPECT_EQ(world->scene.viewA, kDefaultViewA);
    EXPECT_EQ(world->scene.viewB, kDefaultViewB);
    Build("segment AC1, BD1\n");
    world->SetView(300, 200);
    world->FirstView();  // turned by the user: kept
    EXPECT_EQ(world->scene.viewA, 300);
    EXPECT_EQ(world->scene.viewB, 200);
    world->AutoView();  // asked for: near the default again, and clear
    EXPECT_GE(Nearest(*world).pixels, ViewChooser::kClearPixels);
    EXPECT_LE(std::abs(world->scene.viewA - kDefaultViewA), ViewChooser::kAzimuthReach);
}

}  // namespace
