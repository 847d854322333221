// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a real window on an X server (run under xvfb-run), with
// the real renderer: clicks and menu commands, then the screen's pixels.
// STEREON_SCREENSHOT=<file.png> also builds a cube with diagonals and saves
// a picture of the whole screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "CEditCommands.h"
#include "CMainFrame.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "CommandTable.h"
#include "GameApi.h"
#include "ViewMath.h"
#include "geometry/Projection.h"
#include "shapes/CLine.h"
#include "shapes/Polyhedron.h"
#include "world/World.h"

namespace {

constexpr int kSettleMs = 150;  // several frame ticks

bool IsRed(QRgb c) { return qRed(c) > 150 && qGreen(c) < 130 && qBlue(c) < 130; }
bool IsDark(QRgb c) { return qRed(c) < 110 && qGreen(c) < 110 && qBlue(c) < 110; }

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
        frame = std::make_unique<CMainFrame>();
        frame->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        QTest::qWait(kSettleMs);
        GetGame().NewFigure();
        Settle();
    }
    void TearDown() override {
        if (frame) frame->Document()->SetModifiedFlag(false);
        frame.reset();
    }

    CStereonView* View() { return frame->View(); }
    void Command(int id) { frame->Action(id)->trigger(); }
    void Settle() { QTest::qWait(kSettleMs); }
    void PointAt(QPoint pixel) {
        QTest::mouseClick(View(), Qt::LeftButton, {}, pixel);
        Command(cmd::kConstructPoint);
    }
    // Raises the cursor point to about height h with a right-button drag
    // and returns the height reached.
    float RaiseCursor(QPoint at, float h) {
        const int pixels = static_cast<int>(h * ViewInForce().unitY * 0.95f);
        QTest::mousePress(View(), Qt::RightButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, QPointF(at.x(), at.y() - pixels),
                         View()->mapToGlobal(QPointF(at.x(), at.y() - pixels)), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &move);
        QTest::mouseRelease(View(), Qt::RightButton, {}, QPoint(at.x(), at.y() - pixels));
        return World::Get().cursorZ;
    }
    // What the X server shows in the view, one pixel per window pixel.
    QImage Screen() {
        Settle();
        const QPoint origin = View()->mapToGlobal(QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin.x(), origin.y(), View()->width(), View()->height())
            .toImage();
    }
    // Whether some pixel within `radius` of p passes the test.
    static bool Near(const QImage& img, QPoint p, int radius, bool (*test)(QRgb)) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (img.rect().contains(p + QPoint(dx, dy)) && test(img.pixel(p + QPoint(dx, dy))))
                    return true;
        return false;
    }
    // The marker's upper-left corner pixels, which a label never covers.
    static bool MarkerIs(const QImage& img, QPoint centre, bool (*test)(QRgb)) {
        for (QPoint d : {QPoint(-2, -2), QPoint(-1, -2), QPoint(-2, -1), QPoint(-1, -1)})
            if (!test(img.pixel(centre + d))) return false;
        return true;
    }

    std::unique_ptr<CMainFrame> frame;
};

TEST_F(WindowTest, PointsSegmentsAndFaceAppearWhereTheViewMathPutsThem) {
    Command(cmd::kSnapToGrid);  // off: each point lands on its clicked pixel itself
    const QPoint clicks[] = {{View()->width() / 2 - 200, View()->height() / 2 + 120},
                             {View()->width() / 2 + 180, View()->height() / 2 + 150},
                             {View()->width() / 2 + 20, View()->height() / 2 - 160}};
    QPoint at[3];
    for (int i = 0; i < 3; ++i) {
        PointAt(clicks[i]);
        at[i] = PixelOfClick(clicks[i]);
    }
    Command(cmd::kConstructLine);
    Command(cmd::kEditSelectAll);
    Command(cmd::kConstructFace);
    Command(cmd::kEditSelectAll);
    const QPoint mids[] = {(at[0] + at[1]) / 2, (at[1] + at[2]) / 2};

    const QImage selected = Screen();
    for (const QPoint& p : at) EXPECT_TRUE(MarkerIs(selected, p, IsRed)) << p.x() << "," << p.y();
    for (const QPoint& m : mids) EXPECT_TRUE(Near(selected, m, 2, IsRed)) << m.x() << "," << m.y();

    Command(cmd::kEditClearSelection);
    const QImage cleared = Screen();
    for (const QPoint& p : at) EXPECT_TRUE(MarkerIs(cleared, p, IsDark)) << p.x() << "," << p.y();
    for (const QPoint& m : mids) {
        EXPECT_TRUE(Near(cleared, m, 2, IsDark)) << m.x() << "," << m.y();
        EXPECT_FALSE(Near(cleared, m, 2, IsRed)) << m.x() << "," << m.y();
    }
}

