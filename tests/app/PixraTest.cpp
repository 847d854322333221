// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer: the exported factory, what a frame looks like in the back
// buffer, and that a frame equal to the one on screen is not painted again.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QWidget>

#include "IPixra.h"
#include "PixelLines.h"
#include "PixraFrame.h"
#include "QtPixra.h"

namespace {

// The static QLibrary is set up on the first call and reused. resolve() loads the library on
// demand and gives null when the file or the symbol is missing, so the caller must check the
// result before calling through it.
CreatePixraFn LoadFactory() {
    static QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/libPixra.so"));
    return reinterpret_cast<CreatePixraFn>(library.resolve("CreatePixra"));
}

// winId() forces the widget to have a native window, and that handle is what the factory takes.
// The renderer is given up through Release(), not delete, while the widget still exists.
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

// Drives QtPixra directly, without the factory. The widget is a member, so it outlives the
// renderer released in TearDown.
class PixraFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        widget.resize(kWidth, kHeight);
        renderer = new QtPixra(&widget);
        // The corners are left, top, right, bottom. The viewport starts at (100, 50), yet the
        // tests read pixels back at the coordinates they were drawn with, so its offset must not
        // shift the drawing.
        renderer->SetViewport({100, 50, 100 + kWidth, 50 + kHeight});
    }
    void TearDown() override { renderer->Release(); }

    // A frame with a red solid line, a black dashed line, a marker and text.
    void DrawSample(int markerX = 50) {
        // Two calls with the same markerX issue identical frames; the marker is the one thing that
        // can differ between them.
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
        // Half a ratio is added to land inside the block of device pixels: at ratio 2, x = 100
        // reads column 201 of the block 200..201; at ratio 1 it reads column 100.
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
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        // Without this the size check below would also pass at ratio 1, and the scaled run would
        // prove nothing.
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    EXPECT_EQ(renderer->BackBuffer().size(), QSize(kWidth, kHeight) * ratio);
    EXPECT_EQ(renderer->BackBuffer().devicePixelRatio(), ratio);
}

TEST_F(PixraFrameTest, ColoursStylesAndMarkersLandOnTheirPixels) {
    DrawSample();
    EXPECT_EQ(At(5, 5), qRgb(255, 255, 255)) << "-1 is the white background";
    EXPECT_EQ(At(100, 20), qRgb(255, 0, 0)) << "0xFF0000 is red, the line crisp on its row";
    // A smoothed line straddling two rows would tint this one too.
    EXPECT_EQ(At(100, 21), qRgb(255, 255, 255));
    int ink = 0, gaps = 0;
    // The conditional picks which counter to increment. Counting over 176 columns leaves the exact
    // dash pattern open.
    for (int x = 12; x < 188; ++x) (qGray(At(x, 40)) < 100 ? ink : gaps)++;
    EXPECT_GT(ink, 40) << "dashed line has dashes";
    EXPECT_GT(gaps, 40) << "dashed line has gaps";
    // Both corners of the marker are inclusive: x = 50 covers columns 48..52, five pixels wide,
    // and 47 and 53 stay white.
    for (int x = 48; x <= 52; ++x)
        for (int y = 78; y <= 82; ++y) EXPECT_EQ(At(x, y), qRgb(0, 0, 0)) << x << "," << y;
    EXPECT_EQ(At(53, 80), qRgb(255, 255, 255));
    EXPECT_EQ(At(47, 80), qRgb(255, 255, 255));
    int textInk = 0;
    // The scanned box lies right of and below the point given to DrawText, so text standing on
    // that point as its baseline would leave too little ink here.
    for (int x = 100; x < 140; ++x)
        for (int y = 100; y < 120; ++y) textInk += qGray(At(x, y)) < 128;
    EXPECT_GT(textInk, 20);
}

// The plain pixel lines of large frames: which pixels a line sets.
struct PixelLineCase {
    const char* name;
    int x0, y0, x1, y1;
    bool dashed;
    // Sampled pixels: those in ink must have the line's colour and those in blank must still be
    // white.
    std::vector<QPoint> ink, blank;
};
// GoogleTest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& os, const PixelLineCase& c) { return os << c.name; }

class PixelLineRows : public ::testing::TestWithParam<PixelLineCase> {};

