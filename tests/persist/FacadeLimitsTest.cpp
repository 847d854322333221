// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever the facade accepts, SaveFile writes and LoadFile reads back:
// non-finite and huge numbers, empty names, zero units, mouse positions at
// the ends of the int range, and figures whose evaluation doubles per step.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "persist/DocumentTestSupport.h"
#include "scene/Construction.h"
#include "shapes/Label.h"
#include "shapes/PositionCache.h"
#include "support/Fixtures.h"

namespace {
// Single-precision special values, passed as the float coordinates of the cases below.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One run of facade calls against a fresh world. `points` is 0 both where a coordinate is refused
// and where the calls create no point, as with SetUnit and Origin.
struct FacadeCase {
    const char* name;
    std::function<void(World&)> calls;
    std::size_t points;  // in the figure afterwards
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const FacadeCase& c, std::ostream* os) { *os << c.name; }

// A point at the model position the last mouse call reported, as 点 does.
void PointAtMouse(World& w, float px, float py, float pz) { w.CreatePN(px, py, pz, "P"); }

// Joins the world fixture with the parameter source, so each case gets its own `world`.
class FacadeLimitsTest : public WorldTest, public ::testing::WithParamInterface<FacadeCase> {};

// The lambda at the end turns each case name into part of the test name, so names must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, FacadeLimitsTest,
    ::testing::Values(
        FacadeCase{"PointAtNaN", [](World& w) { w.CreatePN(kNaN, 0, 0, "A"); }, 0},
        FacadeCase{"PointAtInfinity", [](World& w) { w.CreatePN(0, kInf, 0, "A"); }, 0},
        FacadeCase{"PointAtMinusInfinity", [](World& w) { w.CreatePN(0, 0, -kInf, "A"); }, 0},
        FacadeCase{"PointFarOut", [](World& w) { w.CreatePN(1.0e7f, 0, 0, "A"); }, 0},
        FacadeCase{"PointAtTheLimit", [](World& w) { w.CreatePN(World::kMaxCoordinate, -World::kMaxCoordinate, 0, "A"); }, 1},
        FacadeCase{"PointWithoutAName", [](World& w) { w.CreatePN(1, 2, 3, nullptr); }, 1},
        FacadeCase{"ResetToNaN",
                   [](World& w) {
                       // A valid point exists before the bad reset. Since a reset adds no point,
                       // the count is 1 either way; the finite check in the test body is what
                       // would catch a NaN that reached the point.
                       w.CreatePN(1, 1, 1, "A");
                       w.ReSetP(kNaN, 0, 0, "B");
                   },
                   1},
        FacadeCase{"ResetFarOut",
                   [](World& w) {
                       w.CreatePN(1, 1, 1, "A");
                       w.ReSetP(0, -1.0e7f, 0, "B");
                   },
                   1},
        FacadeCase{"ResetWithAnEmptyName",
                   [](World& w) {
                       w.CreatePN(1, 1, 1, "A");
                       w.ReSetP(1, 2, 3, "");
                   },
                   1},
        FacadeCase{"ResetWithANullName",
                   [](World& w) {
                       // Null is passed both when the point is created and when it is reset, so
                       // neither call may rely on a name.
                       w.CreatePN(1, 1, 1, nullptr);
                       w.ReSetP(1, 2, 3, nullptr);
                   },
                   1},
        FacadeCase{"ZeroUnitsThenAClick",
                   [](World& w) {
                       w.SetUnit(0, 0);
                       // The mouse calls report the model position through these three; starting
                       // at zero keeps them defined even if a call leaves them alone.
                       float x = 0, y = 0, z = 0;
                       w.OnLButtonDown(400, 300, x, y, z);
                       w.OnLButtonUp(400, 300, x, y, z);
                       PointAtMouse(w, x, y, z);
                   },
                   1},
        FacadeCase{"HugeUnits", [](World& w) { w.SetUnit(INT_MAX, INT_MIN); }, 0},
        FacadeCase{"OriginAtTheIntEnds", [](World& w) { w.Origin(INT_MAX, INT_MIN); }, 0},
        FacadeCase{"ClickAtTheIntEnds",
                   [](World& w) {
                       float x = 0, y = 0, z = 0;
                       // Press, move and release jump between opposite ends of the int range. The
                       // distance from INT_MIN to INT_MAX is 2^32 - 1, which no int can hold, yet
                       // the position reported at the end must be finite.
                       w.OnLButtonDown(INT_MAX, INT_MIN, x, y, z);
                       w.OnMouseMove(INT_MIN, INT_MAX, x, y, z);
                       w.OnLButtonUp(INT_MIN, INT_MIN, x, y, z);
                       PointAtMouse(w, x, y, z);
                   },
                   1},
        FacadeCase{"HeightDragToTheIntEnd",
                   [](World& w) {
                       float x = 0, y = 0, z = 0;
                       w.OnRButtonDown(400, 300, x, y, z);
                       // Only the row changes during this right-button drag. From 300 up to
                       // INT_MIN is 2147483948 pixels, 301 more than INT_MAX.
                       w.OnMouseMove(400, INT_MIN, x, y, z);
                       w.OnRButtonUp(400, INT_MIN, x, y, z);
                       PointAtMouse(w, x, y, z);
                   },
                   1}),
    [](const ::testing::TestParamInfo<FacadeCase>& info) { return std::string(info.param.name); });

