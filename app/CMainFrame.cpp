// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMainFrame.h"

#include <cstdio>
#include <functional>
#include <map>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QUrl>

#include "CAboutDlg.h"
#include "CExportDlg.h"
#include "CCommandBar.h"
#include "CMeasurePanel.h"
#include "CParameterBar.h"
#include "CPlotPane.h"
#include "CNetBar.h"
#include "CNumberDlg.h"
#include "CEditCommands.h"
#include "CPointNameField.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "AppLanguage.h"
#include "CommandTable.h"
#include "ExportOptions.h"
#include "FigureExport.h"
#include "GameApi.h"
#include "Messages.h"
#include "ToolbarIcons.h"
#include "Utf8Text.h"

namespace {
// The fold dialog: 90° to start with, a whole turn either way, hundredths.
constexpr double kDefaultFoldDegrees = 90.0;
constexpr double kMaxFoldDegrees = 360.0;
constexpr int kFoldDecimals = 2;

const char* const kAppTitle = "Stereon";
// The open and save dialogs' filter.
const char* const kFileFilter = QT_TRANSLATE_NOOP("CMainFrame", "Stereon 文档 (*.stn)");
const char* const kDefaultSuffix = "stn";
const char* const kRecentFilesKey = "Recent File List";
const char* const kLastFolderKey = "Last Folder";
// How long "opened" and "saved" stay in the status bar.
constexpr int kStatusMessageMs = 2000;
// How long the hint of a command that changed nothing stays.
constexpr int kUnchangedHintMs = 6000;
// The print preview opens this share of the screen wide and high.
constexpr qreal kPreviewShareOfScreen = 0.8;
// Room beside the widest indicator text inside its sunken frame.
constexpr int kIndicatorPadding = 8;
// The status bar shows the cursor to a hundredth of a model unit.
constexpr int kCursorDecimals = 2;
// How long the status bar names what a click selected.
constexpr int kClickMessageMs = 6000;

// What GameApi::LastClick's kinds are called, from 1.
const char* const kShapeKinds[] = {QT_TRANSLATE_NOOP("CMainFrame", "点"), QT_TRANSLATE_NOOP("CMainFrame", "线段"),
                                   QT_TRANSLATE_NOOP("CMainFrame", "面"), QT_TRANSLATE_NOOP("CMainFrame", "多面体"),
                                   QT_TRANSLATE_NOOP("CMainFrame", "标注")};

// The commands of the 构造 menu that build from the selection. The others
// place free points (which join the selection, so points can be placed in
// a row and then joined) or a ready-made solid (selected with its points).
bool BuildsFromSelection(const Command& command) {
    return BarMenu(command.menu) == Menu::kConstruct && command.id != cmd::kConstructPoint &&
           command.id != cmd::kConstructCoordinatePoint && command.id != cmd::kConstructSolid;
}


// The status bar's cursor pane: model x, y, z.
// Where the view looks along the horizontal plane a click finds no place:
// the far value it reports is not a position to show.
QString CursorText(float x, float y, float z) {
    if (!GameApi::CanPlacePoint(x, y, z)) return CMainFrame::tr("光标无法定位");
    return QStringLiteral("x %1  y %2  z %3")
        .arg(x, 0, 'f', kCursorDecimals)
        .arg(y, 0, 'f', kCursorDecimals)
        .arg(z, 0, 'f', kCursorDecimals);
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      document(new CStereonDoc(this)),
      view(new CStereonView(this)),
      edit(new CEditCommands(this)),
      printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    reportError = [this](const QString& message) {
        QMessageBox::warning(this, Utf8(kAppTitle), message);
    };
    edit->reportError = [this](const QString& message) { reportError(message); };
    askToSave = [this](const QString& title) {
        return QMessageBox::question(
            this, Utf8(kAppTitle), tr("是否保存对 %1 的更改?").arg(title),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };

    askFoldAngle = [this](double& degrees) {
        degrees = kDefaultFoldDegrees;
        return CNumberDlg::Ask(this, tr("转动到"), tr("转动的角度（度）："), degrees, -kMaxFoldDegrees,
                               kMaxFoldDegrees, kFoldDecimals);
    };
    askLanguage = [this](int& language) {
        // Each language by its name in the language in force.
        const QStringList names = {tr("中文"), tr("英文")};
        bool ok = false;
        const QString chosen = QInputDialog::getItem(this, tr("语言"), tr("界面的语言（下次启动时生效）："), names,
                                                     language == AppLanguage::kEnglish ? 1 : 0, false, &ok);
        if (!ok) return false;
        language = names.indexOf(chosen) == 1 ? AppLanguage::kEnglish : AppLanguage::kChinese;
        return true;
    };
    // The view with the parameters' sliders under it; they take no room
    // while the figure has none.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(view, 1);
    parameterBar = new CParameterBar(central);
    column->addWidget(parameterBar);
    setCentralWidget(central);
    measurePanel = new CMeasurePanel(this);
    addDockWidget(Qt::RightDockWidgetArea, measurePanel);
    plotPane = new CPlotPane(this);
    addDockWidget(Qt::RightDockWidgetArea, plotPane);
    const auto runCommand = [this](const std::function<void()>& change, const std::string& name) {
        document->RunFigureCommand(change, CStereonDoc::Source::kCommand, name);
        view->update();
    };
    parameterBar->SetCommandRunner(runCommand);
    plotPane->SetCommandRunner(runCommand);
    connect(parameterBar, &CParameterBar::valueChanged, view, [this] { view->update(); });
    commandBar = new CCommandBar(this);
    addDockWidget(Qt::BottomDockWidgetArea, commandBar);
    setAcceptDrops(true);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    // Each drag of the net's slider and each play is one undo step.
    netBar = new CNetBar(this, [this](double fraction) {
        document->RunFigureCommand([fraction] { GetGame().SetNetFraction(fraction); },
                                   CStereonDoc::Source::kCommand, tr("展开图").toStdString(), false);
    });
    addToolBar(Qt::BottomToolBarArea, netBar);

    connect(document, &CStereonDoc::modifiedChanged, this, &CMainFrame::updateTitle);
    connect(view, &CStereonView::togglesChanged, this, &CMainFrame::syncToggleChecks);
    view->SetFigureActionRunner([this](const std::function<void()>& click) {
        document->RunFigureCommand(click, CStereonDoc::Source::kClick);
    });
    // Commands that change the figure are undone one by one; clicks and
    // selecting commands are not steps.
    connect(document, &CStereonDoc::figureChanged, edit,
            [this](const std::string& name, const std::string& before, const std::string& after) {
                edit->Record(name, before, after);
            });
    connect(document, &CStereonDoc::figureStepped, edit,
            [this](const std::string& name, const std::shared_ptr<FigureStep>& step, unsigned long long before,
                   unsigned long long after) { edit->RecordStep(name, step, before, after); });
    connect(edit, &CEditCommands::figureRestored, document, &CStereonDoc::CompareWithSaved);
    connect(edit, &CEditCommands::figureStepped, document, &CStereonDoc::StateReached);
    // The undo and redo items name the step they would take.
    connect(edit, &CEditCommands::historyChanged, this, &CMainFrame::syncToggleChecks);
    connect(view, &CStereonView::pointDoubleClicked, this, &CMainFrame::pointProperties);
    connect(view, &CStereonView::labelDropped, this, [this](int dx, int dy) {
        // A press and release on a name in one place moves nothing: no step,
        // and no copy of the document to find that out.
        if (dx == 0 && dy == 0) {
            GetGame().DropLabelBy(0, 0);
            return;
        }
        document->RunFigureCommand([dx, dy] { GetGame().DropLabelBy(dx, dy); }, CStereonDoc::Source::kCommand,
                                   tr("移动名字").toStdString());
    });
    connect(view, &CStereonView::selectionClicked, this, [this] {
        // A click goes on to the next shape: the offered name stays.
        nameField->Withdraw();
        showClickedShape();
    });
    connect(nameField, &CPointNameField::nameEntered, this, &CMainFrame::nameNewPoint);
    connect(commandBar, &CCommandBar::lineEntered, this, &CMainFrame::runStatement);
    connect(nameField, &CPointNameField::withdrawn, view, [this] { view->setFocus(Qt::OtherFocusReason); });
    connect(view, &CStereonView::cursorMoved, this, [this](float x, float y, float z) {
        cursorPosition->setText(CursorText(x, y, z));
    });
    updateRecentFileActions();
    syncToggleChecks();
    setCurrentFile(QString());
}

// Defined in this file, where QPrinter is a complete type, as unique_ptr needs in order to delete
// it.
CMainFrame::~CMainFrame() = default;

void CMainFrame::foldTo() {
    double degrees = 0.0;
    // An askFoldAngle that has been cleared counts as a cancel, and the figure is not folded.
    if (askFoldAngle && askFoldAngle(degrees)) GetGame().FoldBy(static_cast<float>(degrees));
}

void CMainFrame::chooseLanguage() {
    int language = AppLanguage::Current();
    if (!askLanguage || !askLanguage(language)) return;
    AppLanguage::SaveChoice(static_cast<AppLanguage::Language>(language));
    statusBar()->showMessage(language == AppLanguage::kEnglish ? tr("下次启动时界面使用英文")
                                                               : tr("下次启动时界面使用中文"),
                             kUnchangedHintMs);
}

QAction* CMainFrame::Action(int id) const {
    const auto it = actions.find(id);
    // Uses find rather than operator[], so asking for an unknown id gives null and adds no entry
    // to the map.
    return it == actions.end() ? nullptr : it->second;
}

void CMainFrame::createActions() {
    for (const Command& row : Commands()) {
        auto* action = new QAction(CommandText(row), this);
        action->setData(row.id);
        const QString prompt = CommandPrompt(row);
        if (!prompt.isEmpty()) {
            action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
            action->setToolTip(prompt.section(QLatin1Char('\n'), 1, 1));
        }
        QList<QKeySequence> keys;
        for (const QString& key : Utf8(row.keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            keys << QKeySequence(key);
        action->setShortcuts(keys);
        action->setCheckable(row.checked != nullptr);
        // Commands with no handler anywhere are disabled.
        action->setEnabled(Runs(row));
        actions[row.id] = action;
        const Command* command = &row;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(*command); });
        // Commands outside the menus still answer their keys on the window.
        if (row.menu == Menu::kNone) addAction(action);
    }

    recentPlaceholder = actions[cmd::kFileMru1];
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        recentFileActs[i] = new QAction(this);
        recentFileActs[i]->setData(cmd::kFileMru1 + i);
        recentFileActs[i]->setStatusTip(tr("打开此文档"));
        recentFileActs[i]->setVisible(false);
        connect(recentFileActs[i], &QAction::triggered, this, [this, i] { openRecentFile(i); });
    }
}

void CMainFrame::createMenus() {
    // Each menu and whether its last entry is a separator (none at the top,
    // none twice).
    struct Open {
        QMenu* menu;
        bool separatorLast;
    };
    std::map<Menu, Open> open;
    auto separate = [](Open& m) {
        if (!m.separatorLast) m.menu->addSeparator();
        m.separatorLast = true;
    };
    auto add = [&](Open& m, QAction* action, unsigned layout) {
        if (layout & kSeparatorBefore) separate(m);
        m.menu->addAction(action);
        m.separatorLast = false;
        if (layout & kSeparatorAfter) separate(m);
    };
    auto made = [this](QMenu* menu) {
        menu->setSeparatorsCollapsible(false);
        // Check marks follow the view's flags whenever a menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::syncToggleChecks);
        return Open{menu, true};
    };
    // A submenu's item stands where its first command would.
    std::function<Open&(Menu)> reach = [&](Menu which) -> Open& {
        auto it = open.find(which);
        if (it != open.end()) return it->second;
        const Submenu* sub = FindSubmenu(which);
        Open& parent = reach(sub->parent);
        QMenu* menu = new QMenu(TranslatedCommandText(sub->title), parent.menu);
        add(parent, menu->menuAction(), sub->layout);
        return open.emplace(which, made(menu)).first->second;
    };
    for (const MenuTitle& title : MenuTitles()) {
        open.emplace(title.menu, made(menuBar()->addMenu(TranslatedCommandText(title.title))));
        for (const Command& row : Commands()) {
            if (row.menu == Menu::kNone || BarMenu(row.menu) != title.menu) continue;
            Open& m = reach(row.menu);
            add(m, actions[row.id], row.layout);
            if (row.id == cmd::kFileMru1)
                for (QAction* recent : recentFileActs) m.menu->addAction(recent);
        }
    }
}

void CMainFrame::createToolBar() {
    toolBar = new QToolBar(tr("标准"), this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(kToolbarIconSize);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar->setMovable(true);
    for (int id : ToolBarCommands()) {
        if (id == kToolBarSeparator) {
            toolBar->addSeparator();
        } else {
            actions[id]->setIcon(ToolbarIcon(id));
            toolBar->addAction(actions[id]);
        }
    }
    addToolBar(Qt::TopToolBarArea, toolBar);
    connect(toolBar, &QToolBar::visibilityChanged, this, &CMainFrame::syncToggleChecks);
}

void CMainFrame::createStatusBar() {
    QStatusBar* bar = statusBar();
    // A normal (not temporary) widget: command prompts cover it while they
    // are shown and it comes back afterwards, as an idle message should.
    auto* ready = new QLabel(tr("就绪"), bar);
    ready->setObjectName(QStringLiteral("idleMessage"));
    bar->addWidget(ready, 1);

    // The status bar hides it under a message only if it is already on
    // screen; a message shown before the window (a document opened from the
    // command line) would otherwise be drawn over it. One at a time.
    connect(bar, &QStatusBar::messageChanged, ready,
            [ready](const QString& message) { ready->setHidden(!message.isEmpty()); });
    // Permanent, so that a message shown while it waits does not hide it.
    nameField = new CPointNameField(bar);
    bar->addPermanentWidget(nameField);
    cursorPosition = new QLabel(CursorText(0, 0, 0), bar);
    cursorPosition->setObjectName(QStringLiteral("cursorPosition"));
    bar->addPermanentWidget(cursorPosition);
    const std::pair<int, const char*> indicators[] = {
        {cmd::kIndicatorCaps, "CAP"}, {cmd::kIndicatorNum, "NUM"}, {cmd::kIndicatorScroll, "SCRL"}};
    for (const auto& [id, text] : indicators) {
        auto* label = new QLabel(Utf8(text), bar);
        label->setObjectName(QStringLiteral("indicator%1").arg(id));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) +
                              kIndicatorPadding);
        bar->addPermanentWidget(label);
    }
}

