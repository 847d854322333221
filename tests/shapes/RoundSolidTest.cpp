// SPDX-License-Identifier: GPL-3.0-or-later
// Round solids drawn as a textbook draws them: silhouette lines tangent to
// the base ellipses in every view, the hidden halves dashed, no facet edge;
// a sphere's outline the right circle or ellipse; segments dashed exactly
// where the solid hides them; picking inside the outline.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/DC.h"
#include "scene/SolidBuilder.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

constexpr int kColour = 0x2468AC;
const double kPi = std::acos(-1.0);

struct Pixel {
    double x, y;
};

// The continuous window position of a model point (no truncation).
Pixel Exact(double x, double y, double z) {
    double v[3];
    for (int r = 0; r < 3; ++r) v[r] = ViewInForce().viewMatrix[r][0] * x + ViewInForce().viewMatrix[r][1] * y + ViewInForce().viewMatrix[r][2] * z;
    return {ViewInForce().originX + ViewInForce().unitX * v[1], ViewInForce().originY - ViewInForce().unitY * v[2]};
}

// The distance in pixels from a window pixel to a model circle about
// (0, 0, z) of radius r in the horizontal plane.
double DistanceToCircle(double px, double py, double r, double z) {
    double best = 1e9;
    for (int i = 0; i < 1440; ++i) {
        const Pixel p = Exact(r * std::cos(i * kPi / 720), r * std::sin(i * kPi / 720), z);
        best = std::min(best, std::hypot(p.x - px, p.y - py));
    }
    return best;
}

class RoundSolidTest : public WorldTest {
protected:
    RoundSolid* Build(int kind, float size, float height, float top = 0.0f, int equator = 1) {
        const SolidParams params{kind, 0, 0, size, height, top, 0.0f, 0.0f, equator};
        EXPECT_TRUE(SolidBuilder(world->scene).Build(params, Point3D(0, 0, 0, 1)));
        auto* solid = dynamic_cast<RoundSolid*>(world->scene.otherShapes.back().get());
        world->scene.ClearSelected();
        if (solid) solid->SetColor(kColour);
        return solid;
    }
    std::vector<PixraCall> SolidLines(int style = RecordingPixra::kAny) {
        return RecordingPixra::Only(Frame(), PixraCall::kLine, kColour, style);
    }
};

struct ViewAngles {
    const char* name;
    int a, b;
};
std::ostream& operator<<(std::ostream& os, const ViewAngles& v) { return os << v.name; }

class CylinderViewTest : public RoundSolidTest, public ::testing::WithParamInterface<ViewAngles> {};

TEST_P(CylinderViewTest, SilhouettesTouchTheEllipsesAndTheHiddenHalfIsDashed) {
    world->SetView(GetParam().a, GetParam().b);
    ASSERT_TRUE(Build(kSolidCylinder, 1.0f, 2.0f));
    const std::vector<PixraCall> lines = SolidLines();
    const double tolerance = 1.5;  // truncation to whole pixels
    std::vector<PixraCall> silhouettes;
    std::vector<Pixel> ends[2];  // chord ends on the bottom and the top ellipse
    double length[2] = {0, 0}, dashed[2] = {0, 0};
    for (const PixraCall& l : lines) {
        const double b0 = DistanceToCircle(l.a, l.b, 1, 0), b1 = DistanceToCircle(l.c, l.d, 1, 0);
        const double t0 = DistanceToCircle(l.a, l.b, 1, 2), t1 = DistanceToCircle(l.c, l.d, 1, 2);
        const double len = std::hypot(l.c - l.a, l.d - l.b);
        if ((b0 <= tolerance && t1 <= tolerance) || (t0 <= tolerance && b1 <= tolerance)) {
            if (len > 50) {
                silhouettes.push_back(l);
                continue;
            }
        }
        const int which = (b0 <= tolerance && b1 <= tolerance) ? 0 : ((t0 <= tolerance && t1 <= tolerance) ? 1 : -1);
        ASSERT_NE(which, -1) << "a line on neither ellipse: " << l.a << "," << l.b << " " << l.c << "," << l.d;
        // A chord of a smooth curve: short, never a facet edge across it.
        EXPECT_LT(len, 12.0);
        ends[which].push_back({double(l.a), double(l.b)});
        ends[which].push_back({double(l.c), double(l.d)});
        length[which] += len;
        if (l.style == 1) dashed[which] += len;
    }
    ASSERT_EQ(silhouettes.size(), 2u);
    const bool fromAbove = ViewInForce().inverseViewMatrix[2][0] > 0.0f;
    EXPECT_NEAR(dashed[fromAbove ? 0 : 1] / length[fromAbove ? 0 : 1], 0.5, 0.03);
    EXPECT_EQ(dashed[fromAbove ? 1 : 0], 0.0);
    for (const PixraCall& s : silhouettes) {
        // Each end is a chord end of its ellipse, to the pixel...
        for (const Pixel end : {Pixel{double(s.a), double(s.b)}, Pixel{double(s.c), double(s.d)}}) {
            bool shared = false;
            for (const auto& list : ends)
                for (const Pixel& e : list) shared = shared || (e.x == end.x && e.y == end.y);
            EXPECT_TRUE(shared) << end.x << "," << end.y;
        }
        // ... and the line is tangent: both ellipses lie on one side of it.
        const double dx = s.c - s.a, dy = s.d - s.b, n = std::hypot(dx, dy);
        double lo = 0, hi = 0;
        for (const auto& list : ends)
            for (const Pixel& e : list) {
                const double side = (dx * (e.y - s.b) - dy * (e.x - s.a)) / n;
                lo = std::min(lo, side);
                hi = std::max(hi, side);
            }
        EXPECT_TRUE(lo > -tolerance || hi < tolerance) << lo << " " << hi;
    }
}

