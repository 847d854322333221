// SPDX-License-Identifier: GPL-3.0-or-later
// Free points as the user sees them: marker and name on screen, picking in
// the screen plane, colour and visibility, rotation, and the registry of
// coordinate records.
#include <list>
#include <memory>

#include <gtest/gtest.h>

#include "draw/DDC.h"

#include "scene/Container.h"
#include "shapes/CCoordinate.h"
#include "shapes/CLine.h"
#include "shapes/Label.h"
#include "shapes/PositionRegistry.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;
constexpr int kRed = 0xFF0000;

class PointTest : public WorldTest {
protected:
    // Markers of one frame drawn at the window point px, and texts beside it.
    static std::vector<PixraCall> MarkersAt(const std::vector<PixraCall>& frame, WindowPixel px, int colour) {
        std::vector<PixraCall> out;
        for (const PixraCall& m : RecordingPixra::Only(frame, Kind::kMarker, colour))
            if (m.a == px.x - 2 && m.b == px.y - 2 && m.c == px.x + 2 && m.d == px.y + 2) out.push_back(m);
        return out;
    }
    static std::vector<PixraCall> TextsAt(const std::vector<PixraCall>& frame, WindowPixel px, int colour,
                                          const std::string& text) {
        std::vector<PixraCall> out;
        for (const PixraCall& t : RecordingPixra::Only(frame, Kind::kText, colour))
            if (t.a == px.x + DDC::kLabelRight && t.b == px.y - DDC::kLabelUp && t.text == text) out.push_back(t);
        return out;
    }
};

TEST_F(PointTest, NewNamedPointIsDrawnThreeTimesInHighlightThenOnceInItsOwnColour) {
    AddPoint(1, 2, 0.5f, "A");
    const WindowPixel px = PixelOfModel(1, 2, 0.5f);

    auto frame = Frame();
    EXPECT_EQ(RecordingPixra::Only(frame, Kind::kMarker).size(), 3u);
    EXPECT_EQ(MarkersAt(frame, px, kRed).size(), 3u);  // 4 × 4 square, radius 2
    // The label is not selected with its point: its text keeps colour 0,
    // and it is placed once a frame however often its point is drawn.
    EXPECT_EQ(TextsAt(frame, px, 0, "A").size(), 1u);

    world->scene.ClearSelected();
    frame = Frame();
    EXPECT_EQ(RecordingPixra::Only(frame, Kind::kMarker).size(), 1u);
    EXPECT_EQ(MarkersAt(frame, px, 0).size(), 1u);
    EXPECT_EQ(RecordingPixra::Only(frame, Kind::kText).size(), 1u);
    EXPECT_EQ(TextsAt(frame, px, 0, "A").size(), 1u);
}

TEST_F(PointTest, UnnamedPointHasNoLabelAndDrawsNoText) {
    const auto p = AddPoint(1, 1, 1);
    EXPECT_FALSE(p->label);
    EXPECT_TRUE(RecordingPixra::Only(Frame(), Kind::kText).empty());
}

TEST_F(PointTest, HiddenPointKeepsShowingItsNameButIsNotPicked) {
    const auto p = AddPoint(1, 2, 0, "A");
    world->scene.ClearSelected();
    p->SetVisible(0);
    const auto frame = Frame();
    EXPECT_TRUE(RecordingPixra::Only(frame, Kind::kMarker).empty());
    EXPECT_EQ(TextsAt(frame, PixelOfModel(1, 2, 0), 0, "A").size(), 1u);
    EXPECT_EQ(p->Pick(p->Position(), kPickPoints), kNoHit);
    EXPECT_EQ(p->selected, 0);
}

TEST_F(PointTest, ColourReachesTheLabelButSelectionDoesNot) {
    const auto p = AddPoint(1, 2, 0, "A");
    p->SetColor(0x123456);
    const WindowPixel px = PixelOfModel(1, 2, 0);
    auto frame = Frame();
    EXPECT_EQ(MarkersAt(frame, px, kRed).size(), 3u);  // still selected: the new colour waits
    EXPECT_EQ(TextsAt(frame, px, 0x123456, "A").size(), 1u);
    EXPECT_EQ(p->label->selected, 0);

    world->scene.ClearSelected();
    frame = Frame();
    EXPECT_EQ(MarkersAt(frame, px, 0x123456).size(), 1u);
}

// L1 distance in the screen plane (y, z) below 0.1; depth and mode ignored.
struct PickRow {
    const char* name;
    float dx, dy, dz;
    int mode;
    bool hit;
};

class PointPickTest : public ::testing::TestWithParam<PickRow> {};

