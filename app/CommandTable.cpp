// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandTable.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QToolBar>

#include "AppLanguage.h"
#include "CEditCommands.h"
#include "CMainFrame.h"
#include "CMeasurePanel.h"
#include "CNumberDlg.h"
#include "CStereonView.h"
#include "CommandIds.h"
#include "GameApi.h"
#include "ViewControl.h"

namespace {

using F = CMainFrame;
// Marks a row that is not itself counted as a change of the figure. It does not promise that the
// figure stays the same: undo and redo carry it although they replace the figure, and so do 参数 and
// 轨迹, whose statements run as the input bar runs them.
constexpr Effect kKeeps = Effect::kKeepsFigure;
// "May" because such a row can also end with nothing changed: 旋转… carries it, yet builds no image
// when its dialog returns false.
constexpr Effect kMay = Effect::kMayChangeFigure;
// Bits rather than an enumeration, because a row can need a line on both sides: 坐标系 passes kBefore
// | kAfter.
constexpr unsigned kBefore = kSeparatorBefore;
constexpr unsigned kAfter = kSeparatorAfter;
// For 全选 and 全清, the two rows that touch nothing but the selection. The selection is part of the
// document, so kKeeps would not describe them, and no shape is altered, so kMay would say too
// much.
constexpr Effect kSelects = Effect::kSelects;

// The rows call this when they run, not when the table is built, so listing the program's own rows
// does not need the library. WithConstructionKinds() does need it, while the table is being put
// together.
GameApi& Game() { return GetGame(); }

// "撤消 线段 AC₁(&U)": the item's text (with %1 where the step's name goes,
// after a space) and the step; the plain item without a step.
std::string StepLabel(const char* text, const std::string& step) {
    // The lookup comes before arg(), because the catalogue is keyed by the text that still holds
    // %1; filled in first, the text would match no entry. A translation has to keep the %1, or the
    // step's name has nowhere to go. The space is added here and not written in the text, so that
    // an empty step gives "撤消(&U)" with no gap before the bracket.
    return TranslatedCommandText(text).arg(QString::fromStdString(step.empty() ? step : " " + step)).toStdString();
}

// How long the hint of a view along the horizontal plane stays.
constexpr int kEdgeOnHintMs = 6000;
// 旋转… and 位似… offer a quarter turn and a ratio of 2, in fields of this
// many decimals; a turn is at most a full one either way.
constexpr double kQuarterTurnDegrees = 90.0;
// Used with both signs as the limits of the 旋转… field, so the accepted range is -360 to 360
// degrees.
constexpr double kFullTurnDegrees = 360.0;
constexpr double kDefaultRatio = 2.0;
// Shared by the angle and the ratio field; with 4 decimals the finest step of either is 0.0001.
constexpr int kImageDecimals = 4;

// The front and side views look along the horizontal plane, where a left
// click cannot put the cursor: the status bar says so.
void ShowEdgeOnView(F& f, const int (&angles)[2]) {
    // The parameter is a reference to an array of exactly two ints, so the compiler refuses a
    // pointer or an array of another length. 俯视图 calls ShowStandardView() directly instead of
    // coming here, since seen from above the horizontal plane is not a line and the hint would be
    // false.
    f.View()->ShowStandardView(angles);
    // The time is in milliseconds, so the message goes after 6 seconds. The same constant times
    // the hints of 透明, 点, 常用立体 and 展开, so a change to it reaches those as well.
    f.statusBar()->showMessage(
        TranslatedCommandText(
            QT_TRANSLATE_NOOP("CommandTable", "这个视图中水平面看成一条线，左键不能在上面定位光标；放点前请先转动视图")), kEdgeOnHintMs);
}

// The selection, visibility flags, groups, buttons and the axes' visible
// flag are all in the document, so every geometry command but "画点" (the
// guide lines are not saved) may change it.
// The program's own rows; a function, so that a table of another file
// built before main may ask for them.
const std::vector<Command>& ProgramRows() {
    // Columns: id, text, keys, prompt, menu, separators, effect, the action, the test for a check
    // mark, then for some rows a flag and a function that makes the item's label. A semicolon in
    // the keys parts alternatives, as in "Ctrl+Z;Alt+Backspace"; a line break in the prompt parts
    // the long description from the short name. QT_TRANSLATE_NOOP only marks a text for the
    // translation tools and leaves it in Chinese, so the rows can be built before a translator is
    // installed; each text is translated when it is asked for. A row with a null action stays in
    // the table but does nothing.
    static const std::vector<Command> rows = {
    // File
    {cmd::kFileNew, QT_TRANSLATE_NOOP("CommandTable", "新建(&N)"), "Ctrl+N", QT_TRANSLATE_NOOP("CommandTable", "创建新文档\n新建"), Menu::kFile, kPlain, kKeeps,
     [](F& f) { f.newFile(); }, nullptr},
    {cmd::kFileOpen, QT_TRANSLATE_NOOP("CommandTable", "打开(&O)..."), "Ctrl+O", QT_TRANSLATE_NOOP("CommandTable", "打开现有文档\n打开"), Menu::kFile, kPlain, kKeeps,
     [](F& f) { f.open(); }, nullptr},
    {cmd::kFileSave, QT_TRANSLATE_NOOP("CommandTable", "保存(&S)"), "Ctrl+S", QT_TRANSLATE_NOOP("CommandTable", "保存活动文档\n保存"), Menu::kFile, kPlain, kKeeps,
     [](F& f) { f.save(); }, nullptr},
    {cmd::kFileSaveAs, QT_TRANSLATE_NOOP("CommandTable", "另存为(&A)..."), "", QT_TRANSLATE_NOOP("CommandTable", "用新名称保存活动文档\n另存为"), Menu::kFile, kPlain,
     kKeeps, [](F& f) { f.saveAs(); }, nullptr},
    {cmd::kFileExport, QT_TRANSLATE_NOOP("CommandTable", "导出(&E)..."), "Ctrl+E", QT_TRANSLATE_NOOP("CommandTable", "把图形导出为 PNG、SVG、PDF 或 TikZ 文件\n导出"), Menu::kFile,
     kPlain, kKeeps, [](F& f) { f.exportFigure(); }, nullptr},
    {cmd::kFilePrint, QT_TRANSLATE_NOOP("CommandTable", "打印(&P)..."), "Ctrl+P", QT_TRANSLATE_NOOP("CommandTable", "打印活动文档\n打印"), Menu::kFile, kBefore, kKeeps,
     [](F& f) { f.print(); }, nullptr},
    {cmd::kFilePrintPreview, QT_TRANSLATE_NOOP("CommandTable", "打印预览(&V)"), "", QT_TRANSLATE_NOOP("CommandTable", "显示整页\n打印预览"), Menu::kFile, kPlain, kKeeps,
     [](F& f) { f.printPreview(); }, nullptr},
    {cmd::kFilePrintSetup, QT_TRANSLATE_NOOP("CommandTable", "打印设置(&R)..."), "", QT_TRANSLATE_NOOP("CommandTable", "更改打印机选项和打印选项\n打印设置"), Menu::kFile,
     kPlain, kKeeps, [](F& f) { f.printSetup(); }, nullptr},
    // The recent documents are listed after this greyed placeholder.
    {cmd::kFileMru1, QT_TRANSLATE_NOOP("CommandTable", "最近的文件"), "", "", Menu::kFile, kBefore, kKeeps, nullptr, nullptr},
    {cmd::kAppExit, QT_TRANSLATE_NOOP("CommandTable", "退出(&X)"), "", QT_TRANSLATE_NOOP("CommandTable", "退出应用程序；提示保存文档\n退出"), Menu::kFile, kBefore, kKeeps,
     [](F& f) { f.close(); }, nullptr},

    // Edit
    // Undo and redo replace the figure from a snapshot and let the document
    // compare it with the saved one; they are not changes of their own.
    // Their menu items name the step ("撤消 线段 AC₁").
    {cmd::kEditUndo, QT_TRANSLATE_NOOP("CommandTable", "撤消(&U)"), "Ctrl+Z;Alt+Backspace", QT_TRANSLATE_NOOP("CommandTable", "撤消上一操作\n撤消"), Menu::kEdit, kPlain,
     kKeeps, [](F& f) { f.Edit().Undo(); }, nullptr, false,
     [](const F& f) { return StepLabel(QT_TRANSLATE_NOOP("CommandTable", "撤消%1(&U)"), f.Edit().UndoName()); }},
    {cmd::kEditRedo, QT_TRANSLATE_NOOP("CommandTable", "重做(&R)"), "Ctrl+Y;Ctrl+Shift+Z", QT_TRANSLATE_NOOP("CommandTable", "恢复上次撤消的操作\n重做"), Menu::kEdit, kAfter,
     kKeeps, [](F& f) { f.Edit().Redo(); }, nullptr, false,
     [](const F& f) { return StepLabel(QT_TRANSLATE_NOOP("CommandTable", "重做%1(&R)"), f.Edit().RedoName()); }},
    // Cut and copy put the selected shapes with all they are built on on the
    // clipboard as a document, with the figure's picture; paste adds them.
    {cmd::kEditCut, QT_TRANSLATE_NOOP("CommandTable", "剪切(&T)"), "Ctrl+X;Shift+Del", QT_TRANSLATE_NOOP("CommandTable", "剪切所选内容，并将其放到剪贴板上\n剪切"),
     Menu::kEdit, kPlain, kMay, [](F& f) { f.cutSelection(); }, nullptr},
    {cmd::kEditCopy, QT_TRANSLATE_NOOP("CommandTable", "复制(&C)"), "Ctrl+C;Ctrl+Ins",
     QT_TRANSLATE_NOOP("CommandTable", "把所选对象（连同它们依赖的对象）和图形的图片（PNG 和 SVG）复制到剪贴板\n复制"), Menu::kEdit, kPlain, kKeeps,
     [](F& f) { f.copyFigure(); }, nullptr},
    {cmd::kEditPaste, QT_TRANSLATE_NOOP("CommandTable", "粘贴(&P)"), "Ctrl+V;Shift+Ins", QT_TRANSLATE_NOOP("CommandTable", "把剪贴板中的对象加入图形\n粘贴"), Menu::kEdit, kPlain,
     kMay, [](F& f) { f.pasteFigure(); }, nullptr},
    // Deletes what is built on the selection too, so nothing is left drawn
    // that cannot be selected.
    {cmd::kEditDelete, QT_TRANSLATE_NOOP("CommandTable", "删除(&D)"), "Del", "", Menu::kEdit, kPlain, kMay,
     [](F& f) { f.Edit().DeleteWithDependants(); }, nullptr},
    {cmd::kEditSelectAll, QT_TRANSLATE_NOOP("CommandTable", "全选(&A)"), "Ctrl+A", "", Menu::kEdit, kBefore, kSelects, [](F&) { Game().SelectAll(); },
     nullptr},
    {cmd::kEditClearSelection, QT_TRANSLATE_NOOP("CommandTable", "全清(&L)"), "Esc", "", Menu::kEdit, kPlain, kSelects,
     [](F&) { Game().ClearSelected(); }, nullptr},
    {cmd::kEditProperties, QT_TRANSLATE_NOOP("CommandTable", "属性(&I)..."), "", QT_TRANSLATE_NOOP("CommandTable", "当前点的名称和坐标\n属性"), Menu::kEdit, kBefore, kMay,
     [](F& f) { f.Edit().Properties(); }, nullptr},
    {cmd::kEditColour, QT_TRANSLATE_NOOP("CommandTable", "颜色(&O)..."), "", QT_TRANSLATE_NOOP("CommandTable", "给所选内容着色\n颜色"), Menu::kEdit, kPlain, kMay,
     [](F& f) { f.Edit().Colour(); }, nullptr},
    {cmd::kEditSeeThrough, QT_TRANSLATE_NOOP("CommandTable", "透明(&M)"), "", QT_TRANSLATE_NOOP("CommandTable", "所选立体不遮挡任何线，也不被其他图形遮挡；再选一次恢复\n透明"), Menu::kEdit,
     kPlain, kMay,
     [](F& f) {
         // A false result means that no solid was switched, which the user could not tell from the
         // picture alone, so the status bar says what to select first. A successful switch shows
         // no message.
         if (!Game().ToggleSeeThrough())
             f.statusBar()->showMessage(TranslatedCommandText(QT_TRANSLATE_NOOP(
                 "CommandTable", "没有改变：请先选中立体（单击它的面两次，或单击旋转体的轮廓）")),
                                        kEdgeOnHintMs);
     },
     nullptr},

    // View
    {cmd::kViewToolBar, QT_TRANSLATE_NOOP("CommandTable", "工具栏(&T)"), "", QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏工具栏\n切换工具栏"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.ToolBar()->setVisible(f.ToolBar()->isHidden()); },
     [](const F& f) { return f.ToolBar() && !f.ToolBar()->isHidden(); }},
    {cmd::kViewStatusBar, QT_TRANSLATE_NOOP("CommandTable", "状态栏(&S)"), "", QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏状态栏\n切换状态栏"), Menu::kView, kPlain,
     kKeeps, [](F& f) { f.statusBar()->setVisible(f.statusBar()->isHidden()); },
     [](const F& f) { return !f.statusBar()->isHidden(); }},
    {cmd::kViewMeasure, QT_TRANSLATE_NOOP("CommandTable", "度量(&M)"), "", QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏度量面板\n度量"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.MeasurePanel()->setVisible(f.MeasurePanel()->isHidden()); },
     [](const F& f) { return f.MeasurePanel() && !f.MeasurePanel()->isHidden(); }},
    {cmd::kViewAxes, QT_TRANSLATE_NOOP("CommandTable", "坐标系(&X)"), "", "", Menu::kView, kBefore | kAfter, kMay,
     [](F& f) { f.View()->ToggleAxes(); }, [](const F& f) { return f.View()->AxesFlag(); }},
    // Hide, Move and Rotator share the group modes: start a group, end the
    // last, end all, make a button.
    {cmd::kViewHide, QT_TRANSLATE_NOOP("CommandTable", "隐藏(&H)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Hide(kGroupStart); }, nullptr},
    {cmd::kViewShow, QT_TRANSLATE_NOOP("CommandTable", "显示(&W)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Hide(kGroupStopLast); }, nullptr},
    {cmd::kViewShowAll, QT_TRANSLATE_NOOP("CommandTable", "显示全部(&L)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Hide(kGroupStopAll); }, nullptr},
    {cmd::kViewHideButton, QT_TRANSLATE_NOOP("CommandTable", "隐藏按钮(&J)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Hide(kGroupButton); }, nullptr},
    {cmd::kViewMove, QT_TRANSLATE_NOOP("CommandTable", "运动(&D)"), "", "", Menu::kView, kBefore, kMay,
     [](F&) { Game().Move(kGroupStart); }, nullptr},
    {cmd::kViewStopMove, QT_TRANSLATE_NOOP("CommandTable", "停止运动(&P)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Move(kGroupStopLast); }, nullptr},
    {cmd::kViewStopAllMoves, QT_TRANSLATE_NOOP("CommandTable", "停止全部运动(&K)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Move(kGroupStopAll); }, nullptr},
    {cmd::kViewMoveButton, QT_TRANSLATE_NOOP("CommandTable", "运动按钮(&N)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Move(kGroupButton); }, nullptr},
    {cmd::kViewRotate, QT_TRANSLATE_NOOP("CommandTable", "转动(&R)"), "", "", Menu::kView, kBefore, kMay,
     [](F&) { Game().Rotator(kGroupStart); }, nullptr},
    {cmd::kViewStopRotate, QT_TRANSLATE_NOOP("CommandTable", "停止转动(&O)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Rotator(kGroupStopLast); }, nullptr},
    {cmd::kViewStopAllRotations, QT_TRANSLATE_NOOP("CommandTable", "停止全部转动(&Q)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Rotator(kGroupStopAll); }, nullptr},
    {cmd::kViewRotateButton, QT_TRANSLATE_NOOP("CommandTable", "转动按钮(&U)"), "", "", Menu::kView, kPlain, kMay,
     [](F&) { Game().Rotator(kGroupButton); }, nullptr},
    {cmd::kViewFoldTo, QT_TRANSLATE_NOOP("CommandTable", "转动到(&G)…"), "", QT_TRANSLATE_NOOP("CommandTable", "绕第一条选中的线段把其余选中的对象转动给定的角度后停下\n转动到"),
     Menu::kView, kBefore, kMay, [](F& f) { f.foldTo(); }, nullptr},
    {cmd::kViewTurnBack, QT_TRANSLATE_NOOP("CommandTable", "转回(&B)"), "", QT_TRANSLATE_NOOP("CommandTable", "把每个“转动到”转回原处\n转回"), Menu::kView, kPlain, kMay,
     [](F&) { Game().TurnBack(); }, nullptr},
    // The view group: only the view changes, never the figure.
    {cmd::kViewReset, QT_TRANSLATE_NOOP("CommandTable", "复位视图(&E)"), "Home", QT_TRANSLATE_NOOP("CommandTable", "默认的视角和比例\n复位视图"), Menu::kView, kBefore, kKeeps,
     [](F& f) { f.View()->Navigation().ResetView(); }, nullptr},
    {cmd::kViewAuto, QT_TRANSLATE_NOOP("CommandTable", "自动视角(&I)"), "", QT_TRANSLATE_NOOP("CommandTable", "在课本常用的视角附近转到没有点落在别的线上的视角\n自动视角"), Menu::kView,
     kPlain, kKeeps, [](F&) { Game().AutoView(); }, nullptr},
    {cmd::kViewFront, QT_TRANSLATE_NOOP("CommandTable", "正视图(&F)"), "", QT_TRANSLATE_NOOP("CommandTable", "从正前方看\n正视图"), Menu::kView, kPlain, kKeeps,
     [](F& f) { ShowEdgeOnView(f, ViewControl::kFrontView); }, nullptr},
    {cmd::kViewTop, QT_TRANSLATE_NOOP("CommandTable", "俯视图(&V)"), "", QT_TRANSLATE_NOOP("CommandTable", "从正上方看\n俯视图"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.View()->ShowStandardView(ViewControl::kTopView); }, nullptr},
    {cmd::kViewSide, QT_TRANSLATE_NOOP("CommandTable", "侧视图(&C)"), "", QT_TRANSLATE_NOOP("CommandTable", "从左侧看\n侧视图"), Menu::kView, kPlain, kKeeps,
     [](F& f) { ShowEdgeOnView(f, ViewControl::kSideView); }, nullptr},
    {cmd::kViewOblique, QT_TRANSLATE_NOOP("CommandTable", "斜二测画法(&Y)"), "", QT_TRANSLATE_NOOP("CommandTable", "课本中的斜二测画法\n斜二测画法"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.View()->Navigation().SetOblique(); }, [](const F&) { return Game().IsOblique() == 1; }},
    {cmd::kViewAngles, QT_TRANSLATE_NOOP("CommandTable", "视角(&A)..."), "", QT_TRANSLATE_NOOP("CommandTable", "输入两个视角（度）\n视角"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.View()->AskViewAngles(); }, nullptr},
    {cmd::kViewFit, QT_TRANSLATE_NOOP("CommandTable", "适合窗口(&Z)"), "", QT_TRANSLATE_NOOP("CommandTable", "缩放并移动图形，使其充满窗口\n适合窗口"), Menu::kView, kPlain, kKeeps,
     [](F& f) { f.View()->FitWindow(); }, nullptr},
    {cmd::kViewPlotPane, QT_TRANSLATE_NOOP("CommandTable", "函数图像(&1)"), "", QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏函数图像面板\n函数图像"), Menu::kView, kSeparatorBefore, kKeeps,
     [](F& f) { f.TogglePlotPane(); }, [](const F& f) { return f.PlotPaneShown(); }},

    // Construct
    {cmd::kConstructPoint, QT_TRANSLATE_NOOP("CommandTable", "点(&P)"), "P", "", Menu::kConstruct, kPlain, kMay,
     [](F& f) {
         // The reason is fixed here and UnbuiltHint() has a text for it, so its result goes to the
         // translation without the null test that 展开 needs for its varying code.
         if (!f.View()->CreatePointAtLastPoint())
             f.statusBar()->showMessage(TranslatedCommandText(UnbuiltHint(kBuildCursorUnplaceable)),
                                        kEdgeOnHintMs);
     },
     nullptr},
    {cmd::kConstructLine, QT_TRANSLATE_NOOP("CommandTable", "线段(&L)"), "L", "", Menu::kConstruct, kPlain, kMay,
     [](F&) { Game().ConstructLine(); }, nullptr, true},
    {cmd::kConstructFace, QT_TRANSLATE_NOOP("CommandTable", "面(&F)"), "F", "", Menu::kConstruct, kPlain, kMay,
     [](F&) { Game().ConstructFace(); }, nullptr, true},
    {cmd::kConstructPolyhedron, QT_TRANSLATE_NOOP("CommandTable", "多面体(&B)"), "B", "", Menu::kConstruct, kPlain, kMay,
     [](F&) { Game().CreatePolyhedron(); }, nullptr, true},
    // 作点: the library's construction kinds of its group follow 线上点
    // (WithConstructionKinds).
    {cmd::kConstructCoordinatePoint, QT_TRANSLATE_NOOP("CommandTable", "坐标点(&C)..."), "", QT_TRANSLATE_NOOP("CommandTable", "在输入的坐标处作点\n坐标点"), Menu::kPoints, kPlain,
     kMay, [](F& f) { f.Edit().CoordinatePoint(); }, nullptr},
    // Asks for the ratio along the segment; ½ (the midpoint) is offered.
    {cmd::kConstructPointOnLine, QT_TRANSLATE_NOOP("CommandTable", "线上点(&M)"), "M", "", Menu::kPoints, kPlain, kMay,
     [](F& f) { f.Edit().PointOnSegment(); }, nullptr},
    {cmd::kConstructFoot, QT_TRANSLATE_NOOP("CommandTable", "垂足(&Z)"), "", QT_TRANSLATE_NOOP("CommandTable", "选中的点到选中的线段所在直线（或面所在平面）的垂足\n垂足"),
     Menu::kPoints, kBefore, kMay, [](F&) { Game().ConstructFoot(); }, nullptr, true},
    // 特殊点 holds the library's centres alone.
    {cmd::kConstructStraightLine, QT_TRANSLATE_NOOP("CommandTable", "直线(&R)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的两点（或沿选中的线段）的直线，画得比图形稍长\n直线"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructStraightLine(kStraightLine); }, nullptr, true},
    {cmd::kConstructRay, QT_TRANSLATE_NOOP("CommandTable", "射线(&Y)"), "", QT_TRANSLATE_NOOP("CommandTable", "从选中的第一点（或线段的起点）出发、过第二点的射线\n射线"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructStraightLine(kStraightRay); }, nullptr, true},
    {cmd::kConstructPlane, QT_TRANSLATE_NOOP("CommandTable", "平面(&A)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的三点、一条直线和一点、两条直线或一个面的平面，画成平行四边形并标上 α、β…\n平面"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructPlane(); }, nullptr, true},
    {cmd::kConstructParallelLine, QT_TRANSLATE_NOOP("CommandTable", "平行线(&E)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的点、平行于选中的线段或直线的直线\n平行线"), Menu::kLinesAndPlanes,
     kBefore, kMay, [](F&) { Game().ConstructIncidence(kParallelLine); }, nullptr, true},
    {cmd::kConstructPerpendicular, QT_TRANSLATE_NOOP("CommandTable", "垂线(&U)"), "",
     QT_TRANSLATE_NOOP("CommandTable", "过选中的点、垂直于选中的面或平面的直线；选中的是线段或直线时，作点到它的垂线段和垂足\n垂线"), Menu::kLinesAndPlanes,
     kPlain, kMay, [](F&) { Game().ConstructIncidence(kPerpendicular); }, nullptr, true},
    {cmd::kConstructParallelPlane, QT_TRANSLATE_NOOP("CommandTable", "平行平面(&K)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的点、平行于选中的面或平面的平面\n平行平面"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructIncidence(kParallelPlane); }, nullptr, true},
    {cmd::kConstructPerpendicularPlane, QT_TRANSLATE_NOOP("CommandTable", "垂直平面(&T)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的点、垂直于选中的线段或直线的平面\n垂直平面"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructIncidence(kPerpendicularPlane); }, nullptr, true},
    {cmd::kConstructCommonPerpendicular, QT_TRANSLATE_NOOP("CommandTable", "公垂线(&O)"), "", QT_TRANSLATE_NOOP("CommandTable", "选中的两条异面直线的公垂线段和它的两个垂足\n公垂线"),
     Menu::kLinesAndPlanes, kPlain, kMay, [](F&) { Game().ConstructIncidence(kCommonPerpendicular); }, nullptr, true},
    {cmd::kConstructPlanesMeet, QT_TRANSLATE_NOOP("CommandTable", "平面的交(&W)"), "", QT_TRANSLATE_NOOP("CommandTable", "选中的两个面或平面的交线；选中三个时，它们的交点\n平面的交"),
     Menu::kLinesAndPlanes, kBefore, kMay, [](F&) { Game().ConstructIncidence(kPlanesMeet); }, nullptr, true},
    {cmd::kConstructCircleThrough, QT_TRANSLATE_NOOP("CommandTable", "过三点的圆(&Y)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的三点的圆，圆心随三点变化\n过三点的圆"),
     Menu::kRounds, kPlain, kMay, [](F&) { Game().ConstructRoundThrough(kCircleThrough); }, nullptr, true},
    {cmd::kConstructSphereThrough, QT_TRANSLATE_NOOP("CommandTable", "外接球(&W)"), "", QT_TRANSLATE_NOOP("CommandTable", "过选中的四点（或选中的四面体的顶点）的球，透明\n外接球"),
     Menu::kRounds, kPlain, kMay, [](F&) { Game().ConstructRoundThrough(kSphereThrough); }, nullptr, true},
    {cmd::kConstructInsphere, QT_TRANSLATE_NOOP("CommandTable", "内切球(&N)"), "", QT_TRANSLATE_NOOP("CommandTable", "与选中的四面体（或选中的四点所成四面体）的四个面都相切的球\n内切球"),
     Menu::kRounds, kPlain, kMay, [](F&) { Game().ConstructRoundThrough(kInsphere); }, nullptr, true},
    {cmd::kConstructSolid, QT_TRANSLATE_NOOP("CommandTable", "常用立体(&S)…"), "", QT_TRANSLATE_NOOP("CommandTable", "在三维光标处放一个正棱柱、正棱锥、正棱台、圆柱、圆锥、圆台或球\n常用立体"),
     Menu::kSolids, kPlain, kMay,
     [](F& f) {
         // Whatever makes AskSolid() return false is told to the user as sizes that form no solid.
         // If it gets another way to return false, this row needs a way to tell the two apart, or
         // the hint will mislead.
         if (!f.View()->AskSolid())
             f.statusBar()->showMessage(TranslatedCommandText(UnbuiltHint(kBuildSolidUnfit)), kEdgeOnHintMs);
     },
     nullptr},
    {cmd::kConstructSection, QT_TRANSLATE_NOOP("CommandTable", "截面(&J)"), "", QT_TRANSLATE_NOOP("CommandTable", "选中的三点（或面）所在平面截选中的多面体所得的截面\n截面"),
     Menu::kSolids, kPlain, kMay, [](F&) { Game().ConstructSection(); }, nullptr, true},
    {cmd::kConstructOnFace, QT_TRANSLATE_NOOP("CommandTable", "棱锥、拉伸(&L)"), "", QT_TRANSLATE_NOOP("CommandTable", "以选中的面为底：再选一个点作棱锥，或选一条线段沿它（从起点到终点）拉伸成棱柱\n棱锥、拉伸"),
     Menu::kSolids, kPlain, kMay, [](F&) { Game().ConstructOnFace(kOnFaceBySelection); }, nullptr, true},
    {cmd::kConstructUnfold, QT_TRANSLATE_NOOP("CommandTable", "展开(&D)"), "",
     QT_TRANSLATE_NOOP("CommandTable", "把选中的多面体、圆柱、圆锥或圆台展开成展开图；选中多面体的一个面，这个面留在下面；选中它的棱，从这些棱剪开\n展开"),
     Menu::kSolids, kBefore, kMay,
     [](F& f) {
         // The code goes through UnfoldHint(), which gives null for any value it has no text for,
         // a success among them, and then the status bar is left as it is. The text comes back
         // untranslated, so it is translated here.
         const char* why = UnfoldHint(Game().UnfoldSelection());
         if (why) f.statusBar()->showMessage(TranslatedCommandText(why), kEdgeOnHintMs);
     },
     nullptr},
    {cmd::kConstructReflectPoint, QT_TRANSLATE_NOOP("CommandTable", "点对称(&D)"), "", QT_TRANSLATE_NOOP("CommandTable", "把选中的对象关于最后选中的点作对称\n点对称"),
     Menu::kTransforms, kPlain, kMay, [](F&) { Game().ConstructImage(kImageReflectPoint, 0.0f); }, nullptr, true},
    {cmd::kConstructReflectLine, QT_TRANSLATE_NOOP("CommandTable", "线对称(&X)"), "", QT_TRANSLATE_NOOP("CommandTable", "把选中的对象关于最后选中的线段（直线）作对称\n线对称"),
     Menu::kTransforms, kPlain, kMay, [](F&) { Game().ConstructImage(kImageReflectLine, 0.0f); }, nullptr, true},
    {cmd::kConstructReflectPlane, QT_TRANSLATE_NOOP("CommandTable", "面对称(&M)"), "", QT_TRANSLATE_NOOP("CommandTable", "把选中的对象关于最后选中的面（平面）作对称\n面对称"),
     Menu::kTransforms, kPlain, kMay, [](F&) { Game().ConstructImage(kImageReflectPlane, 0.0f); }, nullptr, true},
    {cmd::kConstructTranslate, QT_TRANSLATE_NOOP("CommandTable", "平移(&P)"), "", QT_TRANSLATE_NOOP("CommandTable", "把选中的对象沿最后选中的线段从起点到终点平移\n平移"),
     Menu::kTransforms, kBefore, kMay, [](F&) { Game().ConstructImage(kImageTranslate, 0.0f); }, nullptr, true},
    {cmd::kConstructRotate, QT_TRANSLATE_NOOP("CommandTable", "旋转(&Z)…"), "", QT_TRANSLATE_NOOP("CommandTable", "把选中的对象绕最后选中的线段（直线）旋转给定的角度\n旋转"),
     Menu::kTransforms, kPlain, kMay,
     [](F& f) {
         // The variable serves both ways: it holds the angle the dialog offers at first and, after
         // a true result, the angle the user entered.
         double degrees = kQuarterTurnDegrees;
         // Nothing is built when Ask() returns false, so leaving the dialog without an answer does
         // not turn the selection by the 90 degrees on offer. The value is narrowed to float only
         // after the dialog, because ConstructImage() is given a float.
         if (CNumberDlg::Ask(&f, TranslatedCommandText(QT_TRANSLATE_NOOP("CommandTable", "旋转")),
                             TranslatedCommandText(QT_TRANSLATE_NOOP("CommandTable", "旋转的角度（度）：")), degrees,
                             -kFullTurnDegrees, kFullTurnDegrees, kImageDecimals))
             Game().ConstructImage(kImageRotate, static_cast<float>(degrees));
     },
     nullptr, true},
    {cmd::kConstructScale, QT_TRANSLATE_NOOP("CommandTable", "位似(&W)…"), "", QT_TRANSLATE_NOOP("CommandTable", "以最后选中的点为位似中心，按给定的比作选中对象的位似图形\n位似"),
     Menu::kTransforms, kPlain, kMay,
     [](F& f) {
         // Offered first and then overwritten by the answer, as with the angle of 旋转….
         double ratio = kDefaultRatio;
         // The range reaches as far below zero as above it, since a homothety may have a negative
         // ratio: with -2, a point 3 away from the centre goes to a distance of 6 on the opposite
         // side. The limit is the one used for the sizes of solids, so changing kSolidMaxSize
         // changes this field too.
         if (CNumberDlg::Ask(&f, TranslatedCommandText(QT_TRANSLATE_NOOP("CommandTable", "位似")),
                             TranslatedCommandText(QT_TRANSLATE_NOOP("CommandTable", "位似比：")), ratio, -kSolidMaxSize,
                             kSolidMaxSize, kImageDecimals))
             Game().ConstructImage(kImageScale, static_cast<float>(ratio));
     },
     nullptr, true},

    // The statements run as the input bar runs them, each one undo step.
    {cmd::kConstructParameter, QT_TRANSLATE_NOOP("CommandTable", "参数(&Q)…"), "", QT_TRANSLATE_NOOP("CommandTable", "作一个带滑块的参数，如 t = 滑块(0, 1)\n参数"),
     Menu::kMovingPoints, kPlain, kKeeps, [](F& f) { f.AskParameter(); }, nullptr},
    {cmd::kConstructTrace, QT_TRANSLATE_NOOP("CommandTable", "轨迹(&V)"), "", QT_TRANSLATE_NOOP("CommandTable", "画出当前的动点随参数走过的路径\n轨迹"),
     Menu::kMovingPoints, kPlain, kKeeps, [](F& f) { f.TraceCurrentPoint(); }, nullptr},

    // Marks: the selection stays selected, so one can mark it again.
    {cmd::kMarkRightAngle, QT_TRANSLATE_NOOP("CommandTable", "直角标记(&R)"), "",
     QT_TRANSLATE_NOOP("CommandTable", "在选中的第一点处、另两点的方向之间（或两条线段、线段与面相交处）画直角符号\n直角标记"), Menu::kMark, kPlain,
     kMay, [](F&) { Game().AddMark(kMarkRightAngle, 0, nullptr); }, nullptr, true},
    {cmd::kMarkArc, QT_TRANSLATE_NOOP("CommandTable", "角标记(&A)"), "",
     QT_TRANSLATE_NOOP("CommandTable", "在选中的三点的中间一点处（或两条线段的公共端点处）画角的弧线\n角标记"), Menu::kMark, kPlain, kMay,
     [](F&) { Game().AddMark(kMarkArc, 0, nullptr); }, nullptr, true},
    {cmd::kMarkArcValue, QT_TRANSLATE_NOOP("CommandTable", "角标记和度数(&D)"), "",
     QT_TRANSLATE_NOOP("CommandTable", "画角的弧线，旁边标上这个角的度数\n角标记和度数"), Menu::kMark, kPlain, kMay,
     [](F&) { Game().AddMark(kMarkArc, 1, nullptr); }, nullptr, true},
    {cmd::kMarkTicks, QT_TRANSLATE_NOOP("CommandTable", "等长标记(&T)..."), "",
     QT_TRANSLATE_NOOP("CommandTable", "在每条选中的线段中点处画一至三条短线\n等长标记"), Menu::kMark, kBefore, kMay,
     [](F& f) { f.Edit().TicksMark(); }, nullptr},
    {cmd::kMarkText, QT_TRANSLATE_NOOP("CommandTable", "文字(&X)..."), "",
     QT_TRANSLATE_NOOP("CommandTable", "在选中的点、线段或面旁写一段文字，可以用鼠标拖动\n文字"), Menu::kMark, kPlain, kMay,
     [](F& f) { f.Edit().TextMark(); }, nullptr},

    // Function
    {cmd::kDrawPoint, QT_TRANSLATE_NOOP("CommandTable", "画点(&D)"), "", "", Menu::kFunction, kAfter, kKeeps,
     [](F& f) { f.View()->ToggleDrawPoint(); }, [](const F& f) { return f.View()->DrawPointFlag(); }},
    // The cursor grid is a setting of the program, not of the figure.
    {cmd::kSnapToGrid, QT_TRANSLATE_NOOP("CommandTable", "对齐网格(&G)"), "", QT_TRANSLATE_NOOP("CommandTable", "光标的水平位置和高度对齐网格\n对齐网格"), Menu::kFunction, kPlain,
     kKeeps, [](F& f) { f.Edit().ToggleSnap(); }, [](const F& f) { return f.Edit().SnapOn(); }},
    {cmd::kGridStep, QT_TRANSLATE_NOOP("CommandTable", "网格步长(&S)..."), "", QT_TRANSLATE_NOOP("CommandTable", "设置网格的步长\n网格步长"), Menu::kFunction, kPlain, kKeeps,
     [](F& f) { f.Edit().ChangeGridStep(); }, nullptr},

    // Help
    {cmd::kAppAbout, QT_TRANSLATE_NOOP("CommandTable", "关于 Stereon(&A)..."), "", QT_TRANSLATE_NOOP("CommandTable", "显示程序信息、版本号和版权\n关于"), Menu::kHelp, kPlain,
     kKeeps, [](F& f) { f.about(); }, nullptr},
    // The language of the interface, for the next start (a setting).
    {cmd::kAppLanguage, QT_TRANSLATE_NOOP("CommandTable", "语言(&L)..."), "",
     QT_TRANSLATE_NOOP("CommandTable", "选择界面的语言，下次启动时生效\n语言"), Menu::kHelp, kPlain, kKeeps,
     [](F& f) { f.chooseLanguage(); }, nullptr},

    // Accelerators only: the program has a single pane, so these do nothing.
    {cmd::kNextPane, QT_TRANSLATE_NOOP("CommandTable", "下一窗格"), "F6", QT_TRANSLATE_NOOP("CommandTable", "切换到下一个窗格\n下一窗格"), Menu::kNone, kPlain, kKeeps,
     nullptr, nullptr},
    {cmd::kPrevPane, QT_TRANSLATE_NOOP("CommandTable", "上一窗格"), "Shift+F6", QT_TRANSLATE_NOOP("CommandTable", "切换回上一个窗格\n上一窗格"), Menu::kNone, kPlain,
     kKeeps, nullptr, nullptr},
    };
    // These are the program's own rows alone. Code that needs the whole table, with the library's
    // construction kinds, has to go through Commands().
    return rows;
}

// Holds the menus of the bar only. Those below 构造 are in kSubmenus, and Menu::kNone is in neither,
// as its rows are reached by their keys alone. Unlike the rows, this list and the two after it are
// plain objects filled before main in an order that C++ does not fix between files, so a static
// initialiser elsewhere must not ask for them.
const std::vector<MenuTitle> kMenuTitles = {
    {Menu::kFile, QT_TRANSLATE_NOOP("CommandTable", "文件(&F)")},  {Menu::kEdit, QT_TRANSLATE_NOOP("CommandTable", "编辑(&E)")}, {Menu::kView, QT_TRANSLATE_NOOP("CommandTable", "显示(&V)")},
    {Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "构造(&C)")},
    {Menu::kMark, QT_TRANSLATE_NOOP("CommandTable", "标注(&M)")}, {Menu::kFunction, QT_TRANSLATE_NOOP("CommandTable", "功能(&U)")}, {Menu::kHelp, QT_TRANSLATE_NOOP("CommandTable", "帮助(&H)")},
};

// 构造's submenus, in the order of their items.
const std::vector<Submenu> kSubmenus = {
    {Menu::kPoints, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "作点(&D)"), kBefore},
    {Menu::kCentres, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "特殊点(&T)"), kPlain},
    {Menu::kLinesAndPlanes, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "直线与平面(&Z)"), kPlain},
    {Menu::kRounds, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "圆与球(&Q)"), kPlain},
    {Menu::kSolids, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "立体(&S)"), kBefore},
    {Menu::kTransforms, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "变换(&H)"), kPlain},
    {Menu::kMovingPoints, Menu::kConstruct, QT_TRANSLATE_NOOP("CommandTable", "动点(&M)"), kBefore},
};

// The submenu of the library's construction kinds of each group.
Menu GroupMenu(int group) { return group == kMenuGroupCentres ? Menu::kCentres : Menu::kPoints; }

// Command ids with kToolBarSeparator between the groups. The separator shares the list with the
// ids, so its value must not be the id of a command, and code that walks the list has to test for
// it before looking a command up.
const std::vector<int> kToolBar = {
    cmd::kFileNew,   cmd::kFileOpen,          cmd::kFileSave,  kToolBarSeparator,
    cmd::kEditCut,   cmd::kEditCopy,          cmd::kEditPaste, kToolBarSeparator,
    cmd::kFilePrint, cmd::kAppAbout,
};

// The program's rows with the library's construction kinds after 线上点,
// in the library's order, each in the submenu of its group.
std::vector<Command> WithConstructionKinds() {
    // A new list is filled because the program's rows are constant and the kinds go into the
    // middle of them, not at the end: 线上点, then the library's kinds, then 垂足. Kinds of the
    // centres' group land in the same place; it is their menu field, not their position, that puts
    // them under 特殊点.
    std::vector<Command> all;
    // Filled in by the call below, which hands out the library's own array and returns its length.
    // The rows keep the text pointers found there and do not copy the characters, so those strings
    // must live as long as the program's table does.
    const ConstructionKindInfo* kinds = nullptr;
    // The kinds are read a single time, while the table is being built; one that the library came
    // to offer later would not show up in the menus.
    const int count = Game().ConstructionKinds(kinds);
    // Walks the program's rows in order and copies each one, so their order relative to one
    // another is kept.
    for (const Command& row : ProgramRows()) {
        all.push_back(row);
        // 线上点 is the anchor of the insertion. If its row were taken out of ProgramRows() or given
        // another id, the table would still build, but without a single one of the library's kinds
        // and with no error to show for it.
        if (row.id != cmd::kConstructPointOnLine) continue;
        for (int i = 0; i < count; ++i) {
            const ConstructionKindInfo& kind = kinds[i];
            // A command of 0 means that the kind has no menu item. It gets no row, and
            // ConstructionCommand() accordingly answers 0 for it.
            if (kind.command == 0) continue;
            // The action stays null, since one function cannot know which kind it is to build;
            // RunCommand() uses pointKind instead. The closing true is the flag that rows such as
            // 线段 and 面 carry. Building a point alters the figure, hence kMay for every kind.
            Command c{kind.command, kind.text, kind.keys, kind.prompt, GroupMenu(kind.group),
                      kind.separatorBefore ? kBefore : kPlain, kMay, nullptr, nullptr, true};
            // Must not be 0: the functions below take 0 as the sign of one of the program's own
            // rows. With 0 here and no action, the item would be listed but RunCommand() would do
            // nothing for it.
            c.pointKind = kind.kind;
            // The library brings its texts in two languages, so these rows do not go through the
            // translation catalogue. CommandText() and CommandPrompt() choose between the pairs by
            // the language in use.
            c.englishText = kind.english;
            c.englishPrompt = kind.englishPrompt;
            all.push_back(c);
        }
    }
    return all;
}

}  // namespace

// The whole table, in the order in which it is listed.
const std::vector<Command>& Commands() {
    // Built on the first call, which asks the library for its kinds, so GetGame() has to be usable
    // by then. The vector is constant and is never rebuilt, which keeps references and pointers to
    // its rows valid until the program ends.
    static const std::vector<Command> all = WithConstructionKinds();
    return all;
}

// A linear search that returns the first match, so ids must be unique: a second row with the same
// id could never be found by it. The pointer belongs to the table and must not be deleted.
const Command* FindCommand(int id) {
    for (const Command& c : Commands())
        if (c.id == id) return &c;
    // An id without a row, for example a toolbar separator, gives null, so the caller has to test
    // the result.
    return nullptr;
}

// Carries out one row, whatever triggered it. The effect column is not looked at here, so a caller
// that has to note a change of the figure must do that around this call.
void RunCommand(const Command& command, CMainFrame& frame) {
    // The kind is tested first because a row of the library has no action of its own. A row with
    // neither, such as the 最近的文件 placeholder or the two pane keys, falls through both tests and
    // does nothing.
    if (command.pointKind)
        Game().ConstructPoint(command.pointKind);
    else if (command.run)
        command.run(frame);
}

// The same two conditions as in RunCommand(), which must be kept in step: a third way to run a row
// added there has to be added here too. False for the 最近的文件 placeholder and for the pane keys.
bool Runs(const Command& command) { return command.pointKind != 0 || command.run != nullptr; }

// The way back from a construction kind to its menu command. The kind must not be 0, because the
// program's own rows carry 0 there and the first of them would match.
int ConstructionCommand(int kind) {
    for (const Command& c : Commands())
        if (c.pointKind == kind) return c.id;
    // No row has this kind. The library marks a kind without a command by 0 as well, so callers
    // need to test for this one value only.
    return 0;
}

const std::vector<MenuTitle>& MenuTitles() { return kMenuTitles; }

const std::vector<Submenu>& Submenus() { return kSubmenus; }

// Null means that the menu does not hang below another one: it is a title of the bar, or
// Menu::kNone. BarMenu() relies on this null to know where to stop.
const Submenu* FindSubmenu(Menu menu) {
    for (const Submenu& s : kSubmenus)
        if (s.menu == menu) return &s;
    return nullptr;
}

// Climbs from a submenu to the title it hangs under: kPoints has the parent kConstruct, kConstruct
// is in no submenu entry, so the answer is kConstruct. A menu of the bar is its own answer, and so
// is Menu::kNone.
Menu BarMenu(Menu menu) {
    const Submenu* sub = FindSubmenu(menu);
    // The recursion takes submenus at any depth, but it ends only if the parents in kSubmenus
    // never lead back to a menu already passed.
    return sub ? BarMenu(sub->parent) : menu;
}

const std::vector<int>& ToolBarCommands() { return kToolBar; }

// The context has to be the same "CommandTable" that the QT_TRANSLATE_NOOP marks name, otherwise
// no entry is found. A text without a translation comes back as it was given, so an item missing
// from a catalogue shows its Chinese text and not a blank.
QString TranslatedCommandText(const char* text) { return QCoreApplication::translate("CommandTable", text); }

// Two sources of wording meet here: the program's rows are translated by Qt, the library's rows
// bring their own texts.
QString CommandText(const Command& command) {
    if (!command.pointKind) return TranslatedCommandText(command.text);
    // The library has two texts only, so in any interface language other than English its items
    // show kind.text, even where the catalogue has a translation for the rows around them.
    return QString::fromUtf8(AppLanguage::Current() == AppLanguage::kEnglish ? command.englishText : command.text);
}

// Follows the same choice as CommandText(), for the description with its short name after the line
// break.
QString CommandPrompt(const Command& command) {
    // Returns early for a row without a description, so an empty text is never looked up in the
    // catalogue. The first character is read without a null test, so a row that has no description
    // must carry "" and not a null pointer.
    if (!*command.prompt) return QString();
    if (!command.pointKind) return TranslatedCommandText(command.prompt);
    return QString::fromUtf8(AppLanguage::Current() == AppLanguage::kEnglish ? command.englishPrompt
                                                                               : command.prompt);
}

// Turns a menu text into the plain name of a step: "坐标点(&C)..." becomes "坐标点". It starts from the
// text in the interface language, so the name follows that language too.
std::string StepName(const Command& command) {
    std::string name = CommandText(command).toStdString();
    // Positions are byte offsets in UTF-8. That does no harm to Chinese names, because the ASCII
    // characters searched for never occur inside a multi-byte character.
    const std::size_t mnemonic = name.find("(&");
    if (mnemonic != std::string::npos) {
        // The count runs up to and including the bracket: in "线段(&L)" the two characters take 6
        // bytes, "(&" is at 6 and ")" at 9, so 9 + 1 - 6 = 4 bytes go and "线段" is left. Without a
        // closing bracket npos + 1 wraps round to 0, the count becomes huge and erase() stops at
        // the end of the text.
        name.erase(mnemonic, name.find(')', mnemonic) + 1 - mnemonic);
    } else {
        // A mnemonic inside the word, as English texts have it ("&Segment").
        const std::size_t ampersand = name.find('&');
        // Removes the sign alone and keeps the letter after it, so "&Segment" gives "Segment".
        if (ampersand != std::string::npos) name.erase(ampersand, 1);
    }
    // The texts use both spellings of the ellipsis, three full stops as in "颜色(&O)..." and the
    // single character as in "旋转(&Z)…", so both are tried.
    for (const char* dots : {"...", "…"}) {
        const std::size_t at = name.find(dots);
        // Cuts from the dots to the end, not just the dots themselves, so a menu text must have
        // nothing after them that belongs to the name.
        if (at != std::string::npos) name.erase(at);
    }
    return name;
}

// Gives the source text, marked but not translated, and the caller passes it to
// TranslatedCommandText(). The strings are literals, so the pointer stays valid and nobody has to
// free it.
const char* UnfoldHint(int refusal) {
    switch (refusal) {
        case kUnfoldNoSolid:
            return QT_TRANSLATE_NOOP("CommandTable", "没有展开：请先选中一个多面体（或它的一个面，展开时留在下面）、圆柱、圆锥或圆台");
        case kUnfoldNoSurface:
            return QT_TRANSLATE_NOOP("CommandTable", "没有展开：这不是一个封闭的多面体");
        // Cutting has to leave the faces in one piece. To lay a cube flat, 7 of its 12 edges are
        // cut and the other 5 hold the 6 faces together; cutting the 4 edges round one face would
        // close a ring and let that face come off.
        case kUnfoldBadCuts:
            return QT_TRANSLATE_NOOP("CommandTable", "没有展开：剪开的棱要让所有的面仍连成一片，连着的棱不能围成一圈");
        // Apart from the case above: here the faces do hang together, but some of them would lie
        // on top of one another once laid flat.
        case kUnfoldOverlaps:
            return QT_TRANSLATE_NOOP("CommandTable", "没有展开：这样剪开，展开图的面会互相重叠");
        // Covers a successful unfolding and any code without a text. A new refusal therefore needs
        // a case here, or the command will fail without telling the user why.
        default:
            return nullptr;
    }
}

// The same contract as UnfoldHint(): an untranslated literal, or null for a reason without a text.
// The rows 点 and 常用立体 call it with a fixed reason, so removing either of those two cases would
// hand them a null text.
const char* UnbuiltHint(int reason) {
    switch (reason) {
        // The general wording, for commands whose needs are not spelled out. The foot and the
        // section have reasons of their own below, so that their hints can name what has to be
        // selected and in which order.
        case kBuildSelectionUnfit:
            return QT_TRANSLATE_NOOP("CommandTable", "没有作出新的对象：选中的对象不合这个命令的要求");
        case kBuildFootUnfit:
            return QT_TRANSLATE_NOOP("CommandTable", "没有作出垂足：请先选中一个点，再选中一条线段或一个面");
        case kBuildSectionUnfit:
            return QT_TRANSLATE_NOOP("CommandTable", "没有作出截面：请先选中一个多面体（单击它的面两次），再选中三个点或另一个面");
        case kBuildCursorUnplaceable:
            return QT_TRANSLATE_NOOP("CommandTable", "光标不在可以放点的位置；请先转动视图，再在水平面上单击");
        case kBuildSolidUnfit:
            return QT_TRANSLATE_NOOP("CommandTable", "这些尺寸构不成立体");
        // Here the selection was in order, but the resulting point lies too far out for the
        // document to store, so the hint speaks of the position and not of what to select.
        case kBuildBeyondReach:
            return QT_TRANSLATE_NOOP("CommandTable", "没有作出新的点：它的位置超出文档可保存的范围");
        // A null result tells the caller that there is nothing to show, so one that passes on a
        // varying reason has to test for it before translating.
        default:
            return nullptr;
    }
}
