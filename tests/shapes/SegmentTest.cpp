// SPDX-License-Identifier: GPL-3.0-or-later
// Segments: merging of hidden stretches, drawing with dashed stretches,
// picking in the screen plane, endpoints, edges and rotation.
#include <gtest/gtest.h>

#include <vector>

#include "draw/DDC.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/PositionRegistry.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;

// ---- AddHiddenPart ----------------------------------------------------------

struct MergeRow {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<HiddenInterval> added;     // in the order added
    std::vector<HiddenInterval> expected;  // the list afterwards
};

class HiddenPartMergeTest : public ::testing::TestWithParam<MergeRow> {};

// Each row starts from a fresh segment and adds its parts in the given order, because the result
// must not depend on parts arriving sorted.
TEST_P(HiddenPartMergeTest, KeepsTheListSortedAndDisjoint) {
    CLine line;
    for (const HiddenInterval& part : GetParam().added) line.AddHiddenPart(part.lo, part.hi);
    const std::vector<HiddenInterval> got(line.hiddenParts.begin(), line.hiddenParts.end());
    // An assertion rather than an expectation: the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), GetParam().expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].lo, GetParam().expected[i].lo) << "interval " << i;
        EXPECT_FLOAT_EQ(got[i].hi, GetParam().expected[i].hi) << "interval " << i;
    }
}

// Parts that merely touch count as overlapping, whichever comes first, and a new part may swallow
// or join several old ones. In the bridging row, 0.15 to 0.55 meets both 0.1 to 0.2 and 0.5 to
// 0.6, so the result runs from the smallest start, 0.1, to the largest end, 0.6.
INSTANTIATE_TEST_SUITE_P(
    Examples, HiddenPartMergeTest,
    ::testing::Values(
        MergeRow{"overlap_02_04_then_03_06_gives_02_06", {{0.2f, 0.4f}, {0.3f, 0.6f}}, {{0.2f, 0.6f}}},
        MergeRow{"disjoint_05_07_then_01_02_sorted", {{0.5f, 0.7f}, {0.1f, 0.2f}}, {{0.1f, 0.2f}, {0.5f, 0.7f}}},
        MergeRow{"touching_02_04_and_04_05_merge", {{0.2f, 0.4f}, {0.4f, 0.5f}}, {{0.2f, 0.5f}}},
        MergeRow{"01_09_covers_02_03_and_05_06", {{0.2f, 0.3f}, {0.5f, 0.6f}, {0.1f, 0.9f}}, {{0.1f, 0.9f}}},
        MergeRow{"inside_an_existing_one_changes_nothing", {{0.2f, 0.8f}, {0.3f, 0.4f}}, {{0.2f, 0.8f}}},
        MergeRow{"extends_the_start_of_the_next", {{0.3f, 0.5f}, {0.1f, 0.4f}}, {{0.1f, 0.5f}}},
        MergeRow{"bridges_two_into_one", {{0.1f, 0.2f}, {0.5f, 0.6f}, {0.15f, 0.55f}}, {{0.1f, 0.6f}}},
        MergeRow{"added_before_one_starting_where_it_ends_merge", {{0.4f, 0.5f}, {0.2f, 0.4f}}, {{0.2f, 0.5f}}},
        MergeRow{"touching_halves_first_then_second", {{0.0f, 0.5f}, {0.5f, 1.0f}}, {{0.0f, 1.0f}}},
        MergeRow{"touching_halves_second_then_first", {{0.5f, 1.0f}, {0.0f, 0.5f}}, {{0.0f, 1.0f}}}),
    [](const ::testing::TestParamInfo<MergeRow>& info) { return std::string(info.param.name); });

// ---- Drawing ----------------------------------------------------------------

