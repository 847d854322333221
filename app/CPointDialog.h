// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog of a point: its name and, for a free point or a new point at
// typed coordinates, its x, y, z in model units (exact expressions such as
// √2/2 are taken). A name refused by the
// check (already used, or empty) is reported and the dialog stays open.
#include <functional>

#include <QDialog>
#include <QString>

class CExpressionSpinBox;
class QLineEdit;

// What the dialog shows and returns.
struct PointFields {
    QString name;
    double x = 0.0, y = 0.0, z = 0.0;
    bool hasCoordinates = true;  // false for a constructed point: name only
};

class CPointDialog : public QDialog {
    Q_OBJECT
public:
    // Answers an error message for fields that cannot be taken, else "".
    using Check = std::function<QString(const PointFields&)>;
    static constexpr int kCoordinateDecimals = 4;

    CPointDialog(const QString& title, const PointFields& fields, Check check, QWidget* parent = nullptr);

    PointFields Fields() const;
    void accept() override;

private:
    PointFields start;
    Check check;
    QLineEdit* name;
    CExpressionSpinBox* coordinates[3] = {};
};
