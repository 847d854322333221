// SPDX-License-Identifier: GPL-3.0-or-later
// The interface in the language of the locale the test runs under (ctest
// runs it under en_US.UTF-8 and under zh_CN.UTF-8): every menu, action,
// dialog and status-bar message of the window is walked, and a text in the
// wrong language fails. English: no CJK character anywhere but in user
// data. Chinese: no English word a Chinese user would have to read (names
// of points and formats, key names and the program's name are not words).
// In both, every menu item keeps a mnemonic letter of its own.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include "AppLanguage.h"
#include "CMainFrame.h"
#include "CStereonApp.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "support/RecordingPixra.h"

namespace {

constexpr int kViewWidth = 600;
constexpr int kViewHeight = 400;
constexpr int kPollMs = 20;  // how often a modal dialog is looked for

// A text seen by the user and where it was found.
struct Seen {
    QString where;
    QString text;
};

// The texts of a widget and everything in it, user data left out: the
// contents of editable fields, and the files and folders a file dialog
// lists (its list, its path box).
void Collect(QWidget* widget, const QString& where, std::vector<Seen>& seen) {
    auto add = [&](const QString& text, const char* what) {
        if (!text.trimmed().isEmpty()) seen.push_back({where + QLatin1Char('/') + QLatin1String(what), text});
    };
    add(widget->windowTitle(), "title");
    add(widget->toolTip(), "tooltip");
    add(widget->statusTip(), "statustip");
    add(widget->whatsThis(), "whatsthis");
    for (QWidget* w : widget->findChildren<QWidget*>()) {
        const bool inFileDialog = qobject_cast<QFileDialog*>(w->window()) != nullptr;
        add(w->toolTip(), "tooltip");
        if (auto* label = qobject_cast<QLabel*>(w)) add(label->text(), "label");
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), "button");
        if (auto* box = qobject_cast<QGroupBox*>(w)) add(box->title(), "group");
        if (auto* edit = qobject_cast<QLineEdit*>(w)) add(edit->placeholderText(), "placeholder");
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) add(spin->specialValueText(), "special");
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) add(spin->suffix() + spin->prefix(), "suffix");
        if (auto* spin = qobject_cast<QSpinBox*>(w)) add(spin->suffix() + spin->prefix(), "suffix");
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (inFileDialog && combo->objectName() == QLatin1String("lookInCombo")) continue;  // folders
            if (combo->isEditable()) continue;  // typed values
            // The paper sizes: Qt gives them with their English trade
            // names ("美国信纸 (Letter)"), in inches where they are.
            if (combo->objectName() == QLatin1String("pageSizeCombo")) continue;
            for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i), "item");
        }
        if (auto* header = qobject_cast<QHeaderView*>(w))
            if (header->model())
                for (int i = 0; i < header->count(); ++i)
                    add(header->model()->headerData(i, header->orientation()).toString(), "header");
        for (QAction* action : w->actions()) {
            add(action->text(), "action");
            add(action->toolTip(), "action tooltip");
        }
    }
}

void CollectMenu(QMenu* menu, const QString& where, std::vector<Seen>& seen) {
    seen.push_back({where, menu->title()});
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (!action->isVisible()) continue;  // the recent files not yet there
        const QString at = where + QLatin1String(" > ") + action->text();
        seen.push_back({at, action->text()});
        if (!action->statusTip().isEmpty()) seen.push_back({at + QLatin1String(" (status tip)"), action->statusTip()});
        if (!action->toolTip().isEmpty()) seen.push_back({at + QLatin1String(" (tool tip)"), action->toolTip()});
        if (action->menu()) CollectMenu(action->menu(), at, seen);
    }
}

// The recent files' placeholder and entries: no command, no mnemonic.
bool IsRecentFile(int id) { return id >= cmd::kFileMru1 && id < cmd::kFileMru1 + CMainFrame::kMaxRecentFiles; }

bool HasCjk(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF)) return true;
    }
    return false;
}

// The Latin words a Chinese user meets as they are: the program's name,
// the formats and their file suffixes, key names, the status bar's key
// indicators, the cosine in an angle's exact form, the units of Qt's page
// setup (mm, in, pt) and the About box's version line, kept as it always
// read.
const std::set<QString>& NotWords() {
    static const std::set<QString> kNotWords = {
        QStringLiteral("Stereon"),  QStringLiteral("TikZ"),  QStringLiteral("LaTeX"), QStringLiteral("stn"),
        QStringLiteral("png"),      QStringLiteral("svg"),   QStringLiteral("pdf"),   QStringLiteral("tex"),
        QStringLiteral("html"),     QStringLiteral("json"),  QStringLiteral("Ctrl"),  QStringLiteral("Shift"),
        QStringLiteral("Alt"),      QStringLiteral("Del"),   QStringLiteral("Ins"),   QStringLiteral("Esc"),
        QStringLiteral("Enter"),    QStringLiteral("Tab"),   QStringLiteral("Home"),  QStringLiteral("Backspace"),
        QStringLiteral("Version"),  QStringLiteral("cos"),   QStringLiteral("mm"),    QStringLiteral("cm"),
        QStringLiteral("in"),       QStringLiteral("pt"),
    };
    return kNotWords;
}

// The English words of a text: runs of two or more Latin letters that are
// not all capitals (point names, ABCD-A1B1C1D1, PNG and CAP are names).
QStringList EnglishWords(const QString& text) {
    static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (auto it = kWord.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        if (word == word.toUpper()) continue;
        if (NotWords().count(word)) continue;
        words << word;
    }
    return words;
}