// The outline of a face on three points includes the edge no segment
// covers (from the third point back to the first).
TEST_F(WindowTest, FaceOutlineAppearsRedThenBlack) {
    const QPoint clicks[] = {{View()->width() / 2 - 200, View()->height() / 2 + 120},
                             {View()->width() / 2 + 180, View()->height() / 2 + 150},
                             {View()->width() / 2 + 20, View()->height() / 2 - 160}};
    for (const QPoint& c : clicks) PointAt(c);
    Command(cmd::kConstructFace);
    const QPoint closing = (PixelOfClick(clicks[2]) + PixelOfClick(clicks[0])) / 2;
    EXPECT_TRUE(Near(Screen(), closing, 2, IsRed)) << closing.x() << "," << closing.y();
    Command(cmd::kEditClearSelection);
    const QImage cleared = Screen();
    EXPECT_TRUE(Near(cleared, closing, 2, IsDark));
    EXPECT_FALSE(Near(cleared, closing, 2, IsRed));
}

// A middle-button drag across the real window turns the view: the selected
// points are drawn where the new view puts them, not where they were.
TEST_F(WindowTest, MiddleDragTurnsThePicture) {
    const float model[3][3] = {{1.5f, -1.0f, 0.0f}, {-1.0f, 1.5f, 0.5f}, {0.0f, 0.0f, 2.0f}};
    for (const auto& m : model) GetGame().CreatePN(m[0], m[1], m[2], "");
    QPoint before[3];
    for (int i = 0; i < 3; ++i) before[i] = PixelOfModel(model[i][0], model[i][1], model[i][2]);
    const QImage first = Screen();
    for (const QPoint& p : before) ASSERT_TRUE(MarkerIs(first, p, IsRed)) << p.x() << "," << p.y();

    const QPoint start(View()->width() / 2, View()->height() / 2);
    QTest::mousePress(View(), Qt::MiddleButton, {}, start);
    for (int step = 1; step <= 10; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(12 * step, 3 * step)),
                         View()->mapToGlobal(QPointF(start + QPoint(12 * step, 3 * step))), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(View(), &move);
    }
    QTest::mouseRelease(View(), Qt::MiddleButton, {}, start + QPoint(120, 30));
    const QImage turned = Screen();
    EXPECT_NE(turned, first);
    for (int i = 0; i < 3; ++i) {
        const QPoint now = PixelOfModel(model[i][0], model[i][1], model[i][2]);
        EXPECT_GT((now - before[i]).manhattanLength(), 6);
        EXPECT_TRUE(MarkerIs(turned, now, IsRed)) << now.x() << "," << now.y();
        EXPECT_FALSE(Near(turned, before[i], 1, IsRed)) << before[i].x() << "," << before[i].y();
    }
    EXPECT_FALSE(frame->Document()->IsModified());
}

// A cube as a new user builds it: eight clicks, each followed by "点" (the
// top four after raising the cursor with the right button), "全选" and
// "多面体". The corners come from the mouse, so they are coplanar only to
// what the clicks give; the solid still has 6 faces and 12 edges, no
// diagonal, and in the default view exactly the 3 edges at the hidden
// corner are dashed.
TEST_F(WindowTest, CubeFromClickedCornersHasTwelveEdgesThreeDashed) {
    const float s = 2.4f, x0 = -1.2f, y0 = -1.2f;
    const float corner[4][2] = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "on the grid" : "where the mouse is");
        GetGame().NewFigure();
        if (frame->Action(cmd::kSnapToGrid)->isChecked() != grid) Command(cmd::kSnapToGrid);
        for (const auto& c : corner) PointAt(PixelOfModel(c[0], c[1], 0));
        const float top = RaiseCursor(PixelOfModel(x0, y0, 0), s);
        ASSERT_GT(top, 1.0f);
        for (const auto& c : corner) PointAt(PixelOfModel(c[0], c[1], top));
        Command(cmd::kEditSelectAll);
        Command(cmd::kConstructPolyhedron);
        Settle();

        const Container& scene = World::Get().scene;
        ASSERT_EQ(scene.polyhedra.size(), 1u);
        const auto& solid = *scene.polyhedra.front();
        EXPECT_EQ(solid.faces.size(), 6u);
        EXPECT_EQ(solid.edges.size(), 12u);  // no face diagonal
        int dashed = 0;
        for (const auto& edge : solid.edges) dashed += edge->HasVisiblePart() ? 0 : 1;
        EXPECT_EQ(dashed, 3);  // the edges at the hidden corner
    }
}

