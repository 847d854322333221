// SPDX-License-Identifier: GPL-3.0-or-later
// The parameters' sliders and the plot pane in the window, on the real
// library: a slider dragged with the mouse moves its point as one undo
// step, a typed value moves it too, the bar takes no room without a
// parameter, and the plot pane shows the curve and its extremes and
// writes them to SVG and PNG.
#include <cmath>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "CCommandBar.h"
#include "CEditCommands.h"
#include "CMeasurePanel.h"
#include "CParameterBar.h"
#include "CPlotCanvas.h"
#include "CPlotPane.h"
#include "CStereonDoc.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {

// Longest wait for a playing parameter's first steps.
constexpr int kPlayPatienceMs = 10000;

class MovingPointsUi : public AppFixture {
protected:
    void Enter(const QString& text) {
        QLineEdit& line = *frame->CommandBar()->Edit();
        line.setText(text);
        QTest::keyClick(&line, Qt::Key_Return);
    }
    void Build() {
        for (const char* line : {"cube ABCD-A1B1C1D1 edge 2", "t = slider(0, 1, 0.01, 0.25)", "P = point(B, D1, t)",
                                 "segment PA, PC", "plot(PA + PC, t)"})
            Enter(QString::fromUtf8(line));
        frame->ParameterBar()->Refresh();
        frame->PlotPane()->Refresh();
    }
    static double Value() {
        ParameterInfo p;
        EXPECT_EQ(GetGame().GetParameter(0, p), 1);
        return p.value;
    }
};

