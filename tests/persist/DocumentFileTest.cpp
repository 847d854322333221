// SPDX-License-Identifier: GPL-3.0-or-later
// The files a document lives in: what is opened (regular files only, at
// once), and what a save does to what the user has on disk (links, modes,
// read-only documents, long names, temporary files).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "persist/Document.h"
#include "persist/DocumentTestSupport.h"
#include "support/Fixtures.h"

namespace {

// Each test works in a folder of its own and starts with two points, A and B, in memory. Because
// the folder holds only what the test puts there, a listing of it shows whether a save left
// anything behind.
class DocumentFileTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        folder_ = ScratchFile("files");
        ::mkdir(folder_.c_str(), 0700);
        AddPoint(1, 2, 3, "A");
        AddPoint(0, 1, 0, "B");
    }
    // The folder goes before the base class tears down, the reverse of the order in SetUp.
    void TearDown() override {
        Clean(folder_);
        WorldTest::TearDown();
    }
    // Empties the folder depth first, since rmdir removes only an empty directory.
    static void Clean(const std::string& dir) {
        for (const std::string& name : Names(dir)) {
            const std::string path = dir + "/" + name;
            struct stat st;
            // lstat describes a link itself, so a link to a folder is unlinked and its target is
            // not entered.
            if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                Clean(path);
            } else {
                ::unlink(path.c_str());
            }
        }
        ::rmdir(dir.c_str());
    }
    // Every entry of the folder but . and ..
    static std::vector<std::string> Names(const std::string& dir) {
        std::vector<std::string> names;
        // A folder that can't be opened gives an empty list. Entries come in the order readdir
        // returns them, which is not sorted.
        if (DIR* d = ::opendir(dir.c_str())) {
            while (dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..") names.push_back(n);
            }
            ::closedir(d);
        }
        return names;
    }
    std::string In(const std::string& name) const { return folder_ + "/" + name; }
    int Load(const std::string& path) {
        State state{};
        return world->LoadFile(path.c_str(), state);
    }
    // The bytes SaveFile writes for the figure in memory.
    std::string Expected() {
        // Encodes the figure as it is at the time of the call, so compare before changing the
        // figure.
        std::string bytes;
        EXPECT_EQ(1, world->SaveToBuffer(bytes));
        return bytes;
    }

    std::string folder_;
};

TEST_F(DocumentFileTest, FoldersFifosAndDevicesAreRefusedAtOnce) {
    const std::string fifo = In("pipe.stn");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    const std::string dir = In("folder.stn");
    ASSERT_EQ(0, ::mkdir(dir.c_str(), 0700));
    // A FIFO without a writer would block an ordinary open forever.
    for (const std::string& path : {fifo, dir, std::string("/dev/null"), In("missing.stn")})
        EXPECT_EQ(0, Load(path)) << path;
    // The two points from SetUp are still there after four refused loads.
    EXPECT_EQ(world->scene.points.size(), 2u);
}

