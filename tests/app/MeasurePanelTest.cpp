// The measuring dock on the real library: it shows the selection's values
// with their exact forms and follows a point that moves.
#include <QLabel>

#include "AppFixture.h"
#include "CMeasurePanel.h"
#include "GameApi.h"

namespace {

using MeasurePanelTest = AppFixture;

TEST_F(MeasurePanelTest, ShowsTheSelectionAndFollowsAMovedPoint) {
    GameApi& game = GetGame();
    game.ClearSelected();
    CMeasurePanel* panel = frame->MeasurePanel();
    ASSERT_NE(panel, nullptr);
    panel->Refresh();
    EXPECT_EQ(panel->Text(), QStringLiteral("选择点、线段、面或多面体以度量。"));

    game.CreatePN(0, 0, 0, "A");
    game.CreatePN(1, 1, 0, "C");
    game.ConstructLine();
    panel->Refresh();
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("|AC| = 1.4142 = √2"))) << panel->Text().toStdString();

    game.ReSetP(1, 1, 1, "C");  // the current point, C, moves up to C1
    panel->Refresh();
    EXPECT_TRUE(panel->Text().contains(QStringLiteral("|AC| = 1.7321 = √3"))) << panel->Text().toStdString();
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
