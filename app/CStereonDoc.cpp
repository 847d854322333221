// SPDX-License-Identifier: GPL-3.0-or-later
#include "CStereonDoc.h"

#include <utility>

#include <QFile>
#include <QFileInfo>

#include "GameApi.h"

namespace {

const char* const kUntitled = QT_TRANSLATE_NOOP("CStereonDoc", "无标题");
constexpr int kTextArchive = 0;  // the only format the library writes

// Writes the current figure to `path` through the library; `written` gets
// the bytes of the file.
bool WriteFigure(const QString& path, std::string& written) {
    return GetGame().SaveFileKeeping(QFile::encodeName(path).constData(), kTextArchive, written) == 1;
}

// The bytes SaveFile would write now; false when the figure cannot be written.
bool Snapshot(std::string& bytes) { return GetGame().SaveToBuffer(bytes) == 1; }

// True when nothing a document holds changed between the two readings
// (the cursor and the guide lines are not saved).
bool SameDocument(const Revisions& a, const Revisions& b) {
    return a.figure == b.figure && a.view == b.view && a.selection == b.selection && a.steps == b.steps;
}

bool ReadFigure(const QString& path) {
    State state{};
    return GetGame().LoadFile(QFile::encodeName(path).constData(), state) == 1;
}

}  // namespace

CStereonDoc::CStereonDoc(QObject* parent) : QObject(parent) {
    idleSnapshot.setSingleShot(true);
    idleSnapshot.setInterval(kIdleSnapshotMs);
    connect(&idleSnapshot, &QTimer::timeout, this, &CStereonDoc::TakeIdleSnapshot);
}

void CStereonDoc::KeepAsLast(std::string bytes) {
    lastAfter.swap(bytes);
    GetGame().GetRevisions(lastAfterRevisions);
    lastAfterValid = true;
}

void CStereonDoc::TakeIdleSnapshot() {
    if (lastAfterValid) return;
    std::string now;
    if (Snapshot(now)) KeepAsLast(std::move(now));
}

void CStereonDoc::SetModifiedFlag(bool value) {
    const int next = value ? 1 : 0;
    if (next == modified) return;
    modified = next;
    emit modifiedChanged(value);
}

bool CStereonDoc::RunFigureCommand(const std::function<void()>& command, Source source, const std::string& name,
                                   bool withSubject) {
    GameApi& game = GetGame();
    Revisions start{};
    game.GetRevisions(start);
    std::string before;
    bool haveBefore = false;
    const bool stepping = source == Source::kCommand;
    if (stepping) {
        if (lastAfterValid && SameDocument(start, lastAfterRevisions)) {
            before.swap(lastAfter);
            haveBefore = true;
        }
        // Without the document at hand the engine takes it, should the
        // command edit in place; one that only adds shapes needs none.
        game.BeginFigureStep(haveBefore ? 0 : 1);
    }
    lastAfterValid = false;
    command();
    std::shared_ptr<FigureStep> record;
    if (stepping) {
        std::string kept;
        record = game.EndFigureStep(kept);
        if (!haveBefore && !kept.empty()) {
            before.swap(kept);
            haveBefore = true;
        }
        if (haveBefore && !IsModified()) savedBytes = before;
    }
    Revisions end{};
    game.GetRevisions(end);
    const bool figureChanged = end.figure != start.figure;
    if (!figureChanged && end.selection == start.selection) {
        // Nothing the document holds moved: the old "after" still stands.
        if (haveBefore && SameDocument(start, end)) {
            lastAfter.swap(before);
            lastAfterRevisions = end;
            lastAfterValid = true;
        }
        return false;
    }
    const unsigned long long beforeState = state;
    state = ++lastState;
    if (!stepping || !figureChanged) {
        SetModifiedFlag(true);
        idleSnapshot.start();  // restarted by each click of a series
        return true;
    }
    std::string stepName = name;
    if (withSubject && end.builds != start.builds) {
        std::string subject;
        game.BuiltSubject(subject);
        if (!subject.empty()) stepName += (stepName.empty() ? "" : " ") + subject;
    }
    if (record) {
        // Kept as the engine's record: no snapshot (a later command that
        // edits in place has the engine take its "before").
        SetModifiedFlag(true);
        emit figureStepped(stepName, record, beforeState, state);
        return true;
    }
    std::string after;
    if (!haveBefore || !Snapshot(after)) {
        SetModifiedFlag(true);
        return true;
    }
    SetModifiedFlag(after != savedBytes);
    if (!IsModified()) savedState = state;
    // Counted before anyone hears of the change: a listener that changes
    // the figure again makes the next command take its own snapshot.
    game.GetRevisions(lastAfterRevisions);
    emit this->figureChanged(stepName, before, after);
    lastAfter.swap(after);
    lastAfterValid = true;
    return true;
}

void CStereonDoc::StateReached(unsigned long long reached) {
    state = reached;
    lastAfterValid = false;
    SetModifiedFlag(state != savedState);
}

void CStereonDoc::CompareWithSaved() {
    std::string now;
    const bool taken = Snapshot(now);
    state = ++lastState;
    SetModifiedFlag(!taken || now != savedBytes);
    if (!IsModified()) savedState = state;
    if (taken) KeepAsLast(std::move(now));
}

void CStereonDoc::TakeSavedSnapshot() {
    savedState = state;
    if (!Snapshot(savedBytes)) {
        savedBytes.clear();
        return;
    }
    KeepAsLast(savedBytes);
}

QString CStereonDoc::Title() const {
    return pathName.isEmpty() ? tr(kUntitled) : QFileInfo(pathName).fileName();
}

void CStereonDoc::SetPathName(const QString& path) {
    if (path == pathName) return;
    pathName = path;
    emit pathChanged(path);
}

bool CStereonDoc::OnNewDocument() {
    GetGame().NewFigure();
    state = ++lastState;
    TakeSavedSnapshot();
    SetPathName(QString());
    SetModifiedFlag(false);
    return true;
}

// The library reads into a fresh figure and swaps it in only when the whole
// document was good, so a failed open leaves the figure as it was.
bool CStereonDoc::OnOpenDocument(const QString& path) {
    // Only regular files are documents. The library refuses the rest too;
    // asking first keeps a FIFO from ever being opened for reading, which
    // would wait for a writer.
    if (!QFileInfo(path).isFile() || !ReadFigure(path)) return false;
    state = ++lastState;
    TakeSavedSnapshot();
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}

// The library writes beside the document and replaces it only after a
// complete write, so a failed save leaves the old document on disk.
bool CStereonDoc::OnSaveDocument(const QString& path) {
    std::string written;
    if (!WriteFigure(path, written)) return false;
    // The file's bytes are the figure now: no second write of it.
    savedState = state;
    savedBytes = written;
    KeepAsLast(std::move(written));
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}