void CMainFrame::syncToggleChecks() {
    for (const Command& row : Commands()) {
        if (row.checked) actions[row.id]->setChecked(row.checked(*this));
        if (row.label) actions[row.id]->setText(Utf8(row.label(*this).c_str()));
    }
}

void CMainFrame::runCommand(const Command& command) {
    if (!Runs(command)) return;
    if (command.effect == Effect::kSelects) {
        document->RunFigureCommand([&] { RunCommand(command, *this); }, CStereonDoc::Source::kSelection);
    } else if (command.effect == Effect::kMayChangeFigure) {
        nameField->Withdraw();
        int newPoints = 0;
        CommandResult result{};
        const bool changed = document->RunFigureCommand(
            [&] {
                const int tally = GetGame().ShapeTally();
                RunCommand(command, *this);
                result = GetGame().LastResult();
                // Points a command built get the next free names.
                edit->NameNewPoints();
                if (BuildsFromSelection(command)) newPoints = GetGame().SelectOnlyAdded(tally);
            },
            CStereonDoc::Source::kCommand, StepName(command));
        if (newPoints > 0) {
            float x = 0, y = 0, z = 0;
            std::string name;
            GetGame().CurrentPoint(x, y, z, name);
            nameField->Offer(QString::fromStdString(name));
        }
        const char* hint = command.hintWhenUnbuilt ? UnbuiltHint(result.reason) : nullptr;
        if (!changed && hint) statusBar()->showMessage(TranslatedCommandText(hint), kUnchangedHintMs);
    } else {
        RunCommand(command, *this);
    }
    syncToggleChecks();
}

