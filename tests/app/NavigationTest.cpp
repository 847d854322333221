// SPDX-License-Identifier: GPL-3.0-or-later
// Turning, zooming and panning the view with the mouse and the keys, and
// the views of the "显示" menu, on the real library: the angles and scale
// they set, that the figure stays under the mouse, and that none of it
// marks the document modified.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include "AppFixture.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "geometry/Projection.h"

namespace {

class NavigationTest : public AppFixture {
protected:
    // A clean document with a figure: the cube example, just opened.
    void OpenCube() {
        ASSERT_TRUE(frame->loadFile(QString::fromUtf8(STEREON_SOURCE_DIR "/examples/cube-diagonals.stn")));
        ASSERT_FALSE(frame->Document()->IsModified());
    }
    static State View() {
        State s{};
        GetGame().GetView(s);
        return s;
    }
    // Angle difference b − a in tenths of a degree, in −1800..1799.
    static int Turned(int a, int b) { return ((b - a) % 3600 + 5400) % 3600 - 1800; }
    void Drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint by) {
        QWidget* view = frame->View();
        QTest::mousePress(view, button, modifiers, from);
        // Several moves, as a hand makes them; each draws a frame.
        for (int step = 1; step <= 4; ++step) QTest::mouseMove(view, from + by * step / 4);
        QTest::mouseRelease(view, button, modifiers, from + by);
    }
    void Wheel(QPoint at, int delta) {
        QWheelEvent event(QPointF(at), QPointF(frame->View()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(frame->View(), &event);
    }
};

struct DragRow {
    const char* name;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    QPoint by;
    int azimuth, elevation;  // expected turn, tenths of a degree
    bool pans;
};

class DragTest : public NavigationTest, public ::testing::WithParamInterface<DragRow> {};

// A drag of 100 pixels turns by 50° (half a degree per pixel) or pans by
// 100 pixels; the figure is not changed and nothing is marked modified.
TEST_P(DragTest, TurnsOrPansWithoutMarkingModified) {
    const DragRow row = GetParam();
    OpenCube();
    Frame();
    const State before = View();
    const auto pixelsBefore = Lines();
    Drag(row.button, row.modifiers, QPoint(300, 150), row.by);
    const State after = View();
    EXPECT_EQ(Turned(before.viewAzimuth, after.viewAzimuth), row.azimuth);
    EXPECT_EQ(Turned(before.viewElevation, after.viewElevation), row.elevation);
    const QPoint moved(after.originX - before.originX, after.originY - before.originY);
    EXPECT_EQ(moved, row.pans ? row.by : QPoint());
    EXPECT_NE(Lines(), pixelsBefore) << "the picture did not change";
    EXPECT_EQ(View().originX, after.originX) << "a tick put the origin back";
    EXPECT_FALSE(frame->Document()->IsModified());
    // A figure change after the drag, and back: clean again.
    Command(cmd::kViewAxes);
    EXPECT_TRUE(frame->Document()->IsModified());
    Command(cmd::kViewAxes);
    EXPECT_FALSE(frame->Document()->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Drags, DragTest,
    ::testing::Values(DragRow{"MiddleRight", Qt::MiddleButton, {}, {100, 0}, -500, 0, false},
                      DragRow{"MiddleDown", Qt::MiddleButton, {}, {0, 60}, 0, 300, false},
                      DragRow{"CtrlLeftLeft", Qt::LeftButton, Qt::ControlModifier, {-100, 0}, 500, 0, false},
                      DragRow{"ShiftMiddle", Qt::MiddleButton, Qt::ShiftModifier, {100, -40}, 0, 0, true},
                      DragRow{"ShiftCtrlLeft", Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                              {-30, 70}, 0, 0, true}),
    [](const ::testing::TestParamInfo<DragRow>& info) { return info.param.name; });

// The elevation stops at 90°: a long drag down ends in the view from above.
TEST_F(NavigationTest, ElevationStopsAtTheTopView) {
    Drag(Qt::MiddleButton, {}, QPoint(300, 10), QPoint(0, 380));
    EXPECT_EQ(View().viewElevation, 900);
    Drag(Qt::MiddleButton, {}, QPoint(300, 390), QPoint(0, -380));
    EXPECT_EQ(View().viewElevation, 3600 - 900);
}

// The wheel zooms about the cursor: what lay under it stays under it,
// forward zooms in, backward out, and the document stays clean.
TEST_F(NavigationTest, WheelZoomsAboutTheCursor) {
    OpenCube();
    Frame();
    const QPoint cursor(420, 95);
    const float viewY = (cursor.x() - ViewInForce().originX) / ViewInForce().unitX, viewZ = (ViewInForce().originY - cursor.y()) / ViewInForce().unitY;
    const float unitBefore = ViewInForce().unitX;
    Wheel(cursor, 120);
    Frame();
    EXPECT_GT(ViewInForce().unitX, unitBefore);
    EXPECT_NEAR(ViewInForce().originX + ViewInForce().unitX * viewY, cursor.x(), 0.01);
    EXPECT_NEAR(ViewInForce().originY - ViewInForce().unitY * viewZ, cursor.y(), 0.01);
    Wheel(cursor, -240);
    Frame();
    EXPECT_LT(ViewInForce().unitX, unitBefore);
    EXPECT_NEAR(ViewInForce().originX + ViewInForce().unitX * viewY, cursor.x(), 0.01);
    EXPECT_NEAR(ViewInForce().originY - ViewInForce().unitY * viewZ, cursor.y(), 0.01);
    EXPECT_FALSE(frame->Document()->IsModified());
}

struct MenuViewRow {
    const char* name;
    int command;
    int azimuth, elevation;
    bool oblique;
    bool edgeOnHint;  // the status bar says a click cannot place the cursor
};

class MenuViewTest : public NavigationTest, public ::testing::WithParamInterface<MenuViewRow> {};

TEST_P(MenuViewTest, SetsItsAngles) {
    const MenuViewRow row = GetParam();
    OpenCube();
    GetGame().SetView(1234, 567, 0);
    frame->View()->askAngles = [](int& a, int& b) {
        a = 1234;   // 123.4°
        b = -200;   // −20°
        return true;
    };
    Command(row.command);
    Frame();
    EXPECT_EQ(View().viewAzimuth, row.azimuth);
    EXPECT_EQ(View().viewElevation, row.elevation);
    EXPECT_EQ(GetGame().IsOblique(), row.oblique ? 1 : 0);
    EXPECT_EQ(frame->Action(cmd::kViewOblique)->isChecked(), row.oblique);
    EXPECT_FALSE(frame->Document()->IsModified());
    EXPECT_EQ(frame->statusBar()->currentMessage().contains(QString::fromUtf8("水平面")), row.edgeOnHint);
}

INSTANTIATE_TEST_SUITE_P(
    Views, MenuViewTest,
    // The cube's body diagonal AG runs through H at the starting angles, and
    // a degree off them it still grazes H and C: 复位视图 turns to the
    // nearest view where every point stands clear of the lines it is not
    // on (自动视角).
    ::testing::Values(MenuViewRow{"Reset", cmd::kViewReset, 215, 133, false, false},
                      MenuViewRow{"Front", cmd::kViewFront, 0, 0, false, true},
                      MenuViewRow{"Top", cmd::kViewTop, 0, 900, false, false},
                      MenuViewRow{"Side", cmd::kViewSide, 2700, 0, false, true},
                      MenuViewRow{"Oblique", cmd::kViewOblique, kObliqueViewA, kObliqueViewB, true, false},
                      MenuViewRow{"Angles", cmd::kViewAngles, 1234, 3400, false, false}),
    [](const ::testing::TestParamInfo<MenuViewRow>& info) { return info.param.name; });

struct PlacePointRow {
    const char* name;
    int command;
    bool places;  // a left click there finds a place on the horizontal plane
};

class PlacePointTest : public NavigationTest, public ::testing::WithParamInterface<PlacePointRow> {};

// "点" after a left click: where the view looks along the horizontal plane the
// click reports the far value, and the command creates nothing and says so
// in the status bar instead of putting a point out of sight.
TEST_P(PlacePointTest, CreatesAPointOnlyWhereAClickFoundOne) {
    const PlacePointRow row = GetParam();
    Command(row.command);
    Frame();
    QWidget* view = frame->View();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(view->width() / 3, view->height() / 3));
    std::string before;
    ASSERT_EQ(GetGame().SaveToBuffer(before), 1);
    frame->statusBar()->clearMessage();
    Command(cmd::kConstructPoint);
    std::string after;
    ASSERT_EQ(GetGame().SaveToBuffer(after), 1);
    EXPECT_EQ(after != before, row.places);
    EXPECT_EQ(frame->Document()->IsModified(), row.places);
    EXPECT_EQ(frame->statusBar()->currentMessage().contains(QString::fromUtf8("放点")), !row.places);
    const auto* cursor = frame->findChild<QLabel*>(QStringLiteral("cursorPosition"));
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->text().startsWith(QStringLiteral("x ")), row.places) << cursor->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Views, PlacePointTest,
                         ::testing::Values(PlacePointRow{"Front", cmd::kViewFront, false},
                                           PlacePointRow{"Side", cmd::kViewSide, false},
                                           PlacePointRow{"Top", cmd::kViewTop, true},
                                           PlacePointRow{"Reset", cmd::kViewReset, true}),
                         [](const ::testing::TestParamInfo<PlacePointRow>& info) { return info.param.name; });

TEST(CanPlacePoint, RefusesTheFarValueAndWhatIsNotFinite) {
    EXPECT_TRUE(GameApi::CanPlacePoint(0.0f, -3.5f, 99999.0f));
    EXPECT_FALSE(GameApi::CanPlacePoint(100000.0f, 0.0f, 0.0f));
    EXPECT_FALSE(GameApi::CanPlacePoint(0.0f, -1.0e7f, 0.0f));
    EXPECT_FALSE(GameApi::CanPlacePoint(0.0f, 0.0f, std::nanf("")));
    EXPECT_FALSE(GameApi::CanPlacePoint(INFINITY, 0.0f, 0.0f));
}

// Arrows turn by 5°, +/− zoom, Home returns to the default view and scale
// with the origin at the window centre again.
TEST_F(NavigationTest, KeysTurnZoomAndReset) {
    QWidget* view = frame->View();
    const State start = View();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(Turned(start.viewAzimuth, View().viewAzimuth), -50);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(Turned(start.viewElevation, View().viewElevation), 50);
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(View().unitX, 125);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(View().unitX, 100);
    GetGame().PanBy(40, 40);
    QTest::keyClick(view, Qt::Key_Home);
    Frame();
    const State reset = View();
    EXPECT_EQ(reset.viewAzimuth, 195);
    EXPECT_EQ(reset.viewElevation, 183);
    EXPECT_EQ(reset.unitX, 100);
    EXPECT_EQ(reset.originX, view->width() / 2);
    EXPECT_EQ(reset.originY, view->height() / 2);
}

// "适合窗口" puts the figure's screen box within the view less a tenth on
// each side and fills it; a resize afterwards keeps the figure's place
// relative to the window centre.
TEST_F(NavigationTest, FitWindowPutsTheFigureWithinTheMargin) {
    OpenCube();
    Command(cmd::kViewFit);
    const QWidget* view = frame->View();
    const int w = view->width(), h = view->height();
    auto box = [this] {
        QRect r;
        for (const PixraCall& m : Markers()) {
            const QPoint c((m.a + m.c) / 2, (m.b + m.d) / 2);
            r = r.isNull() ? QRect(c, c) : r.united(QRect(c, c));
        }
        return r;
    };
    const QRect fitted = box();
    EXPECT_GE(fitted.left(), w / 10 - 1);
    EXPECT_LE(fitted.right(), w - w / 10 + 1);
    EXPECT_GE(fitted.top(), h / 10 - 1);
    EXPECT_LE(fitted.bottom(), h - h / 10 + 1);
    EXPECT_TRUE(fitted.width() >= w * 8 / 10 - ViewInForce().unitX / 50 || fitted.height() >= h * 8 / 10 - ViewInForce().unitY / 50);
    EXPECT_FALSE(frame->Document()->IsModified());
    frame->View()->resize(w + 200, h + 100);
    EXPECT_EQ(box(), fitted.translated(100, 50));
}

}  // namespace
