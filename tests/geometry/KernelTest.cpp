// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric core: tables, view matrix, solvers, unprojection, rotation.
#include <cmath>

#include <gtest/gtest.h>

#include "geometry/AngleTables.h"
#include "geometry/AxisRotation.h"
#include "geometry/Projection.h"
#include "support/Fixtures.h"

namespace {

// Checks the numeric core one stage at a time, from the angle tables through the view matrix,
// window mapping and small solvers to unprojection and rotation about an axis. The tables, the
// view and the axis rotation are shared state that one call sets and later calls read, so each
// test starts from a reset followed by a table fill, and resets again when it ends. A test must
// set its view or axis before it turns a point.
class KernelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        FillAngleTables();
    }
    void TearDown() override { ResetLibraryState(); }
};

TEST_F(KernelTest, TablesHoldTenthsOfADegree) {
    EXPECT_EQ(cosTable[0], 1.0f);
    EXPECT_EQ(sinTable[0], 0.0f);
    EXPECT_EQ(sinTable[900], 1.0f);
    EXPECT_NE(cosTable[900], 0.0f);  // a tiny value from the double cosine
    EXPECT_LT(std::fabs(cosTable[900]), 1e-7f);
    EXPECT_EQ(cosTable[1800], -1.0f);
}

TEST_F(KernelTest, DefaultViewMatrixFirstRowPointsAtTheViewer) {
    SetViewAngles(195, 183);
    const double a = 19.5 * M_PI / 180, b = 18.3 * M_PI / 180;
    EXPECT_NEAR(ViewInForce().viewMatrix[0][0], std::cos(a) * std::cos(b), 1e-6);
    EXPECT_NEAR(ViewInForce().viewMatrix[0][1], std::sin(a) * std::cos(b), 1e-6);
    EXPECT_NEAR(ViewInForce().viewMatrix[0][2], std::sin(b), 1e-6);
    // The inverse undoes the rotation.
    Point3D p(1, 2, 3, 1);
    Rotate(p);
    Unrotate(p);
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
}

TEST_F(KernelTest, ZeroAnglesGiveTheIdentity) {
    SetViewAngles(0, 0);
    // Exact comparison holds because cos 0 and sin 0 are exactly 1 and 0, so no rounding enters.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ViewInForce().viewMatrix[r][c], r == c ? 1.0f : 0.0f);
}

struct WindowCase {
    const char* name;
    float viewY, viewZ;
    int windowX, windowY;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowMappingTest : public KernelTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowMappingTest, TruncatesTowardZero) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(WindowX(c.viewY), c.windowX);
    EXPECT_EQ(WindowY(c.viewZ), c.windowY);
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, WindowMappingTest,
    ::testing::Values(WindowCase{"Origin", 0, 0, 300, 300}, WindowCase{"OneRightOneUp", 1, 1, 400, 200},
                      WindowCase{"NegativeFractionTruncatesToZero", -3.007f, 3.007f, 0, 0},
                      WindowCase{"FractionDropsDown", 0.019f, -0.019f, 301, 301},
                      WindowCase{"HugeValuesArePinned", 1e30f, 1e30f, 1073741824, -1073741824},
                      WindowCase{"NotANumberIsZero", NAN, NAN, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are two rows a, b, c of aX + bY = c. The first system's second row is twice its
// first, so the determinant is 0; the other reads 2X = 4, 4Y = 2.
TEST_F(KernelTest, Solve2x2ReportsFailureAs100000) {
    float X = 0, Y = 0;
    EXPECT_EQ(Solve2x2(1, 2, 3, 2, 4, 6, X, Y), 0);
    EXPECT_EQ(X, 100000.0f);
    EXPECT_EQ(Y, 100000.0f);
    EXPECT_EQ(Solve2x2(2, 0, 4, 0, 4, 2, X, Y), 1);
    EXPECT_EQ(X, 2.0f);
    EXPECT_EQ(Y, 0.5f);
}

TEST_F(KernelTest, Invert3x3LeavesTheOutputOnASingularMatrix) {
    const Matrix3 singular = {{1, 2, 3}, {2, 4, 6}, {0, 0, 1}};
    // The sevens would reveal a write made before the matrix is found singular.
    Matrix3 out = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
    EXPECT_EQ(Invert3x3(singular, out), 0);
    EXPECT_EQ(out[1][1], 7.0f);
}

// At elevation 0 a horizontal plane is seen edge-on, so a pixel fixes no single point on it.
TEST_F(KernelTest, UnprojectAtHeightFailsAlongTheHorizon) {
    SetViewAngles(195, 0);
    float X = 0, Y = 0;
    EXPECT_EQ(UnprojectAtHeight(350, 250, 0, X, Y), 0);
    EXPECT_EQ(X, 100000.0f);
    EXPECT_EQ(Y, 100000.0f);
}

TEST_F(KernelTest, UnprojectAtHeightInvertsTheWindowMapping) {
    SetViewAngles(195, 183);
    Point3D p(0.7f, -1.2f, 0.5f, 1);
    Point3D v = p;
    Rotate(v);
    float X = 0, Y = 0;
    // Truncation loses up to a pixel, 0.01 view units; at 18.3° elevation that stretches to about
    // 0.01 / sin 18.3° = 0.032 along the plane, hence the 0.05 below.
    ASSERT_EQ(UnprojectAtHeight(WindowX(v.y), WindowY(v.z), 0.5f, X, Y), 1);
    // Within a pixel's worth of model distance.
    EXPECT_NEAR(X, p.x, 0.05);
    EXPECT_NEAR(Y, p.y, 0.05);
}

TEST_F(KernelTest, RotationTurnsClockwiseSeenFromTheAxisEnd) {
    SetAxisRotation(Point3D(0, 0, 1, 0), 900);
    Point3D p(1, 0, 0, 1);
    RotateAboutAxis(p, Point3D(0, 0, 0, 1));
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);
    EXPECT_NEAR(p.z, 0, 1e-6);
    Point3D onAxis(0, 0, 5, 1);
    RotateAboutAxis(onAxis, Point3D(0, 0, 0, 1));
    EXPECT_EQ(onAxis.z, 5.0f);
    EXPECT_EQ(onAxis.x, 0.0f);
}

TEST_F(KernelTest, ZeroLengthAxisKeepsPointsFinite) {
    // An axis of no length has no direction to normalise; a NaN from dividing by zero would fail
    // every comparison below.
    SetAxisRotation(Point3D(0, 0, 0, 0), 3);
    Point3D p(1, 2, 3, 1);
    RotateAboutAxis(p, Point3D(0, 0, 0, 1));
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, 3.0f);
}

}  // namespace
