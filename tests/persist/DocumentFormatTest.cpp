// SPDX-License-Identifier: GPL-3.0-or-later
// The exact bytes of two small documents, record by record. Object ids
// (the numbers that start most lines) and class numbers (2 PointNormal, 22
// Label, 25 Point3D, 26 DDC, 29 CCoordinate, 32 CLine) are the archive's.
#include "persist/DocumentTestSupport.h"
#include "support/Fixtures.h"

namespace {
// The figure right after Init: the axes, their twelve endpoints and eight
// unused records of the guide lines' endpoints in the registry.
const char* const kInitDocument =
    // Header "22 serialization::archive 18"; the Container record (class info: untracked,
    // version 1); items 1-11, the eleven empty anchors, each "0 1" (handle class info) and -1
    // (null); item 12, the registry: list info "0 0", count, item version 1, handle info,
    // Point3D class 25 and its info "1 1" (tracked, version 1).
    "22 serialization::archive 18 0 1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 0 20 1 0 1 25 1 1\n"
    // The 20 registry records, objects 0-19, each followed by the next class number 25;
    // after the last: items 13-16 (button layout 20 40 5 5), 17-18 (view 195 183) and item 19,
    // the drawing context: DDC class 26, info "1 1".
    "0 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "1 8.054710388e+00 -3.004261971e+00 -2.663841009e+00 1.000000000e+00 25\n"
    "2 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "3 2.852322817e+00 8.483773232e+00 -9.433156252e-01 1.000000000e+00 25\n"
    "4 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "5 2.825932264e+00 0.000000000e+00 8.544829369e+00 1.000000000e+00 25\n"
    "6 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "7 -8.054710388e+00 3.004261971e+00 2.663841009e+00 1.000000000e+00 25\n"
    "8 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "9 -2.852322817e+00 -8.483773232e+00 9.433156252e-01 1.000000000e+00 25\n"
    "10 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "11 -2.825932264e+00 0.000000000e+00 -8.544829369e+00 1.000000000e+00 25\n"
    "12 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "13 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "14 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "15 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "16 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "17 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "18 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "19 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 20 40 5 5 195 183 26 1 1\n"
    // DDC object 20, its DC part (info "0 1"): originX, originY, inverseViewMatrix and
    // viewMatrix as 3 rows of 3, each with its count 3.
    "20 0 1 3.000000000e+02 3.000000000e+02 3 3 8.949678540e-01 -3.338068724e-01 -2.959823310e-01 3 3.169247508e-01 9.426414967e-01 -1.048128456e-01 3 3.139924705e-01 -0.000000000e+00 9.494254589e-01 3 3 8.949678540e-01 3.169247508e-01 3.139924705e-01 3 -3.338068724e-01 9.426414967e-01 0.000000000e+00 3 -2.959823310e-01 -1.048128456e-01 9.494254589e-01\n"
    // viewDirection (embedded Point3D, object 21), unitX, unitY; item 20, the axes:
    // handle info, CCoordinate class 29, info "1 1".
    "21 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 1.000000000e+02 1.000000000e+02 0 1 29 1 1\n"
    // CCoordinate object 22 (Shape part: info "0 1", 0 selected, 1 visible, 0 colour,
    // -1 no label) and its six lines: CLine class 32, each with Shape part, start and end
    // (PointNormal class 2; Point part; coords "25 n", a reference to registry record n) and
    // two empty face handles (Face class info "0 1" at the first). Last line: items 21-24
    // empty, item 25 allShapes and 26 otherShapes hold the axes (class 29, reference 22),
    // items 27-34 empty.
    "22 0 1 0 1 0 -1 0 1 32 1 1\n"
    "23 0 1 0 -1 0 1 2 1 1\n"
    "24 0 1 0 1 0 -1 25 0 2\n"
    "25 0 1 0 -1 25 1 0 1 -1 -1 32\n"
    "26 0 1 0 -1 2\n"
    "27 0 1 0 -1 25 2 2\n"
    "28 0 1 0 -1 25 3 -1 -1 32\n"
    "29 0 1 0 -1 2\n"
    "30 0 1 0 -1 25 4 2\n"
    "31 0 1 0 -1 25 5 -1 -1 32\n"
    "32 0 1 0 -1 2\n"
    "33 0 1 0 -1 25 6 2\n"
    "34 0 1 0 -1 25 7 -1 -1 32\n"
    "35 0 1 0 -1 2\n"
    "36 0 1 0 -1 25 8 2\n"
    "37 0 1 0 -1 25 9 -1 -1 32\n"
    "38 0 1 0 -1 2\n"
    "39 0 1 0 -1 25 10 2\n"
    "40 0 1 0 -1 25 11 -1 -1 0 0 0 1 0 0 0 1 0 0 0 1 0 0 0 1 0 0 1 1 0 1 29 22 1 1 29 22 0 1 0 1 0 1 0 1 0 1 0 0 0 1 0 1 0 1 29 22\n";

// Seen along the x axis (view 0, 0): free point A at (0, 1, 0), an unnamed
// point at (0, 0, 1), and the segment between them, all three selected.
const char* const kTwoPointsAndSegment =
    // Header "22 serialization::archive 18"; the Container record (class info: untracked,
    // version 1); items 1-11, the eleven empty anchors, each "0 1" (handle class info) and -1
    // (null); item 12, the registry: list info "0 0", count, item version 1, handle info,
    // Point3D class 25 and its info "1 1" (tracked, version 1).
    "22 serialization::archive 18 0 1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 1 -1 0 0 22 1 0 1 25 1 1\n"
    // 22 registry records: the axis ends (re-expressed for view 0, 0) and, objects 20 and
    // 21, the two new points; then layout, view angles 0 0, the DDC.
    "0 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "1 9.000000000e+00 -3.278255463e-07 -2.384185791e-07 1.000000000e+00 25\n"
    "2 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "3 1.490116119e-07 9.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "4 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "5 0.000000000e+00 0.000000000e+00 9.000000000e+00 1.000000000e+00 25\n"
    "6 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "7 -9.000000000e+00 3.278255463e-07 2.384185791e-07 1.000000000e+00 25\n"
    "8 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "9 -1.490116119e-07 -9.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "10 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "11 0.000000000e+00 0.000000000e+00 -9.000000000e+00 1.000000000e+00 25\n"
    "12 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "13 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "14 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "15 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "16 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "17 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "18 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "19 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "20 0.000000000e+00 1.000000000e+00 0.000000000e+00 1.000000000e+00 25\n"
    "21 0.000000000e+00 0.000000000e+00 1.000000000e+00 1.000000000e+00 20 40 5 5 0 0 26 1 1\n"
    // The projection state (identity view) and the axes, as after Init.
    "22 0 1 3.000000000e+02 3.000000000e+02 3 3 1.000000000e+00 -0.000000000e+00 0.000000000e+00 3 -0.000000000e+00 1.000000000e+00 -0.000000000e+00 3 0.000000000e+00 -0.000000000e+00 1.000000000e+00 3 3 1.000000000e+00 0.000000000e+00 0.000000000e+00 3 -0.000000000e+00 1.000000000e+00 0.000000000e+00 3 -0.000000000e+00 -0.000000000e+00 1.000000000e+00\n"
    "23 0.000000000e+00 0.000000000e+00 0.000000000e+00 1.000000000e+00 1.000000000e+02 1.000000000e+02 0 1 29 1 1\n"
    // The axes object 24 with its six lines, endpoints 26-42 and empty face handles.
    "24 0 1 0 1 0 -1 0 1 32 1 1\n"
    "25 0 1 0 -1 0 1 2 1 1\n"
    "26 0 1 0 1 0 -1 25 0 2\n"
    "27 0 1 0 -1 25 1 0 1 -1 -1 32\n"
    "28 0 1 0 -1 2\n"
    "29 0 1 0 -1 25 2 2\n"
    "30 0 1 0 -1 25 3 -1 -1 32\n"
    "31 0 1 0 -1 2\n"
    "32 0 1 0 -1 25 4 2\n"
    "33 0 1 0 -1 25 5 -1 -1 32\n"
    "34 0 1 0 -1 2\n"
    "35 0 1 0 -1 25 6 2\n"
    "36 0 1 0 -1 25 7 -1 -1 32\n"
    "37 0 1 0 -1 2\n"
    "38 0 1 0 -1 25 8 2\n"
    "39 0 1 0 -1 25 9 -1 -1 32\n"
    "40 0 1 0 -1 2\n"
    "41 0 1 0 -1 25 10 2\n"
    "42 0 1 0 -1 25 11 -1 -1 0 0 2 1 2\n"
    // Item 21, points: list info, count 2, PointNormal object 43 (Shape part with label: Label
    // class 22, object 44: Shape part, anchor = reference to 43, text "1 A"; coords registry
    // record 20) and object 45 (no label, record 21). Item 22, lines: CLine object 46 from 43 to
    // 45. Items 23-24 empty; 25 allShapes: the axes, 43, 45, 46; 26 otherShapes: the axes;
    // 27 selectedPoints 43, 45; 28 selectedLines 46; 29-34 empty.
    "43 1 1 0 22 1 1\n"
    "44 0 1 0 -1 2 43 1 A 25 20 2\n"
    "45 1 1 0 -1 25 21 0 0 1 1 32\n"
    "46 1 1 0 -1 2 43 2 45 -1 -1 0 0 0 1 0 0 0 1 0 0 4 1 0 1 29 24 2 43 2 45 32 46 1 1 29 24 2 1 2 43 2 45 1 1 32 46 0 1 0 1 0 1 0 0 0 1 0 1 0 1 29 24\n";
}  // namespace

class DocumentFormatTest : public WorldTest {
protected:
    std::string Saved() {
        const std::string path = ScratchFile("format.stn");
        EXPECT_EQ(1, world->SaveFile(path.c_str(), 0));
        return ReadBytes(path);
    }
};

TEST_F(DocumentFormatTest, FigureAfterInit) { EXPECT_EQ(kInitDocument, Saved()); }

TEST_F(DocumentFormatTest, TwoPointsAndASegment) {
    world->SetView(0, 0);
    AddPoint(0, 1, 0, "A");
    AddPoint(0, 0, 1);
    world->scene.ConstructLine();
    EXPECT_EQ(kTwoPointsAndSegment, Saved());
}
