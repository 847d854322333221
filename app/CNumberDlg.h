// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog asking for one number, whose field takes the construction
// language's exact expressions (√2/2, 2/3, π/4) as well as decimals. OK
// with a bad expression warns and keeps the dialog open.
#include <QDialog>

class CExpressionSpinBox;

class CNumberDlg : public QDialog {
    Q_OBJECT
public:
    // The field starts at `value` and takes numbers in [low, high], shown
    // to `decimals` places.
    CNumberDlg(const QString& title, const QString& label, double value, double low, double high, int decimals,
               QWidget* parent = nullptr);
    // The exact value in the field.
    double Value() const;
    void accept() override;

    // Runs the dialog; on OK puts the number in `value` and returns true.
    static bool Ask(QWidget* parent, const QString& title, const QString& label, double& value, double low,
                    double high, int decimals);

private:
    CExpressionSpinBox* field;
};