TEST_P(PixelLineRows, SetsThePixelsOfTheLineAndNoOthers) {
    const PixelLineCase& c = GetParam();
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    PixelLines::Draw(image, c.x0, c.y0, c.x1, c.y1, 0x0000FF, c.dashed);
    for (const QPoint& p : c.ink) EXPECT_EQ(image.pixel(p), qRgb(0, 0, 255)) << p.x() << "," << p.y();
    for (const QPoint& p : c.blank) EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
}

// Dashes repeat every 7 pixels from the first end given: from x = 5, ink covers 5..8 and 12..15,
// with a gap at 9..11. Drawn from 20 down to 5, ink covers 20..17 and 13..10, so the phase follows
// the direction. The steep line is halfway at row 12, hence column 11. The far ends are
// 4,000,000,000 apart, more than a 32-bit int holds, so the differences need a wider type. A line
// of zero length sets no pixel.
const PixelLineCase kPixelLineCases[] = {
    {"SolidBothEnds", 5, 3, 15, 3, false, {{5, 3}, {10, 3}, {15, 3}}, {{4, 3}, {16, 3}, {10, 2}, {10, 4}}},
    {"DashedFourOnThreeOff", 5, 3, 20, 3, true, {{5, 3}, {8, 3}, {12, 3}, {15, 3}}, {{9, 3}, {11, 3}, {16, 3}}},
    {"DashedCountsFromTheStart", 20, 3, 5, 3, true, {{20, 3}, {17, 3}, {13, 3}, {10, 3}}, {{16, 3}, {14, 3}, {9, 3}}},
    {"SteepAlongY", 10, 2, 12, 22, false, {{10, 2}, {11, 12}, {12, 22}}, {{10, 12}, {12, 12}, {11, 23}}},
    {"FarEndsCrossTheImage", -2000000000, 7, 2000000000, 7, false, {{0, 7}, {20, 7}, {39, 7}}, {{20, 6}, {20, 8}}},
    {"WhollyOff", -500, -100, -10, -90, false, {}, {{0, 0}, {1, 1}}},
    {"Point", 8, 8, 8, 8, false, {}, {{8, 8}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, PixelLineRows, ::testing::ValuesIn(kPixelLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame of many lines paints them as plain pixels into an image; a small
// frame, or a painter that is no plain image painter, keeps the smooth lines.
TEST(PixraFrameLines, ManyLinesArePlainPixelsFewKeepTheirSmoothEdges) {
    // Returns how many pixels are neither black nor white, which only smoothed edges produce here.
    auto paint = [](int extraLines, bool clipped) {
        PixraFrame frame;
        frame.Clear(-1);
        frame.Line(10, 10, 90, 30, 0, 0);  // a slanted line: smooth edges show as grey
        // These lines lie wholly outside the image: they raise the line count without adding ink,
        // so the slanted line alone decides the result.
        for (int i = 0; i < extraLines; ++i) frame.Line(-50, -50, -40, -40, 0, 0);
        QImage image(100, 50, QImage::Format_RGB32);
        QPainter painter(&image);
        // The clip covers the whole image and hides nothing; it only makes the painter no longer a
        // plain one.
        if (clipped) painter.setClipRect(0, 0, 100, 50);
        frame.PaintOn(painter);
        painter.end();
        int grey = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 100; ++x) {
                const QRgb p = image.pixel(x, y);
                grey += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255);
            }
        return grey;
    };
    EXPECT_GT(paint(0, false), 0);
    EXPECT_EQ(paint(2500, false), 0);
    // As many lines as in the case above, so the clip alone must bring the smooth edges back.
    EXPECT_GT(paint(2500, true), 0);
}

// QFont silently substitutes another font when the family is not installed, so the glyphs are
// checked rather than the name. The sample label mixes both scripts.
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
    // Moving just the marker must be enough to make the frame count as different.
    DrawSample(60);
    EXPECT_EQ(renderer->PaintedFrames(), 2);
    EXPECT_EQ(At(60, 80), qRgb(0, 0, 0));
    EXPECT_EQ(At(50, 80), qRgb(255, 255, 255)) << "the old marker is gone";
    renderer->SetViewport({0, 0, 300, 200});
    // The drawing calls repeat the previous frame exactly, so only the changed viewport can cause
    // this paint.
    DrawSample(60);
    EXPECT_EQ(renderer->PaintedFrames(), 3) << "a new size paints again";
}

TEST_F(PixraFrameTest, WidgetShowsTheBackBuffer) {
    DrawSample();
    // grab() runs the widget's own painting into a pixmap, so the widget need not be shown on
    // screen.
    const QImage shown = widget.grab().toImage();
    const qreal r = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixel(int(100 * r), int(20 * r)), qRgb(255, 0, 0));
}

