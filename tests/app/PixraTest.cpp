// The renderer: the exported factory, what a frame looks like in the back
// buffer, and that a frame equal to the one on screen is not painted again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLibrary>
#include <QWidget>

#include "IPixra.h"
#include "QtPixra.h"

namespace {

CreatePixraFn LoadFactory() {
    static QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libPixra.so"));
    return reinterpret_cast<CreatePixraFn>(library.resolve("CreatePixra"));
}

TEST(PixraFactory, NullOrUnknownHandleGivesNullAndAWidgetGivesARenderer) {
    CreatePixraFn create = LoadFactory();
    ASSERT_NE(create, nullptr) << "libPixra.so beside the tests, exporting CreatePixra";
    EXPECT_EQ(create(nullptr), nullptr);
    EXPECT_EQ(create(reinterpret_cast<void*>(uintptr_t{0x7fffffff})), nullptr);
    QWidget widget;
    IPixra* renderer = create(reinterpret_cast<void*>(widget.winId()));
    ASSERT_NE(renderer, nullptr);
    renderer->Release();
}

class PixraFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.resize(kWidth, kHeight);
        renderer = new QtPixra(&widget);
        renderer->SetViewport({100, 50, 100 + kWidth, 50 + kHeight});
    }
    void TearDown() override { renderer->Release(); }

    // A frame with a red solid line, a black dashed line, a marker and text.
    void DrawSample(int markerX = 50) {
        renderer->Clear(-1);
        renderer->BeginScene();
        renderer->DrawLine(10, 20, 190, 20, 0xFF0000, 0);
        renderer->DrawLine(10, 40, 190, 40, 0, 1);
        renderer->DrawMarker(markerX - 2, 78, markerX + 2, 82, 0);
        renderer->DrawText(100, 100, "A点", 0);
        renderer->EndScene();
        renderer->Present();
    }
    // A pixel in window coordinates, whatever the device pixel ratio.
    QRgb At(int x, int y) const {
        const QImage& b = renderer->BackBuffer();
        const qreal r = b.devicePixelRatio();
        return b.pixel(int(x * r + r / 2), int(y * r + r / 2));
    }

    static constexpr int kWidth = 200;
    static constexpr int kHeight = 150;
    QWidget widget;
    QtPixra* renderer = nullptr;
};

TEST_F(PixraFrameTest, BufferMatchesTheViewportTimesTheWindowsPixelRatio) {
    DrawSample();
    const qreal ratio = widget.devicePixelRatioF();
    // The run with QT_SCALE_FACTOR=2 must really be at twice the density.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    EXPECT_EQ(renderer->BackBuffer().size(), QSize(kWidth, kHeight) * ratio);
    EXPECT_EQ(renderer->BackBuffer().devicePixelRatio(), ratio);
}

TEST_F(PixraFrameTest, ColoursStylesAndMarkersLandOnTheirPixels) {
    DrawSample();
    EXPECT_EQ(At(5, 5), qRgb(255, 255, 255)) << "-1 is the white background";
    EXPECT_EQ(At(100, 20), qRgb(255, 0, 0)) << "0xFF0000 is red, the line crisp on its row";
    EXPECT_EQ(At(100, 21), qRgb(255, 255, 255));
    int ink = 0, gaps = 0;
    for (int x = 12; x < 188; ++x) (qGray(At(x, 40)) < 100 ? ink : gaps)++;
    EXPECT_GT(ink, 40) << "dashed line has dashes";
    EXPECT_GT(gaps, 40) << "dashed line has gaps";
    for (int x = 48; x <= 52; ++x)
        for (int y = 78; y <= 82; ++y) EXPECT_EQ(At(x, y), qRgb(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(At(53, 80), qRgb(255, 255, 255));
    EXPECT_EQ(At(47, 80), qRgb(255, 255, 255));
    int textInk = 0;
    for (int x = 100; x < 140; ++x)
        for (int y = 100; y < 120; ++y) textInk += qGray(At(x, y)) < 128;
    EXPECT_GT(textInk, 20);
}

TEST(PixraFont, LabelFontCoversChinese) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    QFontMetrics metrics(font);
    EXPECT_TRUE(metrics.inFontUcs4(U'点'));
    EXPECT_TRUE(metrics.inFontUcs4(U'A'));
}

TEST_F(PixraFrameTest, IdenticalFrameIsNotPaintedAgain) {
    DrawSample();
    DrawSample();
    DrawSample();
    EXPECT_EQ(renderer->PaintedFrames(), 1);
    DrawSample(60);
    EXPECT_EQ(renderer->PaintedFrames(), 2);
    EXPECT_EQ(At(60, 80), qRgb(0, 0, 0));
    EXPECT_EQ(At(50, 80), qRgb(255, 255, 255)) << "the old marker is gone";
    renderer->SetViewport({0, 0, 300, 200});
    DrawSample(60);
    EXPECT_EQ(renderer->PaintedFrames(), 3) << "a new size paints again";
}

TEST_F(PixraFrameTest, WidgetShowsTheBackBuffer) {
    DrawSample();
    const QImage shown = widget.grab().toImage();
    const qreal r = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixel(int(100 * r), int(20 * r)), qRgb(255, 0, 0));
}

}  // namespace