TEST_F(MovingPointsUi, TheSliderDraggedWithTheMouseIsOneUndoStep) {
    CParameterBar* bar = frame->ParameterBar();
    bar->Refresh();
    EXPECT_TRUE(bar->isHidden()) << "no parameter, no bar";
    Build();
    ASSERT_EQ(bar->Rows(), 1);
    EXPECT_FALSE(bar->isHidden());
    QSlider* slider = bar->Slider(0);
    slider->resize(400, slider->sizeHint().height());
    EXPECT_EQ(slider->value(), 25);
    const std::string before = frame->Edit().UndoName();
    // Press on the handle, drag it to three quarters of the groove, let go.
    const QPoint from = SliderHandle(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    const int groove = slider->width();
    for (int x = from.x(); x <= groove * 3 / 4; x += 10) QTest::mouseMove(slider, QPoint(x, from.y()));
    QTest::mouseMove(slider, QPoint(groove * 3 / 4, from.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(groove * 3 / 4, from.y()));
    EXPECT_GT(Value(), 0.6);
    EXPECT_LT(Value(), 0.9);
    EXPECT_NE(frame->Edit().UndoName(), before);
    EXPECT_NE(frame->Edit().UndoName().find("参数 t"), std::string::npos) << frame->Edit().UndoName();
    // The point followed: PA + PC as the value says.
    ScriptResult r;
    ASSERT_EQ(GetGame().RunStatement("measure PA + PC", r, 0), 1);
    const double t = Value(), x = 2 - 2 * t, y = 2 * t, z = 2 * t;
    EXPECT_NEAR(r.value, std::sqrt(x * x + y * y + z * z) + std::sqrt((x - 2) * (x - 2) + (y - 2) * (y - 2) + z * z),
                1e-5);
    // One undo takes the whole drag back.
    ASSERT_TRUE(frame->Edit().Undo());
    EXPECT_DOUBLE_EQ(Value(), 0.25);
    // A value typed in the field, as an exact number.
    bar->Refresh();
    QLineEdit* field = bar->ValueField(0);
    field->setFocus();
    field->setText(QStringLiteral("1/3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Value(), 1.0 / 3.0);
    field->setText(QStringLiteral("2"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(Value(), 1.0 / 3.0) << "out of the range: refused";
    // The picture of the bar, for a person to look at.
    EXPECT_TRUE(bar->grab().save(TempPath("slider.png")));
}

TEST_F(MovingPointsUi, PlayRunsTheValueAndPauseStopsIt) {
    Build();
    CParameterBar* bar = frame->ParameterBar();
    QTest::mouseClick(bar->PlayButton(0), Qt::LeftButton);
    ParameterInfo p;
    ASSERT_EQ(GetGame().GetParameter(0, p), 1);
    EXPECT_EQ(p.playing, 1);
    // The animation runs on a timer: wait for its first steps however slowly
    // the machine runs (a sanitizer build under load can take a while).
    QTRY_VERIFY_WITH_TIMEOUT(Value() > 0.25, kPlayPatienceMs);
    QTest::mouseClick(bar->PlayButton(0), Qt::LeftButton);
    const double stopped = Value();
    QTest::qWait(60);
    EXPECT_EQ(Value(), stopped);
}

TEST_F(MovingPointsUi, ThePlotPaneShowsTheCurveAndWritesIt) {
    Build();
    CPlotPane* pane = frame->PlotPane();
    EXPECT_FALSE(pane->isHidden()) << "a plot shows the pane";
    const QString text = pane->Text();
    EXPECT_TRUE(text.contains(QStringLiteral("最小值 3.2660 = 4√6/3，此时 t = 1/3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("当前 t = 0.2500"))) << text.toStdString();
    // The 度量 panel shows the function's value now: 2·|PA| at t = ¼,
    // P = (3/2, 1/2, 1/2).
    frame->MeasurePanel()->Refresh();
    EXPECT_TRUE(frame->MeasurePanel()->Text().startsWith(
        QStringLiteral("PA + PC = %1（t = 0.25）").arg(2 * std::sqrt(2.75), 0, 'f', 4)))
        << frame->MeasurePanel()->Text().toStdString();
    // The SVG holds the curve's path; the PNG has the curve's colour where
    // the least value is.
    const QString svg = TempPath("plot.svg"), png = TempPath("plot.png");
    ASSERT_TRUE(pane->ExportTo(svg));
    ASSERT_TRUE(pane->ExportTo(png));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("<svg"));
    EXPECT_TRUE(bytes.contains("PA + PC"));
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(CPlotPane::kExportWidth, CPlotPane::kExportHeight));
    const PlotData& d = pane->Plot();
    const QPointF least = CPlotCanvas::Place(image.size(), d, d.minAt, d.minValue);
    EXPECT_NE(image.pixel(least.toPoint()), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, image.height() - 2), qRgb(255, 255, 255));
}

TEST_F(MovingPointsUi, TheMenusTraceTheCurrentPointAndToggleThePlotPane) {
    Build();
    Enter(QStringLiteral("Q = point(A, B, t)"));
    Command(cmd::kConstructTrace);
    EXPECT_EQ(frame->Edit().UndoName(), "轨迹 Q");
    ASSERT_TRUE(frame->Edit().Undo());
    EXPECT_EQ(frame->Edit().UndoName(), "Q = point(A, B, t)");
    EXPECT_FALSE(frame->PlotPane()->isHidden());
    Command(cmd::kViewPlotPane);
    EXPECT_TRUE(frame->PlotPane()->isHidden());
    Command(cmd::kViewPlotPane);
    EXPECT_FALSE(frame->PlotPane()->isHidden());
}

}  // namespace

namespace {

TEST_F(MovingPointsUi, PlotsAndParametersAreDeletedAsUndoStepsAndComeBackByUndo) {
    Build();
    Enter(QStringLiteral("plot(PA, t)"));
    CPlotPane* pane = frame->PlotPane();
    pane->Refresh();
    ASSERT_EQ(pane->Choice()->count(), 2);
    // The plot shown (the newest) goes from the pane's button, as one step.
    EXPECT_EQ(pane->Choice()->currentText(), QStringLiteral("PA (t)"));
    QTest::mouseClick(pane->DeleteButton(), Qt::LeftButton);
    EXPECT_EQ(GetGame().PlotCount(), 1);
    EXPECT_EQ(pane->Choice()->count(), 1);
    EXPECT_NE(frame->Edit().UndoName().find("删除函数图像 PA (t)"), std::string::npos) << frame->Edit().UndoName();
    ASSERT_TRUE(frame->Edit().Undo());
    pane->Refresh();
    EXPECT_EQ(GetGame().PlotCount(), 2);
    EXPECT_EQ(pane->Choice()->itemText(1), QStringLiteral("PA (t)"));
    // The parameter's button takes the parameter, P on it, the segments on
    // P and both plots; the bar goes with the last parameter.
    CParameterBar* bar = frame->ParameterBar();
    bar->Refresh();
    ASSERT_EQ(bar->Rows(), 1);
    QTest::mouseClick(bar->DeleteButton(0), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GetGame().ParameterCount(), 0);
    EXPECT_EQ(GetGame().PlotCount(), 0);
    EXPECT_EQ(GetGame().IsPointNameUsed("P"), 0);
    EXPECT_EQ(bar->Rows(), 0);
    EXPECT_TRUE(bar->isHidden());
    pane->Refresh();
    EXPECT_TRUE(pane->Text().contains(QStringLiteral("图像"))) << pane->Text().toStdString();
    EXPECT_NE(frame->Edit().UndoName().find("删除参数 t"), std::string::npos) << frame->Edit().UndoName();
    // One undo brings every one of them back.
    ASSERT_TRUE(frame->Edit().Undo());
    bar->Refresh();
    pane->Refresh();
    EXPECT_EQ(bar->Rows(), 1);
    EXPECT_EQ(GetGame().PlotCount(), 2);
    EXPECT_EQ(GetGame().IsPointNameUsed("P"), 1);
    EXPECT_TRUE(pane->Text().contains(QStringLiteral("最小值"))) << pane->Text().toStdString();
}

TEST_F(MovingPointsUi, ADocumentOpensWithItsPlotsInThePane) {
    Build();
    const QString path = TempPath("plotted.stn");
    ASSERT_EQ(GetGame().SaveFile(path.toUtf8().constData(), 0), 1);
    GetGame().NewFigure();
    frame->PlotPane()->Refresh();
    EXPECT_EQ(frame->PlotPane()->Choice()->count(), 0);
    frame->PlotPane()->hide();
    ASSERT_TRUE(frame->Document()->OnOpenDocument(path));
    frame->PlotPane()->Refresh();
    EXPECT_FALSE(frame->PlotPane()->isHidden());
    EXPECT_EQ(frame->PlotPane()->Choice()->currentText(), QStringLiteral("PA + PC (t)"));
    EXPECT_TRUE(frame->PlotPane()->Text().contains(QStringLiteral("4√6/3"))) << frame->PlotPane()->Text().toStdString();
}

}  // namespace
