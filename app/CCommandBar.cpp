// SPDX-License-Identifier: GPL-3.0-or-later
#include "CCommandBar.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "GameApi.h"

namespace {
// Takes a typed line, hands it out through lineEntered and keeps it in the field until ShowResult
// brings the outcome. The event filter on the field turns Up and Down into Recall and Tab into
// Complete. ShowResult and Recall share lines, recalled and draft: recalled equal to lines.size()
// means the field holds new text, not a recalled line.
constexpr int kMargin = 4;   // pixels around the bar's rows
constexpr int kSpacing = 2;  // pixels between them
const QString kPrompt = QStringLiteral("› ");
const QString kAnswerIndent = QStringLiteral("    ");
const char* const kPlaceholder =
    QT_TRANSLATE_NOOP("CCommandBar", "输入作图语句后按 Enter，例如：正方体 ABCD-A1B1C1D1 棱长 2（Tab 补全，↑↓ 翻看）");

// The word the cursor ends: a point name (from its capital letter), an ASCII
// keyword, or a run of Chinese characters.
int WordStart(const QString& text, int cursor) {
    int start = cursor;
    while (start > 0) {
        const QChar c = text[start - 1];
        if (c.isLetterOrNumber() || c == QLatin1Char('\'') || c == QChar(0x2032)) {
            // With the cursor at the end of AC1 the scan passes 1 and C and stops there, so the
            // word is C1. A run without an ASCII capital is taken whole.
            --start;
            // A capital letter begins a point name in a run like AC1.
            if (c.isUpper() && c.unicode() < 0x80) break;
        } else {
            break;
        }
    }
    return start;
}
}  // namespace

CCommandBar::CCommandBar(QWidget* parent)
    : QDockWidget(tr("命令栏"), parent), edit(new QLineEdit), error(new QLabel), history(new QListWidget) {
    setObjectName(QStringLiteral("commandBar"));
    edit->setObjectName(QStringLiteral("commandLine"));
    edit->setPlaceholderText(tr(kPlaceholder));
    edit->installEventFilter(this);
    error->setObjectName(QStringLiteral("commandError"));
    error->setStyleSheet(QStringLiteral("color: #b00000"));
    error->setWordWrap(true);
    error->hide();
    history->setObjectName(QStringLiteral("commandHistory"));
    history->setFocusPolicy(Qt::NoFocus);
    // A list still empty has no row to measure and sizeHintForRow gives -1, so the height then
    // comes from the font, with one row added to the four shown.
    history->setMaximumHeight(history->sizeHintForRow(0) > 0 ? history->sizeHintForRow(0) * kHistoryRows
                                                                : history->fontMetrics().height() * (kHistoryRows + 1));
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(kMargin, kSpacing, kMargin, kSpacing);
    layout->setSpacing(kSpacing);
    layout->addWidget(history);
    layout->addWidget(edit);
    layout->addWidget(error);
    setWidget(box);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    connect(edit, &QLineEdit::returnPressed, this, [this] {
        const QString line = edit->text();
        if (line.trimmed().isEmpty()) return;
        emit lineEntered(line);
    });
    // textEdited comes only from the user's editing, not from setText, so Recall and Complete hide
    // or show the label themselves.
    connect(edit, &QLineEdit::textEdited, error, &QLabel::hide);
}

void CCommandBar::ShowResult(const QString& line, bool ok, const ScriptResult& result, const QString& answer) {
    if (!ok) {
        const int column = result.column > 0 ? result.column : 1;
        error->setText(tr("第 %1 列：%2").arg(column).arg(QString::fromStdString(result.message)));
        error->show();
        // The column counts characters; the field counts UTF-16 units.
        const QVector<uint> chars = line.toUcs4();
        // Turns the first column - 1 characters back into UTF-16 and takes their length: after one
        // character that needs two units, column 2 is cursor position 2. A column past the end
        // puts the cursor at the end.
        const int at = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), std::min<int>(column - 1, chars.size())).size();
        edit->setCursorPosition(at);
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    error->hide();
    lines << line;
    recalled = lines.size();
    history->addItem(kPrompt + line);
    if (!answer.isEmpty()) history->addItem(kAnswerIndent + answer);
    history->scrollToBottom();
    edit->clear();
}

void CCommandBar::Recall(int step) {
    if (lines.isEmpty()) return;
    // With two lines run, recalled is 2: Up saves the draft and shows lines[1], Down returns to 2
    // and shows the draft again. Saving only at 2 keeps a recalled line from overwriting the
    // draft.
    if (recalled == lines.size()) draft = edit->text();
    recalled = std::max(0, std::min<int>(lines.size(), recalled + step));
    edit->setText(recalled == lines.size() ? draft : lines[recalled]);
    error->hide();
}

void CCommandBar::Complete() {
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    const int start = WordStart(text, cursor);
    const QString prefix = text.mid(start, cursor - start);
    if (prefix.isEmpty()) return;
    std::string words;
    GetGame().ScriptCompletions(prefix.toUtf8().constData(), words);
    const QStringList choices = QString::fromStdString(words).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (choices.isEmpty()) return;
    // The longest beginning all choices share.
    QString common = choices.first();
    // Ends at the latest with an empty string, which every text starts with. Choices abcd and abxy
    // leave ab.
    for (const QString& c : choices)
        while (!c.startsWith(common)) common.chop(1);
    QString completed = common;
    if (choices.size() == 1) completed += QLatin1Char(' ');
    edit->setText(text.left(start) + completed + text.mid(cursor));
    edit->setCursorPosition(start + completed.size());
    if (choices.size() > 1) {
        error->setText(tr("可选：%1").arg(choices.join(QStringLiteral("  "))));
        error->show();
    } else {
        error->hide();
    }
}

bool CCommandBar::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the key from the field, so Tab does not move the focus even when there
    // is nothing to complete.
    if (watched == edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
                Recall(-1);
                return true;
            case Qt::Key_Down:
                Recall(+1);
                return true;
            case Qt::Key_Tab:
                Complete();
                return true;
            default:
                break;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
