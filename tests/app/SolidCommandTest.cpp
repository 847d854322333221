// SPDX-License-Identifier: GPL-3.0-or-later
// "构造→常用立体…" on the real library: the dialog's answer builds the solid
// at the cursor and marks the document; a cancelled dialog builds nothing;
// sizes the library refuses say so in the status bar. The dialog enables
// only the fields its kind uses and refuses a frustum's top over its base.
#include <cmath>
#include <string>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QStatusBar>

#include "AppFixture.h"
#include "CPointDialog.h"
#include "CSolidDlg.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {

class SolidCommandTest : public AppFixture {
protected:
    std::string Report() {
        std::string json;
        GetGame().MeasureReport(json);
        return json;
    }
};

TEST_F(SolidCommandTest, TheDialogsSolidIsBuiltAndMarksTheDocument) {
    frame->View()->askSolid = [](SolidParams& params) {
        params = SolidParams{kSolidCone, 0, 0, 3, 4, 0, 0, 0, 1};
        return true;
    };
    Command(cmd::kConstructSolid);
    EXPECT_TRUE(frame->Document()->IsModified());
    EXPECT_NE(Report().find("\"volume\""), std::string::npos) << Report();
    EXPECT_FALSE(Lines().empty());
}

TEST_F(SolidCommandTest, CancelBuildsNothingAndRefusedSizesSaySo) {
    frame->View()->askSolid = [](SolidParams&) { return false; };
    const std::string before = Report();
    Command(cmd::kConstructSolid);
    EXPECT_EQ(Report(), before);
    frame->View()->askSolid = [](SolidParams& params) {
        params = SolidParams{kSolidPrism, 20, 0, 1, 1, 0, 0, 0, 1};  // too many sides
        return true;
    };
    Command(cmd::kConstructSolid);
    EXPECT_EQ(Report(), before);
    EXPECT_TRUE(frame->statusBar()->currentMessage().contains(QString::fromUtf8("构不成")));
}

TEST(SolidDialogTest, EnablesTheFieldsOfItsKindAndChecksTheFrustumsTop) {
    CSolidDlg dialog;
    auto* kind = dialog.findChild<QComboBox*>("kind");
    ASSERT_TRUE(kind);
    kind->setCurrentIndex(kind->findData(kSolidSphere));
    EXPECT_FALSE(dialog.findChild<QSpinBox*>("sides")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QDoubleSpinBox*>("height")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("equator")->isEnabled());
    EXPECT_EQ(dialog.Params().kind, kSolidSphere);
    EXPECT_EQ(dialog.Params().height, 0.0f);
    kind->setCurrentIndex(kind->findData(kSolidFrustum));
    EXPECT_TRUE(dialog.findChild<QSpinBox*>("sides")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QDoubleSpinBox*>("top")->isEnabled());
    dialog.findChild<QDoubleSpinBox*>("top")->setValue(2.0);  // over the base's 1
    EXPECT_FALSE(CSolidDlg::Problem(dialog.Params()).isEmpty());
    dialog.findChild<QDoubleSpinBox*>("top")->setValue(0.5);
    EXPECT_TRUE(CSolidDlg::Problem(dialog.Params()).isEmpty());
}

// Replaces the field's text as typing would and leaves it with Enter.
void Type(QDoubleSpinBox* box, const char* text) {
    QLineEdit* edit = box->findChild<QLineEdit*>();
    edit->selectAll();
    edit->insert(QString::fromUtf8(text));
    QTest::keyClick(box, Qt::Key_Return);
}