TEST_P(PointPickTest, AnswersByScreenPlaneL1Distance) {
    const PickRow& row = GetParam();
    const auto p = FreeAtView(0.5f, 1.0f, 1.0f);
    const int code = p->Pick(Point3D(0.5f + row.dx, 1.0f + row.dy, 1.0f + row.dz, 1), row.mode);
    EXPECT_EQ(code, row.hit ? kHitPoint : kNoHit);
    EXPECT_EQ(p->selected, row.hit ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, PointPickTest,
    ::testing::Values(PickRow{"y005_z004_sum009_hits", 0, 0.05f, 0.04f, kPickSegments, true},
                      PickRow{"y006_z005_sum011_misses", 0, 0.06f, 0.05f, kPickSegments, false},
                      PickRow{"negative_offsets_sum009_hit", 0, -0.05f, -0.04f, kPickSegments, true},
                      PickRow{"depth_alone_never_prevents_a_hit", 7.0f, 0, 0, kPickSegments, true},
                      PickRow{"z_alone_011_misses", 0, 0, 0.11f, kPickSegments, false},
                      PickRow{"answers_in_point_mode", 0, 0.05f, 0.04f, kPickPoints, true},
                      PickRow{"answers_in_object_mode", 0, 0.05f, 0.04f, kPickObjects, true},
                      PickRow{"answers_even_in_mode_0", 0, 0.02f, 0, 0, true}),
    [](const ::testing::TestParamInfo<PickRow>& info) { return std::string(info.param.name); });

TEST_F(PointTest, FreePointTurnsAboutASegmentOthersRefuse) {
    // Seen from the axis end back to its start, a quarter turn clockwise:
    // (1, 0, 0) about the z axis goes to (0, −1, 0).
    CLine axis;
    axis.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 0, 1));
    const auto free = FreeAtView(1, 0, 0);
    EXPECT_EQ(free->RotateAbout(&axis, 900), 1);
    EXPECT_NEAR(free->Position().x, 0, 1e-5);
    EXPECT_NEAR(free->Position().y, -1, 1e-5);
    EXPECT_NEAR(free->Position().z, 0, 1e-5);
    EXPECT_EQ(free->Position().w, 1);

    const auto fixed = FixedAtView(1, 0, 0);
    EXPECT_EQ(fixed->RotateAbout(&axis, 900), 0);
    EXPECT_EQ(fixed->Position().x, 1);
}

// The registry after Init holds the 20 records of the axes and guide lines.
class RegistryTest : public WorldTest {
protected:
    static PositionRegistry::Record Entry(std::size_t i) {
        auto it = PositionRegistry::Records().begin();
        std::advance(it, i);
        return *it;
    }
    static boost::shared_ptr<PointNormal> FreeAtModel(float x, float y, float z) {
        return boost::shared_ptr<PointNormal>(new PointNormal(Point3D(x, y, z, 1)));
    }
};

TEST_F(RegistryTest, NewFreePointReusesTheFirstEntryNoPointHolds) {
    const std::size_t base = PositionRegistry::Records().size();
    auto a = FreeAtModel(1, 0, 0);
    auto b = FreeAtModel(2, 0, 0);
    auto c = FreeAtModel(3, 0, 0);
    ASSERT_EQ(PositionRegistry::Records().size(), base + 3);
    EXPECT_EQ(Entry(base).get(), a->coords.get());

    c.reset();
    a.reset();  // entries base and base + 2 are now free; base comes first
    const auto d = FreeAtModel(4, 0, 0);
    EXPECT_EQ(PositionRegistry::Records().size(), base + 3);
    EXPECT_EQ(Entry(base).get(), d->coords.get());
    const auto e = FreeAtModel(5, 0, 0);
    EXPECT_EQ(Entry(base + 2).get(), e->coords.get());
    const auto f = FreeAtModel(6, 0, 0);
    EXPECT_EQ(PositionRegistry::Records().size(), base + 4);
    EXPECT_EQ(Entry(base + 3).get(), f->coords.get());
}

TEST_F(RegistryTest, SetGeometryKeepsTheOldRecordAsAFreeEntryBesideTheNewOne) {
    const std::size_t base = PositionRegistry::Records().size();
    const auto p = FreeAtModel(1, 0, 0);
    const Point3D* oldRecord = p->coords.get();
    Point3D to(0, 2, 0, 1);
    p->SetGeometry(&to, 1);

    ASSERT_EQ(PositionRegistry::Records().size(), base + 2);
    EXPECT_EQ(Entry(base).get(), oldRecord);
    EXPECT_EQ(Entry(base).use_count(), 2);  // the registry and the copy Entry returned
    EXPECT_EQ(Entry(base + 1).get(), p->coords.get());
    const Point3D expected = View(0, 2, 0);
    EXPECT_FLOAT_EQ(p->Position().y, expected.y);
    EXPECT_FLOAT_EQ(p->Position().z, expected.z);

    // The next free point takes over the old record's entry.
    const auto q = FreeAtModel(3, 0, 0);
    EXPECT_EQ(Entry(base).get(), q->coords.get());
    EXPECT_EQ(PositionRegistry::Records().size(), base + 2);
}

// A registry put back (as after a failed load) is searched from its start
// again, even where entries were held when the last search passed them.
TEST_F(RegistryTest, RegistryPutBackIsSearchedFromItsStart) {
    const std::size_t base = PositionRegistry::Records().size();
    auto a = FreeAtModel(1, 0, 0);
    const auto b = FreeAtModel(2, 0, 0);
    auto saved = std::make_unique<std::list<PositionRegistry::Record>>(PositionRegistry::Records());
    a.reset();
    const auto c = FreeAtModel(3, 0, 0);  // a's entry is still held by the copy
    EXPECT_EQ(PositionRegistry::Records().size(), base + 3);
    PositionRegistry::Replace(*saved);
    saved.reset();  // now a's old entry is held by the registry alone
    const auto d = FreeAtModel(4, 0, 0);
    EXPECT_EQ(PositionRegistry::Records().size(), base + 2);
    EXPECT_EQ(Entry(base).get(), d->coords.get());
    EXPECT_EQ(Entry(base + 1).get(), b->coords.get());
}

TEST_F(RegistryTest, ViewChangeMovesEveryRecordWithTheModel) {
    const auto p = AddPoint(1, 2, 3);
    world->SetView(600, 300);
    const Point3D expected = View(1, 2, 3);
    EXPECT_NEAR(p->Position().y, expected.y, 1e-5);
    EXPECT_NEAR(p->Position().z, expected.z, 1e-5);
    // The axis end (9, 0, 0) follows as well.
    const Point3D axisEnd = world->axes->axisLines[0]->end->Position();
    EXPECT_NEAR(axisEnd.y, View(9, 0, 0).y, 1e-4);
}

}  // namespace
