// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading gives back the same figure: the next frame is drawn
// identically (selection, colours, visibility, running motions and buttons
// included), the sharing of objects is restored, and saving the loaded
// figure again gives the same bytes.
#include <boost/pointer_cast.hpp>

#include "persist/DocumentTestSupport.h"
#include "persist/ExampleFigures.h"
#include "scene/Construction.h"
#include "scene/NetBuilder.h"
#include "scene/SceneCommands.h"
#include "shapes/Button.h"
#include "shapes/CLine.h"
#include "shapes/Fold.h"
#include "shapes/Label.h"
#include "shapes/PointNormal.h"
#include "shapes/Polyhedron.h"
#include "geometry/Projection.h"
#include "shapes/PositionRegistry.h"
#include "shapes/SolidNet.h"
#include "shapes/StraightLine.h"
#include "support/Fixtures.h"

namespace {
void SetUnit(int x, int y) {
    ViewInForce().unitX = static_cast<float>(x);
    ViewInForce().unitY = static_cast<float>(y);
}

using PointHandle = boost::shared_ptr<Point>;

void SelectPoints(World& w, std::initializer_list<PointHandle> points) {
    w.scene.ClearSelected();
    for (const auto& p : points) {
        w.scene.selectedPoints.push_back(p);
        p->SetSelected(1);
    }
}

void SelectLine(World& w, const boost::shared_ptr<CLine>& l) {
    w.scene.selectedLines.push_back(l);
    l->SetSelected(1);
}

PointHandle Free(World& w, float x, float y, float z, const char* name = "") {
    w.CreatePN(x, y, z, name);
    return w.scene.currentPoint;
}

boost::shared_ptr<CLine> Segment(World& w, const PointHandle& a, const PointHandle& b) {
    SelectPoints(w, {a, b});
    w.scene.ConstructLine();
    return w.scene.lines.back();
}

// Displaced points (sum of vectors, cross product), a hidden segment behind
// a showing button, a recoloured point and a selection left standing.
void DisplacedPointsAndHiding(World& w) {
    const auto a = Free(w, 0, 0, 0, "A"), b = Free(w, 1, 0, 0, "B"), c = Free(w, 0, 1, 0, "C");
    const auto ab = Segment(w, a, b), ac = Segment(w, a, c);
    SelectPoints(w, {c});
    SelectLine(w, ab);
    w.scene.ConstructPoint(kPointPlusVectors);
    SelectPoints(w, {a});
    SelectLine(w, ab);
    SelectLine(w, ac);
    w.scene.ConstructPoint(kPointPlusCross);
    w.scene.ClearSelected();
    SelectLine(w, ac);
    w.scene.HideCommand(kGroupButton);
    SelectPoints(w, {b});
    w.scene.SetColor(0x00AA00);
    SelectPoints(w, {c});
}

// A free point travelling along a segment's direction, with its button.
void MovingFreePoint(World& w) {
    const auto path = Segment(w, Free(w, 0, -1, 0, "P"), Free(w, 0, 1, 0, "Q"));
    const auto mover = Free(w, 0, 0, 1, "R");
    SelectPoints(w, {mover});
    SelectLine(w, path);
    w.scene.MotionCommand(kGroupButton);
    w.scene.ClearSelected();
}

// A solid rotating by a button while it was deleted from the scene: no
// polyhedron is left in the lists, but the rotation group still turns it.
void DeletedSolidStillRotating(World& w) {
    const auto a = Free(w, 0, 0, 0), b = Free(w, 2, 0, 0), c = Free(w, 0, 2, 0), d = Free(w, 0, 0, 2);
    const auto axis = Segment(w, a, b);
    SelectPoints(w, {a, b, c, d});
    w.scene.CreatePolyhedron();
    const auto solid = w.scene.polyhedra.back();
    w.scene.ClearSelected();
    w.scene.selectedPolyhedra.push_back(solid);
    solid->SetSelected(1);
    SelectLine(w, axis);
    w.scene.RotationCommand(kGroupButton);
    w.scene.ClearSelected();
    w.scene.selectedPolyhedra.push_back(solid);
    solid->SetSelected(1);
    w.scene.Delete(0);
}

// Feet on a line and on a plane, one undefined (its segment collapsed).
void FeetOfPerpendiculars(World& w) {
    const auto a = Free(w, 0, 0, 0, "A"), b = Free(w, 2, 0, 0, "B"), c = Free(w, 0, 2, 0, "C");
    const auto p = Free(w, 1, 1, 1, "P"), q = Free(w, 1, 1, 0);
    const auto ab = Segment(w, a, b), collapsed = Segment(w, q, q);
    SelectPoints(w, {a, b, c});
    w.scene.ConstructFace();
    SelectPoints(w, {p});
    SelectLine(w, ab);
    w.scene.ConstructFoot();
    SelectPoints(w, {p});
    w.scene.selectedFaces.push_back(w.scene.faces.back());
    w.scene.ConstructFoot();
    SelectPoints(w, {p});
    SelectLine(w, collapsed);
    w.scene.ConstructFoot();
}

// A cube's section by a plane through three points, selected, with the
// intersection of a line with the section's plane built on it.
void SectionOfACube(World& w) {
    std::vector<PointHandle> corners;
    for (int i = 0; i < 8; ++i) corners.push_back(Free(w, i & 1, (i >> 1) & 1, i >> 2));
    w.scene.ClearSelected();
    for (const auto& p : corners) w.scene.selectedPoints.push_back(p);
    w.scene.CreatePolyhedron();
    const auto solid = w.scene.polyhedra.back();
    SelectPoints(w, {Free(w, 0.5f, 0, 0), Free(w, 1, 1, 0.5f), Free(w, 0, 0.5f, 1)});
    w.scene.selectedPolyhedra.push_back(solid);
    w.scene.ConstructSection();
    const auto line = Segment(w, Free(w, 0, 0, 0), Free(w, 1, 1, 1));
    w.scene.ClearSelected();
    SelectLine(w, line);
    w.scene.selectedFaces.push_back(w.scene.faces.back());
    w.scene.ConstructPoint(kLineFaceIntersection);
}

// A fold a third of the way to its angle behind its button, and a plain
// rotation beside it; the rotation's solid was deleted from the scene.
void FoldUnderWay(World& w) {
    DeletedSolidStillRotating(w);
    const auto a = Free(w, 0, 0, 0, "F"), b = Free(w, 1, 0, 0, "G"), q = Free(w, 1, 1, 0, "H");
    const auto axis = Segment(w, a, b);
    SelectPoints(w, {q});
    SelectLine(w, axis);
    w.scene.FoldCommand(90);
    for (int i = 0; i < 100; ++i) w.scene.rotationGroups.back()->Run();
}

// A line along a segment, a ray through two points with a foot on it, a
// line through two points that coincide (undefined), a plane through the
// line and a point with a foot on it, and one on collinear points
// (undefined), the last selected.
void LinesAndRays(World& w) {
    const auto a = Free(w, 0, 0, 0, "A"), b = Free(w, 2, 0, 0, "B"), c = Free(w, 0, 2, 1, "C");
    const auto q = Free(w, 1, 1, 1, "Q"), r = Free(w, 1, 1, 1, "R");
    SelectLine(w, Segment(w, a, b));
    w.scene.ConstructStraightLine(StraightLine::kLine);
    SelectPoints(w, {c, b});
    w.scene.ConstructStraightLine(StraightLine::kRay);
    SelectPoints(w, {q});
    SelectLine(w, w.scene.lines.back());
    w.scene.ConstructFoot();
    SelectPoints(w, {q, r});
    w.scene.ConstructStraightLine(StraightLine::kLine);
    SelectPoints(w, {c});
    SelectLine(w, *std::next(w.scene.lines.begin()));
    w.scene.ConstructPlane("");
    SelectPoints(w, {q});
    w.scene.selectedFaces.push_back(w.scene.faces.back());
    w.scene.ConstructFoot();
    SelectPoints(w, {a, b, Free(w, 4, 0, 0)});
    w.scene.ConstructPlane("β");
}

// A cube's net half open from a chosen base with its own cuts, a path over
// the cube drawn on the net, and a plane kind beside them.
void NetHalfOpen(World& w) {
    LinesAndRays(w);
    std::vector<PointHandle> corners;
    for (int i = 0; i < 8; ++i) corners.push_back(Free(w, 3 + (i & 1), (i >> 1) & 1, i >> 2));
    w.scene.ClearSelected();
    for (const auto& p : corners) w.scene.selectedPoints.push_back(p);
    w.scene.CreatePolyhedron();
    const auto solid = w.scene.polyhedra.back();
    std::string why;
    const auto net = NetBuilder(w.scene).Unfold(solid, 2, {}, "N", why);
    net->fraction = 0.5f;
    NetBuilder(w.scene).Path(corners[0], corners[7], solid, "p");
}

struct RoundTripCase {
    const char* name;
    void (*build)(World&);
};

std::vector<RoundTripCase> Cases() {
    std::vector<RoundTripCase> cases = {
        {"DisplacedPointsAndHiding", DisplacedPointsAndHiding},
        {"MovingFreePoint", MovingFreePoint},
        {"DeletedSolidStillRotating", DeletedSolidStillRotating},
        {"FeetOfPerpendiculars", FeetOfPerpendiculars},
        {"SectionOfACube", SectionOfACube},
        {"FoldUnderWay", FoldUnderWay},
        {"LinesAndRays", LinesAndRays},
        {"NetHalfOpen", NetHalfOpen},
    };
    for (const ExampleFigure& f : ExampleFigures()) cases.push_back({f.file, f.build});
    return cases;
}
}  // namespace

