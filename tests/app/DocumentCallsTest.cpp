// How the document drives the library's SaveFile and LoadFile, seen on the
// recording stand-in: one library call each, and the document's path and
// modified flag change only when the library reports success.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CStereonDoc.h"
#include "FakeGameApi.h"

namespace {

using Calls = std::vector<std::string>;

class DocumentCalls : public ::testing::Test {
protected:
    void SetUp() override { FakeGameCalls().clear(); }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Writes a file of the test folder and returns its path.
    QString WriteFile(const char* name, const char* contents) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(contents);
        return file.fileName();
    }
    QTemporaryDir dir;
    CStereonDoc doc;
};

TEST_F(DocumentCalls, FailedOpenKeepsPathAndFlag) {
    const QString bad = WriteFile("bad.stn", "garbage\n");
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnOpenDocument(bad));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.PathName().isEmpty());
}

TEST_F(DocumentCalls, SuccessfulOpenKeepsTheLoadedFigure) {
    const QString good = WriteFile("good.stn", "figure\n");
    EXPECT_TRUE(doc.OnOpenDocument(good));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_EQ(doc.PathName(), good);
}

TEST_F(DocumentCalls, SaveGoesToTheLibraryOnceAndClearsTheFlag) {
    const QString path = WriteFile("doc.stn", "old contents\n");
    QFile old(path);
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(FakeGameCalls(), Calls{"SaveFile(document,0)"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("figure\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.stn"});
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