class LanguageWalk : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        frame = std::make_unique<CMainFrame>();
        frame->View()->SetRendererFactory([this](void*) { return &pixra; });
        frame->View()->resize(kViewWidth, kViewHeight);
        frame->View()->RenderTick();
        GetGame().NewFigure();
    }
    void TearDown() override {
        frame.reset();
        GetGame().NewFigure();
    }

    // Triggers a command; every modal dialog it opens is read and closed,
    // and the status bar's message afterwards is read too.
    void Walk(int id) {
        QAction* action = frame->Action(id);
        ASSERT_NE(action, nullptr) << id;
        const QString where = action->text();
        std::set<QWidget*> read;
        QTimer poll;
        poll.setInterval(kPollMs);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || read.count(modal)) return;
            read.insert(modal);
            Collect(modal, where + QLatin1String(" > ") + modal->metaObject()->className(), seen);
            modal->close();
        });
        poll.start();
        frame->statusBar()->clearMessage();
        action->trigger();
        poll.stop();
        seen.push_back({where + QLatin1String(" (status bar)"), frame->statusBar()->currentMessage()});
        seen.push_back({where + QLatin1String(" (menu text after)"), action->text()});
    }

    // Every command of the menus, but the ones that end the program.
    // Every menu of the bar and every submenu, depth first.
    std::vector<QMenu*> AllMenus() const {
        std::vector<QMenu*> menus;
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            menus.push_back(menu);
            for (QAction* a : menu->actions())
                if (a->menu()) walk(a->menu());
        };
        for (QAction* top : frame->menuBar()->actions()) walk(top->menu());
        return menus;
    }

    void WalkEveryCommand() {
        for (QMenu* menu : AllMenus())
            for (QAction* action : menu->actions()) {
                const int id = action->data().toInt();
                if (action->isSeparator() || action->menu() || !action->isEnabled() || !action->isVisible())
                    continue;
                if (id == cmd::kAppExit || IsRecentFile(id)) continue;
                Walk(id);
            }
    }

    void CollectWindow(const QString& where) {
        Collect(frame.get(), where, seen);
        for (QAction* top : frame->menuBar()->actions()) CollectMenu(top->menu(), where, seen);
    }

    std::unique_ptr<CMainFrame> frame;
    RecordingPixra pixra;
    std::vector<Seen> seen;
};

TEST_F(LanguageWalk, EveryTextIsInTheLocalesLanguage) {
    const AppLanguage::Language expected =
        AppLanguage::FromCode(QString::fromLocal8Bit(qgetenv("LANG")), AppLanguage::kEnglish);
    ASSERT_EQ(AppLanguage::Current(), expected) << "the window follows the locale";

    CollectWindow(QStringLiteral("window"));
    // With nothing in the figure the commands say what they need.
    WalkEveryCommand();
    // On a figure with every shape selected they open their dialogs; undo
    // and redo then name the step.
    GetGame().NewFigure();
    ScriptResult result;
    ASSERT_EQ(GetGame().RunStatement("cube ABCD-A1B1C1D1 edge 2", result, AppLanguage::EnglishFlag()), 1)
        << result.message;
    GetGame().SelectAll();
    WalkEveryCommand();
    Walk(cmd::kConstructLine);
    CollectWindow(QStringLiteral("window after"));
    // A statement with an error shows the language's message.
    ASSERT_EQ(GetGame().RunStatement("cube ABCD", result, AppLanguage::EnglishFlag()), 0);
    seen.push_back({QStringLiteral("statement error"), QString::fromStdString(result.message)});

    ASSERT_GT(seen.size(), 300u) << "the walk reached the menus and dialogs";
    // Every item of a menu or submenu, and every menu of the bar, keeps a
    // letter of its own in either language.
    QStringList titles;
    for (QAction* top : frame->menuBar()->actions()) titles << top->text();
    auto expectOwnLetters = [](const QStringList& texts, const QString& where) {
        std::set<QString> letters;
        for (const QString& text : texts) {
            const QString letter = QKeySequence::mnemonic(text).toString();
            EXPECT_FALSE(letter.isEmpty()) << where.toStdString() << ": " << text.toStdString();
            EXPECT_TRUE(letter.isEmpty() || letters.insert(letter).second) << where.toStdString() << ": "
                                                                          << text.toStdString();
        }
    };
    expectOwnLetters(titles, QStringLiteral("menu bar"));
    for (QMenu* menu : AllMenus()) {
        QStringList items;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isVisible() && !IsRecentFile(action->data().toInt()))
                items << action->text();
        expectOwnLetters(items, menu->title());
    }
    int wrong = 0;
    for (const Seen& s : seen) {
        const bool bad = expected == AppLanguage::kEnglish ? HasCjk(s.text) : !EnglishWords(s.text).isEmpty();
        if (bad && ++wrong <= 40)
            ADD_FAILURE() << s.where.toStdString() << ": " << s.text.toStdString()
                          << (expected == AppLanguage::kChinese
                                  ? " (" + EnglishWords(s.text).join(QLatin1Char(' ')).toStdString() + ")"
                                  : "");
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

// The language comes from the locale alone: no override, no settings.
int main(int argc, char** argv) {
    qunsetenv(AppLanguage::kEnvironment);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const QTemporaryDir settingsDir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    CStereonApp::SetApplicationIdentity();
    return RUN_ALL_TESTS();
}