void CMainFrame::runStatement(const QString& line) {
    nameField->Withdraw();
    ScriptResult result;
    bool ok = false;
    // The statement names its undo step itself.
    document->RunFigureCommand(
        [&] {
            const int tally = GetGame().ShapeTally();
            ok = GetGame().RunStatement(line.toUtf8().constData(), result,
                                        AppLanguage::EnglishFlag()) != 0;
            // As after a menu's construction, what the line built is alone selected.
            if (ok) GetGame().SelectOnlyAdded(tally);
        },
        CStereonDoc::Source::kCommand, line.toUtf8().toStdString(), false);
    QString answer;
    if (ok && result.measured) {
        MeasureItem item{};
        item.kind = result.kind;
        item.value = result.value;
        std::snprintf(item.subject, sizeof item.subject, "%s", result.subject.c_str());
        std::snprintf(item.exact, sizeof item.exact, "%s", result.exact.c_str());
        answer = CMeasurePanel::Line(item);
        // A least or greatest value says where it is.
        if (result.extremum)
            answer += tr("（%1）").arg(result.atExact.empty() ? tr("取到它的参数值 ≈ %1").arg(result.at)
                                                             : tr("取到它的参数值 = %1").arg(QString::fromStdString(result.atExact)));
        measurePanel->ShowAnswer(answer);
        answers.entries.push_back(AnswerKey::Entry{AnswerKey::NameOf(line), QString::fromStdString(result.exact), result.value});
    }
    commandBar->ShowResult(line, ok, result, answer);
    view->update();
    syncToggleChecks();
}

