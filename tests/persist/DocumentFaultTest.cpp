// SPDX-License-Identifier: GPL-3.0-or-later
// Bad and hostile files: every load that fails returns 0 and leaves the
// figure, the view and every library-wide value as they were; a failed save
// leaves the document already on disk alone.
#include <sys/stat.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include <boost/pointer_cast.hpp>

#include "geometry/Projection.h"
#include "persist/Document.h"
#include "persist/FigureCheck.h"
#include "persist/ReadState.h"
#include "persist/DocumentTestSupport.h"
#include "persist/ExampleFigures.h"
#include "scene/Construction.h"
#include "shapes/Button.h"
#include "shapes/CLine.h"
#include "shapes/Face.h"
#include "shapes/Label.h"
#include "shapes/Fold.h"
#include "shapes/FootOnLine.h"
#include "shapes/FootOnPlane.h"
#include "shapes/PointLL.h"
#include "shapes/PointNP.h"
#include "shapes/PointNormal.h"
#include "shapes/PointOL.h"
#include "shapes/Polyhedron.h"
#include "shapes/PositionCache.h"
#include "shapes/PositionRegistry.h"
#include "shapes/Section.h"
#include "support/Fixtures.h"

namespace {
// What a failed load must not change, beside the next frame.
struct Untouched {
    std::size_t registry = PositionRegistry::Records().size();
    int nextButtonY = Button::LayoutInForce().nextY;
    float view00 = ViewInForce().viewMatrix[0][0];
    float origin = ViewInForce().originX;
    float unit = ViewInForce().unitX;
    bool operator==(const Untouched& o) const {
        return registry == o.registry && nextButtonY == o.nextButtonY && view00 == o.view00 && origin == o.origin &&
               unit == o.unit;
    }
};
}  // namespace

class DocumentFaultTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ExampleFigures()[3].build(*world);  // the sliding point: a figure with a running motion
        good_ = ScratchFile("good.stn");
        ASSERT_EQ(1, world->SaveFile(good_.c_str(), 0));
        goodBytes_ = ReadBytes(good_);
        // A different figure in memory, so that any partial load would show.
        world->NewFigure();
        world->SetView(100, 50);
        AddPoint(1, 1, 1, "K");
    }

    // Loads the bytes from memory, then from a file, and checks that a
    // refused load changed nothing; both ways must agree. The load's result.
    int LoadChangesNothing(const std::string& bytes) {
        const int fromBuffer = LoadOnce([&](State& state) { return world->LoadFromBuffer(bytes, state); });
        const std::string path = ScratchFile("bad.stn");
        WriteBytes(path, bytes);
        const int fromFile = LoadOnce([&](State& state) { return world->LoadFile(path.c_str(), state); });
        EXPECT_EQ(fromBuffer, fromFile) << "memory and file disagree";
        return fromFile;
    }

    template <typename LoadFn>
    int LoadOnce(LoadFn load) {
        const Untouched before;
        const auto frame = Frame();
        State state{7, 7, 7, 7, 7, 7};
        const int result = load(state);
        if (result == 0) {
            EXPECT_TRUE(before == Untouched());
            EXPECT_EQ(7, state.viewAzimuth);
            // The animation runs on, so compare with a frame of the same step.
            EXPECT_EQ(frame.size(), Frame().size());
        }
        return result;
    }

    // The bytes of a figure made in memory. SaveFile writes only figures
    // that read back: one the reader refuses is not saved (0) and the file
    // it would replace stays as it was; the bytes then come from the
    // archive without that check.
    std::string SavedWith(void (*spoil)(World&), int saved = 0) {
        world->NewFigure();
        spoil(*world);
        std::string bytes;
        EXPECT_EQ(1, Document::Encode(*world, bytes));
        std::string written = "untouched";
        EXPECT_EQ(saved, world->SaveFile(good_.c_str(), 0, &written));
        if (!saved) {
            EXPECT_EQ(goodBytes_, ReadBytes(good_));
            EXPECT_EQ(written, "untouched");
        } else {
            EXPECT_EQ(written, bytes) << "the bytes the file holds";
            EXPECT_EQ(ReadBytes(good_), bytes);
        }
        // Written beside the document while the reader checked it, the file
        // of a refused save is gone as well.
        EXPECT_NE(0, ::access(Document::TemporaryPathFor(good_).c_str(), F_OK));
        for (const auto& shape : world->scene.allShapes) shape->ReleaseLinks();  // a point built on itself
        world->NewFigure();
        AddPoint(1, 1, 1, "K");
        return bytes;
    }

    std::string good_;
    std::string goodBytes_;
};

