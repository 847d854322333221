// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input bar (命令栏) under the view: one statement of the construction
// language a line. Enter hands the line to whoever runs it (one undo step);
// the result comes back through ShowResult: an error shows under the line
// with its column and puts the cursor there, a measure's answer joins the
// history. ↑ and ↓ bring back earlier lines; Tab completes the word before
// the cursor from the keywords and the figure's point names.
#include <QDockWidget>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
struct ScriptResult;

class CCommandBar : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kHistoryRows = 4;  // rows of the history shown at once

    explicit CCommandBar(QWidget* parent = nullptr);

    // The outcome of the line last entered: on success the line joins the
    // history (with `answer`, a measure's text, below it) and the field
    // empties; on an error the line stays, the cursor at its column.
    void ShowResult(const QString& line, bool ok, const ScriptResult& result, const QString& answer);
    // Completes the word before the cursor; the choices when there are
    // several are shown under the line.
    void Complete();

    QLineEdit* Edit() const { return edit; }
    QLabel* ErrorLabel() const { return error; }
    QListWidget* History() const { return history; }

signals:
    void lineEntered(const QString& line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Recall(int step);  // -1 an earlier line, +1 a later one

    QLineEdit* edit;
    QLabel* error;
    QListWidget* history;
    QStringList lines;   // the lines run, oldest first
    int recalled = 0;    // index into lines while recalling; lines.size() when not
    QString draft;       // what was typed before recalling began
};
