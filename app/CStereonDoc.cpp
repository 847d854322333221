#include "CStereonDoc.h"

#include <QFile>
#include <QFileInfo>

#include "GameApi.h"

namespace {

const char* const kUntitled = "无标题";
constexpr int kTextArchive = 0;  // the only format the library writes

// Writes the current figure to `path` through the library.
bool WriteFigure(const QString& path) {
    return GetGame().SaveFile(QFile::encodeName(path).constData(), kTextArchive) == 1;
}

// The bytes SaveFile would write now; false when the figure cannot be written.
bool Snapshot(std::string& bytes) { return GetGame().SaveToBuffer(bytes) == 1; }

bool ReadFigure(const QString& path) {
    State state{};
    return GetGame().LoadFile(QFile::encodeName(path).constData(), state) == 1;
}

}  // namespace

CStereonDoc::CStereonDoc(QObject* parent) : QObject(parent) {}

void CStereonDoc::SetModifiedFlag(bool value) {
    const int next = value ? 1 : 0;
    if (next == modified) return;
    modified = next;
    emit modifiedChanged(value);
}

bool CStereonDoc::RunFigureCommand(const std::function<void()>& command, Source source) {
    std::string before;
    bool haveBefore = false;
    if (lastAfterValid && GetGame().ChangeCount() == lastAfterChanges) {
        before.swap(lastAfter);
        haveBefore = true;
    } else {
        haveBefore = Snapshot(before);
    }
    lastAfterValid = false;
    if (haveBefore && !IsModified()) savedBytes = before;
    command();
    std::string after;
    if (!haveBefore || !Snapshot(after)) {
        SetModifiedFlag(true);
        return true;
    }
    // Counted before anyone hears of the change: a listener that changes
    // the figure again makes the next command take its own snapshot.
    const unsigned long long changes = GetGame().ChangeCount();
    const bool changed = after != before;
    if (changed) {
        SetModifiedFlag(after != savedBytes);
        emit figureChanged(before, after, source);
    }
    lastAfter.swap(after);
    lastAfterChanges = changes;
    lastAfterValid = true;
    return changed;
}

void CStereonDoc::CompareWithSaved() {
    std::string now;
    SetModifiedFlag(!Snapshot(now) || now != savedBytes);
}

void CStereonDoc::TakeSavedSnapshot() {
    if (!Snapshot(savedBytes)) savedBytes.clear();
}

QString CStereonDoc::Title() const {
    return pathName.isEmpty() ? QString::fromUtf8(kUntitled) : QFileInfo(pathName).fileName();
}

void CStereonDoc::SetPathName(const QString& path) {
    if (path == pathName) return;
    pathName = path;
    emit pathChanged(path);
}

bool CStereonDoc::OnNewDocument() {
    GetGame().NewFigure();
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
    TakeSavedSnapshot();
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}

// The library writes beside the document and replaces it only after a
// complete write, so a failed save leaves the old document on disk.
bool CStereonDoc::OnSaveDocument(const QString& path) {
    if (!WriteFigure(path)) return false;
    TakeSavedSnapshot();
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}