class DocumentRoundTripTest : public WorldTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(DocumentRoundTripTest, SameFrameAndSameBytes) {
    GetParam().build(*world);
    const std::string first = ScratchFile("roundtrip-1.stn"), second = ScratchFile("roundtrip-2.stn");
    ASSERT_EQ(1, world->SaveFile(first.c_str(), 0));
    const auto before = Frame();  // runs the animations two steps on
    Frame();
    State state{};
    ASSERT_EQ(1, world->LoadFile(first.c_str(), state));
    ASSERT_EQ(1, world->SaveFile(second.c_str(), 0));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));
    EXPECT_EQ(before, Frame());
    EXPECT_EQ(world->axes, world->scene.axes);
}

INSTANTIATE_TEST_SUITE_P(Figures, DocumentRoundTripTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
    std::string out;
    for (char ch : std::string(info.param.name))
        if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
    return out;
});

using DocumentSharingTest = WorldTest;

TEST_F(DocumentSharingTest, APointOfTwoSegmentsIsOneObjectAndItsLabelNamesIt) {
    const auto a = Free(*world, 0, 0, 0, "A"), b = Free(*world, 1, 0, 0), c = Free(*world, 0, 1, 0);
    Segment(*world, a, b);
    Segment(*world, a, c);
    const std::string path = ScratchFile("sharing.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    const auto& lines = world->scene.lines;
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(lines.front()->start, lines.back()->start);
    EXPECT_EQ(world->scene.points.front(), lines.front()->start);
    const auto label = lines.front()->start->label;
    ASSERT_TRUE(label);
    EXPECT_EQ(lines.front()->start, label->Anchor());
    EXPECT_FALSE(label->ownAnchor);  // the point owns its label, not the other way round
    // A free point's coordinates are its registry entry.
    const auto free = boost::dynamic_pointer_cast<PointNormal>(lines.front()->start);
    bool registered = false;
    for (const auto& r : PositionRegistry::Records()) registered |= r == free->coords;
    EXPECT_TRUE(registered);
}

TEST_F(DocumentSharingTest, ViewProjectionAndNextButtonPositionComeBack) {
    world->SetView(300, 450);
    SetUnit(80, 90);
    MovingFreePoint(*world);
    const std::string path = ScratchFile("library.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    const int nextX = Button::LayoutInForce().nextX, nextY = Button::LayoutInForce().nextY;
    const auto frame = Frame();
    MovingFreePoint(*world);  // places another button
    SetUnit(100, 100);
    ASSERT_NE(nextY, Button::LayoutInForce().nextY);
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    EXPECT_EQ(nextX, Button::LayoutInForce().nextX);
    EXPECT_EQ(nextY, Button::LayoutInForce().nextY);
    EXPECT_EQ(300, state.viewAzimuth);
    EXPECT_EQ(450, state.viewElevation);
    EXPECT_EQ(80, state.unitX);
    EXPECT_EQ(90, state.unitY);
    EXPECT_EQ(frame, Frame());
}
