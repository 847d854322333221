// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' number fields take the construction language's exact
// expressions, keep their full value, and refuse a bad one on OK with its
// message, leaving the value they had.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStringList>
#include <QTimer>

#include "AppFixture.h"
#include "CEditCommands.h"
#include "CExportDlg.h"
#include "CExpressionSpinBox.h"
#include "CViewAnglesDlg.h"
#include "GameApi.h"

namespace {

constexpr int kPollMs = 10;

// Closes every message box that opens while it lives, keeping its text.
class WarningCatcher {
public:
    WarningCatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->close();
            }
        });
        timer.start(kPollMs);
    }
    QStringList texts;

private:
    QTimer timer;
};

// Once the next dialog is open: types `text` into its field `name` and
// leaves the field (as clicking OK does), then presses OK. `refused` tells
// whether the dialog stayed open; it is then cancelled.
void AnswerNextDialog(const char* name, const char* text, bool& refused) {
    QTimer::singleShot(0, [=, &refused] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<CExpressionSpinBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        QLineEdit* edit = box->findChild<QLineEdit*>();
        edit->selectAll();
        edit->insert(QString::fromUtf8(text));
        box->interpretText();
        dialog->accept();
        refused = dialog->isVisible();
        if (refused) dialog->reject();
    });
}

class NumberFieldsTest : public AppFixture {};

TEST_F(NumberFieldsTest, EveryFieldTakesExactExpressionsAndRefusesBadOnes) {
    CEditCommands edit(nullptr);
    // Runs the dialog as its command does and gives the value the command
    // would use (or the one it started with when cancelled).
    using Run = std::function<double()>;
    const Run ratio = [&] {
        double r = CEditCommands::kDefaultRatio;
        edit.askRatio(r);
        return r;
    };
    const Run gridStep = [&] {
        double step = CEditCommands::kDefaultGridStep;
        edit.askGridStep(step);
        return step;
    };
    const Run fold = [&] {
        double degrees = 0.0;
        return frame->askFoldAngle(degrees) ? degrees : -1.0;
    };
    const auto angle = [](bool elevation) {
        return [elevation] {
            CViewAnglesDlg dialog(0, 0);
            dialog.exec();
            return double(elevation ? dialog.Elevation() : dialog.Azimuth());
        };
    };
    const auto exported = [&](bool width) {
        return [this, width] {
            CExportDlg dialog(TempPath("cube.stn"));
            dialog.exec();
            const ExportOptions options = dialog.Options();
            return width ? options.lineWidth : options.scale;
        };
    };
    struct Case {
        const char* what;
        Run run;
        const char* field;
        const char* typed;
        double expected;  // with a bad text: the field's value before
        bool bad;
    };
    const Case cases[] = {
        {"线上点", ratio, "number", "√2/2", std::sqrt(2.0) / 2, false},
        {"线上点", ratio, "number", "√", CEditCommands::kDefaultRatio, true},
        {"网格步长", gridStep, "number", "√2/20", std::sqrt(2.0) / 20, false},
        {"网格步长", gridStep, "number", "-1", CEditCommands::kDefaultGridStep, true},
        {"转动到", fold, "number", "360/7", 360.0 / 7, false},
        {"转动到", fold, "number", "2/", -1.0, true},
        {"视角", angle(false), "azimuth", "100/3", 333, false},
        {"视角", angle(true), "elevation", "-45/2", -225, false},
        {"视角", angle(true), "elevation", "π/0", 0, true},
        {"导出", exported(false), "scale", "√2", std::sqrt(2.0), false},
        {"导出", exported(true), "lineWidth", "2/3", 2.0 / 3, false},
        {"导出", exported(true), "lineWidth", "2√", 1.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.field + " " + c.typed);
        QSettings().clear();
        WarningCatcher warnings;
        bool refused = false;
        AnswerNextDialog(c.field, c.typed, refused);
        EXPECT_DOUBLE_EQ(c.run(), c.expected);
        EXPECT_EQ(refused, c.bad);
        if (!c.bad) {
            EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(warnings.texts.size(), 1);
        const QString& warning = warnings.texts.front();
        EXPECT_TRUE(warning.contains(QStringLiteral("“%1”").arg(QString::fromUtf8(c.typed))))
            << warning.toStdString();
        double v = 0.0;
        ScriptResult error;
        if (GetGame().EvaluateExpression(c.typed, v, error, 0) != 1)
            EXPECT_TRUE(warning.contains(QString::fromUtf8(error.message.c_str()))) << warning.toStdString();
        else
            EXPECT_TRUE(warning.contains(QStringLiteral("之间"))) << warning.toStdString();
    }
}

}  // namespace
