// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPointDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>

#include "CExpressionSpinBox.h"

namespace {
// Far beyond the axes (length 9), with the precision a figure needs.
constexpr double kCoordinateLimit = 1000.0;
constexpr double kCoordinateStep = 0.1;
}  // namespace

// The given fields are kept whole in `start`, and Fields() builds its answer from that copy. For a
// point without coordinates the loop never runs, so the three box pointers stay null and the form
// shows the name alone.
CPointDialog::CPointDialog(const QString& title, const PointFields& fields, Check check, QWidget* parent)
    : QDialog(parent), start(fields), check(std::move(check)), name(new QLineEdit(fields.name, this)) {
    setWindowTitle(title);
    auto* form = new QFormLayout(this);
    form->addRow(tr("名称(&N):"), name);
    const char* const labels[3] = {"&x:", "&y:", "&z:"};
    const double values[3] = {fields.x, fields.y, fields.z};
    for (int i = 0; i < 3 && fields.hasCoordinates; ++i) {
        coordinates[i] = new CExpressionSpinBox(this);
        // Range and decimals come before the value, so the value meets this dialog's limits and
        // not those the box started with.
        coordinates[i]->setRange(-kCoordinateLimit, kCoordinateLimit);
        coordinates[i]->setDecimals(kCoordinateDecimals);
        coordinates[i]->setSingleStep(kCoordinateStep);
        coordinates[i]->setValue(values[i]);
        form->addRow(QString::fromLatin1(labels[i]), coordinates[i]);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CPointDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPointDialog::reject);
    form->addRow(buttons);
    name->selectAll();
}

PointFields CPointDialog::Fields() const {
    // Starting from the copy carries hasCoordinates along and hands a name-only point its x, y, z
    // back unchanged; its boxes are null and must not be read.
    PointFields out = start;
    // A name of spaces alone reaches the check as an empty one.
    out.name = name->text().trimmed();
    if (out.hasCoordinates) {
        out.x = coordinates[0]->Exact();
        out.y = coordinates[1]->Exact();
        out.z = coordinates[2]->Exact();
    }
    return out;
}

void CPointDialog::accept() {
    // The check sees what a caller gets from Fields() afterwards. Without a check every entry
    // passes; calling an empty std::function would throw.
    const QString problem = check ? check(Fields()) : QString();
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), problem);
        name->setFocus();
        name->selectAll();
        return;
    }
    QDialog::accept();
}