TEST_F(DocumentFaultTest, GarbageEmptyAndWrongSignature) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"garbage", "\x01\x02 not a document \xff"},
        {"wrong signature", "22 serialization::archivX 18 0 1"},
        {"newer library version", "22 serialization::archive 99 0 1"},
        {"huge signature length", "2000000000 serialization::archive 18"},
        {"header only", "22 serialization::archive 18"},
    };
    for (const auto& c : cases) EXPECT_EQ(0, LoadChangesNothing(c.second)) << c.first;
}

TEST_F(DocumentFaultTest, EveryTruncationFails) {
    // Cut inside every token and after each; the whole document loads.
    const std::size_t end = goodBytes_.find_last_not_of(" \n") + 1;
    for (std::size_t n = 0; n < end; n += 3)
        ASSERT_EQ(0, LoadChangesNothing(goodBytes_.substr(0, n))) << "cut at " << n;
    EXPECT_EQ(1, LoadChangesNothing(goodBytes_));
}

TEST_F(DocumentFaultTest, BitFlipsNeverCrashAndFailuresChangeNothing) {
    int failed = 0;
    for (std::size_t i = 0; i < goodBytes_.size(); i += 7) {
        std::string bytes = goodBytes_;
        bytes[i] = static_cast<char>(bytes[i] ^ (1 << (i % 8)));
        failed += LoadChangesNothing(bytes) == 0;
    }
    EXPECT_GT(failed, 0);
}

// Rows of hostile edits of the text: each names what it does to the file.
TEST_F(DocumentFaultTest, HostileCountsReferencesAndNumbers) {
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string bytes = goodBytes_;
        const std::size_t at = bytes.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        // The registry count claims far more records than the file holds.
        {"huge list count", replaced("0 0 22 1", "0 0 4000000000 1")},
        // Class number 99 has never been met (would index past the table).
        {"unknown class number", replaced(" 25\n1 ", " 99\n1 ")},
        // The second registry entry refers back to object 0 under class 2:
        // a PointNormal reference that points at a Point3D.
        {"reference of the wrong class", replaced(" 25\n1 ", " 2 0 ")},
        {"not a number", replaced("1.000000000e+02 1.000000000e+02", "1.000000000e+02 nan")},
        {"huge unit", replaced("1.000000000e+02 1.000000000e+02", "1.000000000e+30 1.000000000e+02")},
        {"label longer than the file", replaced(" 1 A ", " 999999999999 A ")},
    };
    for (const auto& c : cases) EXPECT_EQ(0, LoadChangesNothing(c.second)) << c.first;
}

