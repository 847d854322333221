// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: menus, toolbar and status bar, the File commands with the
// save prompt, the recent-file list, dropped files and printing. Geometry
// commands are handed to the view.
#include <functional>
#include <map>
#include <memory>

#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include "AnswerKey.h"

struct Command;
class CEditCommands;
class CStereonDoc;
class CStereonView;
class CMeasurePanel;
class CCommandBar;
class CParameterBar;
class CPlotPane;
class CNetBar;
class CPointNameField;
class QAction;
struct ExportOptions;
class QLabel;
class QPrinter;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kMaxRecentFiles = 4;

    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CStereonDoc* Document() const { return document; }
    CStereonView* View() const { return view; }
    CEditCommands& Edit() const { return *edit; }
    // The action of a command id, or null.
    QAction* Action(int id) const;
    QToolBar* ToolBar() const { return toolBar; }
    CMeasurePanel* MeasurePanel() const { return measurePanel; }
    CParameterBar* ParameterBar() const { return parameterBar; }
    CNetBar* NetBar() const { return netBar; }
    CPlotPane* PlotPane() const { return plotPane; }
    // 构造 → 参数…: asks for a statement `t = 滑块(0, 1)` (the first free
    // name offered) and runs it as the input bar would.
    void AskParameter();
    // 构造 → 轨迹: `trace` of the current point, as the input bar would run it.
    void TraceCurrentPoint();
    void TogglePlotPane();
    bool PlotPaneShown() const;
    CCommandBar* CommandBar() const { return commandBar; }
    CPointNameField* NameField() const { return nameField; }
    QStringList RecentFiles() const;

    // File commands. The *File functions do the work without dialogs.
    void newFile();
    void open();
    bool save();
    bool saveAs();
    bool loadFile(const QString& path);
    bool saveFile(const QString& path);
    // Asks whether to save a modified document; false means "cancel".
    bool maybeSave();
    // Where the open and save dialogs start: the folder of the document,
    // else the last one a document was opened from or saved in, else the
    // user's documents.
    QString dialogFolder() const;

    void about();
    // The properties of the current point ("编辑→属性…", a double-click).
    void pointProperties();
    void print();
    void printPreview();
    void printSetup();
    // Prints the figure on one page of `target` in the export style:
    // centred, fit to the printable area, never past the largest print
    // enlargement; also what the preview shows.
    void printFigure(QPrinter* target);
    // "导出…": the export dialog, then the file. "复制": the figure on the
    // clipboard as PNG and SVG, and the selected shapes with all they are
    // built on as a document. Both use the remembered export options.
    void exportFigure();
    // `key`: an answer key to set under the figure, or null.
    bool exportTo(const QString& path, const ExportOptions& options, const AnswerKey* key = nullptr);
    // The measure statements run in the input bar since the figure was
    // made or opened: the answer key 导出 offers.
    const AnswerKey& SessionAnswers() const;
    void copyFigure();
    // "剪切": "复制", then the selection is deleted with its dependants;
    // nothing is deleted when the selection cannot be put on the clipboard.
    void cutSelection();
    // "粘贴": the clipboard's shapes join the figure, alone selected.
    void pasteFigure();
    // The clipboard format of the program's documents.
    static const char* const kDocumentMimeType;
    // "转动到…": asks for an angle, then folds the selection by it.
    void foldTo();
    // "语言…": asks for the interface's language and keeps it in the
    // settings for the next start.
    void chooseLanguage();

    // Where error messages and the save question go; tests replace them.
    std::function<void(const QString& message)> reportError;
    std::function<QMessageBox::StandardButton(const QString& title)> askToSave;
    // Asks for the angle of "转动到…" in degrees; false when cancelled.
    std::function<bool(double& degrees)> askFoldAngle;
    // Asks for the interface's language (an AppLanguage::Language, the one
    // in force offered); false when cancelled.
    std::function<bool(int& language)> askLanguage;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The message for a document that loadFile could not open: the reader's
    // reason when it gave one (too large, a name too long), else the general one.
    QString openRefusal(const QString& path) const;
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void setCurrentFile(const QString& path);
    void updateTitle();
    void updateRecentFileActions();
    void openRecentFile(int index);
    void syncToggleChecks();
    // Runs a row of the command table; one that may change the figure runs
    // between the document's snapshots, which set the modified flag. A
    // construction from the selection leaves what it built alone selected
    // and offers a point it made for naming.
    void runCommand(const Command& command);
    // The name field's Enter: renames the current point, or says why not.
    void nameNewPoint(const QString& name);
    // Runs a line of the input bar as one command (one undo step).
    void runStatement(const QString& line);
    // The status bar says what the last click selected.
    void showClickedShape();
    void rememberFolder(const QString& path);

    CStereonDoc* document;
    CStereonView* view;
    CEditCommands* edit;
    QLabel* cursorPosition = nullptr;  // the 3D cursor's x, y, z
    AnswerKey answers;                 // see SessionAnswers
    QToolBar* toolBar = nullptr;
    CMeasurePanel* measurePanel = nullptr;
    CCommandBar* commandBar = nullptr;
    CParameterBar* parameterBar = nullptr;  // under the view, while the figure has parameters
    CPlotPane* plotPane = nullptr;
    CNetBar* netBar = nullptr;  // the net's play button and slider
    CPointNameField* nameField = nullptr;
    std::map<int, QAction*> actions;
    QAction* recentPlaceholder = nullptr;
    QAction* recentFileActs[kMaxRecentFiles] = {};
    std::unique_ptr<QPrinter> printer;
};