// A segment in view space from (0, 0, 0) to (0, 2, 0): window (300, 300) to
// (500, 300) at the fixture's origin and scale.
class SegmentTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        line.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 2, 0));
        // Forgets anything recorded during setup, so that the tests can compare the full list of
        // line calls.
        pixra.Reset();
    }
    // Reads what has been recorded since the last Reset and draws nothing itself, unlike a call to
    // Frame.
    std::vector<PixraCall> Lines() const { return RecordingPixra::Only(pixra.calls, Kind::kLine); }
    // Builds an expected call for comparison as a whole; fields not set here keep their defaults.
    // Style 0 is a solid line and 1 a dashed one.
    static PixraCall LineCall(int x0, int y0, int x1, int y1, int colour, int style) {
        PixraCall c;
        c.kind = Kind::kLine;
        c.a = x0, c.b = y0, c.c = x1, c.d = y1;
        c.colour = colour;
        c.style = style;
        return c;
    }
    DC* dc() { return world->drawingContext; }
    CLine line;
};

TEST_F(SegmentTest, HiddenStretchesAreDrawnDashedBetweenSolidPieces) {
    line.color = 5;
    // The segment is 200 pixels long and starts at 300, so 0.25 falls on 350, 0.5 on 400, 0.75 on
    // 450 and 0.9 on 480. Two hidden stretches inside it leave three solid pieces.
    line.AddHiddenPart(0.25f, 0.5f);
    line.AddHiddenPart(0.75f, 0.9f);
    line.Draw(dc(), 0xFF0000);
    const std::vector<PixraCall> expected = {
        LineCall(300, 300, 350, 300, 5, 0), LineCall(350, 300, 400, 300, 5, 1),
        LineCall(400, 300, 450, 300, 5, 0), LineCall(450, 300, 480, 300, 5, 1),
        LineCall(480, 300, 500, 300, 5, 0)};
    EXPECT_EQ(Lines(), expected);
}

TEST_F(SegmentTest, TwoTouchingHiddenPiecesInEitherOrderDrawOneDashedLine) {
    for (const bool secondFirst : {false, true}) {
        // Without this the second round would start with the whole segment already hidden, and the
        // other order would not be tested.
        line.ResetHiddenParts();
        pixra.Reset();
        if (secondFirst) line.AddHiddenPart(0.5f, 1);
        line.AddHiddenPart(0, 0.5f);
        if (!secondFirst) line.AddHiddenPart(0.5f, 1);
        line.Draw(dc(), 0xFF0000);
        // Unmerged halves would show up as two calls meeting at 400. Colour 0 is the segment's
        // own, as this test sets none.
        EXPECT_EQ(Lines(), std::vector<PixraCall>{LineCall(300, 300, 500, 300, 0, 1)}) << secondFirst;
    }
}

TEST_F(SegmentTest, WhollyHiddenSegmentIsOneDashedLineAndSkipsOccluders) {
    line.AddHiddenPart(0, 1);
    EXPECT_EQ(line.HasVisiblePart(), 0);
    line.Draw(dc(), 0xFF0000);
    EXPECT_EQ(Lines(), std::vector<PixraCall>{LineCall(300, 300, 500, 300, 0, 1)});

    // An occluder whose box covers the segment is still not asked.
    struct Occluder : Face {
        int asked = 0;
        // Counts the calls and returns 1 on the first, so the test can tell whether ApplyOccluder
        // got as far as asking.
        int OccludeSegment(Shape*) override { return ++asked; }
    } occluder;
    // Both boxes are set so that they overlap. A refusal below can then come only from the segment
    // being wholly hidden, not from a bounds check.
    occluder.boundsMin = Point3D(-9, -9, -9, 1);
    occluder.boundsMax = Point3D(9, 9, 9, 1);
    line.UpdateBounds();
    EXPECT_EQ(line.ApplyOccluder(&occluder), 0);
    EXPECT_EQ(occluder.asked, 0);
    // The counterpart: with the same occluder and the same boxes, removing the hidden part is
    // enough for the question to be asked.
    line.hiddenParts.clear();
    EXPECT_EQ(line.ApplyOccluder(&occluder), 1);
}

TEST_F(SegmentTest, EdgeBetweenTwoBackFacesIsDashedWithoutIntervals) {
    line.face1.reset(new Face());
    line.face2.reset(new Face());
    // Negative facing on both sides means both faces are turned away. No hidden part is added, so
    // the dashes come from the faces alone.
    line.face1->facing = -0.5f;
    line.face2->facing = -0.1f;
    line.Draw(dc(), 0);
    EXPECT_EQ(Lines(), std::vector<PixraCall>{LineCall(300, 300, 500, 300, 0, 1)});
    line.face2->facing = 0.1f;  // one face turned to the viewer: solid
    pixra.Reset();
    line.Draw(dc(), 0);
    EXPECT_EQ(Lines(), std::vector<PixraCall>{LineCall(300, 300, 500, 300, 0, 0)});
}

