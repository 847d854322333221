// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing commands of the program that need more than one library
// call: named points, the point dialog ("属性…", "坐标点…"), the ratio of
// "线上点", colour, the cursor grid, delete with dependants, and undo/redo
// over figure snapshots that share what they have in common. Dialogs are
// reached through replaceable functions, so tests answer them without a
// window.
#include <functional>
#include <string>

#include <QObject>
#include <QString>

#include "CPointDialog.h"
#include "CUndoStack.h"

class QWidget;

class CEditCommands : public QObject {
    Q_OBJECT
public:
    static constexpr double kDefaultGridStep = 0.1;  // model units
    static constexpr double kDefaultRatio = 0.5;     // the midpoint

    explicit CEditCommands(QWidget* dialogParent);

    // The dialogs; each answers false when the user cancels.
    std::function<bool(const QString& title, PointFields& fields, const CPointDialog::Check& check)> askPoint;
    std::function<bool(double& ratio)> askRatio;
    std::function<bool(int& colour)> askColour;
    std::function<bool(double& step)> askGridStep;
    std::function<bool(int& ticks)> askTicks;
    std::function<bool(QString& text)> askMarkText;
    // Where refusals go (the frame's error report).
    std::function<void(const QString& message)> reportError;

    // Names the points commands have built without a name.
    void NameNewPoints();
    // The current point's dialog: name, and x, y, z for a free point.
    void Properties();
    // Gives the current point `name` with the dialog's checks; answers why
    // it was refused, or an empty text (renamed, or the name it had).
    QString RenameCurrent(const QString& name);
    // A new free point at typed coordinates.
    void CoordinatePoint();
    // A point on the first selected segment at a typed ratio (½ by default).
    void PointOnSegment();
    // The chosen colour on the selection.
    void Colour();
    void DeleteWithDependants();
    // 等长标记 with the number of strokes asked (1 by default), and 文字
    // with its text asked, on the selection; when the selection takes no
    // such mark the refusal is reported.
    void TicksMark();
    void TextMark();

    // The cursor grid ("对齐网格"), on at start with kDefaultGridStep.
    void ToggleSnap();
    bool SnapOn() const { return snapOn; }
    double GridStep() const { return gridStep; }
    void ChangeGridStep();

    // A command named `name` (UTF-8) changed the figure (document bytes
    // before and after).
    void Record(const std::string& name, const std::string& before, const std::string& after);
    // A command named `name` made the engine's record `step`, taking the
    // figure from state `beforeState` to `afterState` (CStereonDoc).
    void RecordStep(const std::string& name, const std::shared_ptr<FigureStep>& step, unsigned long long beforeState,
                    unsigned long long afterState);
    // Puts the figure back (the view stays as it is); false when there is
    // nothing to undo or redo.
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history.CanUndo(); }
    bool CanRedo() const { return history.CanRedo(); }
    // The names of the changes Undo and Redo would take; empty when none.
    std::string UndoName() const { return history.UndoName(); }
    std::string RedoName() const { return history.RedoName(); }
    void ClearHistory();
    // The bytes the undo history holds (CUndoStack::MemoryBytes).
    std::size_t HistoryBytes() const { return history.MemoryBytes(); }

signals:
    // Undo or redo replaced the figure; the document compares it with the
    // saved one.
    void figureRestored();
    // Undo or redo took a record's change back or forth: the figure is in
    // `state` now.
    void figureStepped(unsigned long long state);
    // A step was recorded, undone or redone, or the history was cleared.
    void historyChanged();

private:
    QString CheckName(const PointFields& fields, const QString& ownName) const;
    bool Restore(const std::string& bytes);
    // Restore without telling the document.
    bool Load(const std::string& bytes);
    // The document with the changes after the one Undo would take done, up
    // to the next change kept as snapshots; empty when there are none, or
    // when one of them no longer holds (the history then ends before it).
    std::string FarEnd();
    void ApplySnap();

    CUndoStack history;
    bool snapOn = true;
    double gridStep = kDefaultGridStep;
};
