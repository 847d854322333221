// SPDX-License-Identifier: GPL-3.0-or-later
// The input bar in the program: a line builds the figure as one undo step,
// a bad line points at its column and changes nothing, a measure's answer
// reaches the 度量 panel and the history, ↑/↓ bring lines back and Tab
// completes names and keywords.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "AppFixture.h"
#include "CCommandBar.h"
#include "CMeasurePanel.h"
#include "CStereonDoc.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {

// Types lines into the input bar and checks what the program makes of them. Each test sends whole
// lines through Enter or single keys through QTest, then looks at the figure behind GetGame(), the
// frame's document and the bar's own widgets. Figures are compared as their saved bytes, so a test
// can tell that a failed line, an undo or a redo left exactly an earlier state.
class CommandBarTest : public AppFixture {
protected:
    CCommandBar& Bar() { return *frame->CommandBar(); }
    QLineEdit& Line() { return *Bar().Edit(); }
    // setText replaces whatever the line held, and keyClick delivers the key before it returns, so
    // a test can check the result straight after.
    void Enter(const QString& text) {
        Line().setText(text);
        QTest::keyClick(&Line(), Qt::Key_Return);
    }
    static std::string Figure() {
        std::string bytes;
        GetGame().SaveToBuffer(bytes);
        return bytes;
    }
};

TEST_F(CommandBarTest, OneLineBuildsTheCubeAsOneUndoStep) {
    const std::string empty = Figure();
    Enter(QStringLiteral("正方体 ABCD-A1B1C1D1 棱长 2"));
    EXPECT_EQ(GetGame().IsPointNameUsed("C1"), 1);
    EXPECT_TRUE(Line().text().isEmpty());
    EXPECT_TRUE(Bar().ErrorLabel()->isHidden());
    EXPECT_TRUE(frame->Document()->IsModified());
    // What the line built is the selection, so the panel measures the cube.
    MeasureItem items[CMeasurePanel::kMaxItems];
    const int count = GetGame().MeasureSelection(items, CMeasurePanel::kMaxItems);
    ASSERT_GT(count, 0);
    // The volume is expected as the last item: an edge of 2 gives 2·2·2 = 8.
    EXPECT_EQ(items[count - 1].kind, kMeasureVolume);
    EXPECT_STREQ(items[count - 1].exact, "8");
    Enter(QStringLiteral("E = midpoint(B, B1)"));

    // The undo runs before the save, so these bytes hold the cube without E; the redo at the end
    // is compared with them.
    const std::string cube = [&] {
        Command(cmd::kEditUndo);
        return Figure();
    }();
    EXPECT_EQ(GetGame().IsPointNameUsed("E"), 0);
    EXPECT_EQ(GetGame().IsPointNameUsed("C1"), 1);
    Command(cmd::kEditUndo);
    EXPECT_EQ(Figure(), empty) << "the cube went in one step";
    EXPECT_FALSE(frame->Document()->IsModified());
    Command(cmd::kEditRedo);
    EXPECT_EQ(Figure(), cube);
}

TEST_F(CommandBarTest, AnErrorPointsAtItsColumnAndChangesNothing) {
    Enter(QStringLiteral("cube ABCD-A1B1C1D1 edge 2"));
    const std::string before = Figure();
    const bool modified = frame->Document()->IsModified();
    // The new letters clash with no point of the first cube, so the keyword is the one error. 正方体
    // and a space take columns 1 to 4, the name 5 to 17, a space 18, so 边长 starts at column 19,
    // which is cursor position 18.
    const QString bad = QStringLiteral("正方体 KLMN-K1L1M1N1 边长 2");
    Enter(bad);
    EXPECT_EQ(Figure(), before);
    EXPECT_EQ(frame->Document()->IsModified(), modified);
    EXPECT_FALSE(Bar().ErrorLabel()->isHidden());
    EXPECT_EQ(Bar().ErrorLabel()->text(), QStringLiteral("第 19 列：此处应为“棱长”"));
    EXPECT_EQ(Line().text(), bad) << "the line stays to be mended";
    EXPECT_EQ(Line().cursorPosition(), 18);
    // Undo still takes back the cube: the failed line was no step.
    Command(cmd::kEditUndo);
    EXPECT_EQ(GetGame().IsPointNameUsed("A"), 0);
}

TEST_F(CommandBarTest, MeasureAnswersInThePanelAndTheHistory) {
    Enter(QStringLiteral("cube ABCD-A1B1C1D1 edge 2"));
    Enter(QStringLiteral("measure AC1"));
    frame->MeasurePanel()->Refresh();
    EXPECT_TRUE(frame->MeasurePanel()->Text().contains(QStringLiteral("2√3"))) << frame->MeasurePanel()->Text().toStdString();
    const QListWidget& history = *Bar().History();
    // The cube's line, the measure's line and its answer make three entries, so the answer sits at
    // index 2.
    ASSERT_EQ(history.count(), 3);
    EXPECT_TRUE(history.item(1)->text().endsWith(QStringLiteral("measure AC1")));
    EXPECT_TRUE(history.item(2)->text().contains(QStringLiteral("2√3")));
}

TEST_F(CommandBarTest, ArrowsRecallLinesAndTabCompletes) {
    Enter(QStringLiteral("cube ABCD-A1B1C1D1 edge 2"));
    Enter(QStringLiteral("measure AC1"));
    Line().setText(QStringLiteral("draft"));
    QTest::keyClick(&Line(), Qt::Key_Up);
    EXPECT_EQ(Line().text(), QStringLiteral("measure AC1"));
    QTest::keyClick(&Line(), Qt::Key_Up);
    // A third Up with two lines in the history stays on the oldest. It is not counted either: two
    // Downs are enough to reach the unsent draft again.
    QTest::keyClick(&Line(), Qt::Key_Up);
    EXPECT_EQ(Line().text(), QStringLiteral("cube ABCD-A1B1C1D1 edge 2"));
    QTest::keyClick(&Line(), Qt::Key_Down);
    QTest::keyClick(&Line(), Qt::Key_Down);
    EXPECT_EQ(Line().text(), QStringLiteral("draft"));

    Line().setText(QStringLiteral("meas"));
    QTest::keyClick(&Line(), Qt::Key_Tab);
    EXPECT_EQ(Line().text(), QStringLiteral("measure "));
    EXPECT_TRUE(Line().hasFocus() || !Line().isVisible()) << "Tab completes instead of moving the focus";
    Line().setText(QStringLiteral("measure AC"));
    QTest::keyClick(&Line(), Qt::Key_Tab);
    EXPECT_EQ(Line().text(), QStringLiteral("measure AC")) << "C and C1 share only C";
    // With no single completion the text stays as it is and the label lists the candidates.
    EXPECT_TRUE(Bar().ErrorLabel()->text().contains(QStringLiteral("C1")));
    Line().setText(QStringLiteral("度量 体"));
    QTest::keyClick(&Line(), Qt::Key_Tab);
    EXPECT_EQ(Line().text(), QStringLiteral("度量 体积 "));
}

}  // namespace
