// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include "CommandIds.h"

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 60);
const QColor kDisk(50, 90, 170);
const QColor kRed(200, 30, 30);

// The outline runs through x + w and y + h inclusive, so a page covers w + 1 by h + 1 pixels:
// DrawNew's 10 by 13 page from (3, 1) ends on row 14, the last of the picture. The top right
// corner is cut by 3 pixels. Pen and brush stay changed for the caller.
void DrawPage(QPainter& p, int x, int y, int w, int h) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(QPolygon({QPoint(x, y), QPoint(x + w - 3, y), QPoint(x + w, y + 3),
                            QPoint(x + w, y + h), QPoint(x, y + h)}));
}

void DrawNew(QPainter& p) { DrawPage(p, 3, 1, 10, 13); }

void DrawOpen(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kFolder);
    p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(5, 3), QPoint(6, 4), QPoint(12, 4),
                            QPoint(12, 13), QPoint(1, 13)}));
    // The lighter front flap goes over the back of the folder, so it must be drawn second.
    p.setBrush(kFolder.lighter(120));
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(12, 13), QPoint(1, 13)}));
}

void DrawSave(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kDisk);
    p.drawRect(1, 1, 13, 13);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 7, 5);
    p.drawRect(4, 9, 7, 5);
}

void DrawCut(QPainter& p) {
    // Smooths the slanted blades and round handles; the pictures made of straight edges stay crisp
    // without it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(4, 1, 10, 10);
    p.drawLine(11, 1, 5, 10);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 11.5), 2.5, 2.5);
    p.drawEllipse(QPointF(10.5, 11.5), 2.5, 2.5);
}

// The second sheet covers part of the first, so the order of the calls decides which lies in
// front.
void DrawCopy(QPainter& p) {
    DrawPage(p, 1, 1, 8, 10);
    DrawPage(p, 6, 4, 8, 10);
}

void DrawPaste(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kFolder.darker(130));
    p.drawRect(1, 2, 10, 12);
    p.setBrush(kInk);
    p.drawRect(4, 1, 4, 2);
    DrawPage(p, 6, 5, 8, 9);
}

void DrawPrint(QPainter& p) {
    DrawPage(p, 4, 1, 8, 5);
    // DrawPage left the paper brush set, so the body needs its own; it then covers the sheet's
    // lower edge at row 6.
    p.setPen(kInk);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(1, 6, 14, 6);
    p.setBrush(kPaper);
    p.drawRect(4, 10, 8, 4);
}

void DrawAbout(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QRectF(1.5, 0.5, 12, 12));
    QFont f = p.font();
    f.setBold(true);
    // A size in pixels keeps the sign within the 12 pixel disc whatever the screen's resolution.
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(kRed);
    p.drawText(QRectF(1.5, 0.5, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QIcon ToolbarIcon(int commandId) {
    QPixmap pixmap(kToolbarIconSize);
    // A new pixmap's contents are undefined, so it is cleared before drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (commandId) {
    case cmd::kFileNew: DrawNew(p); break;
    case cmd::kFileOpen: DrawOpen(p); break;
    case cmd::kFileSave: DrawSave(p); break;
    case cmd::kEditCut: DrawCut(p); break;
    case cmd::kEditCopy: DrawCopy(p); break;
    case cmd::kEditPaste: DrawPaste(p); break;
    case cmd::kFilePrint: DrawPrint(p); break;
    case cmd::kAppAbout: DrawAbout(p); break;
    // An unknown command gives a blank, transparent icon of the usual size.
    default: break;
    }
    // Painting must have ended before the pixmap is handed on to the icon.
    p.end();
    return QIcon(pixmap);
}

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/stereon/stereon.png")); }
