// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The net's bar (展开图) under the view, shown while the figure has a net: a
// play button that folds the net open (or shut, once it is flat) and a
// slider of its fold fraction, 0 % the solid … 100 % flat. It acts on the
// net the library names (the selected one, else the last). What it shows
// while it moves is drawn at once; each drag and each play ends as one
// command of the document (one undo step). Window furniture only: exports
// draw the figure alone.
#include <functional>

#include <QTimer>
#include <QToolBar>

class QSlider;
class QToolButton;

class CNetBar : public QToolBar {
    Q_OBJECT
public:
    static constexpr int kSteps = 100;         // slider positions, a percent each
    static constexpr int kPlayStep = 1;        // percents a tick while playing
    static constexpr int kPlayTickMs = 20;     // 2 s from shut to flat
    static constexpr int kSyncMs = 250;        // how often it looks for a net

    // `commit` runs a change of the fraction as the document's command.
    explicit CNetBar(QWidget* parent, std::function<void(double fraction)> commit);

    // Shows the bar and the fraction of the net, or hides it without one.
    void Sync();
    QSlider* Slider() const { return slider; }
    QToolButton* PlayButton() const { return play; }
    bool Playing() const { return timer.isActive(); }

private:
    void Play();
    void Step();
    void Moved(int percent);
    // Puts the fraction back where the drag or play began, then commits
    // the one it reached.
    void Finish(double reached);

    QToolButton* play = nullptr;
    QSlider* slider = nullptr;
    QTimer timer;
    QTimer sync;
    std::function<void(double)> commit;
    double started = -1.0;  // the fraction when the drag or play began; -1 between them
    int direction = 1;
};