// Runs the calls, checks the figure in memory, then saves, clears, loads and saves again. The
// second file must equal the first byte for byte, so a value that changes on its way through the
// file shows up without comparing fields.
TEST_P(FacadeLimitsTest, WhatTheFacadeHoldsSavesAndLoadsBack) {
    const FacadeCase& c = GetParam();
    c.calls(*world);
    EXPECT_EQ(world->scene.points.size(), c.points);
    for (const auto& p : world->scene.points) {
        const Point3D at = p->Position();
        for (float v : {at.x, at.y, at.z}) EXPECT_TRUE(std::isfinite(v));
    }
    const std::string path = ScratchFile("limits.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    const std::string bytes = ReadBytes(path);

    // Emptying the figure first means the points counted after LoadFile come from the file and are
    // not left over.
    world->NewFigure();
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    EXPECT_EQ(world->scene.points.size(), c.points);
    // This overwrites the first file, whose contents are already held in `bytes`.
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    EXPECT_EQ(bytes, ReadBytes(path));
}

TEST_F(WorldTest, AnEmptyNameSurvivesTheRoundTrip) {
    world->CreatePN(1, 1, 1, "A");
    // The point starts as "A", so the empty text found after loading comes from the reset.
    world->ReSetP(1, 2, 3, "");
    const std::string path = ScratchFile("empty-name.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    world->NewFigure();
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    ASSERT_EQ(world->scene.points.size(), 1u);
    const auto& label = world->scene.points.front()->label;
    // An empty name is a label with empty text, which differs from having no label at all; the
    // pointer is checked before it is dereferenced.
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text, "");
}

// 重心 pressed 30 times: each centre averages the three points and every
// centre before it, so 2^30 paths lead to the last one. Each point is
// computed a bounded number of times per frame, and the figure saves and
// loads back.
TEST_F(WorldTest, ThirtyCentresInARowBuildSaveAndLoad) {
    constexpr int kCentres = 30;
    // With 33 points this allows 264 evaluations per frame, while following every path would take
    // about 2^30.
    constexpr std::uint64_t kEvaluationsPerPointAndFrame = 8;
    AddPoint(0, 0, 0);
    AddPoint(0, 3, 0);
    AddPoint(0, 0, 3);
    // Each new centre stays selected and joins the next average: the first takes 3 points, the
    // last 32. Averaging in a point that is already the mean does not move it.
    for (int i = 0; i < kCentres; ++i) world->scene.ConstructPoint(kWeightedCentre);
    ASSERT_EQ(world->scene.points.size(), 3u + kCentres);

    // The counter is a running total, so only the difference across one frame means anything.
    std::uint64_t before = PositionCache::Evaluations();
    Frame();
    EXPECT_LE(PositionCache::Evaluations() - before, kEvaluationsPerPointAndFrame * (3 + kCentres));
    // Read after the count is checked, so evaluations made by this call are not charged to the
    // frame.
    const Point3D last = world->scene.points.back()->Position();
    const Point3D centre = View(0, 1, 1);  // every centre is the triangle's
    EXPECT_NEAR(last.y, centre.y, 1e-4);
    EXPECT_NEAR(last.z, centre.z, 1e-4);

    const std::string path = ScratchFile("centres.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    world->NewFigure();
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    ASSERT_EQ(world->scene.points.size(), 3u + kCentres);
    // Taken again after loading, so the work of LoadFile is left out and the loaded figure is held
    // to the same bound by itself.
    before = PositionCache::Evaluations();
    Frame();
    EXPECT_LE(PositionCache::Evaluations() - before, kEvaluationsPerPointAndFrame * (3 + kCentres));
}
}  // namespace
