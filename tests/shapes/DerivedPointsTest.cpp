// SPDX-License-Identifier: GPL-3.0-or-later
// Derived points built directly (as documents and faces build them, with
// weights, factors and lists the commands never make), and degenerate
// parents that must still give a defined, drawable position.
#include <functional>

#include <gtest/gtest.h>

#include "shapes/ConPointMore.h"
#include "shapes/PointLF.h"
#include "shapes/PointNP.h"
#include "shapes/PointOL.h"
#include "shapes/PointPNV.h"
#include "shapes/Face.h"
#include "support/FlatView.h"

namespace {

// The fourth component is 1, an ordinary position. The result is held as a plain Point, so a test
// that must move its point afterwards, as PositionIsAskedAfreshAfterAParentMoves does, creates the
// PointNormal itself.
boost::shared_ptr<Point> At(float x, float y, float z) {
    return boost::shared_ptr<Point>(new PointNormal(Point3D(x, y, z, 1)));
}

// Both ends are fresh points that no caller keeps. Equal coordinates give a zero-length segment
// with two distinct end points, which the degenerate cases rely on.
boost::shared_ptr<CLine> Seg(float x0, float y0, float z0, float x1, float y1, float z1) {
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(At(x0, y0, z0), At(x1, y1, z1));
    return line;
}

struct DerivedCase {
    const char* name;
    // A function rather than a finished point: the parameters are set up before any test runs,
    // while the shapes must be created inside the test body, after SetUp has reset the library
    // state.
    std::function<boost::shared_ptr<Point>()> build;
    Point3D expected;  // all four components
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages;
// without it the struct would appear as raw bytes.
void PrintTo(const DerivedCase& c, std::ostream* os) { *os << c.name; }

class DerivedPointTest : public ::testing::TestWithParam<DerivedCase> {
protected:
    void SetUp() override { ResetLibraryState(); }
    void TearDown() override { ResetLibraryState(); }
};

// Pairs are handed over in list order with nothing merged, so a repeated point reaches AddPoint
// once per mention. An empty list gives a centre without any pairs.
boost::shared_ptr<Point> Centre(std::initializer_list<std::pair<boost::shared_ptr<Point>, float>> pairs) {
    boost::shared_ptr<PointNP> p(new PointNP());
    for (const auto& [point, weight] : pairs) p->AddPoint(point, weight);
    return p;
}

// With weights 1 and -0.9999999f the sum is about 1.2e-7; dividing the weighted sum (-2, -4, 0) by
// it would throw the point some ten million units away, hence the plain average (1, 2, 0). The two
// empty cases differ on purpose: a centre without pairs has w = 1, an average of nothing has w =
// 0.
INSTANTIATE_TEST_SUITE_P(
    Positions, DerivedPointTest,
    ::testing::Values(
        DerivedCase{"OnZeroLengthSegmentIsItsSinglePoint",
                    [] {
                        boost::shared_ptr<PointOL> p(new PointOL());
                        // The direction is (0, 0, 0), so the factor 0.5 adds nothing to the start
                        // point.
                        p->SetLine(Seg(1, 2, 3, 1, 2, 3), 0.5f);
                        return boost::shared_ptr<Point>(p);
                    },
                    Point3D(1, 2, 3, 1)},
        DerivedCase{"VectorsWithoutSegmentsIsTheBase",
                    [] {
                        boost::shared_ptr<PointPNV> p(new PointPNV());
                        p->SetBase(At(1, 2, 3));
                        return boost::shared_ptr<Point>(p);
                    },
                    Point3D(1, 2, 3, 1)},
        DerivedCase{"VectorsScaledByTheirFactors",
                    [] {
                        boost::shared_ptr<PointPNV> p(new PointPNV());
                        p->SetBase(At(0, 0, 0));
                        // Each vector is end minus start times its factor: -2·(1, 0, 0) + 0.5·(0,
                        // 1, 0) added to the origin gives (-2, 0.5, 0).
                        p->AddVector(Seg(0, 0, 0, 1, 0, 0), -2.0f);
                        p->AddVector(Seg(0, 0, 0, 0, 1, 0), 0.5f);
                        return boost::shared_ptr<Point>(p);
                    },
                    Point3D(-2, 0.5f, 0, 1)},
        DerivedCase{"CentreByWeights", [] { return Centre({{At(0, 0, 0), 1.0f}, {At(3, 0, 0), 2.0f}}); },
                    Point3D(2, 0, 0, 1)},
        DerivedCase{"CentreCountsAPairListedTwiceTwice",
                    [] {
                        const auto twice = At(3, 0, 0);
                        // (0 + 3 + 3) / 3 = 2; dropping the repeated pair would give 1.5.
                        return Centre({{At(0, 0, 0), 1.0f}, {twice, 1.0f}, {twice, 1.0f}});
                    },
                    Point3D(2, 0, 0, 1)},
        DerivedCase{"CentreWithWeightsSummingToZeroIsThePlainAverage",
                    [] { return Centre({{At(0, 0, 0), 1.0f}, {At(2, 4, 0), -1.0f}}); }, Point3D(1, 2, 0, 1)},
        DerivedCase{"CentreWithWeightsNearlyCancellingIsThePlainAverage",
                    [] { return Centre({{At(0, 0, 0), 1.0f}, {At(2, 4, 0), -0.9999999f}}); }, Point3D(1, 2, 0, 1)},
        DerivedCase{"CentreWithoutPairsIsTheOrigin", [] { return Centre({}); }, Point3D(0, 0, 0, 1)},
        DerivedCase{"AverageCountsAPointAppendedTwiceTwice",
                    [] {
                        boost::shared_ptr<ConPointMore> p(new ConPointMore());
                        const auto twice = At(3, 0, 0);
                        p->AddPoint(At(0, 0, 0));
                        p->AddPoint(twice);
                        // The same object again, not an equal copy: the average is 6 / 3 = 2,
                        // against 1.5 if repeats were dropped.
                        p->AddPoint(twice);
                        return boost::shared_ptr<Point>(p);
                    },
                    Point3D(2, 0, 0, 1)},
        DerivedCase{"AverageOfNothingIsTheZeroRecord",
                    [] { return boost::shared_ptr<Point>(new ConPointMore()); }, Point3D(0, 0, 0, 0)}),
    [](const ::testing::TestParamInfo<DerivedCase>& info) { return std::string(info.param.name); });

TEST_P(DerivedPointTest, Position) {
    // The built shape dies at the end of this statement, so its position is kept as a copy.
    const Point3D p = GetParam().build()->Position();
    const Point3D& e = GetParam().expected;
    // A NaN coordinate fails this check too, since no comparison with NaN holds.
    EXPECT_NEAR(p.x, e.x, 1e-5);
    EXPECT_NEAR(p.y, e.y, 1e-5);
    EXPECT_NEAR(p.z, e.z, 1e-5);
    // Compared exactly, because w tells a position (1) from the zero record (0) and is not a
    // rounded result.
    EXPECT_EQ(p.w, e.w);
}

TEST(DerivedPointFollowing, PositionIsAskedAfreshAfterAParentMoves) {
    ResetLibraryState();
    const auto a = boost::shared_ptr<PointNormal>(new PointNormal(Point3D(0, 0, 0, 1)));
    boost::shared_ptr<CLine> line(new CLine());
    line->SetEndpoints(a, At(0, 2, 0));
    boost::shared_ptr<PointOL> mid(new PointOL());
    mid->SetLine(line, 0.5f);
    boost::shared_ptr<PointPNV> shifted(new PointPNV());  // built on the derived point
    // Point a now reaches the result by two routes: through mid as the base and through line as
    // the vector. Both have to be followed.
    shifted->SetBase(mid);
    shifted->AddVector(line, 1.0f);
    // The midpoint has y = 1 and the segment's direction adds 2, making 3.
    EXPECT_NEAR(shifted->Position().y, 3, 1e-6);
    a->SetY(-2);  // the segment is now (0,-2,0)–(0,2,0): mid 0, direction 4
    EXPECT_NEAR(mid->Position().y, 0, 1e-6);
    // 0 + 4. A remembered base would give 1 + 4 = 5, a remembered direction 0 + 2 = 2.
    EXPECT_NEAR(shifted->Position().y, 4, 1e-6);
}

// Degenerate constructions in a scene: every marker still lands on a
// defined pixel (a NaN or an overflowing coordinate would not).
class DegenerateFigureTest : public FlatViewTest {};

TEST_F(DegenerateFigureTest, DegenerateParentsDrawAtDefinedPixels) {
    Container& scene = world->scene;
    boost::shared_ptr<PointOL> onPoint(new PointOL());
    onPoint->SetLine(Seg(0, 1, 1, 0, 1, 1), 0.5f);
    scene.AddPoint(onPoint);  // (0, 1, 1): pixel (400, 200)
    scene.AddPoint(Centre({{At(0, 0, 0), 1.0f}, {At(0, 2, -2), -1.0f}}));  // (0, 1, -1): (400, 400)
    // Same place as the point before, (0, 1, -1), but reached with weights that only nearly
    // cancel.
    scene.AddPoint(Centre({{At(0, 0, 0), 1.0f}, {At(0, 2, -2), -0.9999999f}}));
    boost::shared_ptr<PointLF> throughNothing(new PointLF());
    throughNothing->SetLine(Seg(0, 0, 0, 0, 0, 0));
    boost::shared_ptr<Face> face(new Face());
    // The plane z = 1, set directly on a face without corners. The line has no direction and its
    // only point, the origin, is off the plane, so there is no crossing to find.
    face->plane = Point3D(0, 0, 1, -1);
    throughNothing->SetFace(face);
    scene.AddPoint(throughNothing);  // the far point: undefined, not drawn
    scene.ClearSelected();

    const auto markers = MarkerCentres(Frame());
    // Four points were added but three markers are expected, which is how the undrawn one is
    // checked. The repeated pixel belongs to the two centres, and the comparison covers order as
    // well as count.
    const std::vector<WindowPixel> expected = {{400, 200}, {400, 400}, {400, 400}};
    EXPECT_EQ(markers, expected);
}

}  // namespace
