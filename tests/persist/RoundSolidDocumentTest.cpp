// SPDX-License-Identifier: GPL-3.0-or-later
// Documents with round solids: each kind comes back with its centres,
// radii and equator and draws the same frame, saving again gives the same
// bytes, a solid reached only through a group still saves, and a record
// that makes no solid is refused with the figure kept.
#include <string>

#include <gtest/gtest.h>

#include "persist/DocumentTestSupport.h"
#include "scene/SolidBuilder.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"

namespace {

// Builds solids through SolidBuilder and sends them through an in-memory document, then looks the
// RoundSolid objects up in the scene again.
class RoundSolidDocumentTest : public WorldTest {
protected:
    // The solids stand at different places and are built in the order in which the first test
    // expects them back. The prism is the one that does not become a RoundSolid, so five builds
    // give four entries in Solids().
    void BuildAll() {
        SolidBuilder build(world->scene);
        // The fourth value arrives as the solid's radius and the last as its equator flag.
        ASSERT_TRUE(build.Build(SolidParams{kSolidCylinder, 0, 0, 1, 2, 0, 0, 0, 1}, Point3D(0, 0, 0, 1)));
        ASSERT_TRUE(build.Build(SolidParams{kSolidCone, 0, 0, 3, 4, 0, 0, 0, 1}, Point3D(3, 0, 0, 1)));
        ASSERT_TRUE(build.Build(SolidParams{kSolidConeFrustum, 0, 0, 2, 1, 1, 0, 0, 1}, Point3D(0, 3, 0, 1)));
        ASSERT_TRUE(build.Build(SolidParams{kSolidSphere, 0, 0, 1.5f, 0, 0, 0, 0, 0}, Point3D(-3, 0, 1, 1)));
        ASSERT_TRUE(build.Build(SolidParams{kSolidPrism, 6, 0, 1, 2, 0, 0, 0, 1}, Point3D(0, -3, 0, 1)));
    }
    // otherShapes also holds the axes, hence the cast. The pointers do not own anything: they must
    // be fetched again after NewFigure or a load.
    std::vector<RoundSolid*> Solids() {
        std::vector<RoundSolid*> out;
        for (const auto& s : world->scene.otherShapes)
            if (auto* r = dynamic_cast<RoundSolid*>(s.get())) out.push_back(r);
        return out;
    }
};

TEST_F(RoundSolidDocumentTest, EveryKindComesBackAndSavesToTheSameBytes) {
    BuildAll();
    const std::vector<PixraCall> before = Frame();
    std::string bytes;
    ASSERT_EQ(world->SaveToBuffer(bytes), 1);
    world->NewFigure();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    const std::vector<RoundSolid*> solids = Solids();
    // Stops here on a wrong count, since the loop below indexes two arrays of four by
    // solids.size().
    ASSERT_EQ(solids.size(), 4u);
    const int kinds[] = {kRoundCylinder, kRoundCone, kRoundConeFrustum, kRoundSphere};
    const float radii[] = {1, 3, 2, 1.5f};
    for (std::size_t i = 0; i < solids.size(); ++i) {
        EXPECT_EQ(solids[i]->kind, kinds[i]);
        EXPECT_EQ(solids[i]->radius, radii[i]);
        EXPECT_TRUE(solids[i]->base);
        // Only the sphere has no top centre; the cylinder, cone and frustum must each have one.
        EXPECT_EQ(!solids[i]->top, kinds[i] == kRoundSphere);
    }
    EXPECT_EQ(solids[2]->topRadius, 1.0f);
    EXPECT_EQ(solids[3]->showEquator, 0);
    // The centres are the figure's own points, shared.
    bool shared = false;
    // Compares pointers, not positions: a centre restored as a separate point at the same place
    // would fail.
    for (const auto& p : world->scene.points) shared = shared || p == solids[0]->base;
    EXPECT_TRUE(shared);
    EXPECT_EQ(Frame(), before);
    std::string again;
    ASSERT_EQ(world->SaveToBuffer(again), 1);
    EXPECT_EQ(again, bytes);
}

TEST_F(RoundSolidDocumentTest, ASolidKeptOnlyByItsHideGroupStillSaves) {
    SolidBuilder(world->scene).Build(SolidParams{kSolidSphere, 0, 0, 1, 0, 0, 0, 0, 1}, Point3D(0, 0, 0, 1));
    world->scene.HideCommand(0);  // hides the selected sphere behind a button
    Container& scene = world->scene;
    // erase returns the following iterator, so the loop advances by itself only when nothing was
    // removed.
    for (auto it = scene.otherShapes.begin(); it != scene.otherShapes.end();)
        it = dynamic_cast<RoundSolid*>(it->get()) ? scene.otherShapes.erase(it) : std::next(it);
    // The solid has to leave both lists; after that the hide group is what keeps it alive and
    // leads the save to it.
    scene.allShapes.remove_if([](const ShapePtr& s) { return dynamic_cast<RoundSolid*>(s.get()) != nullptr; });
    std::string bytes;
    ASSERT_EQ(world->SaveToBuffer(bytes), 1);
    State state{};
    EXPECT_EQ(world->LoadFromBuffer(bytes, state), 1);
}

TEST_F(RoundSolidDocumentTest, RefusesARecordThatMakesNoSolidAndKeepsTheFigure) {
    // The radius 1.25 is exact in binary, so its printed digits are known and the record can be
    // found as text.
    SolidBuilder(world->scene).Build(SolidParams{kSolidCone, 0, 0, 1.25f, 2, 0, 0, 0, 1}, Point3D(0, 0, 0, 1));
    std::string bytes;
    ASSERT_EQ(world->SaveToBuffer(bytes), 1);
    // The record ends in radius, top radius, equator.
    const std::string tail = " 1.250000000e+00 0.000000000e+00 1";
    // Searches from the end for the solid's closing values. A miss must stop the test, as replace
    // would throw on npos.
    const std::size_t at = bytes.rfind(tail);
    ASSERT_NE(at, std::string::npos);
    // Negative, zero and NaN radius, then a negative top radius. Each round damages a fresh copy
    // of the bytes, while the world carries on with the cone it had.
    for (const char* bad : {" -1.25 0 1", " 0 0 1", " nan 0 1", " 1.25 -1 1"}) {
        std::string broken = bytes;
        broken.replace(at, tail.size(), bad);
        State state{};
        EXPECT_EQ(world->LoadFromBuffer(broken, state), 0) << bad;
        EXPECT_EQ(Solids().size(), 1u);
    }
}

}  // namespace