namespace {
void SelfBuiltPoint(World& w) {
    // A point on a segment that starts at the point itself.
    boost::shared_ptr<PointOL> p(new PointOL());
    boost::shared_ptr<CLine> line(new CLine());
    w.CreatePN(1, 0, 0, "");
    line->SetEndpoints(p, w.scene.currentPoint);
    p->SetLine(line, 0.5f);
    w.scene.AddPoint(p);
}
void IntersectionWithoutLines(World& w) { w.scene.AddPoint(boost::shared_ptr<Point>(new PointLL())); }
void FaceEdgeWithoutEndpoints(World& w) {
    boost::shared_ptr<Face> face(new Face());
    face->edges.push_back(boost::shared_ptr<CLine>(new CLine()));
    w.scene.AddFace(face);
}
void HugeCoordinate(World& w) {
    w.CreatePN(0, 0, 0, "");
    boost::dynamic_pointer_cast<PointNormal>(w.scene.currentPoint)->SetX(1.0e30f);
}
void FootWithoutItsLine(World& w) {
    w.CreatePN(1, 1, 1, "");
    boost::shared_ptr<FootOnLine> foot(new FootOnLine());
    foot->Set(w.scene.currentPoint, boost::shared_ptr<CLine>());
    w.scene.AddPoint(foot);
}
void FootBuiltOnItself(World& w) {
    boost::shared_ptr<FootOnPlane> foot(new FootOnPlane());
    boost::shared_ptr<Face> face(new Face());
    w.CreatePN(1, 0, 0, "");
    face->AddVertex(w.scene.currentPoint);
    face->AddVertex(foot);
    foot->Set(w.scene.currentPoint, face);
    w.scene.AddPoint(foot);
}
void SectionWithoutItsSolid(World& w) {
    boost::shared_ptr<Section> section(new Section());
    for (float x : {0.0f, 1.0f, 2.0f}) {
        w.CreatePN(x, x * x, 0, "");
        section->planePoints.push_back(w.scene.currentPoint);
    }
    w.scene.AddFace(section);
}
void FoldOfAHugeAngle(World& w) {
    const auto axis = boost::shared_ptr<CLine>(new CLine());
    w.CreatePN(0, 0, 0, "");
    const auto a = w.scene.currentPoint;
    w.CreatePN(1, 0, 0, "");
    axis->SetEndpoints(a, w.scene.currentPoint);
    w.scene.ClearSelected();
    w.scene.selectedLines.push_back(axis);
    w.scene.FoldCommand(90);
    boost::dynamic_pointer_cast<Fold>(w.scene.rotationGroups.back()->rotaters.back())->goal = 1.0e30f;
}
void DeepChain(World& w) {
    // Each weighted centre built on the one before: deeper than any figure.
    w.CreatePN(0, 0, 0, "");
    boost::shared_ptr<Point> last = w.scene.currentPoint;
    for (int i = 0; i < 3000; ++i) {
        boost::shared_ptr<PointNP> p(new PointNP());
        p->AddPoint(last, 1.0f);
        last = p;
    }
    w.scene.AddPoint(last);
}
// `length` weighted centres, each built on the one before, on a free point.
void CentreChain(World& w, int length) {
    w.CreatePN(0, 0, 0, "");
    boost::shared_ptr<Point> last = w.scene.currentPoint;
    for (int i = 0; i < length; ++i) {
        boost::shared_ptr<PointNP> p(new PointNP());
        p->AddPoint(last, 1.0f);
        last = p;
    }
    w.scene.AddPoint(last);
}
void ChainAtTheDepthLimit(World& w) { CentreChain(w, FigureCheck::kMaxDepth); }
void ChainOneBeyondTheDepthLimit(World& w) { CentreChain(w, FigureCheck::kMaxDepth + 1); }
// A segment between free points at view coordinates a and b (not turned
// by the view, so coplanar lines stay exactly coplanar).
boost::shared_ptr<CLine> Between(const Point3D& a, const Point3D& b) {
    auto at = [](const Point3D& p) {
        boost::shared_ptr<PointNormal> point(new PointNormal());
        point->SetXYZ(p.x, p.y, p.z, 1);
        return point;
    };
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(at(a), at(b));
    return line;
}
void NearlyParallelLinesMeetFarOut(World& w) {
    // Both within range; they meet 2 000 000 along the first.
    boost::shared_ptr<PointLL> p(new PointLL());
    p->SetLines(Between(Point3D(0, 0, 0, 1), Point3D(1000, 0, 0, 1)),
                Between(Point3D(0, 1, 0, 1), Point3D(1000, 1 - 0.0005f, 0, 1)));
    w.scene.AddPoint(p);
}
void FarAlongALongLine(World& w) {
    boost::shared_ptr<PointOL> p(new PointOL());
    p->SetLine(Between(Point3D(0, 0, 0, 1), Point3D(100000, 0, 0, 1)), 1000.0f);
    w.scene.AddPoint(p);
}
void LabelOnALabelledPoint(World& w) {
    // B's label names A, which has a label of its own.
    w.CreatePN(0, 0, 0, "A");
    const boost::shared_ptr<Point> a = w.scene.currentPoint;
    w.CreatePN(1, 0, 0, "");
    w.scene.currentPoint->label.reset(new Label(a, "B"));
}
void ButtonFarOff(World& w) {
    boost::shared_ptr<Button> b(new Button());
    b->Place(5, 5, 40, 20);
    b->right = std::numeric_limits<int>::max();
    w.scene.AddOther(b);
}
void DoublingChain(World& w) {
    // Each centre takes the one before twice: 2^40 evaluations per frame.
    w.CreatePN(0, 0, 0, "");
    boost::shared_ptr<Point> last = w.scene.currentPoint;
    for (int i = 0; i < 40; ++i) {
        boost::shared_ptr<PointNP> p(new PointNP());
        p->AddPoint(last, 1.0f);
        p->AddPoint(last, 1.0f);
        last = p;
    }
    w.scene.AddPoint(last);
}
}  // namespace

