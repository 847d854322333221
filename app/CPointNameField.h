// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's name field: offered when a construction made a point,
// so that naming it is typing the name and Enter. Esc keeps the name the
// point was given; the frame withdraws the field when the user goes on.
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

class CPointNameField : public QWidget {
    Q_OBJECT
public:
    explicit CPointNameField(QWidget* parent = nullptr);

    // Shows the field with the point's name, all of it selected so that
    // typing replaces it, and takes the keyboard.
    void Offer(const QString& name);
    // Hides the field; the keyboard goes back to `next` when given.
    void Withdraw(QWidget* next = nullptr);
    QLineEdit* Edit() const { return edit; }

signals:
    // Enter with a name other than the offered one.
    void nameEntered(const QString& name);
    // Esc, or Enter on the offered name: the name stays.
    void withdrawn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label;
    QLineEdit* edit;
    QString offered;
};
