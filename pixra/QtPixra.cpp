// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPixra.h"

#include <utility>

#include <QPainter>
#include <QWidget>

#include "PixraSurface.h"

// Drawing calls are only recorded; Present alone paints. It compares the recorded calls with those
// on screen, repaints the back buffer when they differ or the buffer had to be remade, and hands
// the image to the surface. Until SetViewport has given a size, Present drops the frame.
QtPixra::QtPixra(QWidget* target) : surface(std::make_unique<PixraSurface>(target)) {}

QtPixra::~QtPixra() = default;

// Needs an object made with new; the caller's pointer is dead afterwards.
void QtPixra::Release() { delete this; }

void QtPixra::Clear(int colour) {
    // Clear opens a frame: drop whatever an unfinished frame left behind.
    pending.Reset();
    pending.Clear(colour);
}

void QtPixra::BeginScene() {}

int QtPixra::DrawLine(int x0, int y0, int x1, int y1, int colour, int style) {
    pending.Line(x0, y0, x1, y1, colour, style);
    return 0;
}

void QtPixra::EndScene() {}

void QtPixra::DrawText(int x, int y, const char* text, int colour) {
    pending.Text(x, y, text, colour);
}

void QtPixra::DrawMarker(int left, int top, int right, int bottom, int colour) {
    pending.Marker(left, top, right, bottom, colour);
}

void QtPixra::SetViewport(PixraRect rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // An empty or inverted rectangle leaves the last size in force.
    if (width > 0 && height > 0) viewportSize = QSize(width, height);
}

void QtPixra::Present() {
    QWidget* target = surface->Target();
    if (!target || viewportSize.isEmpty()) {
        pending.Reset();
        return;
    }
    const qreal ratio = target->devicePixelRatioF();
    // Rounded to whole pixels: a width of 401 at ratio 1.25 gives 501.
    const QSize pixels = viewportSize * ratio;
    const bool sameBuffer = !backBuffer.isNull() && backBuffer.size() == pixels &&
                            backBuffer.devicePixelRatio() == ratio;
    if (sameBuffer && pending == shown) {
        pending.Reset();
        return;
    }
    if (!sameBuffer) {
        backBuffer = QImage(pixels, QImage::Format_RGB32);
        backBuffer.setDevicePixelRatio(ratio);
        backBuffer.fill(Qt::white);
    }
    {
        // The inner block ends the painter before the buffer is handed on.
        QPainter painter(&backBuffer);
        pending.PaintOn(painter);
    }
    // The frame before leaves its room to the next one.
    std::swap(shown, pending);
    pending.Reset();
    ++paintedFrames;
    // The surface's copy shares these pixels; painting the next frame detaches the buffer from it.
    surface->Show(backBuffer);
}
