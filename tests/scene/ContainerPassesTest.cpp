// SPDX-License-Identifier: GPL-3.0-or-later
// The scene's frame passes: which pairs meet in the hidden-line pass, in
// which order, and how often each shape is drawn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/Container.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {

// Every ApplyOccluder and Draw call of the probes, as "A>B" and "draw A".
std::vector<std::string> events;

template <class Base>
class Probe : public Base {
public:
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    int ApplyOccluder(Shape* other) override {
        events.push_back(name + ">" + NameOf(other));
        return 1;
    }
    void Draw(DC*, int colour) override {
        events.push_back("draw " + name + (colour == kHighlightColour ? " hi" : ""));
    }
    static std::string NameOf(Shape* s);
};

using LineProbe = Probe<CLine>;
using FaceProbe = Probe<Face>;
using SolidProbe = Probe<Polyhedron>;

template <class Base>
std::string Probe<Base>::NameOf(Shape* s) {
    if (auto* f = dynamic_cast<FaceProbe*>(s)) return f->name;
    if (auto* p = dynamic_cast<SolidProbe*>(s)) return p->name;
    return "?";
}

class ContainerPassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        events.clear();
    }
    void TearDown() override { ResetLibraryState(); }

    template <class T>
    static boost::shared_ptr<T> Make(const char* name) {
        return boost::shared_ptr<T>(new T(name));
    }
    Container scene;
};

TEST_F(ContainerPassesTest, NoOccluderPairsWithoutFacesOrSolids) {
    scene.AddLine(Make<LineProbe>("L1"));
    scene.AddLine(Make<LineProbe>("L2"));
    EXPECT_EQ(scene.ComputeHiddenLines(), 1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ContainerPassesTest, PairOrderSegmentsFacesSolidsOthers) {
    scene.AddLine(Make<LineProbe>("L"));
    scene.AddFace(Make<FaceProbe>("F1"));
    scene.AddFace(Make<FaceProbe>("F2"));
    scene.AddPolyhedron(Make<SolidProbe>("P"));
    scene.AddOther(Make<LineProbe>("O"));
    events.clear();
    scene.ComputeHiddenLines();
    // A face never meets itself; two faces meet both ways; a lone solid
    // meets only the faces.
    const std::vector<std::string> expected = {"L>F1", "L>F2", "L>P",  "F1>F2", "F1>P", "F2>F1",
                                               "F2>P", "P>F1", "P>F2", "O>F1",  "O>F2", "O>P"};
    EXPECT_EQ(events, expected);
}

TEST_F(ContainerPassesTest, SelectedShapesAreDrawnAgainAfterTheFigure) {
    scene.AddLine(Make<LineProbe>("L"));   // enters selected
    scene.AddOther(Make<LineProbe>("O"));  // enters unselected
    events.clear();
    scene.DrawAll(nullptr, 0);
    scene.DrawSelection(nullptr, kHighlightColour);
    // Every Draw receives the highlight colour; each shape chooses by its
    // own flag. L: once in the figure, twice more as the selection.
    EXPECT_EQ(events, (std::vector<std::string>{"draw L hi", "draw O hi", "draw L hi", "draw L hi"}));
}

TEST_F(ContainerPassesTest, AddingTwiceChangesNothing) {
    const auto line = Make<LineProbe>("L");
    scene.AddLine(line);
    scene.ClearSelected();
    scene.AddLine(line);
    EXPECT_EQ(scene.lines.size(), 1u);
    EXPECT_EQ(scene.allShapes.size(), 1u);
    EXPECT_TRUE(scene.selectedLines.empty());
    EXPECT_EQ(line->selected, 0);
}

// Delete and the document reader edit the lists directly; the presence
// check of the add operations must see those edits.
TEST_F(ContainerPassesTest, AShapeTakenOutOfItsListsCanBeAddedAgain) {
    const auto first = Make<LineProbe>("L1");
    const auto second = Make<LineProbe>("L2");
    scene.AddLine(first);
    scene.AddLine(second);
    scene.lines.remove(first);
    scene.allShapes.remove(first);
    scene.AddLine(first);
    EXPECT_EQ(scene.lines, (Container::List<CLine>{second, first}));
    EXPECT_EQ(scene.allShapes, (Container::List<Shape>{second, first}));
    scene.AddLine(second);
    scene.lines.clear();
    scene.AddLine(second);
    EXPECT_EQ(scene.lines, Container::List<CLine>{second});
    EXPECT_EQ(scene.allShapes.size(), 2u);
}

TEST_F(ContainerPassesTest, ClearSelectedEmptiesEveryList) {
    const auto line = Make<LineProbe>("L");
    const auto face = Make<FaceProbe>("F");
    scene.AddLine(line);
    scene.AddFace(face);
    EXPECT_EQ(scene.HasSelection(), 1);
    scene.ClearSelected();
    EXPECT_EQ(scene.HasSelection(), 0);
    EXPECT_EQ(line->selected, 0);
    EXPECT_EQ(face->selected, 0);
}

}  // namespace