TEST_F(SegmentTest, SelectedDrawsInSelectionColourHiddenDrawsNothing) {
    line.color = 5;
    line.selected = 1;
    // The colour passed in replaces the segment's own 5 while it is selected. DrawDashed gives a
    // dashed line even though no stretch is hidden.
    line.Draw(dc(), 0xFF0000);
    line.DrawDashed(dc(), 0xFF0000);
    EXPECT_EQ(Lines(), (std::vector<PixraCall>{LineCall(300, 300, 500, 300, 0xFF0000, 0),
                                               LineCall(300, 300, 500, 300, 0xFF0000, 1)}));
    // Cleared once for both cases that follow, so the single check at the end covers the invisible
    // segment and the one without endpoints.
    pixra.Reset();
    line.SetVisible(0);
    line.Draw(dc(), 0xFF0000);
    line.DrawDashed(dc(), 0xFF0000);
    CLine empty;  // no endpoints: nothing to draw
    empty.Draw(dc(), 0);
    empty.DrawDashed(dc(), 0);
    EXPECT_TRUE(pixra.calls.empty());
}

// ---- Pick -------------------------------------------------------------------

// The segment runs along view y from (0, 0, 0) to (0, 2, 0); clicks are given
// in view coordinates.
struct SegmentPickRow {
    const char* name;
    Point3D click;
    int mode;
    // The expected answer of Pick. It also decides whether the segment should end up selected.
    int code;
};

class SegmentPickTest : public ::testing::TestWithParam<SegmentPickRow> {};

// View x is the depth and plays no part in the distance, so a click at x = −8 still hits.
TEST_P(SegmentPickTest, AnswersInTheScreenPlane) {
    const SegmentPickRow& row = GetParam();
    CLine line;
    line.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 2, 0));
    EXPECT_EQ(line.Pick(row.click, row.mode), row.code);
    // Picking has a side effect: a segment hit selects the segment, while a miss leaves it
    // unselected.
    EXPECT_EQ(line.selected, row.code == kHitSegment ? 1 : 0);
}

// Sideways the limit lies between 0.03 and 0.04, but along the segment there is no such slack: y =
// 2 still hits, while 2.01 and −0.01 miss. The face and object modes also answer with the segment,
// whereas point mode ignores a click at its middle.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SegmentPickTest,
    ::testing::Values(SegmentPickRow{"beside_middle_003_hits", {0, 1, 0.03f, 1}, kPickSegments, kHitSegment},
                      SegmentPickRow{"beside_middle_004_misses", {0, 1, 0.04f, 1}, kPickSegments, kNoHit},
                      SegmentPickRow{"below_middle_003_hits", {0, 1, -0.03f, 1}, kPickSegments, kHitSegment},
                      SegmentPickRow{"depth_is_ignored", {-8, 1, 0.03f, 1}, kPickSegments, kHitSegment},
                      SegmentPickRow{"beyond_end_misses", {0, 2.01f, 0, 1}, kPickSegments, kNoHit},
                      SegmentPickRow{"before_start_misses", {0, -0.01f, 0, 1}, kPickSegments, kNoHit},
                      SegmentPickRow{"on_the_end_hits", {0, 2, 0, 1}, kPickSegments, kHitSegment},
                      SegmentPickRow{"faces_mode_still_the_segment", {0, 1, 0, 1}, kPickFaces, kHitSegment},
                      SegmentPickRow{"objects_mode_still_the_segment", {0, 1, 0, 1}, kPickObjects, kHitSegment},
                      SegmentPickRow{"mode_0_never", {0, 1, 0, 1}, 0, kNoHit},
                      SegmentPickRow{"mode_1_middle_is_no_endpoint", {0, 1, 0, 1}, kPickPoints, kNoHit}),
    [](const ::testing::TestParamInfo<SegmentPickRow>& info) { return std::string(info.param.name); });

