// SPDX-License-Identifier: GPL-3.0-or-later
// The export dialog: the file type and the format follow each other, the
// background is a PNG choice, and the options come back in the next run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include "CExportDlg.h"

namespace {

// Drives CExportDlg without showing it, by setting its child widgets and reading back Path(),
// Options() and WithAnswers(). Widgets are found by type and position, so the enum below must
// match the order in which findChildren returns the combo boxes, and the spin boxes are picked by
// position too. QSettings is the state the tests share: it is cleared before and after each test,
// so that options remembered in one cannot become the starting values of another.
class ExportDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
    static QComboBox* Combo(CExportDlg& d, int index) { return d.findChildren<QComboBox*>().at(index); }
    // The combo boxes in form order: format, background, axes, markers.
    enum { kFormat, kBackground, kAxes, kMarkers };
};

TEST_F(ExportDialogTest, FormatAndFileTypeFollowEachOther) {
    CExportDlg dialog(QStringLiteral("/tmp/cube.stn"));
    EXPECT_EQ(dialog.Path(), QStringLiteral("/tmp/cube.svg")) << "SVG the first time";
    QComboBox* format = Combo(dialog, kFormat);
    // The entry is looked up by the format stored as its data, so the test does not depend on the
    // order of the list; findData gives -1 for a format that is not offered.
    format->setCurrentIndex(format->findData(int(ExportOptions::Format::kPng)));
    EXPECT_EQ(dialog.Path(), QStringLiteral("/tmp/cube.png"));
    EXPECT_TRUE(Combo(dialog, kBackground)->isEnabled());
    QLineEdit* path = dialog.findChild<QLineEdit*>();
    path->clear();
    // Key events make the line edit emit textEdited as it does for a user, which setText would
    // not. They insert at the cursor, hence the clear() before.
    QTest::keyClicks(path, QStringLiteral("/tmp/figure.tex"));
    EXPECT_EQ(format->currentData().toInt(), int(ExportOptions::Format::kTikz));
    EXPECT_FALSE(Combo(dialog, kBackground)->isEnabled()) << "background is a PNG choice";
}

TEST_F(ExportDialogTest, OptionsAreRememberedForTheNextRun) {
    {
        // The inner scope destroys this dialog before the second one is built, so no live widget
        // can carry the values over.
        CExportDlg dialog(QStringLiteral("/tmp/cube.stn"));
        QComboBox* format = Combo(dialog, kFormat);
        format->setCurrentIndex(format->findData(int(ExportOptions::Format::kPng)));
        const auto spins = dialog.findChildren<QDoubleSpinBox*>();
        spins.at(0)->setValue(2.5);   // scale
        spins.at(1)->setValue(1.75);  // line width
        Combo(dialog, kBackground)->setCurrentIndex(1);
        Combo(dialog, kAxes)->setCurrentIndex(Combo(dialog, kAxes)->findData(int(ExportOptions::Axes::kOff)));
        Combo(dialog, kMarkers)->setCurrentIndex(1);
        dialog.Remember();
    }
    CExportDlg again(QStringLiteral("/tmp/other.stn"));
    // The remembered format is joined to the new document's name: other.stn with PNG gives
    // other.png.
    EXPECT_EQ(again.Path(), QStringLiteral("/tmp/other.png"));
    const ExportOptions options = again.Options();
    EXPECT_DOUBLE_EQ(options.scale, 2.5);
    EXPECT_DOUBLE_EQ(options.lineWidth, 1.75);
    EXPECT_TRUE(options.transparent);
    EXPECT_EQ(options.axes, ExportOptions::Axes::kOff);
    EXPECT_FALSE(options.markers);
}

TEST_F(ExportDialogTest, OutOfRangeSettingsReadAsDefaults) {
    QSettings settings;
    settings.setValue(QStringLiteral("Export/scale"), 1000);
    settings.setValue(QStringLiteral("Export/axes"), 7);
    ExportOptions options;
    options.Load(settings);
    EXPECT_DOUBLE_EQ(options.scale, ExportOptions().scale);
    EXPECT_EQ(options.axes, ExportOptions::Axes::kAsShown);
}

// The answer key goes under pictures only, and only when there is one.
TEST_F(ExportDialogTest, AnswerKeyIsOfferedForPicturesOfAFigureWithMeasures) {
    struct Case {
        ExportOptions::Format format;
        bool offered;
    };
    const Case cases[] = {{ExportOptions::Format::kPdf, true},  {ExportOptions::Format::kSvg, true},
                          {ExportOptions::Format::kPng, true},  {ExportOptions::Format::kTikz, false},
                          {ExportOptions::Format::kHtml, false}};
    for (bool available : {true, false}) {
        CExportDlg dialog(QStringLiteral("/tmp/cube.stn"), nullptr, available);
        QCheckBox* answers = dialog.findChild<QCheckBox*>();
        ASSERT_TRUE(answers);
        // Ticked once and then left alone, so the result has to follow the format and the
        // available argument: for kPdf it is true in the first round and false in the second.
        answers->setChecked(true);
        QComboBox* format = Combo(dialog, kFormat);
        for (const Case& c : cases) {
            SCOPED_TRACE(int(c.format));
            format->setCurrentIndex(format->findData(int(c.format)));
            EXPECT_EQ(answers->isEnabled(), available && c.offered);
            EXPECT_EQ(dialog.WithAnswers(), available && c.offered);
        }
    }
}

}  // namespace