void CMainFrame::AskParameter() {
    // The first of t, s, u, v, w, t1, t2 … no parameter or shape is named.
    QString name;
    const QStringList first = {QStringLiteral("t"), QStringLiteral("s"), QStringLiteral("u"), QStringLiteral("v"),
                               QStringLiteral("w")};
    for (int k = 0; name.isEmpty(); ++k) {
        const QString candidate = k < first.size() ? first[k] : QStringLiteral("t%1").arg(k - first.size() + 1);
        bool used = GetGame().IsPointNameUsed(candidate.toUtf8().constData()) != 0;
        for (int i = 0; i < GetGame().ParameterCount() && !used; ++i) {
            ParameterInfo p;
            used = GetGame().GetParameter(i, p) && QString::fromStdString(p.name) == candidate;
        }
        if (!used) name = candidate;
    }
    bool ok = false;
    const QString line = QInputDialog::getText(this, tr("参数"), tr("新参数（名称 = 滑块(最小值, 最大值[, 步长, 初值])）："),
                                               QLineEdit::Normal, name + tr(" = 滑块(0, 1)"), &ok);
    if (ok && !line.trimmed().isEmpty()) runStatement(line);
}

void CMainFrame::TraceCurrentPoint() {
    float x = 0, y = 0, z = 0;
    std::string name;
    if (!GetGame().CurrentPoint(x, y, z, name) || name.empty()) {
        statusBar()->showMessage(tr("先选中或作出一个动点"), kClickMessageMs);
        return;
    }
    runStatement(tr("轨迹 %1").arg(QString::fromStdString(name)));
}

