// SPDX-License-Identifier: GPL-3.0-or-later
#include "CEditCommands.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QWidget>

#include "CNumberDlg.h"
#include "GameApi.h"
#include "Utf8Text.h"

namespace {
// Runs the editing commands on the figure behind GetGame and moves it back and forth through its
// history. A command that needs input asks through one of the ask callbacks, which the constructor
// fills with dialogs; false means cancelled and leaves the figure alone. The history holds two
// kinds of change: snapshots, which Load reads back whole, and FigureSteps, which the game undoes
// and redoes in place. Undo and Redo use a step if the history offers one, and FarEnd joins the
// two kinds.
constexpr int kFreePoint = 1;
constexpr double kRatioLimit = 1000.0;
constexpr int kRatioDecimals = 4;
constexpr double kSmallestGridStep = 0.001;
constexpr double kLargestGridStep = 10.0;
constexpr int kGridDecimals = 3;
constexpr unsigned kRgbMask = 0xFFFFFFu;
constexpr int kMostTicks = 3;  // strokes of an equal-length mark


// A coordinate as the dialog shows it (CPointDialog's decimals).
double AtDialogPrecision(float v) {
    // Gives the number that the dialog's text stands for, so that Properties can compare shown and
    // returned coordinates exactly.
    return QString::number(static_cast<double>(v), 'f', CPointDialog::kCoordinateDecimals).toDouble();
}
}  // namespace

CEditCommands::CEditCommands(QWidget* parent) : QObject(parent) {
    askPoint = [parent](const QString& title, PointFields& fields, const CPointDialog::Check& check) {
        CPointDialog dialog(title, fields, check, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        fields = dialog.Fields();
        return true;
    };
    askRatio = [parent](double& ratio) {
        return CNumberDlg::Ask(parent, tr("线上点"), tr("比例 t（0 为起点，1 为终点，0.5 为中点）:"), ratio,
                               -kRatioLimit, kRatioLimit, kRatioDecimals);
    };
    askColour = [parent](int& colour) {
        const QColor chosen = QColorDialog::getColor(QColor::fromRgb(static_cast<QRgb>(colour) & kRgbMask),
                                                     parent, tr("颜色"));
        if (!chosen.isValid()) return false;
        // QRgb carries alpha in its top byte; the mask leaves the 24 bits of red, green and blue.
        colour = static_cast<int>(chosen.rgb() & kRgbMask);
        return true;
    };
    askGridStep = [parent](double& step) {
        return CNumberDlg::Ask(parent, tr("网格步长"), tr("步长（模型单位）:"), step, kSmallestGridStep,
                               kLargestGridStep, kGridDecimals);
    };
    askTicks = [parent](int& ticks) {
        bool ok = false;
        const int n = QInputDialog::getInt(parent, tr("等长标记"), tr("短线的条数（1～3）:"), ticks, 1, kMostTicks, 1, &ok);
        if (ok) ticks = n;
        return ok;
    };
    askMarkText = [parent](QString& text) {
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, tr("文字"), tr("文字（如 图1、α）:"), QLineEdit::Normal, text, &ok);
        if (ok) text = typed.trimmed();
        // Text of blanks only is empty after trimming and counts as cancelled.
        return ok && !text.isEmpty();
    };
    // Does nothing at first, so the commands can call it without testing whether it is set.
    reportError = [](const QString&) {};
    ApplySnap();
}

void CEditCommands::NameNewPoints() { GetGame().NameUnnamedPoints(); }

QString CEditCommands::CheckName(const PointFields& fields, const QString& ownName) const {
    if (fields.name.isEmpty()) return tr("名称不能为空。");
    // A point may keep its own name, which the figure already counts as used.
    if (fields.name != ownName && GetGame().IsPointNameUsed(Utf8Bytes(fields.name).c_str()))
        return tr("名称“%1”已被图中另一个点使用，请换一个名称。").arg(fields.name);
    return QString();
}

void CEditCommands::Properties() {
    float x = 0, y = 0, z = 0;
    std::string name;
    const int kind = GetGame().CurrentPoint(x, y, z, name);
    if (kind == 0) {
        reportError(tr("请先选中一个点（单击它），再打开属性。"));
        return;
    }
    PointFields fields;
    fields.name = QString::fromStdString(name);
    fields.x = AtDialogPrecision(x);
    fields.y = AtDialogPrecision(y);
    fields.z = AtDialogPrecision(z);
    fields.hasCoordinates = kind == kFreePoint;
    const PointFields shown = fields;
    const QString own = fields.name;
    const auto check = [this, own](const PointFields& f) { return CheckName(f, own); };
    if (!askPoint(tr("点的属性"), fields, check)) return;
    // The check was handed to askPoint, but the fields it returns are checked again, so the figure
    // does not depend on the callback having used it.
    const QString problem = check(fields);
    if (!problem.isEmpty()) {
        reportError(problem);
        return;
    }
    // Coordinates are written only when they were changed, so renaming does
    // not move a point by the rounding of the dialog.
    const bool moved = fields.hasCoordinates && (fields.x != shown.x || fields.y != shown.y || fields.z != shown.z);
    if (moved) {
        GetGame().ReSetP(static_cast<float>(fields.x), static_cast<float>(fields.y), static_cast<float>(fields.z),
                         Utf8Bytes(fields.name).c_str());
    } else if (fields.name != own) {
        GetGame().RenameCurrentPoint(Utf8Bytes(fields.name).c_str());
    }
}

