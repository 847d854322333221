// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppFixture.h"

#include <QAction>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "CEditCommands.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 400;
}  // namespace

void AppFixture::SetUp() {
    // Cleared before the window is built, so nothing stored by an earlier test can reach it.
    QSettings().clear();
    frame = std::make_unique<CMainFrame>();
    frame->reportError = [this](const QString& message) { errors << message; };
    // No dialog opens in a test: the ratio keeps its offered ½, the others
    // are cancelled unless a test answers them.
    frame->Edit().askRatio = [](double&) { return true; };
    frame->Edit().askPoint = [](const QString&, PointFields&, const CPointDialog::Check&) { return false; };
    frame->Edit().askColour = [](int&) { return false; };
    frame->Edit().askGridStep = [](double&) { return false; };
    // Lends the fixture's own member, which has to outlive the view that draws on it.
    frame->View()->SetRendererFactory([this](void*) { return &pixra; });
    frame->View()->resize(kViewWidth, kViewHeight);
    frame->View()->RenderTick();  // the library is initialised on the first tick
    // The game is reached through a global, so a figure may be left from before; this waits for
    // the tick above to initialise the library.
    GetGame().NewFigure();
}

void AppFixture::TearDown() {
    // The window goes first, while the renderer and the error list its callbacks refer to still
    // exist.
    frame.reset();
    GetGame().NewFigure();
}

std::vector<PixraCall> AppFixture::Frame() {
    // Drops what earlier ticks recorded, so the result comes from this tick alone.
    pixra.Reset();
    frame->View()->RenderTick();
    return pixra.LastFrame();
}

void AppFixture::Click(QPoint pixel) {
    QTest::mousePress(frame->View(), Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(frame->View(), Qt::LeftButton, {}, pixel);
}

void AppFixture::PointAt(QPoint pixel) {
    // The click has to come first, since the command carries no position itself.
    Click(pixel);
    Command(cmd::kConstructPoint);
}

// A disabled action ignores trigger, so the command then does nothing.
void AppFixture::Command(int id) { frame->Action(id)->trigger(); }

QPoint AppFixture::SliderHandle(QSlider* slider) {
    // Filled in by hand because QSlider's own initStyleOption is protected.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}