// Typed as a teacher types it: √2 in the height field stays √2, so the
// regular pyramid with all edges 2 measures 45° and 4√2/3 exactly, and so
// does the pyramid given by its lateral edge; the arrows still step.
TEST_F(SolidCommandTest, ExpressionFieldsKeepTheExactValue) {
    struct Case {
        int kind;
        const char* height;  // typed into the height (or lateral edge) field
    };
    for (const Case& c : {Case{kSolidPyramid, "√2"}, Case{kSolidPyramidByLateral, "4/2"}}) {
        SCOPED_TRACE(c.height);
        CSolidDlg dialog;
        auto* kind = dialog.findChild<QComboBox*>("kind");
        kind->setCurrentIndex(kind->findData(c.kind));
        dialog.findChild<QCheckBox*>("byEdge")->setChecked(true);
        for (const auto& [name, text] : {std::pair<const char*, const char*>{"size", "2"}, {"height", c.height}}) {
            QDoubleSpinBox* box = dialog.findChild<QDoubleSpinBox*>(name);
            Type(box, text);
            EXPECT_EQ(box->text(), QString::fromUtf8(text)) << "the expression stays in the field";
        }
        ASSERT_TRUE(CSolidDlg::Problem(dialog.Params()).isEmpty());
        const SolidParams params = dialog.Params();
        if (c.kind == kSolidPyramid) {
            EXPECT_EQ(params.height, static_cast<float>(std::sqrt(2.0)));
        }
        GetGame().NewFigure();
        ASSERT_EQ(GetGame().ConstructSolid(params), 1);
        MeasureItem items[16];
        const int n = GetGame().MeasureSelection(items, 16);
        std::string volume;
        for (int i = 0; i < n; ++i)
            if (items[i].kind == kMeasureVolume) volume = items[i].exact;
        EXPECT_EQ(volume, "4√2/3");
        ScriptResult r;
        ASSERT_EQ(GetGame().RunStatement("measure angle(PA, ABCD)", r, 0), 1) << r.message;
        EXPECT_EQ(r.exact, "45°");
    }
    CSolidDlg dialog;
    QDoubleSpinBox* size = dialog.findChild<QDoubleSpinBox*>("size");
    Type(size, "2√3");
    QTest::keyClick(size, Qt::Key_Up);
    EXPECT_NEAR(dialog.Params().size, 2 * std::sqrt(3.0) + size->singleStep(), 1e-3);
}

TEST(SolidDialogTest, TheNewSolidsNameTheirEdges) {
    CSolidDlg dialog;
    auto* kind = dialog.findChild<QComboBox*>("kind");
    kind->setCurrentIndex(kind->findData(kSolidCuboid));
    EXPECT_FALSE(dialog.findChild<QSpinBox*>("sides")->isEnabled());
    EXPECT_TRUE(dialog.findChild<QDoubleSpinBox*>("top")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QDoubleSpinBox*>("offsetX")->isEnabled());
    kind->setCurrentIndex(kind->findData(kSolidPyramidByLateral));
    dialog.findChild<QCheckBox*>("byEdge")->setChecked(true);
    dialog.findChild<QDoubleSpinBox*>("size")->setValue(2.0);
    dialog.findChild<QDoubleSpinBox*>("height")->setValue(1.4);  // shorter than the circumradius √2
    EXPECT_FALSE(CSolidDlg::Problem(dialog.Params()).isEmpty());
    dialog.findChild<QDoubleSpinBox*>("height")->setValue(1.5);
    EXPECT_TRUE(CSolidDlg::Problem(dialog.Params()).isEmpty());
}

// The point dialog's coordinates take the same expressions.
TEST(PointDialogTest, CoordinatesTakeExactExpressions) {
    PointFields start;
    start.name = QStringLiteral("P");
    CPointDialog dialog(QStringLiteral("坐标点"), start, nullptr);
    const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
    ASSERT_EQ(boxes.size(), 3);
    const char* typed[] = {"√2/2", "2/3", "-2√3"};
    for (int i = 0; i < 3; ++i) Type(boxes[i], typed[i]);
    const PointFields f = dialog.Fields();
    EXPECT_DOUBLE_EQ(f.x, std::sqrt(2.0) / 2);
    EXPECT_DOUBLE_EQ(f.y, 2.0 / 3);
    EXPECT_DOUBLE_EQ(f.z, -2 * std::sqrt(3.0));
    // A half-typed expression is not taken: the field keeps its last value.
    Type(boxes[0], "√");
    EXPECT_DOUBLE_EQ(dialog.Fields().x, std::sqrt(2.0) / 2);
}

}  // namespace