TEST_F(DocumentFileTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    ::mkdir(In("real").c_str(), 0700);
    const std::string target = In("real/figure.stn");
    WriteBytes(target, "old\n");
    const std::string link = In("link.stn");
    ASSERT_EQ(0, ::symlink("real/figure.stn", link.c_str()));  // relative, from the link's folder
    const std::string chain = In("chain.stn");
    ASSERT_EQ(0, ::symlink(link.c_str(), chain.c_str()));  // a link to the link

    // The path resolves in two steps, chain.stn to link.stn to real/figure.stn, and the bytes must
    // land in the last.
    ASSERT_EQ(1, world->SaveFile(chain.c_str(), 0));
    EXPECT_EQ(Expected(), ReadBytes(target));
    struct stat st;
    // stat would follow the link and report the target; lstat shows whether the link itself was
    // replaced by a regular file.
    ASSERT_EQ(0, ::lstat(link.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    ASSERT_EQ(0, ::lstat(chain.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    // Nothing left beside the link or the target.
    EXPECT_EQ(Names(In("real")), std::vector<std::string>{"figure.stn"});
    EXPECT_EQ(1, Load(link));
}

// Both names start on one inode. Writing in place would change the text under both, so the old
// text under the second name shows that the save put a new file under the first.
TEST_F(DocumentFileTest, AHardLinkedDocumentBecomesANewFileUnderTheSavedName) {
    const std::string first = In("first.stn"), second = In("second.stn");
    WriteBytes(first, "old\n");
    ASSERT_EQ(0, ::link(first.c_str(), second.c_str()));
    ASSERT_EQ(1, world->SaveFile(first.c_str(), 0));
    EXPECT_EQ(Expected(), ReadBytes(first));
    EXPECT_EQ("old\n", ReadBytes(second));
}

TEST_F(DocumentFileTest, ModeIsKeptAndAReadOnlyDocumentIsRefused) {
    const std::string path = In("mode.stn");
    WriteBytes(path, "old\n");
    ASSERT_EQ(0, ::chmod(path.c_str(), 0640));
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The mask drops the file type bits and keeps the permissions with the setuid, setgid and
    // sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_uid, ::getuid());

    ASSERT_EQ(0, ::chmod(path.c_str(), 0444));
    const std::string before = ReadBytes(path);
    // The extra point makes the figure differ from the file, so a save that went through would
    // change the bytes compared below.
    AddPoint(5, 5, 5, "C");
    EXPECT_EQ(0, world->SaveFile(path.c_str(), 0));
    EXPECT_EQ(before, ReadBytes(path));
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"mode.stn"});
}

TEST_F(DocumentFileTest, ATargetThatIsAFolderIsRefusedAndLeavesNoTemporaryFile) {
    const std::string dir = In("taken.stn");
    ASSERT_EQ(0, ::mkdir(dir.c_str(), 0700));
    EXPECT_EQ(0, world->SaveFile(dir.c_str(), 0));
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"taken.stn"});
    EXPECT_TRUE(Names(dir).empty());
}

TEST_F(DocumentFileTest, ANameOfTheLongestLengthSaves) {
    // 250 letters and the 4 of ".stn" make 254. With the usual limit of 255 bytes for a name, a
    // temporary name made by adding a suffix of two or more characters would not fit.
    constexpr std::size_t kLongestName = 254;  // with ".stn": 254 bytes in all
    const std::string name = std::string(kLongestName - 4, 'n') + ".stn";
    const std::string path = In(name);
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    EXPECT_EQ(Expected(), ReadBytes(path));
    EXPECT_EQ(1, Load(path));
}

TEST_F(DocumentFileTest, AStrayTemporaryFileIsRemovedByTheNextSaveAndIsNoDocument) {
    const std::string path = In("figure.stn");
    const std::string temporary = Document::TemporaryPathFor(path);
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(temporary.rfind(folder_ + "/.", 0), 0u) << "hidden, in the document's folder";
    EXPECT_NE(temporary.substr(temporary.size() - 4), ".stn");
    // The difference includes the slash, so the temporary name itself has at most 38 bytes.
    EXPECT_LT(temporary.size() - folder_.size(), 40u);
    WriteBytes(temporary, "left by a save that was cut off");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    EXPECT_EQ(Names(folder_), std::vector<std::string>{"figure.stn"});
}

TEST_F(DocumentFileTest, ADocumentOver64KiBOpens) {
    constexpr std::size_t kLarge = 64 * 1024;
    for (int i = 0; i < 2000; ++i) AddPoint(i % 7, i % 11, i % 13, "P");
    const std::string path = In("large.stn");
    ASSERT_EQ(1, world->SaveFile(path.c_str(), 0));
    // Without this check the test could pass on a file too small to prove anything.
    ASSERT_GT(ReadBytes(path).size(), kLarge);
    const std::size_t points = world->scene.points.size();
    // Clearing the figure first means the points counted below come from the file.
    world->NewFigure();
    ASSERT_EQ(1, Load(path));
    EXPECT_EQ(world->scene.points.size(), points);
}

}  // namespace
