// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the renderer's back buffer in a widget: installed as an event filter,
// it answers the widget's paint events with the last presented image, so the
// widget itself needs no knowledge of the renderer.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

class PixraSurface : public QObject {
public:
    explicit PixraSurface(QWidget* target);
    ~PixraSurface() override;

    QWidget* Target() const { return target; }
    // Takes the image to show and schedules a repaint of the widget.
    void Show(const QImage& image);
    const QImage& Image() const { return image; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> target;
    QImage image;
};
