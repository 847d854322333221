// SPDX-License-Identifier: GPL-3.0-or-later
#include "CAboutDlg.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "Version.h"

namespace {

// The box is 235×55 dialog units; at the usual 9-point dialog font one unit
// is about 1.5 pixels across and 1.625 down.
constexpr int kWidth = 353;
constexpr int kHeight = 90;
constexpr int kIconSize = 32;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("关于 Stereon"));
    setFixedSize(kWidth, kHeight);

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize, kIconSize));
    icon->setGeometry(16, 27, kIconSize, kIconSize);

    auto* text = new QLabel(tr("Stereon Version %1").arg(QStringLiteral(STEREON_VERSION)), this);
    text->setObjectName(QStringLiteral("versionText"));
    text->setGeometry(60, 16, 180, 20);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setGeometry(267, 11, 75, 26);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
