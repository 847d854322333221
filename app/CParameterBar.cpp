// SPDX-License-Identifier: GPL-3.0-or-later
#include "CParameterBar.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "AppLanguage.h"
#include "GameApi.h"

namespace {
// The speeds offered, in shares of the range per second.
const double kSpeeds[] = {0.05, 0.1, 0.2, 0.5, 1.0};
// An index into kSpeeds, and what Show falls back on when a parameter's speed is not in the list.
constexpr int kDefaultSpeed = 2;  // 0.2: the range in five seconds
constexpr int kSliderWidth = 240;
constexpr int kFieldWidth = 90;

// The number of slider places between low and high. A range from 0 to 2 with step 0.5 gives 4; 0
// to 10 with step 0.001 would give 10000 and is cut to kSliderSteps, which also serves a parameter
// without a step. The floor of 1 keeps the divisions by this count valid.
int StepsOf(const ParameterInfo& p) {
    const double span = p.high - p.low;
    const int steps = p.step > 0.0 ? static_cast<int>(std::lround(span / p.step)) : CParameterBar::kSliderSteps;
    return std::max(1, std::min(steps, CParameterBar::kSliderSteps));
}

// Turns a value into the nearest slider place: 1.5 in 0 to 2 with 4 steps is 0.75 * 4 = 3. It
// divides by the span, so high must differ from low.
int SliderPlace(const ParameterInfo& p) {
    return static_cast<int>(std::lround((p.value - p.low) / (p.high - p.low) * StepsOf(p)));
}
}  // namespace

CParameterBar::CParameterBar(QWidget* parent) : QWidget(parent), layout(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("parameterBar"));
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    setAttribute(Qt::WA_AcceptTouchEvents);
    connect(&refresh, &QTimer::timeout, this, &CParameterBar::Refresh);
    refresh.start(kRefreshMs);
    animate.setInterval(kAnimateMs);
    connect(&animate, &QTimer::timeout, this, &CParameterBar::Step);
    hide();
}

// The accessors use at(), so a row out of range throws std::out_of_range instead of reading past
// the vector.
QSlider* CParameterBar::Slider(int row) const { return rows.at(static_cast<std::size_t>(row)).slider; }
QLineEdit* CParameterBar::ValueField(int row) const { return rows.at(static_cast<std::size_t>(row)).value; }
QToolButton* CParameterBar::PlayButton(int row) const { return rows.at(static_cast<std::size_t>(row)).play; }
QToolButton* CParameterBar::DeleteButton(int row) const { return rows.at(static_cast<std::size_t>(row)).remove; }

// Emits valueChanged on both paths, so a deletion or a new animation setting asks for a frame too,
// not just a new value.
void CParameterBar::Run(const std::function<void()>& change, const QString& name) {
    if (runCommand)
        runCommand(change, name.toStdString());
    else
        change();
    emit valueChanged();
}

// Compares the parameters' names, in order, with those the rows were built for and rebuilds only
// on a difference; otherwise the widgets stay, and with them the focus and a drag under way. It is
// also the place where the animation timer is started and stopped, by whether some parameter is
// playing.
void CParameterBar::Refresh() {
    const int count = GetGame().ParameterCount();
    std::vector<std::string> now;
    for (int i = 0; i < count; ++i) {
        ParameterInfo p;
        if (GetGame().GetParameter(i, p)) now.push_back(p.name);
    }
    if (now != names) {
        names = now;
        Rebuild(count);
    }
    bool playing = false;
    for (int i = 0; i < Rows(); ++i) {
        Show(i);
        ParameterInfo p;
        if (GetGame().GetParameter(i, p)) playing = playing || p.playing;
    }
    if (playing && !animate.isActive()) {
        // Restarted here so that the first Step measures from now and not from the last time
        // something played.
        sinceStep.start();
        animate.start();
    } else if (!playing && animate.isActive()) {
        animate.stop();
    }
    setVisible(count > 0);
}