TEST(SegmentPick, PointModeReportsTheStartFirstEvenWhenTheEndIsNear) {
    CLine line;
    // The click at y = 0.03 is 0.03 from the start and only 0.02 from the end. Both are within
    // reach, so the answer shows that the order of testing decides, not the smaller distance.
    const auto a = FreeAtView(0, 0, 0), b = FreeAtView(0, 0.05f, 0);
    line.SetEndpoints(a, b);
    EXPECT_EQ(line.Pick(Point3D(0, 0.03f, 0, 1), kPickPoints), kHitPoint);
    EXPECT_EQ(line.pickedPart, a);
    EXPECT_EQ(a->selected, 1);
    EXPECT_EQ(b->selected, 0);
    EXPECT_EQ(line.selected, 0);
    // A later miss clears the reported part.
    EXPECT_EQ(line.Pick(Point3D(0, 5, 5, 1), kPickPoints), kNoHit);
    // Callers may read pickedPart after any Pick, so a miss must not leave the earlier point in
    // it.
    EXPECT_FALSE(line.pickedPart);
}

TEST(SegmentPick, DegenerateSegmentsAreNeverHitAsSegments) {
    CLine noEnds;
    EXPECT_EQ(noEnds.Pick(Point3D(0, 0, 0, 1), kPickSegments), kNoHit);
    EXPECT_EQ(noEnds.Pick(Point3D(0, 0, 0, 1), kPickPoints), kNoHit);

    // Endpoints differing only in depth: no length on screen.
    CLine depthOnly;
    // Both ends fall on the same spot of the screen, so there is no direction along which to
    // measure the click. Point mode still works and reports the start.
    const auto a = FreeAtView(0, 1, 1), b = FreeAtView(3, 1, 1);
    depthOnly.SetEndpoints(a, b);
    EXPECT_EQ(depthOnly.Pick(Point3D(0, 1, 1, 1), kPickSegments), kNoHit);
    EXPECT_EQ(depthOnly.selected, 0);
    EXPECT_EQ(depthOnly.Pick(Point3D(0, 1, 1, 1), kPickPoints), kHitPoint);
    EXPECT_EQ(depthOnly.pickedPart, a);

    CLine hidden;
    hidden.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 2, 0));
    // Invisibility rules out both kinds of hit, even for clicks exactly on the segment or on its
    // start.
    hidden.SetVisible(0);
    EXPECT_EQ(hidden.Pick(Point3D(0, 1, 0, 1), kPickSegments), kNoHit);
    EXPECT_EQ(hidden.Pick(Point3D(0, 0, 0, 1), kPickPoints), kNoHit);
}

// ---- Endpoints, edges, rotation ---------------------------------------------

TEST_F(SegmentTest, SetGeometryNeedsTwoRecordsAndMakesRegisteredFreePoints) {
    // Holding the old start keeps it alive, so a new point cannot reuse its address and make the
    // later comparison fail by chance.
    const auto oldStart = line.start;
    Point3D records[2] = {Point3D(1, 0, 0, 1), Point3D(0, 0, 2, 1)};
    // One record is too few for a segment, so the call must leave the endpoints untouched.
    line.SetGeometry(records, 1);
    EXPECT_EQ(line.start, oldStart);

    // Counted after the rejected call, so the difference of two belongs to the accepted one alone.
    const std::size_t before = PositionRegistry::Records().size();
    line.SetGeometry(records, 2);
    EXPECT_NE(line.start, oldStart);
    EXPECT_TRUE(boost::dynamic_pointer_cast<PointNormal>(line.start));
    EXPECT_EQ(PositionRegistry::Records().size(), before + 2);
    const Point3D d = line.Direction();
    // The records are model coordinates, while Direction is in view space and runs from start to
    // end. Hence both are passed through View before subtracting, and w is 0 as for any difference
    // of two points.
    const Point3D expected = Subtract(View(0, 0, 2), View(1, 0, 0));
    EXPECT_FLOAT_EQ(d.x, expected.x);
    EXPECT_FLOAT_EQ(d.y, expected.y);
    EXPECT_FLOAT_EQ(d.z, expected.z);
    EXPECT_EQ(d.w, 0);
}

