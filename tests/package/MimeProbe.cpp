// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the MIME type that Qt's database (the freedesktop shared MIME
// database found through XDG_DATA_DIRS) gives each file named on the command
// line, judged by content alone, so a test can check the package's magic rule
// on a renamed document.
#include <cstdio>

#include <QCoreApplication>
#include <QMimeDatabase>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QMimeDatabase database;
    const QStringList files = app.arguments().mid(1);
    for (const QString& file : files) {
        const QMimeType type = database.mimeTypeForFile(file, QMimeDatabase::MatchContent);
        std::printf("%s\n", qPrintable(type.name()));
    }
    return 0;
}
