// SPDX-License-Identifier: GPL-3.0-or-later
#include "CPointNameField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "Utf8Text.h"

namespace {
// Room for a name of a few letters and subscript digits.
constexpr int kFieldChars = 16;
}  // namespace

// The field starts hidden and waits for Offer(). Enter is handled by the lambda here, Esc by
// eventFilter().
CPointNameField::CPointNameField(QWidget* parent)
    : QWidget(parent), label(new QLabel(tr("新点的名称（回车确认，Esc 保留）："), this)), edit(new QLineEdit(this)) {
    setObjectName(QStringLiteral("pointNameField"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    edit->setObjectName(QStringLiteral("pointNameEdit"));
    edit->setMaximumWidth(edit->fontMetrics().averageCharWidth() * kFieldChars);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label);
    row->addWidget(edit);
    // Keys go to the line edit, which has the focus, and not to this widget, so Esc has to be
    // caught through a filter on it.
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        const QString name = edit->text().trimmed();
        // An emptied field differs from a non-empty offered name, so it goes out as
        // nameEntered(""). In that branch the field stays open until Withdraw() is called.
        if (name == offered) {
            Withdraw(parentWidget());
            emit withdrawn();
        } else {
            emit nameEntered(name);
        }
    });
    hide();
}

void CPointNameField::Offer(const QString& name) {
    // Kept for the comparison on Enter; a second offer simply replaces the first.
    offered = name;
    edit->setText(name);
    show();
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void CPointNameField::Withdraw(QWidget* next) {
    // On a closed field nothing happens, so `next` does not pull the focus away from where the
    // user is working.
    if (isHidden()) return;
    hide();
    if (next) next->setFocus(Qt::OtherFocusReason);
}

bool CPointNameField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit && !isHidden()) {
        // Esc belongs to the field while it is open, not to "全清".
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt send Esc on as an ordinary key press instead of
            // firing a shortcut; that press then closes the field below.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            hide();
            emit withdrawn();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
