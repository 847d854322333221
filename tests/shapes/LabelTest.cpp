// SPDX-License-Identifier: GPL-3.0-or-later
// Name labels: drawn beside their point, owned by it without a cycle, renamed
// and created by ReSetP.
#include <gtest/gtest.h>

#include <boost/weak_ptr.hpp>

#include "draw/DDC.h"
#include "scene/Container.h"
#include "shapes/Label.h"
#include "shapes/PositionRegistry.h"
#include "support/Fixtures.h"
#include "support/TestPoints.h"

namespace {

using Kind = PixraCall::Kind;

// Texts draws a new frame on each call and keeps just its text calls, so the result shows the
// scene as it stands at that moment.
class LabelTest : public WorldTest {
protected:
    std::vector<PixraCall> Texts() { return RecordingPixra::Only(Frame(), Kind::kText); }
};

TEST_F(LabelTest, NamedPointAndItsLabelAreFreedWithTheLastOutsideHandle) {
    // Both handles are weak on purpose. A shared handle kept here would own the point, and the
    // checks after the reset would fail.
    boost::weak_ptr<Point> point = AddPoint(1, 2, 3, "A");
    boost::weak_ptr<Label> label = point.lock()->label;
    ASSERT_FALSE(label.expired());
    EXPECT_EQ(label.lock()->Anchor(), point.lock());

    world.reset();  // the scene held the only handles
    EXPECT_TRUE(point.expired());
    EXPECT_TRUE(label.expired());
}

TEST_F(LabelTest, LabelOutlivingItsPointDrawsNothingAndIsNeverHit) {
    boost::shared_ptr<Label> label;
    {
        // The point lives just for this block while the label is held outside it. The label's link
        // to its anchor does not own it, so the point dies at the brace although the label
        // survives.
        const auto p = FreeAtView(0, 1, 1);
        label.reset(new Label(p, "A"));
        p->label = label;
    }
    EXPECT_FALSE(label->Anchor());
    label->Draw(world->drawingContext, 0);
    EXPECT_TRUE(pixra.calls.empty());
    // The click falls exactly where the point stood, so a miss can only come from the lost anchor
    // and not from the distance.
    EXPECT_EQ(label->Pick(Point3D(0, 1, 1, 1), kPickPoints), kNoHit);
}

TEST_F(LabelTest, LabelThatMadeItsOwnAnchorOwnsIt) {
    boost::weak_ptr<Point> anchor;
    {
        // No point is given, so SetGeometry has to make the anchor. Nothing else holds it, so it
        // must live exactly as long as the label.
        boost::shared_ptr<Label> label(new Label());
        Point3D at(1, 2, 3, 1);
        label->SetGeometry(&at, 1);  // SetPosition with the first record
        anchor = label->Anchor();
        ASSERT_FALSE(anchor.expired());
        // The record is in model coordinates while Position answers in view coordinates, so the
        // expected value goes through View first.
        const Point3D expected = View(1, 2, 3);
        EXPECT_FLOAT_EQ(anchor.lock()->Position().y, expected.y);
        EXPECT_FLOAT_EQ(anchor.lock()->Position().z, expected.z);
    }
    EXPECT_TRUE(anchor.expired());
}

TEST_F(LabelTest, DrawnBesideItsPointInItsOwnColourWhetherVisibleOrNot) {
    const auto p = FreeAtView(0, 1, 0.5f);
    Label label(p, "B");
    label.color = 7;
    // Hiding does not stop Draw for a label; it stops Pick, as the next test shows.
    label.SetVisible(0);
    label.Draw(world->drawingContext, 0xFF0000);
    ASSERT_EQ(pixra.calls.size(), 1u);
    EXPECT_EQ(pixra.calls[0].kind, Kind::kText);
    // Up and to the right of the point's pixel (400, 250), clear of its marker.
    EXPECT_EQ(pixra.calls[0].a, 400 + DDC::kLabelRight);
    EXPECT_EQ(pixra.calls[0].b, 250 - DDC::kLabelUp);
    EXPECT_EQ(pixra.calls[0].colour, 7);
    EXPECT_EQ(pixra.calls[0].text, "B");

    label.selected = 1;  // only its own flag chooses the selection colour
    label.Draw(world->drawingContext, 0xFF0000);
    EXPECT_EQ(pixra.calls.back().colour, 0xFF0000);
}

TEST_F(LabelTest, PickAnswersForTheAnchorUnlessHidden) {
    const auto p = FreeAtView(0, 1, 1);
    Label label(p, "A");
    // The press is 0.02 units beside the anchor and the mode asks for segments, yet the answer is
    // a point hit.
    EXPECT_EQ(label.Pick(Point3D(0, 1.02f, 1, 1), kPickSegments), kHitPoint);
    EXPECT_EQ(p->selected, 1);  // the anchor's own Pick selected it

    // The earlier hit left the flag set. It is cleared so that the last check can tell whether the
    // hidden label passed the pick on.
    p->selected = 0;
    label.SetVisible(0);
    EXPECT_EQ(label.Pick(Point3D(0, 1, 1, 1), kPickSegments), kNoHit);
    EXPECT_EQ(p->selected, 0);
}

TEST_F(LabelTest, ReSetPRenamesAndMovesTheCurrentFreePoint) {
    AddPoint(1, 1, 0, "A");
    // ReSetP goes by the current point and not by the selection, so it still finds A after this.
    world->scene.ClearSelected();
    world->ReSetP(0, 2, 1, "B");
    const WindowPixel px = PixelOfModel(0, 2, 1);
    const auto frame = Frame();
    const auto texts = RecordingPixra::Only(frame, Kind::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "B");
    EXPECT_EQ(texts[0].a, px.x + DDC::kLabelRight);
    EXPECT_EQ(texts[0].b, px.y - DDC::kLabelUp);
    const auto markers = RecordingPixra::Only(frame, Kind::kMarker);
    ASSERT_EQ(markers.size(), 1u);
    // A marker call carries its upper left corner, 2 pixels left of and above the point's pixel.
    EXPECT_EQ(markers[0].a, px.x - 2);
    EXPECT_EQ(markers[0].b, px.y - 2);
}

TEST_F(LabelTest, ReSetPGivesAnUnnamedPointALabelEvenForAnEmptyName) {
    const auto p = AddPoint(1, 1, 0);
    ASSERT_FALSE(p->label);
    // The position is unchanged, so the label is the only news. An empty name still makes a label
    // object, which differs from having none.
    world->ReSetP(1, 1, 0, "");
    ASSERT_TRUE(p->label);
    EXPECT_EQ(p->label->text, "");
    EXPECT_EQ(p->label->Anchor(), p);
}

TEST_F(LabelTest, ReSetPOnAPointThatIsNotFreeOnlyRenamesIt) {
    const auto fixed = FixedAtView(0, 1, 1);
    // Adding the point makes it the one ReSetP acts on.
    world->scene.AddPoint(fixed);
    world->ReSetP(5, 5, 5, "C");
    ASSERT_TRUE(fixed->label);
    EXPECT_EQ(fixed->label->text, "C");
    EXPECT_EQ(fixed->Position().y, 1);
    EXPECT_EQ(fixed->Position().z, 1);
}

TEST_F(LabelTest, ReSetPWithoutCurrentPointDoesNothing) {
    // The count is taken first to show that the call leaves no stray record in the registry.
    const std::size_t records = PositionRegistry::Records().size();
    world->ReSetP(1, 2, 3, "X");
    EXPECT_FALSE(world->scene.currentPoint);
    EXPECT_EQ(PositionRegistry::Records().size(), records);
    EXPECT_TRUE(Texts().empty());
}

// `text` is the name as stored and `shown` is what ShownText must make of it for drawing.
struct ShownRow {
    const char* name;
    const char* text;
    const char* shown;
};

// Digits ending a name are drawn lowered; everything else as written.
TEST_F(LabelTest, TrailingDigitsAreDrawnAsSubscripts) {
    const ShownRow rows[] = {
        {"letter", "A", "A"},
        {"one digit", "A1", "A\u2081"},
        {"two digits", "P12", "P\u2081\u2082"},
        {"digits only", "12", "12"},
        {"digit inside", "A1B", "A1B"},
        {"empty", "", ""},
        {"chinese", "点3", "点\u2083"},
    };
    for (const ShownRow& row : rows) EXPECT_EQ(Label::ShownText(row.text), row.shown) << row.name;

    const auto p = FreeAtView(0, 1, 1);
    Label label(p, "C1");
    label.Draw(world->drawingContext, 0);
    ASSERT_EQ(pixra.calls.size(), 1u);
    EXPECT_EQ(pixra.calls[0].text, "C\u2081");
    EXPECT_EQ(label.text, "C1");  // stored and saved as written
}

}  // namespace
