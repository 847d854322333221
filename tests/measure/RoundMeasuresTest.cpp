// SPDX-License-Identifier: GPL-3.0-or-later
// Surface areas and volumes of round solids with their exact forms, in
// model units whatever the view, through the selection's measurements.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/SelectionMeasures.h"
#include "scene/SolidBuilder.h"
#include "support/Fixtures.h"

namespace {

// Builds round solids from parameters and checks the exact forms of their surface and volume as
// the selection's measurements report them, then does the same for the length of a segment. Each
// figure is built under both the default and the oblique view with the same expected answer, which
// shows that the view does not leak into the result.
struct RoundCase {
    const char* name;
    SolidParams params;
    const char* surface;  // exact forms
    const char* volume;
};
// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const RoundCase& c) { return os << c.name; }

class RoundMeasuresTest : public WorldTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundMeasuresTest, SurfaceAndVolumeAreExact) {
    const RoundCase& c = GetParam();
    for (const bool oblique : {false, true}) {
        SCOPED_TRACE(oblique ? "oblique" : "default view");
        // Clears the previous pass's figure first, so that only one solid is measured.
        world->NewFigure();
        if (oblique) world->SetOblique();
        // Nothing selects the solid before it is measured, so the test relies on Build leaving it
        // selected.
        ASSERT_TRUE(SolidBuilder(world->scene).Build(c.params, Point3D(1, 2, 0, 1)));
        // Both start empty, so a measurement that is not reported fails the comparison too.
        std::string surface, volume;
        for (const Measurement& m : SelectionMeasures::Of(world->scene)) {
            if (m.kind == kMeasureSurface) surface = m.exact;
            if (m.kind == kMeasureVolume) volume = m.exact;
        }
        EXPECT_EQ(surface, c.surface);
        EXPECT_EQ(volume, c.volume);
    }
}

// The surface includes the flat ends. For the frustum with radii 2 and 1 and height 4, the slant
// is √(4² + 1²) = √17, giving 4π + π + 3√17π, and the volume is 4π/3 · (4 + 2 + 1) = 28π/3.
const RoundCase kRound[] = {
    {"ConeThreeFour", {kSolidCone, 0, 0, 3, 4, 0, 0, 0, 1}, "24π", "12π"},
    {"ConeOneOne", {kSolidCone, 0, 0, 1, 1, 0, 0, 0, 1}, "(1+√2)π", "π/3"},
    {"ConeOneTwo", {kSolidCone, 0, 0, 1, 2, 0, 0, 0, 1}, "(1+√5)π", "2π/3"},
    {"SphereOne", {kSolidSphere, 0, 0, 1, 0, 0, 0, 0, 1}, "4π", "4π/3"},
    {"SphereTwo", {kSolidSphere, 0, 0, 2, 0, 0, 0, 0, 1}, "16π", "32π/3"},
    {"CylinderOneTwo", {kSolidCylinder, 0, 0, 1, 2, 0, 0, 0, 1}, "6π", "2π"},
    {"ConeFrustum", {kSolidConeFrustum, 0, 0, 2, 4, 1, 0, 0, 1}, "(5+3√17)π", "28π/3"},
    {"ConeFrustumPythagorean", {kSolidConeFrustum, 0, 0, 4, 4, 1, 0, 0, 1}, "42π", "28π"},
};
INSTANTIATE_TEST_SUITE_P(Solids, RoundMeasuresTest, ::testing::ValuesIn(kRound),
                         [](const auto& info) { return std::string(info.param.name); });

// Measurements are of the model: the oblique projection's view coordinates
// are sheared, so lengths taken from them would be wrong.
class ObliqueMeasuresTest : public WorldTest {};

TEST_F(ObliqueMeasuresTest, ASegmentAlongTheDepthAxisKeepsItsLength) {
    for (const bool oblique : {false, true}) {
        SCOPED_TRACE(oblique ? "oblique" : "default view");
        world->NewFigure();
        if (oblique) world->SetOblique();
        AddPoint(0, 0, 0, "A");
        AddPoint(1, 1, 0, "B");
        world->scene.ConstructLine();
        // Drops the end points from the selection, so that the line is measured alone and its
        // length comes first.
        world->scene.ClearSelected();
        world->scene.selectedLines.push_back(world->scene.lines.back());
        const std::vector<Measurement> m = SelectionMeasures::Of(world->scene);
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.front().kind, kMeasureLength);
        EXPECT_NEAR(m.front().value, std::sqrt(2.0), 1e-6);
        EXPECT_EQ(m.front().exact, "\u221a2");
    }
}

}  // namespace