// Makes empty rows; Refresh fills them through Show right afterwards. The connections capture the
// row's index and not the parameter, so they hold only while the order of the parameters stays the
// same, which is why Refresh compares the whole list of names.
void CParameterBar::Rebuild(int count) {
    // A row may be rebuilt from its own button's click: it goes once that is over.
    for (Row& r : rows) {
        layout->removeWidget(r.box);
        r.box->hide();
        r.box->deleteLater();
    }
    rows.clear();
    for (int i = 0; i < count; ++i) {
        Row r{};
        r.box = new QWidget(this);
        auto* line = new QHBoxLayout(r.box);
        line->setContentsMargins(0, 0, 0, 0);
        r.name = new QLabel(r.box);
        r.slider = new QSlider(Qt::Horizontal, r.box);
        r.slider->setMinimumWidth(kSliderWidth);
        r.slider->setAttribute(Qt::WA_AcceptTouchEvents);
        r.value = new QLineEdit(r.box);
        r.value->setFixedWidth(kFieldWidth);
        r.value->setToolTip(tr("输入参数的值（可以写 1/3、√2/2 这样的精确数），按 Enter"));
        r.play = new QToolButton(r.box);
        r.play->setToolTip(tr("播放或暂停"));
        r.speed = new QComboBox(r.box);
        for (double s : kSpeeds) r.speed->addItem(tr("每秒 %1").arg(s));
        r.speed->setToolTip(tr("每秒走过范围的几分之几"));
        r.mode = new QComboBox(r.box);
        // The item's index is the mode number passed to and read from the library, so the order
        // matters: 0 runs once, 1 goes back and forth.
        r.mode->addItem(tr("单次"));
        r.mode->addItem(tr("往返"));
        r.remove = new QToolButton(r.box);
        r.remove->setText(QStringLiteral("✕"));
        r.remove->setToolTip(tr("删除这个参数和随它变化的对象"));
        auto* removeAction = new QAction(tr("删除参数"), r.box);
        r.box->addAction(removeAction);
        r.box->setContextMenuPolicy(Qt::ActionsContextMenu);
        line->addWidget(r.name);
        line->addWidget(r.slider, 1);
        line->addWidget(r.value);
        line->addWidget(r.play);
        line->addWidget(r.speed);
        line->addWidget(r.mode);
        line->addWidget(r.remove);
        layout->addWidget(r.box);
        rows.push_back(r);
        // Keeps the value from before the drag, which the release needs for its single undo step.
        connect(r.slider, &QSlider::sliderPressed, this, [this, i] {
            ParameterInfo p;
            if (GetGame().GetParameter(i, p)) dragStart = p.value;
            dragging = true;
        });
        connect(r.slider, &QSlider::valueChanged, this, [this, i](int place) {
            ParameterInfo p;
            if (!GetGame().GetParameter(i, p)) return;
            // The reverse of SliderPlace: place 3 of 4 in a range from 0 to 2 is 1.5.
            const double v = p.low + (p.high - p.low) * place / StepsOf(p);
            // While the slider is dragged the value follows it; the drag is
            // one undo step when it ends.
            SetValue(i, v, !dragging);
        });
        connect(r.slider, &QSlider::sliderReleased, this, [this, i] {
            dragging = false;
            ParameterInfo p;
            // A drag that ends on its starting value leaves no undo step.
            if (!GetGame().GetParameter(i, p) || p.value == dragStart) return;
            const double v = p.value;
            // The drag has already moved the parameter, so the start is put back first; otherwise
            // the command would begin from the value it is meant to set.
            GetGame().SetParameterValue(i, dragStart);
            SetValue(i, v, true);
        });
        connect(r.value, &QLineEdit::returnPressed, this, [this, i] { Typed(i); });
        connect(r.play, &QToolButton::clicked, this, [this, i] { Animation(i, true); });
        // activated comes only from the user's choice and not from setCurrentIndex, so Show can
        // set both boxes without a blocker.
        connect(r.speed, &QComboBox::activated, this, [this, i] { Animation(i, false); });
        connect(r.mode, &QComboBox::activated, this, [this, i] { Animation(i, false); });
        connect(r.remove, &QToolButton::clicked, this, [this, i] { Delete(i); });
        connect(removeAction, &QAction::triggered, this, [this, i] { Delete(i); });
    }
}

