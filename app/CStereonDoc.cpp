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
    SetPathName(QString());
    SetModifiedFlag(false);
    return true;
}

// The library reads into a fresh figure and swaps it in only when the whole
// document was good, so a failed open leaves the figure as it was.
bool CStereonDoc::OnOpenDocument(const QString& path) {
    if (!ReadFigure(path)) return false;
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}

// The library writes beside the document and replaces it only after a
// complete write, so a failed save leaves the old document on disk.
bool CStereonDoc::OnSaveDocument(const QString& path) {
    if (!WriteFigure(path)) return false;
    SetPathName(QFileInfo(path).absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}
