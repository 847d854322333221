// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "视角": the two view angles in degrees, to a tenth. The first (horizontal)
// angle turns about the vertical axis, the second is the elevation above the
// horizontal plane, −90° to 90°.
#include <QDialog>

class CExpressionSpinBox;

class CViewAnglesDlg : public QDialog {
    Q_OBJECT
public:
    // Starts with the angles given in tenths of a degree.
    CViewAnglesDlg(int azimuth, int elevation, QWidget* parent = nullptr);
    // The angles entered, in tenths of a degree.
    int Azimuth() const;
    int Elevation() const;
    // Stays open, with a warning, while a field holds a bad expression.
    void accept() override;

private:
    CExpressionSpinBox* azimuthBox;
    CExpressionSpinBox* elevationBox;
};
