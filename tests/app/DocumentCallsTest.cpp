// How the document drives the library's SaveFile and LoadFile, seen on the
// recording stand-in: one library call each, and the document's path and
// modified flag change only when the library reports success.
#include <gtest/gtest.h>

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
    QTemporaryDir dir;
    CStereonDoc doc;
};

TEST_F(DocumentCalls, FailedOpenKeepsPathAndFlag) {
    QFile bad(Path("bad.stn"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("garbage\n");
    bad.close();
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(doc.OnOpenDocument(bad.fileName()));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.PathName().isEmpty());
}

TEST_F(DocumentCalls, SuccessfulOpenKeepsTheLoadedFigure) {
    QFile good(Path("good.stn"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("figure\n");
    good.close();
    EXPECT_TRUE(doc.OnOpenDocument(good.fileName()));
    EXPECT_EQ(FakeGameCalls(), Calls{"LoadFile(document)"});
    EXPECT_EQ(doc.PathName(), good.fileName());
}

TEST_F(DocumentCalls, SaveGoesToTheLibraryOnceAndClearsTheFlag) {
    const QString path = Path("doc.stn");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents\n");
    old.close();
    doc.SetModifiedFlag(true);
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_EQ(FakeGameCalls(), Calls{"SaveFile(document,0)"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("figure\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"doc.stn"});
    EXPECT_FALSE(doc.IsModified());
}

}  // namespace
