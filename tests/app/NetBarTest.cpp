// SPDX-License-Identifier: GPL-3.0-or-later
// The net's bar in the window, on the real library: hidden without a net,
// its slider dragged with the mouse opens the net part way as one undo
// step, and play folds a flat net back into the solid, also one step.
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "CCommandBar.h"
#include "CEditCommands.h"
#include "CNetBar.h"
#include "GameApi.h"

namespace {

// Longest wait for a play to run from flat to the solid.
constexpr int kPlayPatienceMs = 20000;

class NetBarUi : public AppFixture {
protected:
    void Enter(const char* text) {
        QLineEdit& line = *frame->CommandBar()->Edit();
        line.setText(QString::fromUtf8(text));
        QTest::keyClick(&line, Qt::Key_Return);
    }
};

TEST_F(NetBarUi, TheSliderDraggedIsOneUndoStepAndPlayFoldsTheNetBack) {
    CNetBar* bar = frame->NetBar();
    bar->Sync();
    EXPECT_TRUE(bar->isHidden()) << "no net, no bar";
    Enter("cube ABCD-A1B1C1D1 edge 2");
    Enter("N = unfold(ABCD-A1B1C1D1)");
    bar->Sync();
    EXPECT_FALSE(bar->isHidden());
    QSlider* slider = bar->Slider();
    slider->resize(400, slider->sizeHint().height());
    EXPECT_EQ(slider->value(), CNetBar::kSteps);
    const std::string before = frame->Edit().UndoName();
    // From flat, drag the handle back to half way.
    const QPoint from = SliderHandle(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    const int half = slider->width() / 2;
    for (int x = from.x(); x >= half; x -= 10) QTest::mouseMove(slider, QPoint(x, from.y()));
    QTest::mouseMove(slider, QPoint(half, from.y()));
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(half, from.y()));
    EXPECT_GT(GetGame().NetFraction(), 0.3);
    EXPECT_LT(GetGame().NetFraction(), 0.7);
    EXPECT_NE(frame->Edit().UndoName(), before);
    ASSERT_TRUE(frame->Edit().Undo());
    EXPECT_EQ(GetGame().NetFraction(), 1.0) << "one undo takes the whole drag back";
    // Play from flat folds it shut and stops there, as one step.
    bar->Sync();
    const std::string flat = frame->Edit().UndoName();
    QTest::mouseClick(bar->PlayButton(), Qt::LeftButton);
    EXPECT_TRUE(bar->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(!bar->Playing(), kPlayPatienceMs);
    EXPECT_EQ(GetGame().NetFraction(), 0.0);
    EXPECT_NE(frame->Edit().UndoName(), flat);
    ASSERT_TRUE(frame->Edit().Undo());
    EXPECT_EQ(GetGame().NetFraction(), 1.0);
}

}  // namespace
