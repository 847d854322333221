// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "度量" dock beside the view: the lengths, distances, angles, areas and
// volumes of the current selection, each as a decimal and, where the
// figure makes it one, exactly. It asks the library a few times a second
// and touches its text only when a value changed, so it follows moving
// points and turning shapes without ever asking for a frame.
#include <QDockWidget>
#include <QString>
#include <QTimer>

class QLabel;
struct MeasureItem;

class CMeasurePanel : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 100;
    static constexpr int kMaxItems = 32;
    static constexpr int kDecimals = 4;
    static constexpr int kMargin = 6;          // pixels around the text
    static constexpr int kMinimumWidth = 300;  // room for an angle's line

    explicit CMeasurePanel(QWidget* parent = nullptr);

    // Asks the library for the selection's measurements and shows them.
    void Refresh();
    // The answer of the last measure statement of the input bar, shown
    // above the selection's measurements until the next one.
    void ShowAnswer(const QString& line);
    // The text shown, one measurement a line.
    QString Text() const { return shown; }

    // One line: "|AC| = 1.4142 = √2", "∠(AC, BC1) = 60°",
    // "二面角 (ABD, A1BD): cos θ = √3/3, θ ≈ 54.7356°".
    static QString Line(const MeasureItem& item);

private:
    QLabel* label;
    QString shown;
    QString answer;
    QTimer timer;
};