TEST(SegmentBounds, BoxIsTheComponentwiseMinimumAndMaximum) {
    CLine line;
    line.UpdateBounds();  // no endpoints: the box stays
    EXPECT_EQ(line.lineMin.x, 0);
    // Neither endpoint is smallest or largest in all three coordinates, so copying one of them
    // would fail: the minimum is (−2, −1, 1) and the maximum (3, 4, 2).
    line.SetEndpoints(FreeAtView(3, -1, 2), FreeAtView(-2, 4, 1));
    // UpdateBounds is not called again here: the box has to be current after these two calls.
    line.ResetHiddenParts();
    EXPECT_EQ(line.lineMin.x, -2);
    EXPECT_EQ(line.lineMin.y, -1);
    EXPECT_EQ(line.lineMin.z, 1);
    EXPECT_EQ(line.lineMax.x, 3);
    EXPECT_EQ(line.lineMax.y, 4);
    EXPECT_EQ(line.lineMax.z, 2);
}

TEST(SegmentSameEdge, SameEndpointsInEitherOrderOrSameTwoFaces) {
    const auto a = FreeAtView(0, 0, 0), b = FreeAtView(0, 1, 0), c = FreeAtView(0, 0, 1);
    const boost::shared_ptr<Face> f(new Face()), g(new Face());
    // Passing null for a face leaves that side of the edge open, which lets the endpoint rule be
    // tested without the face rule.
    auto make = [](PointPtr s, PointPtr e, boost::shared_ptr<Face> f1, boost::shared_ptr<Face> f2) {
        boost::shared_ptr<CLine> l(new CLine());
        l->SetEndpoints(s, e);
        l->face1 = f1;
        l->face2 = f2;
        return l;
    };
    const auto ab = make(a, b, nullptr, nullptr);
    EXPECT_TRUE(ab->SameEdge(*make(a, b, nullptr, nullptr)));
    EXPECT_TRUE(ab->SameEdge(*make(b, a, nullptr, nullptr)));
    EXPECT_FALSE(ab->SameEdge(*make(a, c, nullptr, nullptr)));
    // Same position, other point objects: not the same edge.
    EXPECT_FALSE(ab->SameEdge(*make(FreeAtView(0, 0, 0), FreeAtView(0, 1, 0), nullptr, nullptr)));

    const auto fg = make(a, c, f, g);
    // The endpoints differ, a–c against b–c, so only the shared pair of faces can make these
    // equal, and its order does not matter.
    EXPECT_TRUE(fg->SameEdge(*make(b, c, g, f)));
    // The two missing faces are both null, but that must not count as a match.
    EXPECT_FALSE(make(a, c, f, nullptr)->SameEdge(*make(b, c, f, nullptr)));  // needs both faces
}

TEST_F(SegmentTest, RotationTurnsOnlyTheFreeEndpoint) {
    CLine axis;
    axis.SetEndpoints(FreeAtView(0, 0, 0), FreeAtView(0, 0, 1));
    const auto free = FreeAtView(1, 0, 0);
    // A fixed endpoint has to keep its position, so this segment changes length and direction
    // instead of turning as a whole.
    const auto fixed = FixedAtView(2, 0, 0);
    CLine segment;
    segment.SetEndpoints(free, fixed);
    segment.selected = 1;
    // Here 900 is a quarter turn about the z axis, which takes (1, 0, 0) to (0, −1, 0). The
    // selection set above must survive it.
    EXPECT_EQ(segment.RotateAbout(&axis, 900), 1);
    EXPECT_NEAR(free->Position().x, 0, 1e-5);
    EXPECT_NEAR(free->Position().y, -1, 1e-5);
    EXPECT_EQ(fixed->Position().x, 2);
    EXPECT_EQ(segment.selected, 1);

    CLine noFree;
    noFree.SetEndpoints(FixedAtView(0, 1, 0), FixedAtView(0, 2, 0));
    // The answer is 1 even when neither endpoint is free to move, so it does not tell whether
    // anything turned.
    EXPECT_EQ(noFree.RotateAbout(&axis, 900), 1);
}

}  // namespace
