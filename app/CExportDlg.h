// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "导出…" dialog: the file (its type picks the format), magnification,
// line width, background (PNG), axes, point markers and, for a worksheet,
// the answer key under the figure (PNG, SVG, PDF). It starts with the
// options last used and remembers them when accepted (not the answer key,
// which is asked each time).
#include <QDialog>

#include "ExportOptions.h"

class CExpressionSpinBox;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CExportDlg : public QDialog {
    Q_OBJECT
public:
    // `suggestedPath`: the file offered first (its suffix is replaced by
    // that of the last format used).
    // `answersAvailable`: the figure has an answer key to offer.
    CExportDlg(const QString& suggestedPath, QWidget* parent = nullptr, bool answersAvailable = false);

    QString Path() const;
    ExportOptions Options() const;
    // The answer key is to go under the figure.
    bool WithAnswers() const;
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
    QCheckBox* answers;
    bool answersAvailable;
    QString browsedPath;  // the file the file dialog confirmed, if any
};
