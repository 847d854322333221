// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "导出…" dialog: the file (its type picks the format), magnification,
// line width, background (PNG), axes and point markers. It starts with the
// options last used and remembers them when accepted.
#include <QDialog>

#include "ExportOptions.h"

class CExpressionSpinBox;
class QComboBox;
class QLineEdit;

class CExportDlg : public QDialog {
    Q_OBJECT
public:
    // `suggestedPath`: the file offered first (its suffix is replaced by
    // that of the last format used).
    CExportDlg(const QString& suggestedPath, QWidget* parent = nullptr);

    QString Path() const;
    ExportOptions Options() const;
    // Writes the options (and the format) to the settings.
    void Remember() const;

    void accept() override;

private:
    void browse();
    void formatChosen();
    void pathEdited();
    ExportOptions::Format ChosenFormat() const;

    QLineEdit* path;
    QComboBox* format;
    CExpressionSpinBox* scale;
    CExpressionSpinBox* lineWidth;
    QComboBox* background;
    QComboBox* axes;
    QComboBox* markers;
    QString browsedPath;  // the file the file dialog confirmed, if any
};