void CParameterBar::Show(int i) {
    ParameterInfo p;
    if (!GetGame().GetParameter(i, p)) return;
    Row& r = rows[static_cast<std::size_t>(i)];
    r.name->setText(QString::fromStdString(p.name));
    {
        // Covers setRange as well: a narrower range can move the slider's value, and the signal
        // would then write that place back to the parameter.
        const QSignalBlocker block(r.slider);
        r.slider->setRange(0, StepsOf(p));
        // A handle being held stays where the user has it.
        if (!r.slider->isSliderDown()) r.slider->setValue(SliderPlace(p));
    }
    // A field with the focus may hold half-typed text, which the next poll would wipe out.
    if (!r.value->hasFocus()) r.value->setText(QString::number(p.value, 'g', kValueDecimals + 2));
    r.play->setText(p.playing ? QStringLiteral("⏸") : QStringLiteral("▶"));
    // Looks the speed up in the list with a small tolerance; one that is not there, such as 0.3,
    // shows as 0.2.
    int speed = kDefaultSpeed;
    for (int k = 0; k < static_cast<int>(std::size(kSpeeds)); ++k)
        if (std::fabs(kSpeeds[k] - p.speed) < 1e-9) speed = k;
    r.speed->setCurrentIndex(speed);
    r.mode->setCurrentIndex(p.mode);
}

// With step the change goes through Run as a command. Without it, as during a drag, the library is
// set directly and valueChanged follows only if it reports success.
void CParameterBar::SetValue(int i, double v, bool step) {
    ParameterInfo p;
    if (!GetGame().GetParameter(i, p)) return;
    if (step)
        Run([i, v] { GetGame().SetParameterValue(i, v); }, tr("参数 %1").arg(QString::fromStdString(p.name)));
    else if (GetGame().SetParameterValue(i, v))
        emit valueChanged();
    // Reads the parameter back, so the row shows what the library now holds rather than what was
    // asked for.
    Show(i);
}

// Evaluates the field's text and sets the parameter only if the result lies within its range. On a
// failure the parameter stays as it is, the reason goes into the field's tooltip and the text is
// selected for retyping.
void CParameterBar::Typed(int i) {
    Row& r = rows[static_cast<std::size_t>(i)];
    double v = 0.0;
    ScriptResult error;
    if (!GetGame().EvaluateExpression(r.value->text().toUtf8().constData(), v, error, AppLanguage::EnglishFlag())) {
        r.value->setToolTip(QString::fromStdString(error.message));
        r.value->selectAll();
        return;
    }
    ParameterInfo p;
    if (!GetGame().GetParameter(i, p)) return;
    if (v < p.low || v > p.high) {
        r.value->setToolTip(tr("参数 %1 的范围是 %2 到 %3")
                                .arg(QString::fromStdString(p.name))
                                .arg(p.low)
                                .arg(p.high));
        r.value->selectAll();
        return;
    }
    // The focus has to go first, because Show leaves a focused field alone: 1/3 would stay as
    // typed instead of turning into 0.333333.
    r.value->clearFocus();
    SetValue(i, v, true);
}

void CParameterBar::Animation(int i, bool toggle) {
    ParameterInfo p;
    if (!GetGame().GetParameter(i, p)) return;
    const Row& r = rows[static_cast<std::size_t>(i)];
    // A combo box with nothing selected reports -1, which would index before the array.
    const double speed = kSpeeds[std::max(0, r.speed->currentIndex())];
    const int mode = std::max(0, r.mode->currentIndex());
    const int playing = toggle ? !p.playing : p.playing;
    Run([i, playing, speed, mode] { GetGame().SetParameterAnimation(i, playing, speed, mode); },
        tr("参数 %1 的动画").arg(QString::fromStdString(p.name)));
    // Starts or stops the animation timer at once instead of at the next poll.
    Refresh();
}

// Advances by the time really elapsed, not the nominal interval, so a tick that comes after 40 ms
// moves by 0.04 s and the speed holds under load. It does not stop itself; Refresh does that once
// nothing plays.
void CParameterBar::Step() {
    const double seconds = sinceStep.restart() / 1000.0;
    if (GetGame().AdvanceParameters(seconds)) emit valueChanged();
    for (int i = 0; i < Rows(); ++i) Show(i);
}

void CParameterBar::Delete(int i) {
    ParameterInfo p;
    if (!GetGame().GetParameter(i, p)) return;
    // The name is read before the deletion, after which this index may belong to another
    // parameter.
    Run([i] { GetGame().DeleteParameter(i); }, tr("删除参数 %1").arg(QString::fromStdString(p.name)));
    Refresh();
}
