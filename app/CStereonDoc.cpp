#include "CStereonDoc.h"

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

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

bool CStereonDoc::OnOpenDocument(const QString& path) {
    // A read that fails part-way leaves a half-replaced figure in the
    // library, so keep a copy of the current one to put back.
    QTemporaryFile snapshot(QDir::tempPath() + QStringLiteral("/stereon-snapshot-XXXXXX.stn"));
    bool haveSnapshot = false;
    if (snapshot.open()) {
        snapshot.close();
        haveSnapshot = WriteFigure(snapshot.fileName());
    }
    if (ReadFigure(path)) {
        SetPathName(QFileInfo(path).absoluteFilePath());
        SetModifiedFlag(false);
        return true;
    }
    if (haveSnapshot) ReadFigure(snapshot.fileName());
    return false;
}

bool CStereonDoc::OnSaveDocument(const QString& path) {
    // The library truncates its target before writing, so write beside the
    // document first and replace it only when the write succeeded.
    const QFileInfo info(path);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    temp.setAutoRemove(true);
    if (!temp.open()) return false;
    temp.close();
    if (!WriteFigure(temp.fileName())) return false;
    const QFile::Permissions kNewFilePermissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(temp.fileName(),
                          info.exists() ? QFile::permissions(path) : kNewFilePermissions);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0)
        return false;
    temp.setAutoRemove(false);  // it has become the document
    SetPathName(info.absoluteFilePath());
    SetModifiedFlag(false);
    return true;
}
