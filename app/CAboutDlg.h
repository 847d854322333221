// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the application icon, "Stereon Version 1.0" and "确定".
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
