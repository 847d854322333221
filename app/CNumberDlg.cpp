// SPDX-License-Identifier: GPL-3.0-or-later
#include "CNumberDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "CExpressionSpinBox.h"

namespace {
// Builds a modal dialog around one expression field and hands back its exact value. Ask constructs
// it, runs it and reads Value only after an accepted close. The accept override stands between the
// OK button and that close, so a field that RefuseBad turns down keeps the dialog running.
constexpr int kFieldWidth = 160;  // pixels, so an expression such as 4√2/3 fits with room
}  // namespace

CNumberDlg::CNumberDlg(const QString& title, const QString& label, double value, double low, double high,
                       int decimals, QWidget* parent)
    : QDialog(parent), field(new CExpressionSpinBox(this)) {
    setWindowTitle(title);
    field->setObjectName(QStringLiteral("number"));
    field->setMinimumWidth(kFieldWidth);
    // Limits and decimals go before the value, as a Qt spin box fits a value to those in force
    // when it is set.
    field->setRange(low, high);
    field->setDecimals(decimals);
    field->setValue(value);
    auto* form = new QFormLayout(this);
    form->addRow(label, field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CNumberDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNumberDlg::reject);
    form->addRow(buttons);
    field->setFocus();
    field->selectAll();
}

double CNumberDlg::Value() const { return field->Exact(); }

void CNumberDlg::accept() {
    // Returning without the base call sets no result, so exec in Ask goes on.
    if (CExpressionSpinBox::RefuseBad(this, {field})) return;
    QDialog::accept();
}

bool CNumberDlg::Ask(QWidget* parent, const QString& title, const QString& label, double& value, double low,
                     double high, int decimals) {
    CNumberDlg dialog(title, label, value, low, high, decimals, parent);
    // On Cancel the caller's value is left as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    value = dialog.Value();
    return true;
}
