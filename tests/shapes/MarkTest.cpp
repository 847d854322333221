// SPDX-License-Identifier: GPL-3.0-or-later
// Textbook marks: the right-angle mark a foot gets, arcs, ticks and free
// texts drawn where they belong on screen and at an export's scale, built
// from the language and from the selection, kept in documents after the
// appearance record (a figure without marks keeps its bytes), refused when
// a record does not fit, and gone with the shapes they are put on.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "draw/DC.h"
#include "draw/LabelLayout.h"
#include "geometry/Projection.h"
#include "scene/Container.h"
#include "scene/MarkBuilder.h"
#include "script/ScriptSession.h"
#include "shapes/Label.h"
#include "shapes/Mark.h"
#include "shapes/MarkArc.h"
#include "shapes/MarkText.h"
#include "shapes/Polyhedron.h"
#include "support/Fixtures.h"

namespace {

// A position in pixels, either of the window or of an exported file. It is float because At
// computes fractions, while recorded calls are converted to it for comparing.
struct Pix {
    float x, y;
};

float Apart(Pix a, Pix b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One session serves all the statements of a test, run against the fixture's world. Tests take a
// frame or the saved bytes before and after a statement and compare the two.
class MarkTest : public WorldTest {
protected:
    ScriptResult Run(const std::string& line) {
        ScriptResult r;
        session.RunStatement(*world, line, r, false);
        return r;
    }
    void RunAll(const std::vector<std::string>& lines) {
        // A failed ASSERT leaves this helper and skips the remaining lines, but the calling test
        // goes on with whatever has been built so far.
        for (const std::string& line : lines) ASSERT_EQ(Run(line).code, 0) << line << ": " << Run(line).message;
    }
    // The saved document stands for the whole figure: equal bytes before and after mean that
    // nothing kept in a document has changed. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    std::string Bytes() {
        std::string out;
        EXPECT_EQ(world->SaveToBuffer(out), 1);
        return out;
    }
    // The window pixel of a named point in the frame just drawn.
    Pix At(const char* name) {
        for (const auto& p : world->scene.points)
            if (p->label && p->label->text == name) {
                const Point3D v = p->Position();
                // View y runs to the right and view z runs up, while pixel rows count downwards,
                // so the height is subtracted from the origin. Draw the frame first, since the
                // view in force supplies the origin and the units.
                return Pix{ViewInForce().originX + ViewInForce().unitX * v.y, ViewInForce().originY - ViewInForce().unitY * v.z};
            }
        ADD_FAILURE() << "no point " << name;
        return Pix{0, 0};
    }
    // The lines of a frame that the marks added: those not in `plain`.
    static std::vector<PixraCall> Added(const std::vector<PixraCall>& frame, const std::vector<PixraCall>& plain) {
        // `rest` holds the plain lines not yet matched. Each match uses one up, so repeats are
        // counted: a line drawn twice in `frame` and once in `plain` is reported once.
        std::vector<PixraCall> out, rest = RecordingPixra::Only(plain, PixraCall::kLine);
        for (const PixraCall& c : RecordingPixra::Only(frame, PixraCall::kLine)) {
            bool old = false;
            for (auto it = rest.begin(); it != rest.end() && !old; ++it)
                if (*it == c) {
                    rest.erase(it);
                    old = true;
                }
            if (!old) out.push_back(c);
        }
        return out;
    }
    // The frame drawn for a file at `scale`.
    std::vector<PixraCall> Export(int scale) {
        // The file gets a recorder of its own, so its calls do not mix with the screen's. Axes are
        // off here, so compare an export with another export at the same scale and not with a
        // frame.
        RecordingPixra file;
        EXPECT_EQ(world->DrawFigure(&file, scale, GameApi::kFigureAxesOff), 1);
        return file.calls;
    }
    ScriptSession session;
};

// Two strokes meeting at a corner, the other ends `side` from `corner`'s
// point along the legs: the right-angle mark's shape at a scale.
void ExpectRightAngleMark(const std::vector<PixraCall>& strokes, Pix corner, float scale) {
    // The strokes are read by index below, so a wrong count has to stop the check here.
    ASSERT_EQ(strokes.size(), 2u);
    const PixraCall &s = strokes[0], &t = strokes[1];
    // The first stroke ends where the second starts: the mark's far corner.
    EXPECT_EQ(s.c, t.a);
    EXPECT_EQ(s.d, t.b);
    const Pix start{float(s.a), float(s.b)}, far{float(s.c), float(s.d)}, end{float(t.c), float(t.d)};
    // Neither leg shows more than one side length, and the far corner is reached by adding both
    // legs, so all three points stay within two sides of the corner.
    for (Pix p : {start, far, end}) EXPECT_LT(Apart(p, corner), 2.0f * Mark::kRightAngleSide * scale);
    // The longer-looking leg shows kRightAngleSide pixels.
    EXPECT_NEAR(std::max(Apart(start, corner), Apart(end, corner)), Mark::kRightAngleSide * scale, 1.5f * scale);
}

TEST_F(MarkTest, FootGetsARightAngleMarkOnScreenAndInExports) {
    RunAll({"corner P-ABC 2 2 2", "H = foot(P, ABC)", "segment PH"});
    // No statement asked for a mark: foot added it by itself.
    ASSERT_EQ(world->scene.marks.size(), 1u);
    const std::vector<PixraCall> frame = Frame();
    const Pix h = At("H");
    const std::vector<PixraCall> withMark = frame;
    // Keep a handle to the mark before the list is cleared. The same object is put back later, so
    // both comparisons concern one mark.
    const MarkPtr mark = world->scene.marks.front();
    // The figure without its mark is drawn next, so that the difference between the two frames is
    // the mark's strokes alone.
    world->scene.marks.clear();
    const std::vector<PixraCall> plain = Frame();
    ExpectRightAngleMark(Added(withMark, plain), h, 1.0f);
    // An export at 16 times the screen draws it 16 times larger about H.
    const std::vector<PixraCall> filePlain = Export(16);
    world->scene.AddMark(mark);
    // File pixels are window pixels times the scale, so the corner expected in the file is H's
    // window pixel times 16.
    ExpectRightAngleMark(Added(Export(16), filePlain), Pix{h.x * 16, h.y * 16}, 16.0f);
}

TEST_F(MarkTest, EveryFootMarksItsRightAngleTowardTheFartherPoint) {
    // Each inner list of `marks` names the three points a mark is put on, in stored order, and the
    // outer list follows the order in which the marks are made.
    struct Case {
        const char* name;
        std::vector<std::string> script;
        std::vector<std::vector<std::string>> marks;  // corner, from, toward
    };
    // P stands above (1, 0, 0), so the foot is 1 from A and 3 from B, and the mark must turn
    // toward B. With C at (0, 2, 0) the foot is about 2.24 from C, so B is still the farthest
    // corner of the face.
    const std::vector<std::string> square = {"A = (0, 0, 0)", "B = (4, 0, 0)", "P = (1, 0, 2)", "segment AB"};
    auto with = [&square](std::vector<std::string> more) {
        std::vector<std::string> all = square;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // In the last row AB runs along x and CD along y at height 3, so M is (0, 0, 0) and N is (0,
    // 0, 3). M is 0 from A and 4 from B; N is 1 from C and 5 from D. The marks therefore turn
    // toward B and D.
    const Case cases[] = {
        {"foot on a segment", with({"H = foot(P, AB)"}), {{"H", "P", "B"}}},
        {"foot on a line", with({"line l = BA", "H = foot(P, l)"}), {{"H", "P", "B"}}},
        {"perpendicular to a segment", with({"H = perpendicular(P, AB)"}), {{"H", "P", "B"}}},
        {"foot on a face", with({"C = (0, 2, 0)", "face ABC", "H = foot(P, ABC)"}), {{"H", "P", "B"}}},
        {"common perpendicular", with({"C = (0, 1, 3)", "D = (0, 5, 3)", "segment CD", "MN = commonperpendicular(AB, CD)"}),
         {{"M", "N", "B"}, {"N", "M", "D"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the names A, B, P and H, so each one starts from an empty figure.
        world->NewFigure();
        RunAll(c.script);
        const auto& marks = world->scene.marks;
        ASSERT_EQ(marks.size(), c.marks.size());
        auto it = marks.begin();
        for (const auto& want : c.marks) {
            const MarkPtr& mark = *it++;
            EXPECT_EQ(mark->MarkKind(), Mark::kRightAngle);
            // The loop below reads three entries, so the size has to be settled first.
            ASSERT_EQ(mark->on.size(), 3u);
            for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(mark->on[k]->label->text, want[k]);
        }
    }
}

// The fields decide which checks a row gets. With a `point`, both ends of every added stroke are
// measured against it. A positive `strokes` without a `point` means ticks, which are checked for
// length and place. Zero strokes means a text alone.
struct MarkCase {
    const char* name;
    const char* statement;
    int strokes;                // lines the mark adds; -1: at least two
    float nearPoint;            // every stroke within this many pixels of `point` …
    const char* point;
    const char* text;           // a text drawn, or null
};

TEST_F(MarkTest, EachKindDrawsWhereItBelongs) {
    const MarkCase cases[] = {
        {"one tick", "ticks(AB)", 1, 0.0f, nullptr, nullptr},
        {"three ticks", "ticks(AB, 3)", 3, 0.0f, nullptr, nullptr},
        {"ticks on two edges", "ticks(AB, A1B1, 2)", 4, 0.0f, nullptr, nullptr},
        {"arc", "arc(B, A, D)", -1, Mark::kArcRadius + 2.0f, "A", nullptr},
        {"arc with a letter", "arc(B, A, D, α)", -1, Mark::kArcRadius + 2.0f, "A", "α"},
        {"arc with its value", "arc(B, A, A1, value)", -1, Mark::kArcRadius + 2.0f, "A", "90°"},
        {"arc in Chinese", "角标记(B, A, D, 度数)", -1, Mark::kArcRadius + 2.0f, "A", "90°"},
        {"right angle", "rightangle(A, B, D)", 2, 2 * Mark::kRightAngleSide, "A", nullptr},
        {"right angle of two segments", "rightangle(AB, AD)", 2, 2 * Mark::kRightAngleSide, "A", nullptr},
        {"right angle of a segment and a face", "直角标记(AA1, ABCD)", 2, 2 * Mark::kRightAngleSide, "A", nullptr},
        {"text at a point", "text \"图1\" at C", 0, 0.0f, nullptr, "图1"},
        {"text at a face", "文字 “底面” 在 ABCD", 0, 0.0f, nullptr, "底面"},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        world->NewFigure();
        RunAll({"cube ABCD-A1B1C1D1 edge 2"});
        // Drawn after the cube and before the statement, so Added leaves just the strokes of the
        // mark.
        const std::vector<PixraCall> plain = Frame();
        ASSERT_EQ(Run(c.statement).code, 0);
        const std::vector<PixraCall> frame = Frame();
        const std::vector<PixraCall> added = Added(frame, plain);
        // Exact counts hold for ticks and right angles. An arc is a chain of strokes whose number
        // is left open, so the table gives -1 and at least two are required.
        if (c.strokes >= 0) EXPECT_EQ(static_cast<int>(added.size()), c.strokes);
        else EXPECT_GE(added.size(), 2u);
        if (c.point)
            for (const PixraCall& l : added) {
                EXPECT_LE(Apart(Pix{float(l.a), float(l.b)}, At(c.point)), c.nearPoint);
                EXPECT_LE(Apart(Pix{float(l.c), float(l.d)}, At(c.point)), c.nearPoint);
            }
        // Arcs have -1 strokes, texts have 0 and right angles name a point, so this branch is left
        // to the ticks.
        if (c.strokes > 0 && !c.point) {
            // Ticks: strokes of kTickLength across the segment's middle.
            const Pix a = At("A"), b = At("B");
            for (const PixraCall& l : added) {
                EXPECT_NEAR(Apart(Pix{float(l.a), float(l.b)}, Pix{float(l.c), float(l.d)}), Mark::kTickLength, 1.5f);
                const Pix mid{0.5f * (l.a + l.c), 0.5f * (l.b + l.d)};
                const Pix ab{0.5f * (a.x + b.x), 0.5f * (a.y + b.y)};
                // With two edges, half of the ticks lie on A1B1, far from the middle of AB, so
                // this row is checked for length alone.
                if (std::string(c.statement) != "ticks(AB, A1B1, 2)") {
                    // Several ticks spread out on both sides of the middle. The bound allows for
                    // the largest number of them at full spacing, plus a pixel for rounding.
                    EXPECT_LE(Apart(mid, ab), Mark::kMostTicks * Mark::kTickGap + 1.0f);
                }
            }
        }
        int texts = 0;
        for (const PixraCall& t : RecordingPixra::Only(frame, PixraCall::kText))
            if (c.text && t.text == c.text) ++texts;
        // An expected text must be drawn exactly once; a second copy fails as well as a missing
        // one.
        EXPECT_EQ(texts, c.text ? 1 : 0);
    }
}

TEST_F(MarkTest, TextIsPlacedClearOfLinesAtTheSameOffsetInExports) {
    // A segment from A up and to the right, where a name would go first.
    RunAll({"axes off", "A = (0, 0, 0)", "B = (0, 2, 2)", "segment AB", "text \"图1\" at A"});
    // At works from the view in force, so a frame is drawn before the two pixels are read.
    Frame();
    const Pix a = At("A"), b = At("B");
    // Reports the first matching text through `at` and leaves `at` untouched when there is none,
    // which is why the callers assert the result.
    const auto find = [](const std::vector<PixraCall>& calls, Pix& at) {
        for (const PixraCall& t : RecordingPixra::Only(calls, PixraCall::kText))
            if (t.text == "图1") {
                at = Pix{float(t.a), float(t.b)};
                return true;
            }
        return false;
    };
    Pix screen{0, 0}, file{0, 0};
    ASSERT_TRUE(find(Frame(), screen));
    ASSERT_TRUE(find(Export(4), file));
    // The offset from A is compared, not the position: 10 pixels on screen must become 40 in a
    // file at scale 4. The tolerance of 4 file pixels is one screen pixel.
    EXPECT_NEAR(file.x - 4 * a.x, 4 * (screen.x - a.x), 4.0f);
    EXPECT_NEAR(file.y - 4 * a.y, 4 * (screen.y - a.y), 4.0f);
    // Its box does not meet AB.
    const LabelLayout::Box box = LabelLayout::TextBox("图1");
    // TextBox gives the box relative to the place where the text is drawn, so the drawn position
    // is added to each side.
    const float left = screen.x + box.left, right = screen.x + box.right, top = screen.y + box.top,
                bottom = screen.y + box.bottom;
    // The segment is tested at 101 evenly spaced points, both ends included, and none may fall
    // inside the box.
    for (int k = 0; k <= 100; ++k) {
        const float x = a.x + (b.x - a.x) * k / 100, y = a.y + (b.y - a.y) * k / 100;
        EXPECT_FALSE(x >= left && x <= right && y >= top && y <= bottom) << k;
    }
}

TEST_F(MarkTest, TextIsMovedByDraggingAndKeepsItsPlace) {
    RunAll({"A = (0, 0, 0)", "B = (2, 0, 0)", "segment AB", "text \"图1\" at AB"});
    // Each call draws a new frame, so it sees the position after a drag or a load without further
    // steps.
    const auto textAt = [this](Pix& at) {
        for (const PixraCall& t : RecordingPixra::Only(Frame(), PixraCall::kText))
            if (t.text == "图1") {
                at = Pix{float(t.a), float(t.b)};
                return true;
            }
        return false;
    };
    Pix before{0, 0}, after{0, 0};
    ASSERT_TRUE(textAt(before));
    // A press inside the text's box holds it; a press beside it does not.
    EXPECT_EQ(world->LabelAt(int(before.x) + 60, int(before.y) + 60), 0);
    // This call takes hold of the text, so it has to come before DragLabel and DropLabel.
    ASSERT_EQ(world->LabelAt(int(before.x) + 4, int(before.y) + 8), 1);
    world->DragLabel(30, 12);
    // Both calls are given the shift since the press, not a further step: the text ends 30 pixels
    // to the right, not 60.
    ASSERT_EQ(world->DropLabel(30, 12), 1);
    ASSERT_TRUE(textAt(after));
    EXPECT_NEAR(after.x - before.x, 30.0f, 1.0f);
    EXPECT_NEAR(after.y - before.y, 12.0f, 1.0f);
    const std::string moved = Bytes();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(moved, state), 1);
    // `before` still dates from the time before the drag, so the same difference of 30 shows that
    // the shift was saved and loaded.
    ASSERT_TRUE(textAt(after));
    EXPECT_NEAR(after.x - before.x, 30.0f, 1.0f);
}

TEST_F(MarkTest, ArcValueIsTheAngleInSpaceNotOnThePicture) {
    struct Case {
        const char* c;
        const char* shown;
    };
    // The angles at A as the picture shows them are neither 90° nor 45°.
    for (const Case& k : {Case{"C = (0, 2, 0)", "90°"}, Case{"C = (2, 2, 0)", "45°"}, Case{"C = (2, 2, 2)", "54.7°"}}) {
        SCOPED_TRACE(k.c);
        world->NewFigure();
        RunAll({"A = (0, 0, 0)", "B = (2, 0, 0)", k.c, "arc(B, A, C, value)"});
        int shown = 0;
        // The comparison adds 1 for a match and 0 otherwise, so a value drawn twice would fail the
        // test.
        for (const PixraCall& t : RecordingPixra::Only(Frame(), PixraCall::kText)) shown += t.text == k.shown;
        EXPECT_EQ(shown, 1);
    }
    // Rounding to one decimal gives 60.0, and a zero after the point is not shown.
    EXPECT_EQ(MarkArc::ValueText(59.9999), "60°");
}

TEST_F(MarkTest, MarksRoundTripAndAFigureWithoutThemKeepsItsBytes) {
    RunAll({"cube ABCD-A1B1C1D1 edge 2"});
    const std::string plain = Bytes();
    RunAll({"ticks(AB, 2)", "arc(B, A, D, α)", "arc(B, A, A1, value)", "rightangle(A, B, D)",
            "text \"图1\" at C1"});
    const std::string bytes = Bytes();
    ASSERT_GT(bytes.size(), plain.size());
    // Marks are appended at the end, so the plain document must reappear as the beginning of the
    // new one. The comparison leaves out the last byte of the plain document.
    EXPECT_EQ(bytes.compare(0, plain.size() - 1, plain, 0, plain.size() - 1), 0);
    world->NewFigure();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_EQ(world->scene.marks.size(), 5u);
    // Marks come back in the order they were made: the ticks with count 2 first and the text last.
    EXPECT_EQ(world->scene.marks.front()->count, 2);
    EXPECT_EQ(world->scene.marks.back()->Text(), "图1");
    // Saving what was loaded must give the same bytes again, which also covers the fields not
    // checked one by one.
    EXPECT_EQ(Bytes(), bytes);
    // A dragged text keeps its place.
    world->scene.marks.back()->text->PlaceAt(-40, 12);
    const std::string moved = Bytes();
    ASSERT_EQ(world->LoadFromBuffer(moved, state), 1);
    // Exact equality is intended: whole numbers such as -40 and 12 have exact float values and
    // must not drift through saving.
    EXPECT_EQ(world->scene.marks.back()->text->offsetX, -40.0f);
    EXPECT_EQ(world->scene.marks.back()->text->offsetY, 12.0f);
    world->scene.marks.clear();
    // Without marks no trace of a marks record remains, not even an empty one.
    EXPECT_EQ(Bytes(), plain);
}

TEST_F(MarkTest, RecordThatDoesNotFitIsRefusedWithTheFigureKept) {
    AddPoint(0, 0, 0, "A");
    AddPoint(1, 0, 0, "B");
    AddPoint(0, 1, 0, "C");
    world->scene.ClearSelected();
    const std::string plain = Bytes();
    // The indices of A, B and C in the list of every shape.
    std::vector<int> at;
    // Records refer to shapes by their place among all shapes, so the places of the points are
    // looked up and not assumed. After the loop `index` equals the number of shapes, the first
    // value out of range.
    int index = 0;
    for (const auto& s : world->scene.allShapes) {
        if (dynamic_cast<Point*>(s.get())) at.push_back(index);
        ++index;
    }
    ASSERT_EQ(at.size(), 3u);
    const std::string a = std::to_string(at[0]), b = std::to_string(at[1]), c = std::to_string(at[2]);
    // An empty appearance record (class info, count 0), then the marks
    // record: class info, count, then kind, shape count, shapes, count,
    // text, dx, dy.
    const auto record = [](const std::string& marks) { return " 0 1 0 0 1 " + marks; };
    struct Case {
        const char* name;
        std::string marks;
    };
    // Each row breaks one rule. The last two announce more marks than the single one that follows,
    // so the reader runs out of input and must refuse the document.
    const Case cases[] = {
        {"unknown kind", "1 9 2 " + a + " " + b + " 1 0  0 0"},
        {"shape out of range", "1 3 2 " + a + " " + std::to_string(index) + " 1 0  0 0"},
        {"four ticks", "1 3 2 " + a + " " + b + " 4 0  0 0"},
        {"ticks on one point", "1 3 2 " + a + " " + a + " 1 0  0 0"},
        {"right angle on two points", "1 1 2 " + a + " " + b + " 0 0  0 0"},
        {"text without a text", "1 4 1 " + a + " 0 0  0 0"},
        {"text too far off", "1 4 1 " + a + " 0 2 t1 5000 0"},
        {"too many shapes", "1 4 999 " + a},
        {"count beyond the file", "99999999 3 2 " + a + " " + b + " 1 0  0 0"},
        {"cut short", "2 3 2 " + a + " " + b + " 1 0  0 0"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        State state{};
        EXPECT_EQ(world->LoadFromBuffer(plain + record(k.marks), state), 0);
        // The refused document starts with a valid figure, so this also shows that nothing of it
        // was taken over before the bad record was met.
        EXPECT_TRUE(Bytes() == plain);
    }
    State state{};
    // The same prefix with a fitting record loads, so the refusals above come from the records and
    // not from the way the documents are put together.
    ASSERT_EQ(world->LoadFromBuffer(plain + record("1 1 3 " + a + " " + b + " " + c + " 0 0  0 0"), state), 1);
    EXPECT_EQ(world->scene.marks.size(), 1u);
}

TEST_F(MarkTest, MarksGoWithTheShapesTheyArePutOn) {
    RunAll({"cube ABCD-A1B1C1D1 edge 2", "segment AC", "ticks(AB)", "ticks(C1D1)", "text \"对角线\" at AC",
            "arc(B, A, D)"});
    ASSERT_EQ(world->scene.marks.size(), 4u);
    // Deleting the segment AC takes its text; deleting A takes the rest on A.
    Container& c = world->scene;
    c.ClearSelected();
    // A line has no name of its own here, so AC is found by the labels of its ends, in the order
    // the statement gave them.
    for (const auto& l : c.lines)
        if (l->start->label->text == "A" && l->end->label->text == "C") c.selectedLines.push_back(l);
    ASSERT_EQ(c.selectedLines.size(), 1u);
    c.DeleteWithDependants();
    // The text on AC goes, while the ticks on AB and C1D1 and the arc at A stay.
    EXPECT_EQ(c.marks.size(), 3u);
    for (const auto& p : c.points)
        if (p->label->text == "A") c.selectedPoints.push_back(p);
    c.DeleteWithDependants();
    ASSERT_EQ(c.marks.size(), 1u);
    // Deleting A takes the ticks on AB and the arc, both of which need A. The ticks on C1D1
    // remain, and their first shape is C1.
    EXPECT_EQ(c.marks.front()->on[0]->label->text, "C1");
}

TEST_F(MarkTest, SelectionBuildsMarksOrNothing) {
    RunAll({"cube ABCD-A1B1C1D1 edge 2", "segment AC"});
    Container& c = world->scene;
    // Names form the outer loop, so points are selected in the order given and not in scene order.
    // The builder depends on that order.
    const auto select = [&](std::vector<const char*> names) {
        c.ClearSelected();
        for (const char* n : names)
            for (const auto& p : c.points)
                if (p->label->text == n) c.selectedPoints.push_back(p);
    };
    // For a right angle the first selected point is the corner. For an arc, below, it is the
    // second, so A moves to the middle.
    select({"A", "B", "D"});
    EXPECT_TRUE(MarkBuilder(c).FromSelection(kMarkRightAngle, 0, ""));
    EXPECT_EQ(c.marks.back()->on[0]->label->text, "A");
    select({"B", "A", "D"});
    EXPECT_TRUE(MarkBuilder(c).FromSelection(kMarkArc, 1, ""));
    EXPECT_EQ(c.marks.back()->on[1]->label->text, "A");
    EXPECT_EQ(c.marks.back()->count, 1);
    select({"C"});
    EXPECT_TRUE(MarkBuilder(c).FromSelection(kMarkText, 0, "图2"));
    c.ClearSelected();
    // The last line of the scene is AC, the segment added after the cube.
    c.selectedLines.push_back(c.lines.back());
    EXPECT_TRUE(MarkBuilder(c).FromSelection(kMarkTicks, 2, ""));
    // Counted after the successful calls, so the final check shows that none of the refused ones
    // left a mark behind.
    const std::size_t made = c.marks.size();
    // What builds nothing: too few points, four ticks, an empty text.
    select({"A", "B"});
    EXPECT_FALSE(MarkBuilder(c).FromSelection(kMarkRightAngle, 0, ""));
    EXPECT_FALSE(MarkBuilder(c).FromSelection(kMarkText, 0, ""));
    c.ClearSelected();
    c.selectedLines.push_back(c.lines.back());
    EXPECT_FALSE(MarkBuilder(c).FromSelection(kMarkTicks, 4, ""));
    EXPECT_FALSE(MarkBuilder(c).FromSelection(9, 1, ""));
    EXPECT_EQ(c.marks.size(), made);
}

// A pixel on the mark alone: the far corner of a right angle's first
// stroke, the end of the middle stroke of an arc, the end of a tick.
Pix OnMark(const std::vector<PixraCall>& strokes) {
    // There must be at least one stroke, or the index is out of range; the caller asserts this
    // first. One stroke gives index 0 and two give index 1.
    const PixraCall& s = strokes[strokes.size() / 2];
    return Pix{float(s.c), float(s.d)};
}

TEST_F(MarkTest, AMarkIsSelectedByItsStrokesOrTextShownInRedAndDeletedAlone) {
    struct Case {
        const char* name;
        const char* statement;
        const char* text;  // clicked by its text, else by a stroke
    };
    const Case cases[] = {
        {"right angle", "rightangle(B1, A1, C1)", nullptr},
        {"arc", "arc(D1, D, C)", nullptr},
        {"ticks", "ticks(CC1, 2)", nullptr},
        {"text", "text \"图1\" at C", "图1"},
        {"arc's letter", "arc(B1, A1, D1, θ)", "θ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world->NewFigure();
        RunAll({"cube ABCD-A1B1C1D1 edge 2"});
        Container& scene = world->scene;
        scene.ClearSelected();
        // Saved before the mark exists. After the mark is deleted, the document must be equal to
        // this one again.
        const std::string plain = Bytes();
        const std::vector<PixraCall> before = Frame();
        ASSERT_EQ(Run(c.statement).code, 0);
        const std::vector<PixraCall> frame = Frame();
        const std::vector<PixraCall> strokes = Added(frame, before);
        Pix at{0, 0};
        if (c.text) {
            bool found = false;
            for (const PixraCall& t : RecordingPixra::Only(frame, PixraCall::kText))
                if (t.text == c.text) {
                    at = Pix{float(t.a) + 4, float(t.b) + 8};  // inside the box, as a press on it
                    found = true;
                }
            ASSERT_TRUE(found);
        } else {
            ASSERT_FALSE(strokes.empty());
            at = OnMark(strokes);
        }
        EXPECT_EQ(world->MarkAt(int(at.x), int(at.y)), 1);
        // 300 pixels away in both directions is well clear of the mark, which shows that the
        // answer depends on the position.
        EXPECT_EQ(world->MarkAt(int(at.x) + 300, int(at.y) + 300), 0);
        // The program's click, which picks marks.
        scene.selType = kPickInOrder;
        float x = 0, y = 0, z = 0;
        // Press and release fall on the same pixel, so this counts as a click and not as a drag.
        world->OnLButtonDown(int(at.x), int(at.y), x, y, z);
        world->OnLButtonUp(int(at.x), int(at.y), x, y, z);
        ASSERT_EQ(scene.selectedMarks.size(), 1u);
        EXPECT_EQ(scene.selectedMarks.front(), scene.marks.back());
        // The screen draws it in the selection colour, a file in its own.
        const std::vector<PixraCall> selected = Frame();
        for (const PixraCall& l : Added(selected, before)) EXPECT_EQ(l.colour, kHighlightColour);
        // The mark is still selected during this export. No line of the file may have the
        // selection colour, since selection belongs to the screen.
        for (const PixraCall& l : RecordingPixra::Only(Export(1), PixraCall::kLine)) EXPECT_NE(l.colour, kHighlightColour);
        if (c.text) {
            int red = 0;
            for (const PixraCall& t : RecordingPixra::Only(selected, PixraCall::kText)) red += t.text == c.text && t.colour == kHighlightColour;
            EXPECT_EQ(red, 1);
        }
        // Deleting it takes it alone; the figure is the one before it.
        const std::size_t points = scene.points.size(), lines = scene.lines.size();
        scene.DeleteWithDependants();
        EXPECT_TRUE(scene.marks.empty());
        EXPECT_TRUE(scene.selectedMarks.empty());
        EXPECT_EQ(scene.points.size(), points);
        EXPECT_EQ(scene.lines.size(), lines);
        EXPECT_EQ(Bytes(), plain);
    }
}

TEST_F(MarkTest, AClickOnAMarkOverASegmentTakesTheMarkFirstAndSelectAllTakesMarks) {
    RunAll({"axes off", "A = (0, 1, 1)", "B = (2, 1, 1)", "segment AB", "ticks(AB)"});
    Container& c = world->scene;
    c.ClearSelected();
    c.selType = kPickInOrder;
    const std::vector<PixraCall> frame = Frame();
    // The tick crosses the middle of AB: the mark comes first, then the
    // segment under it, then nothing.
    const Pix a = At("A"), b = At("B");
    const ViewState& view = ViewInForce();
    // The inverse of At: the middle pixel of AB is turned back into view coordinates, because
    // Click takes a view position and not a pixel.
    Point3D p(0.0f, ((a.x + b.x) / 2 - view.originX) / view.unitX, (view.originY - (a.y + b.y) / 2) / view.unitY, 0.0f);
    EXPECT_EQ(c.Click(p), kHitMark);
    EXPECT_EQ(c.selectedMarks.size(), 1u);
    // The stack holds what lies under the click, here the mark and the segment. Further clicks at
    // the same place step through it, and each step replaces the previous selection.
    EXPECT_EQ(c.clickCycle.stack.size(), 2u);
    EXPECT_EQ(c.Click(p), kHitSegment);
    EXPECT_TRUE(c.selectedMarks.empty());
    EXPECT_EQ(c.selectedLines.size(), 1u);
    // The third click has gone past the last entry, so it ends with nothing selected.
    EXPECT_EQ(c.Click(p), 1);
    EXPECT_FALSE(c.HasSelection());
    c.SelectAll();
    EXPECT_EQ(c.selectedMarks.size(), 1u);
    c.ClearSelected();
    EXPECT_TRUE(c.selectedMarks.empty());
    // Emptying the list is not enough: the mark's own flag must be cleared too.
    EXPECT_FALSE(c.marks.front()->selected);
}

TEST_F(MarkTest, MarksBehindFacesAreDashedOnScreenAndInFiles) {
    // In the cube's view the corner A is the hidden one: the faces at A
    // (ABCD, ABB1A1, ADD1A1) lie behind the others.
    struct Case {
        const char* statement;
        bool dashed;
    };
    const Case cases[] = {
        {"rightangle(A, B, D)", true},       {"rightangle(A1, B1, D1)", false}, {"rightangle(C1, C, D)", false},
        {"arc(A1, A, B)", true},             {"arc(D1, D, C)", false},          {"ticks(AB, 2)", true},
        {"ticks(A1B1, 2)", false},           {"ticks(CC1)", false},             {"rightangle(B, A, D)", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.statement);
        world->NewFigure();
        RunAll({"cube ABCD-A1B1C1D1 edge 2"});
        world->scene.ClearSelected();
        // Both baselines are drawn before the statement runs, one for the screen and one for the
        // file, since their lines are not comparable with each other.
        const std::vector<PixraCall> plain = Frame(), filePlain = Export(4);
        ASSERT_EQ(Run(k.statement).code, 0);
        const std::vector<PixraCall> screen = Added(Frame(), plain), file = Added(Export(4), filePlain);
        ASSERT_FALSE(screen.empty());
        // Screen and file must agree on the number of strokes, so a mark is not cut up differently
        // in one of them.
        EXPECT_EQ(screen.size(), file.size());
        for (const std::vector<PixraCall>* strokes : {&screen, &file})
            for (const PixraCall& l : *strokes) EXPECT_EQ(l.style, k.dashed ? DC::kDashed : DC::kSolid);
        // A see-through cube hides nothing, so no mark in it is dashed.
        world->scene.polyhedra.front()->seeThrough = 1;
        // `plain` shows the opaque cube, so a cube edge that is now drawn differently would also
        // count as added and must be solid too.
        for (const PixraCall& l : Added(Frame(), plain)) EXPECT_EQ(l.style, DC::kSolid);
    }
}

// `column` is where the error must be reported, counted from 1. In "ticks(AB, 4)" the 4 is the
// eleventh character.
struct BadLine {
    const char* line;
    int column;
};

TEST_F(MarkTest, BadMarkStatementsSayWhereAndChangeNothing) {
    RunAll({"cube ABCD-A1B1C1D1 edge 2"});
    const std::string before = Bytes();
    // Columns count characters, not bytes: in the row with the missing "at", A is the eleventh
    // character although 图 takes three bytes in UTF-8. A missing argument is reported at the
    // closing bracket, as in "arc(A, B)" at 9.
    const BadLine cases[] = {
        {"ticks(AB, 4)", 11},          {"ticks()", 7},             {"ticks(A)", 7},
        {"rightangle(A, B)", 12},      {"rightangle(A, A, B)", 12}, {"rightangle(AB, C1D1)", 12},
        {"arc(A, B)", 9},              {"arc(A, B, C, 2)", 14},     {"text 图1 at A", 6},
        {"text \"图1 at A", 6},        {"text \"\" at A", 6},       {"text \"图1\" A", 11},
        {"text \"图1\" at Q", 14},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptResult r = Run(c.line);
        EXPECT_NE(r.code, 0);
        EXPECT_EQ(r.column, c.column) << r.message;
        EXPECT_FALSE(r.message.empty());
    }
    // Compared once after all the rows, so a change made by any of the refused statements would
    // show here.
    EXPECT_EQ(Bytes(), before);
}

}  // namespace