// Returns the problem as text, empty on success. An unchanged name succeeds without a rename in
// the game.
QString CEditCommands::RenameCurrent(const QString& name) {
    float x = 0, y = 0, z = 0;
    std::string own;
    if (GetGame().CurrentPoint(x, y, z, own) == 0) return tr("没有当前点。");
    PointFields fields;
    fields.name = name;
    const QString problem = CheckName(fields, QString::fromStdString(own));
    if (problem.isEmpty() && name != QString::fromStdString(own))
        GetGame().RenameCurrentPoint(Utf8Bytes(name).c_str());
    return problem;
}

void CEditCommands::CoordinatePoint() {
    PointFields fields;
    std::string next;
    GetGame().NextPointName(next);
    fields.name = QString::fromStdString(next);
    const auto check = [this](const PointFields& f) { return CheckName(f, QString()); };
    if (!askPoint(tr("坐标点"), fields, check)) return;
    const QString problem = check(fields);
    if (!problem.isEmpty()) {
        reportError(problem);
        return;
    }
    GetGame().CreatePN(static_cast<float>(fields.x), static_cast<float>(fields.y), static_cast<float>(fields.z),
                       Utf8Bytes(fields.name).c_str());
}

void CEditCommands::PointOnSegment() {
    double ratio = kDefaultRatio;
    if (!askRatio(ratio)) return;
    GetGame().ConstructPointOnSegment(static_cast<float>(ratio));
}

void CEditCommands::Colour() {
    int colour = 0;
    if (!askColour(colour)) return;
    GetGame().SetColor(colour);
}

void CEditCommands::DeleteWithDependants() { GetGame().DeleteWithDependants(); }

void CEditCommands::TicksMark() {
    int ticks = 1;
    if (!askTicks(ticks)) return;
    if (!GetGame().AddMark(kMarkTicks, ticks, nullptr)) reportError(tr("没有作出等长标记：请先选中线段"));
}

void CEditCommands::TextMark() {
    QString text;
    if (!askMarkText(text)) return;
    // Held in a local so that the pointer from c_str() stays valid during AddMark.
    const std::string utf8 = text.toStdString();
    if (!GetGame().AddMark(kMarkText, 0, utf8.c_str()))
        reportError(tr("没有写上文字：请先选中一个点、一条线段或一个面（文字至多 64 个字）"));
}

// A step of 0 stands for snapping off. gridStep keeps its value meanwhile, so switching snapping
// on again brings the old step back.
void CEditCommands::ApplySnap() { GetGame().SetSnapStep(snapOn ? static_cast<float>(gridStep) : 0.0f); }

void CEditCommands::ToggleSnap() {
    snapOn = !snapOn;
    ApplySnap();
}

void CEditCommands::ChangeGridStep() {
    double step = gridStep;
    // The comparison is written so that NaN is refused along with zero and negative steps.
    if (!askGridStep(step) || !(step > 0.0)) return;
    gridStep = step;
    snapOn = true;
    ApplySnap();
}

void CEditCommands::Record(const std::string& name, const std::string& before, const std::string& after) {
    history.Push(name, before, after);
    emit historyChanged();
}

void CEditCommands::RecordStep(const std::string& name, const std::shared_ptr<FigureStep>& step,
                              unsigned long long beforeState, unsigned long long afterState) {
    history.PushStep(name, step, beforeState, afterState);
    emit historyChanged();
}

void CEditCommands::ClearHistory() {
    history.Clear();
    emit historyChanged();
}

bool CEditCommands::Restore(const std::string& bytes) {
    if (!Load(bytes)) return false;
    emit figureRestored();
    return true;
}

