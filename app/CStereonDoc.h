#pragma once
// The document: its path and modified flag. The figure itself lives in the
// game library; opening and saving go through GameApi. A failed open or save
// changes nothing here: path, title and modified flag stay as they were, and
// the figure on screen is kept.
#include <QObject>
#include <QString>

class CStereonDoc : public QObject {
    Q_OBJECT
public:
    explicit CStereonDoc(QObject* parent = nullptr);

    bool IsModified() const { return modified != 0; }
    void SetModifiedFlag(bool value = true);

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

signals:
    void modifiedChanged(bool modified);
    void pathChanged(const QString& path);

private:
    void SetPathName(const QString& path);

    int modified = 0;
    QString pathName;
};