void CMainFrame::TogglePlotPane() { plotPane->setVisible(plotPane->isHidden()); }

bool CMainFrame::PlotPaneShown() const { return plotPane && !plotPane->isHidden(); }

void CMainFrame::nameNewPoint(const QString& name) {
    QString problem;
    document->RunFigureCommand([&] { problem = edit->RenameCurrent(name); }, CStereonDoc::Source::kCommand,
                               tr("改名").toStdString());
    if (problem.isEmpty()) {
        nameField->Withdraw(view);
        return;
    }
    reportError(problem);
    float x = 0, y = 0, z = 0;
    std::string own;
    GetGame().CurrentPoint(x, y, z, own);
    nameField->Offer(QString::fromStdString(own));
}

void CMainFrame::showClickedShape() {
    std::string name;
    int place = 0, count = 0;
    const int kind = GetGame().LastClick(name, place, count);
    if (count == 0) return;
    if (kind < 1 || kind > static_cast<int>(std::size(kShapeKinds))) {
        statusBar()->showMessage(place > 0 && place < count ? tr("已取消选择；再单击同一处选下一个")
                                                            : tr("此处没有选中的对象；再单击一次从头选起"),
                                 kClickMessageMs);
        return;
    }
    QString text = tr("已选中%1 %2").arg(tr(kShapeKinds[kind - 1]), QString::fromStdString(name)).trimmed();
    if (count > 1 && place < count)
        text += tr("（此处共 %1 个对象中的第 %2 个；再单击同一处选下一个）").arg(count).arg(place);
    else if (count > 1)
        text += tr("（此处共 %1 个对象中的最后一个；再单击同一处取消选择）").arg(count);
    statusBar()->showMessage(text, kClickMessageMs);
}