// The pictures of the user guide (docs/), taken when STEREON_GUIDE_SHOTS
// names a folder: each figure built with clicks and menu commands as the
// guide describes it.
class GuideShots : public WindowTest {
protected:
    void SetUp() override {
        folder = QString::fromLocal8Bit(qgetenv("STEREON_GUIDE_SHOTS"));
        if (folder.isEmpty()) GTEST_SKIP() << "set STEREON_GUIDE_SHOTS=<folder> to take the guide's pictures";
        WindowTest::SetUp();
        if (IsSkipped()) return;
        frame->Edit().askRatio = [](double&) { return true; };
        frame->Edit().askPoint = [this](const QString&, PointFields& fields, const CPointDialog::Check&) {
            if (nextName.isEmpty()) return false;
            fields.name = nextName;
            return true;
        };
    }
    void Shot(const char* name) {
        Settle();
        ASSERT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).toImage().save(folder + QLatin1Char('/') +
                                                                                 QString::fromUtf8(name)));
    }
    void Click(float x, float y, float z) { QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOfModel(x, y, z)); }
    // Points at model (x, y, z), the height reached with the right button.
    void PointsAtHeight(const std::vector<std::pair<float, float>>& feet, float z) {
        const float now = World::Get().cursorZ;
        if (std::abs(now - z) > 0.001f) RaiseCursor(PixelOfModel(feet[0].first, feet[0].second, now), z - now);
        for (const auto& f : feet) PointAt(PixelOfModel(f.first, f.second, World::Get().cursorZ));
    }
    void Rename(float x, float y, float z, const char* name) {
        nextName = QString::fromUtf8(name);
        QTest::mouseDClick(View(), Qt::LeftButton, {}, PixelOfModel(x, y, z));
        nextName.clear();
        Command(cmd::kEditClearSelection);
    }
    QString folder, nextName;
};

TEST_F(GuideShots, CubeNamedABCDA1B1C1D1) {
    const std::vector<std::pair<float, float>> base = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    PointsAtHeight(base, 0);
    PointsAtHeight(base, 2);
    const float h = World::Get().cursorZ;
    Command(cmd::kEditClearSelection);
    const char* top[] = {"A1", "B1", "C1", "D1"};
    for (int i = 0; i < 4; ++i) Rename(base[i].first, base[i].second, h, top[i]);
    Command(cmd::kEditSelectAll);
    Command(cmd::kConstructPolyhedron);
    Command(cmd::kEditClearSelection);
    Shot("cube.png");
}

