// SPDX-License-Identifier: GPL-3.0-or-later
// The outline the measurements read from a face's corners: each distinct
// corner once, in order round the face, whatever order and repeats the
// corners come in; and a face of tens of thousands of corners measured
// with its names in that order.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/MeasureReport.h"
#include "measure/SelectionMeasures.h"
#include "measure/ShapeMeasures.h"
#include "scene/PointNames.h"
#include "shapes/Face.h"
#include "support/Fixtures.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A regular n-gon of circumradius r in the plane through `centre` spanned
// by the unit vectors e1, e2.
std::vector<Vec3> RegularPolygon(int n, double r, const Vec3& centre, const Vec3& e1, const Vec3& e2) {
    std::vector<Vec3> corners;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * i / n;
        corners.push_back(centre + e1 * (r * std::cos(a)) + e2 * (r * std::sin(a)));
    }
    return corners;
}

double RegularArea(int n, double r) { return 0.5 * n * r * r * std::sin(2 * kPi / n); }

struct OutlineCase {
    const char* name;
    int sides;
    Vec3 centre, e1, e2;
    int copies;          // each corner given this many times
    double nudge;        // the copies moved by this much (well within "the same corner")
    bool shuffled;
};

// Each distinct corner once, and consecutive corners turning one way round
// the centre: an outline in order.
void ExpectOutline(const Polygon& outline, const std::vector<Vec3>& distinct) {
    ASSERT_EQ(outline.size(), distinct.size());
    for (const Vec3& p : distinct) {
        const auto hits = std::count_if(outline.begin(), outline.end(), [&](const Vec3& q) { return Norm(p - q) < 1e-6; });
        EXPECT_EQ(hits, 1);
    }
    const Vec3 n = PolygonNormal(outline);
    Vec3 c;
    for (const Vec3& p : outline) c = c + p;
    c = c * (1.0 / outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i)
        EXPECT_GT(DotOf(CrossOf(outline[i] - c, outline[(i + 1) % outline.size()] - c), n), 0.0) << "corner " << i;
}

TEST(ConvexOutline, EachCornerOnceInOrder) {
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    const double s = std::sqrt(0.5);
    const OutlineCase cases[] = {
        {"square", 4, Vec3(0, 0, 0), x, y, 1, 0.0, false},
        {"square twice", 4, Vec3(0, 0, 0), x, y, 2, 0.0, true},
        {"hexagon near copies", 6, Vec3(5, -3, 2), Vec3(s, s, 0), z, 3, 1e-12, true},
        {"edge-on to the depth axis", 12, Vec3(2, 0, 0), y, z, 2, 0.0, true},
        {"far out", 8, Vec3(1000, 1000, 0), x, z, 2, 1e-9, true},
        // Above the size at which the normal search turns linear.
        {"many corners", 1000, Vec3(0.5, 0.5, 0.5), Vec3(s, 0, s), y, 2, 1e-12, true},
    };
    std::mt19937 random(7);
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec3> distinct = RegularPolygon(c.sides, 1.5, c.centre, c.e1, c.e2);
        std::vector<Vec3> corners;
        for (int k = 0; k < c.copies; ++k)
            for (const Vec3& p : distinct) corners.push_back(p + Vec3(c.nudge, -c.nudge, c.nudge) * k);
        if (c.shuffled) std::shuffle(corners.begin() + 1, corners.end(), random);
        const Polygon outline = ConvexOutline(corners);
        ExpectOutline(outline, distinct);
        EXPECT_NEAR(PolygonArea(outline), RegularArea(c.sides, 1.5), 1e-7);
    }
}

// Too few distinct corners make no outline; a corner that is no number is
// kept apart and never swallows a real one.
TEST(ConvexOutline, DegenerateCorners) {
    const Vec3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_TRUE(ConvexOutline({}).empty());
    EXPECT_EQ(ConvexOutline({a, a, a}).size(), 1u);
    EXPECT_EQ(ConvexOutline({a, b, a, b}).size(), 2u);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Polygon withNan = ConvexOutline({Vec3(nan, 0, 0), a, a, b});
    ASSERT_EQ(withNan.size(), 3u);
}

class LargeFaceTest : public WorldTest {};

// A face of 30 000 corners (a hostile document's) is measured by the panel
// and the answer key: its area, and its name with the corners in order.
TEST_F(LargeFaceTest, ThirtyThousandCornersAreMeasured) {
    constexpr int kCorners = 30000;
    constexpr double kRadius = 3.0;
    for (int i = 0; i < kCorners; ++i) {
        const double a = 2 * kPi * i / kCorners;
        world->CreatePN(static_cast<float>(kRadius * std::cos(a)), static_cast<float>(kRadius * std::sin(a)), 0, "");
    }
    world->scene.ConstructFace();
    ASSERT_EQ(PointNames::NameUnnamed(world->scene), kCorners);
    ASSERT_EQ(world->scene.faces.size(), 1u);
    const Face& face = *world->scene.faces.back();
    ASSERT_EQ(face.vertices.size(), static_cast<std::size_t>(kCorners));
    std::string names;
    for (const auto& v : face.vertices) names += ShapeMeasures::NameOf(*v);
    std::string reversed;
    for (auto v = face.vertices.rbegin(); v != face.vertices.rend(); ++v) reversed += ShapeMeasures::NameOf(**v);

    // Named in order round the face, from wherever the outline starts.
    const std::string name = ShapeMeasures::NameOf(face);
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(name.size(), names.size());
    EXPECT_TRUE((names + names).find(name) != std::string::npos || (reversed + reversed).find(name) != std::string::npos);

    world->scene.ClearSelected();
    world->scene.selectedFaces.push_back(world->scene.faces.back());
    const std::vector<Measurement> m = SelectionMeasures::Of(world->scene);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].kind, kMeasureArea);
    EXPECT_NEAR(m[0].value, RegularArea(kCorners, kRadius), 1e-4);
    EXPECT_EQ(m[0].subject, name);
    EXPECT_NE(MeasureReport::Of(world->scene).find("\"area\": {\"value\": 28.274"), std::string::npos);
}
}  // namespace