QString CMainFrame::dialogFolder() const {
    if (!document->PathName().isEmpty()) return QFileInfo(document->PathName()).absolutePath();
    const QString last = QSettings().value(QLatin1String(kLastFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void CMainFrame::rememberFolder(const QString& path) {
    QSettings().setValue(QLatin1String(kLastFolderKey), QFileInfo(path).absolutePath());
}

void CMainFrame::newFile() {
    if (!maybeSave()) return;
    nameField->Withdraw();
    document->OnNewDocument();
    edit->ClearHistory();
    answers.entries.clear();
    view->ReapplyToggles();
    view->ResetLastPoint();
    view->Navigation().ForgetOrigin();
    document->TakeSavedSnapshot();
    cursorPosition->setText(CursorText(0, 0, 0));
    setCurrentFile(QString());
}

void CMainFrame::open() {
    if (!maybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(this, tr("打开"), dialogFolder(), tr(kFileFilter));
    if (!path.isEmpty()) loadFile(path);
}

bool CMainFrame::save() {
    // Returns false if the user cancels the file dialog, which maybeSave passes on to stop the
    // action that would discard the figure.
    if (document->PathName().isEmpty()) return saveAs();
    return saveFile(document->PathName());
}

bool CMainFrame::saveAs() {
    // An untitled figure is proposed as "无标题.stn".
    const QString proposed = document->PathName().isEmpty()
                                 ? QDir(dialogFolder()).filePath(document->Title() + QLatin1Char('.') +
                                                                 Utf8(kDefaultSuffix))
                                 : document->PathName();
    QFileDialog dialog(this, tr("另存为"), proposed, tr(kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Utf8(kDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveFile(dialog.selectedFiles().constFirst());
}

QString CMainFrame::openRefusal(const QString& path) const {
    const QString shown = QDir::toNativeSeparators(path);
    const QString kept = tr("当前图形保持不变。");
    // The library's reason is only its own when it was asked: a path that is
    // no regular file is refused before any reading.
    if (QFileInfo(path).isFile()) {
        switch (GetGame().LastLoadRefusal()) {
        case GameApi::kLoadTooLarge:
            return Messages::Text(Messages::kDocumentTooLarge).arg(shown).arg(GameApi::kMaxDocumentMegabytes) +
                   QLatin1Char('\n') + kept;
        case GameApi::kLoadNameTooLong:
            return Messages::Text(Messages::kNameTooLong).arg(shown).arg(GameApi::kMaxNameCharacters) +
                   QLatin1Char('\n') + kept;
        default: break;
        }
    }
    return tr("无法打开文档“%1”。\n文件不存在、无法读取，或不是 Stereon 文档。").arg(shown) + kept;
}

bool CMainFrame::loadFile(const QString& path) {
    // A document opened before the first frame (from the command line)
    // must not be followed by the library's Init, which would reset its
    // view and add a second set of axes.
    CStereonView::InitialiseLibrary();
    if (!document->OnOpenDocument(path)) {
        reportError(openRefusal(path));
        return false;
    }
    view->ReadAxesFlag();
    view->Navigation().ForgetOrigin();
    edit->ClearHistory();
    answers.entries.clear();
    nameField->Withdraw();
    rememberFolder(document->PathName());
    setCurrentFile(document->PathName());
    statusBar()->showMessage(tr("已打开 %1").arg(document->Title()), kStatusMessageMs);
    return true;
}

bool CMainFrame::saveFile(const QString& path) {
    CStereonView::InitialiseLibrary();
    if (!document->OnSaveDocument(path)) {
        reportError(tr("无法保存文档“%1”。\n请检查文件夹是否存在以及是否有写入权限。"
                       "文档尚未保存，修改仍然保留。")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    rememberFolder(document->PathName());
    setCurrentFile(document->PathName());
    statusBar()->showMessage(tr("已保存 %1").arg(document->Title()), kStatusMessageMs);
    return true;
}

// True means the caller may go on and discard the current figure. Choosing Yes is not enough by
// itself: the save must also succeed. Cancel, or any other answer, stops the caller.
bool CMainFrame::maybeSave() {
    if (!document->IsModified()) return true;
    switch (askToSave(document->Title())) {
    case QMessageBox::Yes: return save();
    case QMessageBox::No: return true;
    default: return false;
    }
}

void CMainFrame::setCurrentFile(const QString& path) {
    if (!path.isEmpty()) {
        QSettings settings;
        QStringList files = settings.value(QLatin1String(kRecentFilesKey)).toStringList();
        // Removing the path before putting it in front avoids duplicates: opening C with the list
        // A, B, C gives C, A, B.
        files.removeAll(path);
        files.prepend(path);
        while (files.size() > kMaxRecentFiles) files.removeLast();
        settings.setValue(QLatin1String(kRecentFilesKey), files);
        updateRecentFileActions();
    }
    updateTitle();
}

void CMainFrame::updateTitle() {
    // Qt replaces "[*]" with its modified mark while setWindowModified is true and with nothing
    // otherwise.
    setWindowTitle(document->Title() + QStringLiteral("[*] - ") + Utf8(kAppTitle));
    setWindowModified(document->IsModified());
}

QStringList CMainFrame::RecentFiles() const {
    return QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
}

void CMainFrame::updateRecentFileActions() {
    const QStringList files = RecentFiles();
    // The stored list may be longer than the number of actions, so the count is limited to the
    // array's size.
    const int count = std::min<int>(files.size(), kMaxRecentFiles);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (i < count) {
            // The ampersand makes the digit the entry's access key; numbering starts at 1 although
            // the index starts at 0.
            recentFileActs[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(files[i]));
            recentFileActs[i]->setVisible(true);
        } else {
            recentFileActs[i]->setVisible(false);
        }
    }
    recentPlaceholder->setVisible(count == 0);
}

void CMainFrame::openRecentFile(int index) {
    const QStringList files = RecentFiles();
    // The list is read anew on each click and may have become shorter, so the index is checked
    // before the user is asked anything.
    if (index >= files.size() || !maybeSave()) return;
    const QString path = files[index];
    if (!loadFile(path)) {
        // A document that can no longer be opened leaves the list.
        QStringList rest = files;
        rest.removeAll(path);
        QSettings().setValue(QLatin1String(kRecentFilesKey), rest);
        updateRecentFileActions();
    }
}

void CMainFrame::pointProperties() {
    document->RunFigureCommand([this] { edit->Properties(); }, CStereonDoc::Source::kCommand,
                               StepName(*FindCommand(cmd::kEditProperties)));
    syncToggleChecks();
}

void CMainFrame::about() {
    CAboutDlg dialog(this);
    dialog.exec();
}

namespace {

// The remembered export options, as printing and copying use them: on white.
ExportOptions RememberedOptions() {
    ExportOptions options;
    options.Load(QSettings());
    // Overrides only this copy; the stored choice remains as it was for the export dialog.
    options.transparent = false;
    return options;
}

}  // namespace

// Serves both real printing and the preview, which passes its own target through paintRequested.
void CMainFrame::printFigure(QPrinter* target) {
    FigureExport figure(RememberedOptions());
    if (!figure.Capture()) return;
    QPainter painter(target);
    // Device dots for one figure pixel. A printer with a higher resolution gets a larger factor,
    // which keeps the size on paper the same.
    const qreal devicePerPixel = target->resolution() / FigureExport::kPixelsPerInch;
    figure.PaintPage(painter, QRectF(QPointF(0, 0), QSizeF(painter.viewport().size())), devicePerPixel);
}

void CMainFrame::print() {
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() == QDialog::Accepted) printFigure(printer.get());
}

void CMainFrame::printPreview() {
    // The preview, the print dialog and the page setup share one printer object, so a paper size
    // or orientation set in one holds for the others.
    QPrintPreviewDialog dialog(printer.get(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &CMainFrame::printFigure);
    // Large enough to read the page: most of the screen the window is on.
    if (const QScreen* s = screen())
        dialog.resize(s->availableGeometry().size() * kPreviewShareOfScreen);
    dialog.exec();
}

void CMainFrame::exportFigure() {
    const QString suggested = document->PathName().isEmpty()
                                  ? QDir::home().filePath(tr("图形"))
                                  : document->PathName();
    CExportDlg dialog(suggested, this, !answers.IsEmpty());
    if (dialog.exec() != QDialog::Accepted) return;
    exportTo(dialog.Path(), dialog.Options(), dialog.WithAnswers() ? &answers : nullptr);
}

const AnswerKey& CMainFrame::SessionAnswers() const { return answers; }

bool CMainFrame::exportTo(const QString& path, const ExportOptions& options, const AnswerKey* key) {
    FigureExport figure(options);
    if (key) figure.SetAnswerKey(*key);
    QString error;
    if (!figure.Capture() || !figure.Write(path, &error)) {
        reportError(tr("无法导出图形。\n%1").arg(error));
        return false;
    }
    statusBar()->showMessage(tr("已导出 %1").arg(QDir::toNativeSeparators(path)), kStatusMessageMs);
    return true;
}

const char* const CMainFrame::kDocumentMimeType = "application/x-stereon";

namespace {
// The figure's picture, and the selected shapes as a document when there
// are such; false when there is no selection to put there.
bool FillClipboard(QMimeData& data) {
    FigureExport figure(RememberedOptions());
    if (figure.Capture()) {
        // A picture too large for a bitmap still goes as SVG.
        if (!figure.ImageTooLarge())
            data.setData(QStringLiteral("image/png"), figure.Bytes(ExportOptions::Format::kPng));
        data.setData(QStringLiteral("image/svg+xml"), figure.Bytes(ExportOptions::Format::kSvg));
    }
    std::string shapes;
    if (!GetGame().CopySelection(shapes)) return false;
    data.setData(Utf8(CMainFrame::kDocumentMimeType), QByteArray::fromStdString(shapes));
    return true;
}
}  // namespace

void CMainFrame::copyFigure() {
    auto* data = new QMimeData;
    const bool shapes = FillClipboard(*data);
    if (data->formats().isEmpty()) {
        delete data;
        return;
    }
    QGuiApplication::clipboard()->setMimeData(data);
    statusBar()->showMessage(shapes ? tr("所选对象和图形的图片已复制到剪贴板") : tr("图形已复制到剪贴板"),
                             kStatusMessageMs);
}

void CMainFrame::cutSelection() {
    auto data = std::make_unique<QMimeData>();
    if (!FillClipboard(*data)) {
        statusBar()->showMessage(tr("没有剪切：请先选中点、线段、面或立体（依赖坐标轴的对象不能剪切）"),
                                 kUnchangedHintMs);
        return;
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
    edit->DeleteWithDependants();
    statusBar()->showMessage(tr("所选对象已剪切到剪贴板"), kStatusMessageMs);
}

void CMainFrame::pasteFigure() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString format = Utf8(kDocumentMimeType);
    if (!data || !data->hasFormat(format)) {
        statusBar()->showMessage(tr("剪贴板中没有可以粘贴的对象"), kUnchangedHintMs);
        return;
    }
    if (!GetGame().PasteFigure(data->data(format).toStdString())) {
        reportError(tr("剪贴板中的对象无法读取，图形保持不变。"));
        return;
    }
    statusBar()->showMessage(tr("已粘贴；粘贴的对象处于选中状态"), kStatusMessageMs);
}

void CMainFrame::printSetup() {
    QPageSetupDialog dialog(printer.get(), this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (maybeSave()) {
        event->accept();
    } else {
        // Ignoring the event keeps the window open after a cancelled question or a failed save.
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Any URL is accepted while dragging; whether it is a local file is decided at the drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first of several dropped files is considered, and a web address is left unaccepted.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    // The window comes to the front first, because the question about saving may follow.
    activateWindow();
    if (maybeSave()) loadFile(urls.first().toLocalFile());
}
