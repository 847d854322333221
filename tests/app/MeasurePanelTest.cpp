// SPDX-License-Identifier: GPL-3.0-or-later
// The measuring dock on the real library: it shows the selection's values
// with their exact forms and follows a point that moves.
#include <cmath>

#include <QLabel>
#include <QTest>

#include "AppFixture.h"
#include "CMeasurePanel.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {

using MeasurePanelTest = AppFixture;

TEST_F(MeasurePanelTest, ShowsTheSelectionAndFollowsAMovedPoint) {
    GameApi& game = GetGame();
    game.ClearSelected();
    CMeasurePanel* panel = frame->MeasurePanel();
    ASSERT_NE(panel, nullptr);
    panel->Refresh();
    EXPECT_EQ(panel->Text(), QStringLiteral("选择点、线段、面或立体以度量。"));

    game.CreatePN(0, 0, 0, "A");
    game.CreatePN(1, 1, 0, "C");
    game.ConstructLine();
    panel->Refresh();
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("|AC| = 1.4142 = √2"))) << panel->Text().toStdString();

    game.ReSetP(1, 1, 1, "C");  // the current point, C, moves up to C1
    panel->Refresh();
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("|AC| = 1.7321 = √3"))) << panel->Text().toStdString();
}

// A round solid picked by a click on its outline in the view shows its
// surface area and volume, as a selected polyhedron does.
struct RoundPanelCase {
    SolidParams params;
    const char* text;
};

TEST_F(MeasurePanelTest, AClickedRoundSolidShowsItsSurfaceAndVolume) {
    const RoundPanelCase cases[] = {
        {{kSolidCylinder, 0, 0, 1, 2, 0, 0, 0, 0}, "表面积 (OO₁) = 18.8496 = 6π\n体积 (OO₁) = 6.2832 = 2π"},
        {{kSolidCone, 0, 0, 3, 4, 0, 0, 0, 0}, "表面积 (OP) = 75.3982 = 24π\n体积 (OP) = 37.6991 = 12π"},
        {{kSolidConeFrustum, 0, 0, 2, 4, 1, 0, 0, 0},
         "表面积 (OO₁) = 54.5673 = (5+3√17)π\n体积 (OO₁) = 29.3215 = 28π/3"},
        {{kSolidSphere, 0, 0, 2, 0, 0, 0, 0, 1}, "表面积 (O) = 50.2655 = 16π\n体积 (O) = 33.5103 = 32π/3"},
    };
    GameApi& game = GetGame();
    CMeasurePanel* panel = frame->MeasurePanel();
    ASSERT_NE(panel, nullptr);
    for (const RoundPanelCase& c : cases) {
        SCOPED_TRACE(c.text);
        game.NewFigure();
        // From above every kind's outline is its base circle about the
        // cursor, at the model origin; the click is off the axes.
        Command(cmd::kViewTop);
        ASSERT_EQ(game.ConstructSolid(c.params), 1);
        game.ClearSelected();
        Frame();
        State view{};
        game.GetView(view);
        const double offset = c.params.size * view.unitX * std::sqrt(0.5);
        const QPoint pixel(static_cast<int>(std::lround(view.originX + offset)),
                           static_cast<int>(std::lround(view.originY - offset)));
        QTest::mousePress(frame->View(), Qt::LeftButton, {}, pixel);
        QTest::mouseRelease(frame->View(), Qt::LeftButton, {}, pixel);
        panel->Refresh();
        EXPECT_EQ(panel->Text().toStdString(), c.text);
    }
}

struct LineCase {
    MeasureKind kind;
    double value;
    const char* subject;
    const char* exact;
    const char* line;
};

TEST(MeasurePanelLine, NamesEachKindWithItsDecimalAndExactForm) {
    const LineCase cases[] = {
        {kMeasureAngleLines, 60.0, "AC, BC1", "60°", "直线所成角 (AC, BC1) = 60°"},
        {kMeasureDihedral, 70.528779, "ABC, ABD", "cos θ = 1/3", "二面角 (ABC, ABD): cos θ = 1/3, θ ≈ 70.5288°"},
        {kMeasureAngleLineFace, 12.5, "", "", "线面角 ≈ 12.5000°"},
        {kMeasureVolume, 0.117851, "ABCD", "√2/12", "体积 (ABCD) = 0.1179 = √2/12"},
        {kMeasureLength, 2.5, "", "5/2", "线段长 = 2.5000 = 5/2"},
        {kMeasureParallelLines, 1.414214, "AB, C1D1", "√2", "平行直线的距离 (AB, C1D1) = 1.4142 = √2"},
    };
    for (const LineCase& c : cases) {
        MeasureItem item{};
        item.kind = c.kind;
        item.value = c.value;
        std::snprintf(item.subject, sizeof item.subject, "%s", c.subject);
        std::snprintf(item.exact, sizeof item.exact, "%s", c.exact);
        EXPECT_EQ(CMeasurePanel::Line(item).toStdString(), c.line);
    }
}

}  // namespace
