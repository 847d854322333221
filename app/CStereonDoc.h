#pragma once
// The document: its path and modified flag. The figure itself lives in the
// game library; opening and saving go through GameApi. A failed open or save
// changes nothing here: path, title and modified flag stay as they were, and
// the figure on screen is kept.
#include <functional>
#include <string>

#include <QObject>
#include <QString>

class CStereonDoc : public QObject {
    Q_OBJECT
public:
    explicit CStereonDoc(QObject* parent = nullptr);

    bool IsModified() const { return modified != 0; }
    void SetModifiedFlag(bool value = true);

    // The modified rule, in one place: a command that may change the figure
    // runs between two snapshots of the document (the bytes SaveFile would
    // write). If they are equal the flag stays as it was; otherwise the
    // document is modified unless the figure is back to the saved one. A
    // figure that cannot be written counts as modified.
    // What running motions and rotations move between commands is not a
    // change by itself: while the document is clean, the figure as it is
    // when the next command starts is taken as the saved one.
    // Clicks in the view run the same way (they select, and a click on an
    // on-screen button hides shapes or starts a motion).
    // The snapshot after one command is the next one's "before" while the
    // library's change count stands still (nothing turned the view, moved
    // the figure or ran a motion in between): a large figure then costs one
    // snapshot per command instead of two.
    enum class Source { kCommand, kClick };
    // Returns whether the figure changed (true too when it cannot be written).
    bool RunFigureCommand(const std::function<void()>& command, Source source = Source::kCommand);
    // Sets the flag by comparing the figure with the saved one (after the
    // figure was replaced from a snapshot, e.g. by undo).
    void CompareWithSaved();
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

signals:
    void modifiedChanged(bool modified);
    // A command or a click changed the figure from `before` to `after`
    // (document bytes).
    void figureChanged(const std::string& before, const std::string& after, Source source);
    void pathChanged(const QString& path);

private:
    void SetPathName(const QString& path);

    int modified = 0;
    QString pathName;
    std::string savedBytes;  // the figure when last opened, saved or new
    // The figure after the last command, and the change count then.
    std::string lastAfter;
    unsigned long long lastAfterChanges = 0;
    bool lastAfterValid = false;
};
