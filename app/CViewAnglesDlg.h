#pragma once
// "视角": the two view angles in degrees, to a tenth. The first (horizontal)
// angle turns about the vertical axis, the second is the elevation above the
// horizontal plane, −90° to 90°.
#include <QDialog>

class QDoubleSpinBox;

class CViewAnglesDlg : public QDialog {
    Q_OBJECT
public:
    // Starts with the angles given in tenths of a degree.
    CViewAnglesDlg(int azimuth, int elevation, QWidget* parent = nullptr);
    // The angles entered, in tenths of a degree.
    int Azimuth() const;
    int Elevation() const;

private:
    QDoubleSpinBox* azimuthBox;
    QDoubleSpinBox* elevationBox;
};
