// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters' sliders under the view: one row per parameter of the
// figure with its name, a slider dragged with the mouse or a finger, the
// value as a field that takes an exact expression, and its animation
// (play or pause, speed, once or back and forth), and a button (also the
// row's context menu) that deletes the parameter with everything built on
// it as one undo step. It is no part of the
// figure's picture, so exports never show it; it hides itself while the
// figure has no parameter, leaving the view as it was. It asks the
// library a few times a second and rebuilds its rows only when the
// parameters changed.
#include <functional>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QVBoxLayout;

class CParameterBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 100;
    static constexpr int kAnimateMs = 16;      // an animation step, as the view's frames
    static constexpr int kSliderSteps = 1000;  // at most, between the ends of a slider
    static constexpr int kValueDecimals = 4;

    explicit CParameterBar(QWidget* parent = nullptr);

    // Runs a change of the figure as one undo step named `name` (the
    // window hands it to the document); without one the change just runs.
    using CommandRunner = std::function<void(const std::function<void()>& change, const std::string& name)>;
    void SetCommandRunner(CommandRunner runner) { runCommand = std::move(runner); }

    // Reads the parameters again and shows them.
    void Refresh();
    // The row's slider, value field and play button (tests drive them).
    QSlider* Slider(int row) const;
    QLineEdit* ValueField(int row) const;
    QToolButton* PlayButton(int row) const;
    QToolButton* DeleteButton(int row) const;
    int Rows() const { return static_cast<int>(rows.size()); }

signals:
    // A parameter's value changed from here (a frame is needed).
    void valueChanged();

private:
    struct Row {
        QWidget* box;
        QLabel* name;
        QSlider* slider;
        QLineEdit* value;
        QToolButton* play;
        QComboBox* speed;
        QComboBox* mode;
        QToolButton* remove;
    };
    std::vector<Row> rows;
    std::vector<std::string> names;  // the parameters the rows show
    QVBoxLayout* layout;
    QTimer refresh, animate;
    QElapsedTimer sinceStep;
    CommandRunner runCommand;
    double dragStart = 0.0;
    bool dragging = false;

    void Rebuild(int count);
    void Show(int row);
    void SetValue(int row, double value, bool step);
    void Typed(int row);
    // The row's speed and mode put in force; its play state toggled too
    // when `toggle`.
    void Animation(int row, bool toggle);
    void Step();
    void Delete(int row);
    void Run(const std::function<void()>& change, const QString& name);
};
