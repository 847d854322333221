// SPDX-License-Identifier: GPL-3.0-or-later
#include "CViewAnglesDlg.h"

#include <cmath>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

#include "CExpressionSpinBox.h"

namespace {

// Used in both directions: 1234 tenths are shown as 123.4°, and 123.4° is read back as 1234.
constexpr double kTenthsPerDegree = 10.0;
// One tenth short of a full turn, because 360.0° would be a second way to write 0.0°.
constexpr double kMaxAzimuth = 359.9;
constexpr double kMaxElevation = 90.0;

// Rounds to the nearest tenth where a plain cast would cut off: 35.26 becomes 352.6, then 353.
int Tenths(const CExpressionSpinBox* box) { return static_cast<int>(std::lround(box->Exact() * kTenthsPerDegree)); }

// The range is set before the value, since a spin box clamps what it is given to the range in
// force at that moment.
CExpressionSpinBox* AngleBox(double low, double high, double value, const char* name, QWidget* parent) {
    auto* box = new CExpressionSpinBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setDecimals(1);
    box->setSingleStep(1.0);
    box->setRange(low, high);
    box->setSuffix(QStringLiteral("°"));
    box->setValue(value);
    return box;
}

}  // namespace

CViewAnglesDlg::CViewAnglesDlg(int azimuth, int elevation, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("视角"));
    // Elevations past 180° are the negative ones.
    const int signedElevation = elevation >= 1800 ? elevation - 3600 : elevation;
    azimuthBox = AngleBox(0.0, kMaxAzimuth, azimuth / kTenthsPerDegree, "azimuth", this);
    azimuthBox->setWrapping(true);
    // An elevation of 3500 has become −100 by now and shows as −10.0°; Elevation() then returns
    // −100, not 3500, so callers must accept negative tenths.
    elevationBox = AngleBox(-kMaxElevation, kMaxElevation, signedElevation / kTenthsPerDegree, "elevation", this);

    auto* form = new QFormLayout(this);
    form->addRow(tr("水平角："), azimuthBox);
    form->addRow(tr("仰角："), elevationBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    // Goes to this class's accept(), so that OK passes the field check before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CViewAnglesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

int CViewAnglesDlg::Azimuth() const { return Tenths(azimuthBox); }
int CViewAnglesDlg::Elevation() const { return Tenths(elevationBox); }

void CViewAnglesDlg::accept() {
    if (CExpressionSpinBox::RefuseBad(this, {azimuthBox, elevationBox})) return;
    QDialog::accept();
}
