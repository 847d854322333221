// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The renderer: records each frame's calls, paints them with QPainter into a
// back buffer sized from the viewport (times the window's device pixel
// ratio) and shows the buffer in the target widget on Present. A frame whose
// calls equal those of the frame on screen is not painted again.
#include <memory>

#include <QImage>
#include <QSize>

#include "IPixra.h"
#include "PixraFrame.h"

class PixraSurface;
class QWidget;

class QtPixra : public IPixra {
public:
    explicit QtPixra(QWidget* target);
    ~QtPixra() override;

    void Release() override;
    void Clear(int colour) override;
    void BeginScene() override;
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override;
    void EndScene() override;
    void Present() override;
    void DrawText(int x, int y, const char* text, int colour) override;
    void DrawMarker(int left, int top, int right, int bottom, int colour) override;
    void SetViewport(PixraRect rect) override;

    // Frames actually painted into the back buffer (identical ones skipped).
    int PaintedFrames() const { return paintedFrames; }
    // The buffer last shown; its device pixel ratio is that of the window.
    const QImage& BackBuffer() const { return backBuffer; }

private:
    std::unique_ptr<PixraSurface> surface;
    QSize viewportSize;     // device-independent pixels
    PixraFrame pending;     // calls since the last Present
    PixraFrame shown;       // calls of the frame on screen
    QImage backBuffer;
    int paintedFrames = 0;
};