TEST_F(GuideShots, PyramidWithAnEdgeMidpoint) {
    PointsAtHeight({{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, 0);
    PointsAtHeight({{0, 0}}, 2);
    Command(cmd::kConstructPolyhedron);
    Command(cmd::kEditClearSelection);
    Click(0.5f, 0.5f, 1.0f);  // the edge from the apex E down to B
    Command(cmd::kConstructPointOnLine);
    Command(cmd::kEditClearSelection);
    Shot("pyramid-midpoint.png");
}

TEST_F(GuideShots, LineThroughAFace) {
    PointsAtHeight({{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, 0);
    PointsAtHeight({{0, 0}}, 2);
    Command(cmd::kConstructPolyhedron);
    Command(cmd::kEditClearSelection);
    PointsAtHeight({{2.5f, -1.5f}}, 0.5f);
    PointsAtHeight({{-1.5f, 1.5f}}, 1.5f);
    Command(cmd::kConstructLine);
    Command(cmd::kEditClearSelection);
    Click(1.5f, -0.75f, 0.75f);  // on the segment FG, in front of the solid
    Click(0.8f, 0.1f, 0.4f);     // inside the front face ABE
    Command(ConstructionCommand(kLineFaceIntersection));
    Shot("line-face.png");
}

TEST_F(GuideShots, MotionAndRotationButtons) {
    PointsAtHeight({{1.5f, -1.5f}, {1.5f, 1.5f}}, 0);
    Command(cmd::kConstructLine);
    Command(cmd::kConstructPointOnLine);
    Command(cmd::kEditClearSelection);
    Click(1.5f, 0, 0);  // the midpoint, which then slides along AB
    Command(cmd::kViewMoveButton);
    Command(cmd::kEditClearSelection);
    PointsAtHeight({{-1, -1}}, 0);
    PointsAtHeight({{-1, -1}}, 2);
    Command(cmd::kConstructLine);
    Command(cmd::kEditClearSelection);
    PointsAtHeight({{0, 0}}, 1);
    Click(-1, -1, 1);  // the axis
    Command(cmd::kViewRotateButton);
    Command(cmd::kEditClearSelection);
    Shot("motion-buttons.png");
}

TEST_F(GuideShots, UndoInTheEditMenu) {
    PointsAtHeight({{1, -1}, {1, 1}, {-1, 1}}, 0);
    Command(cmd::kConstructFace);
    Command(cmd::kEditUndo);
    QMenu* edit = nullptr;
    for (QAction* a : frame->menuBar()->actions())
        if (a->text().startsWith(QStringLiteral("编辑"))) edit = a->menu();
    ASSERT_NE(edit, nullptr);
    edit->popup(frame->menuBar()->mapToGlobal(QPoint(40, frame->menuBar()->height())));
    Shot("undo-menu.png");
    edit->hide();
}

// A cube with a face diagonal and a body diagonal, built as a user would:
// eight points placed with clicks (the top four after raising the cursor
// with the right button), then each edge by selecting its two ends with
// clicks and choosing "线段". The body diagonal stays selected (red).
TEST_F(WindowTest, CubeWithDiagonalsScreenshot) {
    const QByteArray out = qgetenv("STEREON_SCREENSHOT");
    if (out.isEmpty()) GTEST_SKIP() << "set STEREON_SCREENSHOT=<file.png> to take the picture";
    const float s = 2.4f, x0 = -1.2f, y0 = -1.2f;
    const float corner[4][2] = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
    for (const auto& c : corner) PointAt(PixelOfModel(c[0], c[1], 0));
    const float top = RaiseCursor(PixelOfModel(x0, y0, 0), s);
    for (const auto& c : corner) PointAt(PixelOfModel(c[0], c[1], top));
    Command(cmd::kEditClearSelection);

    auto heightTo = [&](float h) {
        const float now = World::Get().cursorZ;
        if (std::abs(now - h) > 0.001f) RaiseCursor(PixelOfModel(x0, y0, now), h - now);
    };
    auto select = [&](int i, float h) {
        heightTo(h);
        QTest::mouseClick(View(), Qt::LeftButton, {},
                          PixelOfModel(corner[i][0], corner[i][1], World::Get().cursorZ));
    };
    auto segment = [&](int a, float ha, int b, float hb, bool keepSelected = false) {
        select(a, ha);
        select(b, hb);
        Command(cmd::kConstructLine);
        if (!keepSelected) Command(cmd::kEditClearSelection);
    };
    for (int i = 0; i < 4; ++i) segment(i, 0, (i + 1) % 4, 0);
    for (int i = 0; i < 4; ++i) segment(i, top, (i + 1) % 4, top);
    for (int i = 0; i < 4; ++i) segment(i, top, i, 0);
    segment(0, top, 2, top);
    segment(1, top, 3, 0, true);  // the body diagonal stays red
    Settle();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    ASSERT_TRUE(screen.save(QString::fromLocal8Bit(out)));
}

// CPU time of a process in seconds, from /proc/<pid>/stat.
double CpuSeconds(qint64 pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(all.substr(all.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoll(field);
        if (i == 15) stime = std::stoll(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The program itself, started as a user would, showing a still figure.
TEST(StillFigure, ProgramStaysUnderATenthOfACore) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    QProcess program;
    program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/Stereon"));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted(5000));
    QTest::qWait(2000);  // start-up and first frames
    constexpr double kSeconds = 4.0;
    const double before = CpuSeconds(program.processId());
    QTest::qWait(static_cast<int>(kSeconds * 1000));
    const double used = CpuSeconds(program.processId()) - before;
    program.kill();
    program.waitForFinished(5000);
    const double share = used / kSeconds;
    std::cout << "still figure: " << share * 100.0 << "% of one core over " << kSeconds << " s\n";
    RecordProperty("cpu_percent", std::to_string(share * 100.0));
    EXPECT_LT(share, 0.10);
}

}  // namespace