// Emits nothing on success, so that Redo can step the loaded figure further before figureRestored
// goes out. The view, origin and projection are noted before LoadFromBuffer, because they are
// compared with what the snapshot brings.
bool CEditCommands::Load(const std::string& bytes) {
    GameApi& game = GetGame();
    State view{};
    game.GetView(view);
    float originX = 0.0f, originY = 0.0f;
    game.GetOriginExact(originX, originY);
    const int oblique = game.IsOblique();
    State loaded{};
    if (!game.LoadFromBuffer(bytes, loaded)) {
        reportError(tr("无法恢复图形：快照无法读取。图形保持不变。"));
        return false;
    }
    // The figure comes back, the view stays. Setting the view the snapshot
    // already has would round every coordinate, so only a different one is.
    if (oblique && !game.IsOblique()) {
        game.SetOblique();
    } else if (!oblique && (game.IsOblique() || loaded.viewAzimuth != view.viewAzimuth ||
                            loaded.viewElevation != view.viewElevation)) {
        game.SetView(view.viewAzimuth, view.viewElevation, 0);
    }
    if (loaded.unitX != view.unitX || loaded.unitY != view.unitY) game.SetUnit(view.unitX, view.unitY);
    // The origin may lie between pixels (a zoom about a point puts it there),
    // so it comes back exactly, not as the whole pixels of the State.
    float loadedX = 0.0f, loadedY = 0.0f;
    // Read from the game after the view and unit calls rather than taken from loaded, so a shift
    // they make to the origin is put right too.
    game.GetOriginExact(loadedX, loadedY);
    if (loadedX != originX || loadedY != originY) game.SetOriginExact(originX, originY);
    return true;
}

// Saves the figure as it is with the step changes that follow in the history redone, then steps it
// back. Three records are redone as 0, 1, 2, saved, and undone as 2, 1, 0. The result is empty
// when there are no records, or when a redo or the saving fails.
std::string CEditCommands::FarEnd() {
    GameApi& game = GetGame();
    const std::vector<std::shared_ptr<FigureStep>> records = history.RecordsAfterUndo();
    if (records.empty()) return std::string();
    std::size_t done = 0;
    while (done < records.size() && game.RedoFigureStep(*records[done])) ++done;
    std::string bytes;
    const bool written = game.SaveToBuffer(bytes) == 1;
    // The index is unsigned, so it is tested before it is lowered. If only two of three records
    // could be redone, just those two are undone.
    for (std::size_t i = done; i-- > 0;) game.UndoFigureStep(*records[i]);
    if (done < records.size() || !written) {
        // What cannot be put back is no longer offered.
        history.DropRedo();
        return std::string();
    }
    return bytes;
}

bool CEditCommands::Undo() {
    if (!history.CanUndo()) return false;
    if (const std::shared_ptr<FigureStep> step = history.UndoStep()) {
        if (!GetGame().UndoFigureStep(*step)) {
            reportError(tr("无法撤消：图形已不是这一步留下的样子。"));
            return false;
        }
        // The history moves only after the figure has, so a refused step leaves both where they
        // were.
        const unsigned long long state = history.SteppedBack();
        emit historyChanged();
        emit figureStepped(state);
        return true;
    }
    // Must come before history.Undo and Restore: the records are redone from the figure as it
    // stands now, which reading the snapshot replaces.
    const std::string farEnd = FarEnd();
    std::string bytes;
    if (!history.Undo(bytes, farEnd)) return false;
    emit historyChanged();
    return Restore(bytes);
}

bool CEditCommands::Redo() {
    if (!history.CanRedo()) return false;
    GameApi& game = GetGame();
    if (const std::shared_ptr<FigureStep> step = history.RedoStep()) {
        if (!game.RedoFigureStep(*step)) {
            // Unlike a refused undo, which leaves the history alone, a refused redo gives up what
            // was still to be redone.
            history.DropRedo();
            emit historyChanged();
            reportError(tr("无法重做：图形已不是撤消时的样子。"));
            return false;
        }
        const unsigned long long state = history.SteppedForward();
        emit historyChanged();
        emit figureStepped(state);
        return true;
    }
    std::string bytes;
    std::vector<std::shared_ptr<FigureStep>> records;
    if (!history.Redo(bytes, records)) return false;
    emit historyChanged();
    // Load and not Restore: with later records the figure just read is ahead of the change being
    // redone, and figureRestored should go out once, after it is stepped back.
    if (!Load(bytes)) return false;
    // The far end read back: the changes after this one are taken off again
    // (found by place in the figure just read); should one refuse, the
    // change's own "after" is read instead and what follows is dropped.
    for (std::size_t i = records.size(); i-- > 0;) {
        // Works from the last record to the first, since each undo expects the figure its own
        // change left. With two records, 1 goes before 0.
        if (game.UndoFigureStep(*records[i])) continue;
        history.DropRedo();
        emit historyChanged();
        if (!Load(history.LastAfter())) return false;
        // The snapshot just read replaces the whole figure, so the remaining records have nothing
        // left to take off.
        break;
    }
    emit figureRestored();
    return true;
}
