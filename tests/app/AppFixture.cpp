#include "AppFixture.h"

#include <QAction>
#include <QSettings>
#include <QTest>

#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"

namespace {
constexpr int kViewWidth = 600;
constexpr int kViewHeight = 400;
}  // namespace

void AppFixture::SetUp() {
    QSettings().clear();
    frame = std::make_unique<CMainFrame>();
    frame->reportError = [this](const QString& message) { errors << message; };
    frame->View()->SetRendererFactory([this](void*) { return &pixra; });
    frame->View()->resize(kViewWidth, kViewHeight);
    frame->View()->RenderTick();  // the library is initialised on the first tick
    GetGame().NewFigure();
}

void AppFixture::TearDown() {
    frame.reset();
    GetGame().NewFigure();
}

std::vector<PixraCall> AppFixture::Frame() {
    pixra.Reset();
    frame->View()->RenderTick();
    return pixra.LastFrame();
}

void AppFixture::PointAt(QPoint pixel) {
    QTest::mousePress(frame->View(), Qt::LeftButton, {}, pixel);
    QTest::mouseRelease(frame->View(), Qt::LeftButton, {}, pixel);
    Command(cmd::kConstructPoint);
}

void AppFixture::Command(int id) { frame->Action(id)->trigger(); }