TEST_F(DocumentFaultTest, FiguresNoCommandBuildsAreRefused) {
    const std::pair<const char*, void (*)(World&)> cases[] = {
        {"point built on itself", SelfBuiltPoint},
        {"intersection without its lines", IntersectionWithoutLines},
        {"face edge without endpoints", FaceEdgeWithoutEndpoints},
        {"huge coordinate", HugeCoordinate},
        {"construction chain too deep", DeepChain},
        {"foot without its line", FootWithoutItsLine},
        {"foot built on itself", FootBuiltOnItself},
        {"section without its solid", SectionWithoutItsSolid},
        {"fold heading to a huge angle", FoldOfAHugeAngle},
        {"chain one beyond the depth limit", ChainOneBeyondTheDepthLimit},
        {"numbers in range, a computed position not: nearly parallel lines", NearlyParallelLinesMeetFarOut},
        {"numbers in range, a computed position not: far along a long line", FarAlongALongLine},
        {"label on a point that has a label", LabelOnALabelledPoint},
        {"button far off", ButtonFarOff},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(0, LoadChangesNothing(SavedWith(c.second)));
    }
}

TEST_F(DocumentFaultTest, AChainAtTheDepthLimitSavesAndLoads) {
    EXPECT_EQ(1, LoadChangesNothing(SavedWith(ChainAtTheDepthLimit, 1)));
    EXPECT_EQ(world->scene.points.size(), 2u);
}

// Objects opened inside each other while reading: up to the limit, and one
// more is refused before it can use more stack.
TEST(ReadNesting, TheLimitHoldsAndOneMoreIsRefused) {
    std::istringstream in("");
    ReadState state(in, 0, LibraryState::Capture());
    std::vector<std::unique_ptr<ReadState::Nesting>> open;
    for (int i = 0; i < ReadState::kMaxNesting; ++i) open.emplace_back(new ReadState::Nesting());
    EXPECT_THROW(ReadState::Nesting(), BadDocument);
    open.pop_back();
    EXPECT_NO_THROW(ReadState::Nesting());
}

// 2^40 paths lead to the last centre, but only 41 points: each is computed
// once per pass, so the figure loads and a frame costs a few evaluations
// per point.
TEST_F(DocumentFaultTest, CentresTakingTheLastTwiceLoadAndDrawInLinearTime) {
    ASSERT_EQ(1, LoadChangesNothing(SavedWith(DoublingChain, 1)));
    const std::uint64_t before = PositionCache::Evaluations();
    Frame();
    EXPECT_LE(PositionCache::Evaluations() - before, 41u * 8u);
}

TEST_F(DocumentFaultTest, FailedSaveLeavesTheDocumentOnDisk) {
    // The temporary file beside the target cannot be created.
    const std::string temporary = Document::TemporaryPathFor(good_);
    ASSERT_EQ(0, ::mkdir(temporary.c_str(), 0700));
    EXPECT_EQ(0, world->SaveFile(good_.c_str(), 0));
    EXPECT_EQ(goodBytes_, ReadBytes(good_));
    ::rmdir(temporary.c_str());
    EXPECT_EQ(0, world->SaveFile((ScratchFile("no-such-folder") + "/x.stn").c_str(), 0));
}

TEST_F(DocumentFaultTest, SaveNeverWritesThroughALinkBesideTheDocument) {
    const std::string victim = ScratchFile("victim.txt");
    WriteBytes(victim, "keep me\n");
    ASSERT_EQ(0, ::symlink(victim.c_str(), Document::TemporaryPathFor(good_).c_str()));
    EXPECT_EQ(1, world->SaveFile(good_.c_str(), 0));
    EXPECT_EQ("keep me\n", ReadBytes(victim));
    EXPECT_EQ(0u, ReadBytes(good_).rfind("22 serialization::archive", 0));
    ::unlink(victim.c_str());
}

// Found by fuzzing: a solid whose edge list holds an empty handle was read
// part-way and then freed, and freeing a solid walks its edges.
TEST_F(DocumentFaultTest, SolidWithAnEmptyEdgeHandleIsRefusedAndFreed) {
    world->NewFigure();
    boost::shared_ptr<Polyhedron> solid(new Polyhedron());
    solid->edges.push_back(boost::shared_ptr<CLine>());
    world->scene.polyhedra.push_back(solid);
    std::string bytes;
    const int encoded = Document::Encode(*world, bytes);
    const int saved = world->SaveFile(good_.c_str(), 0);
    solid->edges.clear();  // the figure in memory must stay freeable
    world->NewFigure();
    ASSERT_EQ(1, encoded);
    EXPECT_EQ(0, saved);
    EXPECT_EQ(0, LoadChangesNothing(bytes));
}
