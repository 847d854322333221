// "构造→常用立体…" on the real library: the dialog's answer builds the solid
// at the cursor and marks the document; a cancelled dialog builds nothing;
// sizes the library refuses say so in the status bar. The dialog enables
// only the fields its kind uses and refuses a frustum's top over its base.
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QStatusBar>

#include "AppFixture.h"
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

}  // namespace
