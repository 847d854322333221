// SPDX-License-Identifier: GPL-3.0-or-later
#include "CNetBar.h"

#include <cmath>

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include "GameApi.h"

// Ties the net's fold fraction to a slider, a play timer and a slower polling timer. They share
// started: at 0 or more a drag or play owns the slider and Sync stands back, at -1 the bar follows
// the library. Drag moves and play ticks go straight to SetNetFraction, and Finish turns the whole
// run into one commit. Code that sets the slider blocks its signals, so that Moved does not take
// the new place for the user's.
CNetBar::CNetBar(QWidget* parent, std::function<void(double)> commitChange)
    : QToolBar(tr("展开图"), parent), commit(std::move(commitChange)) {
    setObjectName(QStringLiteral("netBar"));
    addWidget(new QLabel(tr("展开图"), this));
    play = new QToolButton(this);
    play->setText(tr("播放"));
    play->setToolTip(tr("把展开图展开（已展平时折回立体）"));
    addWidget(play);
    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(0, kSteps);
    slider->setMinimumWidth(200);
    slider->setToolTip(tr("展开的程度：0% 是立体，100% 是平面展开图"));
    addWidget(slider);
    connect(play, &QToolButton::clicked, this, &CNetBar::Play);
    connect(slider, &QSlider::sliderPressed, this, [this] { started = GetGame().NetFraction(); });
    connect(slider, &QSlider::valueChanged, this, &CNetBar::Moved);
    connect(slider, &QSlider::sliderReleased, this, [this] { Finish(slider->value() / double(kSteps)); });
    timer.setInterval(kPlayTickMs);
    connect(&timer, &QTimer::timeout, this, &CNetBar::Step);
    sync.setInterval(kSyncMs);
    connect(&sync, &QTimer::timeout, this, &CNetBar::Sync);
    sync.start();
    hide();
}

void CNetBar::Sync() {
    if (started >= 0.0) return;  // a drag or play is under way
    const double fraction = GetGame().NetFraction();
    setVisible(fraction >= 0.0);
    if (fraction < 0.0) return;
    // Without the blocker a poll would reach Moved with started at -1 and commit a change nobody
    // made.
    const QSignalBlocker quiet(slider);
    slider->setValue(static_cast<int>(std::lround(fraction * kSteps)));
}

void CNetBar::Play() {
    if (timer.isActive()) {
        // A click while playing is a pause: the fraction reached so far is committed.
        timer.stop();
        Finish(GetGame().NetFraction());
        return;
    }
    started = GetGame().NetFraction();
    if (started < 0.0) {
        started = -1.0;
        return;
    }
    // A net already flat folds back; one left at 0.4 goes on opening from there.
    direction = started >= 1.0 ? -1 : 1;
    play->setText(tr("暂停"));
    timer.start();
}

void CNetBar::Step() {
    // The clamp makes a run land exactly on 0 or kSteps, which the end test below relies on.
    const int at = std::clamp(slider->value() + direction * kPlayStep, 0, kSteps);
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(at);
    }
    GetGame().SetNetFraction(at / double(kSteps));
    if (at == 0 || at == kSteps) {
        timer.stop();
        Finish(at / double(kSteps));
    }
}

void CNetBar::Moved(int percent) {
    // A click on the groove or a key moves without a drag: a command at once.
    if (started < 0.0) {
        if (commit) commit(percent / double(kSteps));
        return;
    }
    GetGame().SetNetFraction(percent / double(kSteps));
}

void CNetBar::Finish(double reached) {
    play->setText(tr("播放"));
    if (started < 0.0) return;
    // With the start put back, the command spans the whole move: a drag from 0.2 to 0.7 commits
    // 0.7 while the library stands at 0.2.
    GetGame().SetNetFraction(started);
    started = -1.0;
    if (commit) commit(reached);
}
