// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document: its path and modified flag. The figure itself lives in the
// game library; opening and saving go through GameApi. A failed open or save
// changes nothing here: path, title and modified flag stay as they were, and
// the figure on screen is kept.
#include <functional>
#include <memory>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

#include "GameApi.h"

class CStereonDoc : public QObject {
    Q_OBJECT
public:
    explicit CStereonDoc(QObject* parent = nullptr);

    bool IsModified() const { return modified != 0; }
    void SetModifiedFlag(bool value = true);

    // The modified rule, in one place. The library says what each call
    // changed (GameApi::GetRevisions), so nothing is compared by bytes
    // unless the figure changed:
    // - nothing changed (a click on empty space, 删除 with nothing
    //   selected): the flag stays as it was;
    // - only the selection (which documents hold) or, by a click, a button
    //   or a motion: the document is modified;
    // - a command changed the figure only by adding shapes (the engine
    //   gives its record, GameApi::EndFigureStep): the record is the undo
    //   step, no snapshot is taken, and the document is modified;
    // - another command changed the figure: a snapshot of the document
    //   after it is taken (the undo step's "after"), and the document is
    //   modified unless that is the saved figure.
    // Each figure reached by a change has a state number; undo and redo of
    // a record come back to the state of the figure before or after it, and
    // the document is clean when that is the state last saved (or found
    // equal to the saved bytes).
    // What running motions and rotations move between commands is not a
    // change by itself: while the document is clean, the figure as it is
    // when the next command starts is taken as the saved one.
    // A command's "before" is the last command's "after" while nothing but
    // the cursor changed in between; otherwise the engine takes it just
    // before the command's first call that edits in place (none when the
    // command only adds shapes). Clicks and selecting commands take no snapshot at once:
    // once the program has been idle for kIdleSnapshotMs after one, the
    // document as it then stands is taken, so that the next command finds
    // its "before" ready. Undo, redo, open and save leave theirs ready too.
    enum class Source { kCommand, kClick, kSelection };
    // Returns whether the figure or the selection changed. `name` (UTF-8)
    // names the undo step a command that changes the figure makes; unless
    // `withSubject` is false the names of the points of what it built
    // follow ("线段 AC₁").
    bool RunFigureCommand(const std::function<void()>& command, Source source = Source::kCommand,
                          const std::string& name = std::string(), bool withSubject = true);
    // Sets the flag by comparing the figure with the saved one (after the
    // figure was replaced from a snapshot, e.g. by undo).
    void CompareWithSaved();
    // Undo or redo of a record brought the figure to state `reached`.
    void StateReached(unsigned long long reached);
    // The figure in the library now is the saved one (after open and save,
    // and after File→New once the view's toggles are applied).
    void TakeSavedSnapshot();

    // Empty figure (the library's state right after Init), no path, clean.
    bool OnNewDocument();
    // Loads the document at `path`; false when the library cannot read it,
    // in which case the figure shown before is restored.
    bool OnOpenDocument(const QString& path);
    // Writes the figure to `path`; false when the library cannot write it.
    // The file is replaced only once the new contents are complete.
    bool OnSaveDocument(const QString& path);

    const QString& PathName() const { return pathName; }
    // The file name without folder, or "无标题" for a new document.
    QString Title() const;

    // Quiet time after a click before the document is taken ahead of the
    // next command: longer than a frame, so the click's frame comes first,
    // and than the gap between the clicks of a quick series.
    static constexpr int kIdleSnapshotMs = 300;

signals:
    void modifiedChanged(bool modified);
    // A command named `name` changed the figure from `before` to `after`
    // (document bytes): an undo step.
    void figureChanged(const std::string& name, const std::string& before, const std::string& after);
    // A command named `name` changed the figure only by adding shapes: the
    // engine's record `step` takes it from state `before` to `after`.
    void figureStepped(const std::string& name, const std::shared_ptr<FigureStep>& step, unsigned long long before,
                       unsigned long long after);
    void pathChanged(const QString& path);

private:
    void SetPathName(const QString& path);
    // Keeps `bytes` as the document now (its revisions read here).
    void KeepAsLast(std::string bytes);
    void TakeIdleSnapshot();

    int modified = 0;
    QString pathName;
    std::string savedBytes;  // the figure when last opened, saved or new
    // The figure after the last command, and the library's revisions then.
    std::string lastAfter;
    Revisions lastAfterRevisions{};
    bool lastAfterValid = false;
    QTimer idleSnapshot;
    // The state number of the figure now, of the saved one, the last given.
    unsigned long long state = 0, savedState = 0, lastState = 0;
};