// Labels on the raster engine are painted from glyphs shaped once: the
// pixels must be those drawText gives, in the screen's style and the
// textbook one (fractional positions, italic Latin beside upright Chinese,
// labels overlapping), at one and two device pixels per pixel, the first
// time and from the cache.
TEST(PixraLabels, ShapedOnceTheyPaintTheSamePixelsAsDrawText) {
    const std::vector<std::string> texts = {"A", "B₁", "Z₁₂", "M'", "点P", "中点", "A₁₀₀", "", "W W", "fi ff"};
    const struct {
        const char* name;
        PixraStyle style;
    } styles[] = {{"screen", PixraStyle::Screen()},
                  {"textbook", PixraStyle::Textbook(16, 1.37, 1.25, 1.0, true)},
                  {"textbook large", PixraStyle::Textbook(16, 2.9, 2.0, 1.5, false)}};
    constexpr int kSide = 160;
    constexpr int kStep = 17;
    for (const auto& [name, style] : styles) {
        for (const qreal ratio : {1.0, 2.0}) {
            PixraFrame frame;
            frame.Clear(-1);
            // Markers and lines between some labels: they set pens of their own.
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const int x = int(i * kStep % 97), y = int(i * kStep);
                frame.Text(x, y, texts[i].c_str(), i % 3 ? 0 : 0x2040C0);
                if (i % 2) frame.Marker(x - 2, y - 2, x + 2, y + 2, 0xC02020);
                if (i % 4 == 2) frame.Line(x, y, x + 40, y + 3, 0x20A020, 1);
            }
            // Labels in one pen painted over each other, in order: the later
            // glyphs' edges blend over the earlier ones.
            for (int k = 0; k < 4; ++k) frame.Text(30 + 3 * k, 120 + k, k % 2 ? "W₁点" : "MM", 0x804020);
            // Names of a letter and a subscript (two fonts) in one pen, apart
            // and pressed together: each label's glyphs join the runs of
            // their fonts only where they cover none still waiting.
            for (int k = 0; k < 12; ++k)
                frame.Text(4 + (k % 4) * 38 + (k / 8) * 5, 132 + (k / 4) * 9, k % 3 ? "A₁" : "Q₂₃", 0x303030);
            // Labels across the image's edges, partly seen, and one beyond it.
            for (const QPointF at : {QPointF(-9, 60), QPointF(150, 155), QPointF(155, -8), QPointF(-40, 20)})
                frame.Text(int(std::lround((at.x() - style.offset.x() - style.labelOffset.x()) / style.scale)),
                           int(std::lround((at.y() - style.offset.y() - style.labelOffset.y()) / style.scale)),
                           "W₁点", 0);
            QImage expected(QSize(kSide, kSide) * ratio, QImage::Format_RGB32);
            expected.setDevicePixelRatio(ratio);
            {
                QPainter painter(&expected);
                painter.fillRect(painter.window(), Qt::white);
                painter.setRenderHint(QPainter::TextAntialiasing, true);
                for (const PixraCommand& cmd : frame.commands) {
                    if (cmd.kind != PixraCommand::kText) {
                        PixraFrame one;
                        one.commands = {cmd};
                        one.PaintOn(painter, style);
                        continue;
                    }
                    const QString text = QString::fromUtf8(cmd.text.c_str());
                    painter.setFont(style.LabelFontFor(text));
                    painter.setPen(QColor::fromRgb(PixraRgb(cmd.colour)));
                    const QPointF corner(cmd.a * style.scale + style.offset.x(), cmd.b * style.scale + style.offset.y());
                    painter.drawText(QRectF(corner + style.labelOffset, QSizeF(1000, 100)),
                                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
                }
            }
            for (const char* pass : {"shaped", "cached"}) {
                QImage painted(expected.size(), QImage::Format_RGB32);
                painted.setDevicePixelRatio(ratio);
                {
                    QPainter painter(&painted);
                    frame.PaintOn(painter, style);
                }
                EXPECT_TRUE(painted == expected) << name << " at " << ratio << ", " << pass;
            }
        }
    }
}

}  // namespace
