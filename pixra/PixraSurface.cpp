// SPDX-License-Identifier: GPL-3.0-or-later
#include "PixraSurface.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

PixraSurface::PixraSurface(QWidget* w) : target(w) {
    // The buffer covers every pixel, so Qt need not clear the widget first.
    target->setAttribute(Qt::WA_OpaquePaintEvent, true);
    target->installEventFilter(this);
}

PixraSurface::~PixraSurface() {
    if (target) {
        target->removeEventFilter(this);
        target->update();
    }
}

void PixraSurface::Show(const QImage& next) {
    image = next;
    if (target) target->update();
}

bool PixraSurface::eventFilter(QObject* watched, QEvent* event) {
    if (watched != target || event->type() != QEvent::Paint) return false;
    QPainter painter(target);
    const QRect area = static_cast<QPaintEvent*>(event)->rect();
    // Whatever the buffer does not cover yet (before the first frame, or
    // while a resize waits for the next tick) is background white.
    painter.fillRect(area, Qt::white);
    if (!image.isNull()) painter.drawImage(QPoint(0, 0), image);
    return true;
}
