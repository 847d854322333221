// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "常用立体…": a regular prism, pyramid or frustum (3 to 12 sides, by the
// base's circumradius or its edge, an oblique top by an offset), a regular
// pyramid by its lateral edge, a cuboid, a right-angled corner (墙角), a
// cylinder, a cone, a frustum of a cone or a sphere, with their sizes. The
// sizes take exact expressions (√2, 2/3, 2√3). Only the fields the chosen
// kind uses are enabled; OK is refused while the sizes make no such solid.
#include <QDialog>

#include "GameApi.h"

class QCheckBox;
class QComboBox;
class CExpressionSpinBox;
class QLabel;
class QSpinBox;

class CSolidDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSolidDlg(QWidget* parent = nullptr);
    // The solid as entered.
    SolidParams Params() const;
    // Why the entered sizes make no solid, in Chinese; empty when they do.
    static QString Problem(const SolidParams& params);

private:
    void KindChanged();
    void TryAccept();

    QComboBox* kindBox;
    QSpinBox* sidesBox;
    QCheckBox* byEdgeBox;
    QLabel* sizeLabel;
    QLabel* heightLabel;
    QLabel* topLabel;
    CExpressionSpinBox* sizeBox;
    CExpressionSpinBox* heightBox;
    CExpressionSpinBox* topBox;
    CExpressionSpinBox* offsetXBox;
    CExpressionSpinBox* offsetYBox;
    QCheckBox* equatorBox;
    QLabel* problemLabel;
};
