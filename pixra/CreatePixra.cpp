// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer library's only export. The handle is the native window id of
// the widget to draw into (QWidget::winId()); a null handle, or one that
// names no widget of this process, gives null so the caller may retry.
#include <QWidget>

#include "QtPixra.h"

extern "C" __attribute__((visibility("default"))) IPixra* CreatePixra(void* nativeWindow) {
    if (!nativeWindow) return nullptr;
    QWidget* target = QWidget::find(reinterpret_cast<WId>(nativeWindow));
    if (!target) return nullptr;
    return new QtPixra(target);
}