const ViewAngles kViews[] = {{"Default", 195, 183}, {"TurnedLeft", 600, 300}, {"TurnedBack", -1450, 120},
                       {"Steep", 300, 700},   {"FromBelow", 900, -200}};
INSTANTIATE_TEST_SUITE_P(Views, CylinderViewTest, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

// A segment and where a cylinder of radius 1 and height 2 on the origin
// hides it, found by walking toward the viewer from points along it.
struct SegmentCase {
    const char* name;
    float from[3], to[3];
};
std::ostream& operator<<(std::ostream& os, const SegmentCase& c) { return os << c.name; }

bool InCylinder(double x, double y, double z) { return z >= 0 && z <= 2 && x * x + y * y <= 1; }

bool HiddenByCylinder(double x, double y, double z) {
    const double d[3] = {ViewInForce().inverseViewMatrix[0][0], ViewInForce().inverseViewMatrix[1][0], ViewInForce().inverseViewMatrix[2][0]};
    for (double s = 0.001; s < 8; s += 0.001)
        if (InCylinder(x + s * d[0], y + s * d[1], z + s * d[2])) return true;
    return false;
}

class SegmentThroughCylinderTest : public RoundSolidTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(SegmentThroughCylinderTest, IsDashedExactlyWhereInsideOrBehind) {
    const SegmentCase& c = GetParam();
    for (const ViewAngles& view : {ViewAngles{"Default", 195, 183}, ViewAngles{"Turned", 1300, 450}}) {
        SCOPED_TRACE(view.name);
        world->SetView(view.a, view.b);
        world->NewFigure();
        world->SetView(view.a, view.b);
        ASSERT_TRUE(Build(kSolidCylinder, 1.0f, 2.0f));
        AddPoint(c.from[0], c.from[1], c.from[2]);
        AddPoint(c.to[0], c.to[1], c.to[2]);
        world->scene.ConstructLine();
        const CLinePtr line = world->scene.lines.back();
        Frame();
        constexpr int kSteps = 400;
        for (int i = 0; i <= kSteps; ++i) {
            const double t = double(i) / kSteps;
            const double x = c.from[0] + t * (c.to[0] - c.from[0]), y = c.from[1] + t * (c.to[1] - c.from[1]),
                         z = c.from[2] + t * (c.to[2] - c.from[2]);
            bool drawnHidden = false, nearEnd = false;
            for (const HiddenInterval& part : line->hiddenParts) {
                drawnHidden = drawnHidden || (t >= part.lo && t <= part.hi);
                nearEnd = nearEnd || std::fabs(t - part.lo) < 0.004 || std::fabs(t - part.hi) < 0.004;
            }
            if (nearEnd) continue;
            EXPECT_EQ(drawnHidden, HiddenByCylinder(x, y, z)) << "t = " << t;
        }
    }
}

const SegmentCase kSegments[] = {
    {"AcrossTheAxis", {0, -2, 1}, {0, 2, 1}},
    {"InFront", {3, -2, 1}, {3, 2, 1}},
    {"Behind", {-3, -2, 1.5f}, {-3, 2, 0.5f}},
    {"FromInsideOut", {0, 0, 1}, {2, 3, 2.5f}},
    {"Upright", {-0.5f, 0.2f, -1}, {-0.5f, 0.2f, 3}},
    {"BelowTheBase", {2, -2, -0.5f}, {-2, 2, -0.5f}},
    {"TheAxis", {0, 0, 0}, {0, 0, 2}},
};
INSTANTIATE_TEST_SUITE_P(Segments, SegmentThroughCylinderTest, ::testing::ValuesIn(kSegments),
                         [](const auto& info) { return std::string(info.param.name); });

class SphereViewTest : public RoundSolidTest, public ::testing::WithParamInterface<ViewAngles> {};

// The outline of a ball of radius r under the view's screen rows P is the
// ellipse qᵀ(PPᵀ)⁻¹q = r²: a circle of radius r in every ordinary view.
TEST_P(SphereViewTest, OutlineIsTheRightCircleOrEllipse) {
    const ViewAngles& v = GetParam();
    if (v.a < 0)
        world->SetOblique();
    else
        world->SetView(v.a, v.b);
    ASSERT_TRUE(Build(kSolidSphere, 1.5f, 0.0f, 0.0f, 0));
    const double p[2][3] = {{ViewInForce().viewMatrix[1][0], ViewInForce().viewMatrix[1][1], ViewInForce().viewMatrix[1][2]},
                            {ViewInForce().viewMatrix[2][0], ViewInForce().viewMatrix[2][1], ViewInForce().viewMatrix[2][2]}};
    double g[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) g[i][j] = p[i][0] * p[j][0] + p[i][1] * p[j][1] + p[i][2] * p[j][2];
    if (v.a >= 0) {
        EXPECT_NEAR(g[0][0], 1, 1e-6);
        EXPECT_NEAR(g[1][1], 1, 1e-6);
        EXPECT_NEAR(g[0][1], 0, 1e-6);
    }
    const double det = g[0][0] * g[1][1] - g[0][1] * g[0][1];
    const Pixel centre = Exact(0, 0, 0);
    const std::vector<PixraCall> lines = SolidLines();
    ASSERT_GE(lines.size(), 100u);
    for (const PixraCall& l : lines) {
        EXPECT_EQ(l.style, 0);
        for (const Pixel e : {Pixel{double(l.a), double(l.b)}, Pixel{double(l.c), double(l.d)}}) {
            // Pixel offsets back to view units (the window's y runs down);
            // the truncated end lies within a pixel of the exact one.
            double best = 1e9;
            for (double ox : {0.0, 0.5, 1.0})
                for (double oy : {0.0, 0.5, 1.0}) {
                    const double qy = (e.x + ox - centre.x) / ViewInForce().unitX, qz = (centre.y - e.y - oy) / ViewInForce().unitY;
                    const double form = (g[1][1] * qy * qy - 2 * g[0][1] * qy * qz + g[0][0] * qz * qz) / det;
                    best = std::min(best, std::fabs(std::sqrt(form) - 1.5));
                }
            EXPECT_LT(best * ViewInForce().unitX, 1.0) << e.x << "," << e.y;
        }
    }
}

const ViewAngles kSphereViews[] = {{"Default", 195, 183}, {"Front", 0, 0},         {"Turned", 900, 450},
                             {"FromBelow", 1800, -300}, {"Oblique", -1, 0}};
INSTANTIATE_TEST_SUITE_P(Views, SphereViewTest, ::testing::ValuesIn(kSphereViews),
                         [](const auto& info) { return std::string(info.param.name); });

// Round solids among boxes and segments: the pass shared out among threads
// asks the round solids on the calling thread after the faces and boxes,
// as the one-thread pass does, and the frames are the same call for call.
TEST_F(RoundSolidTest, SharedPassDrawsTheOneThreadFrame) {
    const int kinds[] = {kSolidCylinder, kSolidCone, kSolidConeFrustum, kSolidSphere, kSolidPrism};
    for (int i = 0; i < 10; ++i) {
        const float at = static_cast<float>(i % 5) - 2.0f;
        const SolidParams params{kinds[i % 5], 4, 0, 0.6f, 1.2f, 0.3f, 0.0f, 0.0f, 1};
        ASSERT_TRUE(SolidBuilder(world->scene).Build(params, Point3D(at, at * 0.5f, static_cast<float>(i / 5), 1)));
    }
    for (int i = 0; i < 60; ++i) {
        const float k = static_cast<float>(i);
        AddPoint(std::sin(k) * 3, std::cos(k * 1.3f) * 3, std::sin(k * 0.7f) * 2);
        AddPoint(std::cos(k * 2.1f) * 3, std::sin(k * 1.7f) * 3, std::cos(k * 0.3f) * 2);
        world->scene.ConstructLine();
    }
    world->scene.ClearSelected();
    world->scene.hiddenLinePass.threads = 1;
    const std::vector<PixraCall> one = Frame();
    world->scene.hiddenLinePass.threads = 4;
    world->scene.hiddenLinePass.sharedFromPairs = 0;
    const std::vector<PixraCall> shared = Frame();
    EXPECT_EQ(shared, one);
    EXPECT_GT(RecordingPixra::Only(one, PixraCall::kLine, RecordingPixra::kAny, DC::kDashed).size(), 50u);
}

TEST_F(RoundSolidTest, SphereEquatorHasItsBackHalfDashed) {
    ASSERT_TRUE(Build(kSolidSphere, 1.0f, 0.0f, 0.0f, 1));
    double solid = 0, dashed = 0;
    for (const PixraCall& l : SolidLines()) {
        const double len = std::hypot(l.c - l.a, l.d - l.b);
        if (DistanceToCircle(l.a, l.b, 1, 0) > 1.5) continue;  // the outline
        (l.style == 1 ? dashed : solid) += len;
    }
    EXPECT_GT(dashed, 0.0);
    EXPECT_NEAR(dashed / (solid + dashed), 0.5, 0.15);  // the outline shares its ends
}

TEST_F(RoundSolidTest, ConeSeenAlongItsAxisFromAboveIsOneSolidCircle) {
    world->SetView(0, 900);
    ASSERT_TRUE(Build(kSolidCone, 1.0f, 2.0f));
    const std::vector<PixraCall> lines = SolidLines();
    ASSERT_FALSE(lines.empty());
    for (const PixraCall& l : lines) {
        EXPECT_EQ(l.style, 0);
        EXPECT_LT(DistanceToCircle(l.a, l.b, 1, 0), 1.5);
    }
}

// A face in front of a cylinder hides the stretches of its outline behind
// it; a face behind it hides nothing of it.
TEST_F(RoundSolidTest, FaceInFrontDashesTheOutlineBehindIt) {
    world->SetView(0, 300);  // y right on screen; from 30° above
    ASSERT_TRUE(Build(kSolidCylinder, 1.0f, 2.0f));
    const std::vector<PixraCall> alone = SolidLines();
    for (const float depth : {2.0f, -2.0f}) {
        SCOPED_TRACE(depth);
        world->scene.ClearSelected();
        AddPoint(depth, -0.5f, -3);
        AddPoint(depth, 0.5f, -3);
        AddPoint(depth, 0.5f, 6);
        AddPoint(depth, -0.5f, 6);
        world->scene.ConstructFace();
        world->scene.ClearSelected();
        const std::vector<PixraCall> lines = SolidLines();
        if (depth < 0) {
            EXPECT_EQ(lines, alone);
        } else {
            int inside = 0;
            for (const PixraCall& l : lines) {
                if (std::fabs(0.5 * (l.a + l.c) - 300) > 45) continue;  // the face spans 250..350
                if (l.a == l.c && l.b == l.d) continue;                 // a piece within one pixel
                ++inside;
                EXPECT_EQ(l.style, 1) << l.a << "," << l.b << " " << l.c << "," << l.d;
            }
            EXPECT_GT(inside, 4);
        }
        world->scene.faces.clear();
        world->scene.allShapes.remove_if([](const ShapePtr& s) { return dynamic_cast<Face*>(s.get()) != nullptr; });
    }
}

TEST_F(RoundSolidTest, PicksOnItsOutlineOnly) {
    world->SetView(0, 0);  // the cone's silhouettes run from (±1, 0) to (0, 2)
    RoundSolid* cone = Build(kSolidCone, 1.0f, 2.0f);
    ASSERT_TRUE(cone);
    world->scene.selType = kPickObjects;
    Point3D inside(0, 0.2f, 1.0f, 1);
    EXPECT_EQ(world->scene.Click(inside), kNoHit);
    Point3D beside(0, 0.9f, 1.8f, 1);
    EXPECT_EQ(world->scene.Click(beside), kNoHit);
    Point3D onSilhouette(0, 0.51f, 1.0f, 1);
    EXPECT_EQ(world->scene.Click(onSilhouette), kHitWhole);
    EXPECT_TRUE(cone->selected);
    ASSERT_EQ(world->scene.selectedOthers.size(), 1u);
}

}  // namespace
