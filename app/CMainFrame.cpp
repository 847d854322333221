#include "CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

#include "CAboutDlg.h"
#include "CStereonDoc.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "ToolbarIcons.h"

namespace {

const char* const kAppTitle = "Stereon";
const char* const kFileFilter = "Stereon Files (*.stn)";
const char* const kDefaultSuffix = "stn";
const char* const kRecentFilesKey = "Recent File List";
constexpr int kSeparator = 0;
// How long "opened" and "saved" stay in the status bar.
constexpr int kStatusMessageMs = 2000;
// Room beside the widest indicator text inside its sunken frame.
constexpr int kIndicatorPadding = 8;

struct ActionRow {
    int id;
    const char* text;
    const char* prompt;  // status-bar text, then "\n" and the tool tip
    const char* keys;    // shortcuts separated by ';'
};

// Every command of the menus and accelerators, with the standard prompts.
const ActionRow kActions[] = {
    {cmd::kFileNew, "新建\tCtrl+N(&N)", "创建新文档\n新建", "Ctrl+N"},
    {cmd::kFileOpen, "打开...\tCtrl+O(&O)", "打开现有文档\n打开", "Ctrl+O"},
    {cmd::kFileSave, "保存\tCtrl+S(&S)", "保存活动文档\n保存", "Ctrl+S"},
    {cmd::kFileSaveAs, "另存为(&A)...", "用新名称保存活动文档\n另存为", ""},
    {cmd::kFilePrint, "打印...\tCtrl+P(&P)", "打印活动文档\n打印", "Ctrl+P"},
    {cmd::kFilePrintPreview, "打印预览(&V)", "显示整页\n打印预览", ""},
    {cmd::kFilePrintSetup, "打印设置(&R)...", "更改打印机选项和打印选项\n打印设置", ""},
    {cmd::kAppExit, "退出(&X)", "退出应用程序；提示保存文档\n退出", ""},
    {cmd::kEditUndo, "撤消\tCtrl+Z(&U)", "撤消上一操作\n撤消", "Ctrl+Z;Alt+Backspace"},
    {cmd::kEditCut, "剪切\tCtrl+X(&T)", "剪切所选内容，并将其放到剪贴板上\n剪切",
     "Ctrl+X;Shift+Del"},
    {cmd::kEditCopy, "复制\tCtrl+C(&C)", "复制所选内容，将其放入剪贴板\n复制",
     "Ctrl+C;Ctrl+Ins"},
    {cmd::kEditPaste, "粘贴\tCtrl+V(&P)", "插入剪贴板内容\n粘贴", "Ctrl+V;Shift+Ins"},
    {cmd::kEditDelete, "删除", "", ""},
    {cmd::kEditSelectAll, "全选", "", ""},
    {cmd::kEditClearSelection, "全清", "", ""},
    {cmd::kViewToolBar, "工具栏(&T)", "显示或隐藏工具栏\n切换工具栏", ""},
    {cmd::kViewStatusBar, "状态栏(&S)", "显示或隐藏状态栏\n切换状态栏", ""},
    {cmd::kViewAxes, "坐标系", "", ""},
    {cmd::kViewHide, "隐藏", "", ""},
    {cmd::kViewShow, "显示", "", ""},
    {cmd::kViewShowAll, "显示全部", "", ""},
    {cmd::kViewHideButton, "隐藏按钮", "", ""},
    {cmd::kViewMove, "运动", "", ""},
    {cmd::kViewStopMove, "停止运动", "", ""},
    {cmd::kViewStopAllMoves, "停止全部运动", "", ""},
    {cmd::kViewMoveButton, "运动按钮", "", ""},
    {cmd::kViewRotate, "转动", "", ""},
    {cmd::kViewStopRotate, "停止转动", "", ""},
    {cmd::kViewStopAllRotations, "停止全部转动", "", ""},
    {cmd::kViewRotateButton, "转动按钮", "", ""},
    {cmd::kConstructPoint, "点", "", ""},
    {cmd::kConstructLine, "线段", "", ""},
    {cmd::kConstructFace, "面", "", ""},
    {cmd::kConstructPolyhedron, "多面体", "", ""},
    {cmd::kConstructPointOnLine, "线上点", "", ""},
    {cmd::kConstructPointPlusVectors, "点＋Ｎ个向量", "", ""},
    {cmd::kConstructLineFace, "线面交点", "", ""},
    {cmd::kConstructLineLine, "线线交点", "", ""},
    {cmd::kConstructCentroid, "重心", "", ""},
    {cmd::kDrawPoint, "画点", "", ""},
    {cmd::kAppAbout, "关于 Stereon(&A)...", "显示程序信息、版本号和版权\n关于", ""},
    {cmd::kNextPane, "下一窗格", "切换到下一个窗格\n下一窗格", "F6"},
    {cmd::kPrevPane, "上一窗格", "切换回上一个窗格\n上一窗格", "Shift+F6"},
};

struct MenuRow {
    const char* title;
    std::initializer_list<int> items;  // kSeparator marks a separator
};

// The recent-file list goes where cmd::kFileMru1 stands.
const MenuRow kMenus[] = {
    {"文件(&F)",
     {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, cmd::kFileSaveAs, kSeparator,
      cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFilePrintSetup, kSeparator,
      cmd::kFileMru1, kSeparator, cmd::kAppExit}},
    {"编辑(&E)",
     {cmd::kEditUndo, kSeparator, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste,
      cmd::kEditDelete, kSeparator, cmd::kEditSelectAll, cmd::kEditClearSelection}},
    {"显示(&V)",
     {cmd::kViewToolBar, cmd::kViewStatusBar, kSeparator, cmd::kViewAxes, kSeparator,
      cmd::kViewHide, cmd::kViewShow, cmd::kViewShowAll, cmd::kViewHideButton, kSeparator,
      cmd::kViewMove, cmd::kViewStopMove, cmd::kViewStopAllMoves, cmd::kViewMoveButton,
      kSeparator, cmd::kViewRotate, cmd::kViewStopRotate, cmd::kViewStopAllRotations,
      cmd::kViewRotateButton}},
    {"构造",
     {cmd::kConstructPoint, cmd::kConstructLine, cmd::kConstructFace,
      cmd::kConstructPolyhedron, kSeparator, cmd::kConstructPointOnLine,
      cmd::kConstructPointPlusVectors, kSeparator, cmd::kConstructLineFace,
      cmd::kConstructLineLine, kSeparator, cmd::kConstructCentroid}},
    {"功能", {cmd::kDrawPoint, kSeparator}},
    {"帮助(&H)", {cmd::kAppAbout}},
};

const int kToolBarItems[] = {cmd::kFileNew,  cmd::kFileOpen, cmd::kFileSave,
                             kSeparator,     cmd::kEditCut,  cmd::kEditCopy,
                             cmd::kEditPaste, kSeparator,    cmd::kFilePrint,
                             cmd::kAppAbout};

// Commands that have no handler anywhere and are therefore disabled.
const int kUnhandled[] = {cmd::kEditUndo, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste,
                          cmd::kNextPane, cmd::kPrevPane};

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent),
      document(new CStereonDoc(this)),
      view(new CStereonView(document, this)),
      printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    reportError = [this](const QString& message) {
        QMessageBox::warning(this, Utf8(kAppTitle), message);
    };
    askToSave = [this](const QString& title) {
        return QMessageBox::question(
            this, Utf8(kAppTitle), tr("是否保存对 %1 的更改?").arg(title),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };

    setCentralWidget(view);
    setAcceptDrops(true);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();

    connect(document, &CStereonDoc::modifiedChanged, this, &CMainFrame::updateTitle);
    connect(view, &CStereonView::togglesChanged, this, &CMainFrame::syncToggleChecks);
    updateRecentFileActions();
    syncToggleChecks();
    setCurrentFile(QString());
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::Action(int id) const {
    const auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

void CMainFrame::createActions() {
    for (const ActionRow& row : kActions) {
        auto* action = new QAction(Utf8(row.text), this);
        action->setData(row.id);
        const QString prompt = Utf8(row.prompt);
        if (!prompt.isEmpty()) {
            action->setStatusTip(prompt.section(QLatin1Char('\n'), 0, 0));
            action->setToolTip(prompt.section(QLatin1Char('\n'), 1, 1));
        }
        QList<QKeySequence> keys;
        for (const QString& key : Utf8(row.keys).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            keys << QKeySequence(key);
        action->setShortcuts(keys);
        actions[row.id] = action;
        const int id = row.id;
        connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    }
    for (int id : kUnhandled) actions[id]->setEnabled(false);
    // The pane accelerators have no menu item; they live on the window.
    addAction(actions[cmd::kNextPane]);
    addAction(actions[cmd::kPrevPane]);

    for (int id : {cmd::kViewToolBar, cmd::kViewStatusBar, cmd::kViewAxes, cmd::kDrawPoint})
        actions[id]->setCheckable(true);

    recentPlaceholder = new QAction(Utf8("最近的文件"), this);
    recentPlaceholder->setData(cmd::kFileMru1);
    recentPlaceholder->setEnabled(false);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        recentFileActs[i] = new QAction(this);
        recentFileActs[i]->setData(cmd::kFileMru1 + i);
        recentFileActs[i]->setStatusTip(Utf8("打开此文档"));
        recentFileActs[i]->setVisible(false);
        connect(recentFileActs[i], &QAction::triggered, this, [this, i] { openRecentFile(i); });
    }
}

void CMainFrame::createMenus() {
    for (const MenuRow& row : kMenus) {
        QMenu* menu = menuBar()->addMenu(Utf8(row.title));
        menu->setSeparatorsCollapsible(false);
        for (int id : row.items) {
            if (id == kSeparator) {
                menu->addSeparator();
            } else if (id == cmd::kFileMru1) {
                menu->addAction(recentPlaceholder);
                for (QAction* recent : recentFileActs) menu->addAction(recent);
            } else {
                menu->addAction(actions[id]);
            }
        }
        // Check marks follow the view's flags whenever a menu opens.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::syncToggleChecks);
    }
}

void CMainFrame::createToolBar() {
    toolBar = new QToolBar(Utf8("标准"), this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setIconSize(kToolbarIconSize);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar->setMovable(true);
    for (int id : kToolBarItems) {
        if (id == kSeparator) {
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
    auto* ready = new QLabel(Utf8("就绪"), bar);
    ready->setObjectName(QStringLiteral("idleMessage"));
    bar->addWidget(ready, 1);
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
    actions[cmd::kViewToolBar]->setChecked(toolBar && !toolBar->isHidden());
    actions[cmd::kViewStatusBar]->setChecked(!statusBar()->isHidden());
    actions[cmd::kViewAxes]->setChecked(view->AxesFlag());
    actions[cmd::kDrawPoint]->setChecked(view->DrawPointFlag());
}

void CMainFrame::runCommand(int id) {
    switch (id) {
    case cmd::kFileNew: newFile(); break;
    case cmd::kFileOpen: open(); break;
    case cmd::kFileSave: save(); break;
    case cmd::kFileSaveAs: saveAs(); break;
    case cmd::kFilePrint: print(); break;
    case cmd::kFilePrintPreview: printPreview(); break;
    case cmd::kFilePrintSetup: printSetup(); break;
    case cmd::kAppExit: close(); break;
    case cmd::kAppAbout: about(); break;
    case cmd::kViewToolBar: toolBar->setVisible(toolBar->isHidden()); break;
    case cmd::kViewStatusBar: statusBar()->setVisible(statusBar()->isHidden()); break;
    default:
        if (CStereonView::HandlesCommand(id)) view->OnCommand(id);
        break;
    }
    syncToggleChecks();
}

void CMainFrame::newFile() {
    if (!maybeSave()) return;
    document->OnNewDocument();
    view->ReapplyToggles();
    setCurrentFile(QString());
}

void CMainFrame::open() {
    if (!maybeSave()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, Utf8("打开"), QFileInfo(document->PathName()).absolutePath(), Utf8(kFileFilter));
    if (!path.isEmpty()) loadFile(path);
}

bool CMainFrame::save() {
    if (document->PathName().isEmpty()) return saveAs();
    return saveFile(document->PathName());
}

bool CMainFrame::saveAs() {
    QFileDialog dialog(this, Utf8("另存为"), document->PathName(), Utf8(kFileFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Utf8(kDefaultSuffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return saveFile(dialog.selectedFiles().constFirst());
}

bool CMainFrame::loadFile(const QString& path) {
    if (!document->OnOpenDocument(path)) {
        reportError(tr("无法打开文档“%1”。\n文件不存在、无法读取，或不是 Stereon 文档。"
                       "当前图形保持不变。")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    setCurrentFile(document->PathName());
    statusBar()->showMessage(tr("已打开 %1").arg(document->Title()), kStatusMessageMs);
    return true;
}

bool CMainFrame::saveFile(const QString& path) {
    if (!document->OnSaveDocument(path)) {
        reportError(tr("无法保存文档“%1”。\n请检查文件夹是否存在以及是否有写入权限。"
                       "文档尚未保存，修改仍然保留。")
                        .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    setCurrentFile(document->PathName());
    statusBar()->showMessage(tr("已保存 %1").arg(document->Title()), kStatusMessageMs);
    return true;
}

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
        files.removeAll(path);
        files.prepend(path);
        while (files.size() > kMaxRecentFiles) files.removeLast();
        settings.setValue(QLatin1String(kRecentFilesKey), files);
        updateRecentFileActions();
    }
    updateTitle();
}

void CMainFrame::updateTitle() {
    setWindowTitle(document->Title() + QStringLiteral("[*] - ") + Utf8(kAppTitle));
    setWindowModified(document->IsModified());
}

QStringList CMainFrame::RecentFiles() const {
    return QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
}

void CMainFrame::updateRecentFileActions() {
    const QStringList files = RecentFiles();
    const int count = std::min<int>(files.size(), kMaxRecentFiles);
    for (int i = 0; i < kMaxRecentFiles; ++i) {
        if (i < count) {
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

void CMainFrame::about() {
    CAboutDlg dialog(this);
    dialog.exec();
}

void CMainFrame::paintPages(QPrinter* target) {
    QPainter painter(target);
    view->PaintFigure(painter, painter.viewport());
}

void CMainFrame::print() {
    QPrintDialog dialog(printer.get(), this);
    if (dialog.exec() == QDialog::Accepted) paintPages(printer.get());
}

void CMainFrame::printPreview() {
    QPrintPreviewDialog dialog(printer.get(), this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &CMainFrame::paintPages);
    dialog.exec();
}

void CMainFrame::printSetup() {
    QPageSetupDialog dialog(printer.get(), this);
    dialog.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (maybeSave()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    activateWindow();
    if (maybeSave()) loadFile(urls.first().toLocalFile());
}
