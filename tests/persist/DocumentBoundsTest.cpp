// SPDX-License-Identifier: GPL-3.0-or-later
// The bounds that keep a hostile document cheap: a name or label text of
// more than 64 characters is refused by the reader with its own reason
// (and cannot be given while editing), a file beyond the size bound is
// refused before it is read, at once; documents within the bounds keep
// their bytes.
#include <chrono>
#include <string>

#include "GameApi.h"
#include "persist/Document.h"
#include "persist/DocumentTestSupport.h"
#include "support/Fixtures.h"

namespace {

const char* const kMarker = "QQQQ";  // a name found once in the bytes

class DocumentBoundsTest : public WorldTest {
protected:
    // The bytes of a figure whose one point is named `name`, made by
    // putting it in place of a marker name (the reader's own length field
    // follows), so that even names the editor refuses can be written.
    std::string WithName(const std::string& name) {
        world->NewFigure();
        AddPoint(1, 2, 3, kMarker);
        std::string bytes;
        EXPECT_EQ(Document::Encode(*world, bytes), 1);
        const std::string field = "4 " + std::string(kMarker);
        const std::size_t at = bytes.find(field);
        EXPECT_NE(at, std::string::npos);
        bytes.replace(at, field.size(), std::to_string(name.size()) + " " + name);
        return bytes;
    }
    int Refusal(const std::string& bytes) {
        int why = -1;
        World other;
        other.Init();
        Document::Decode(bytes, other, &why);
        return why;
    }
    static std::string Repeat(const char* piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += piece;
        return text;
    }
};

TEST_F(DocumentBoundsTest, NamesUpToTheBoundReadAndKeepTheirBytes) {
    const int bound = GameApi::kMaxNameCharacters;
    struct Row {
        const char* what;
        std::string name;
        int refusal;
    } rows[] = {
        {"ascii at the bound", Repeat("A", bound), GameApi::kLoadAccepted},
        {"Chinese at the bound (3 bytes each)", Repeat("点", bound), GameApi::kLoadAccepted},
        {"four-byte characters at the bound", Repeat("𝑃", bound), GameApi::kLoadAccepted},
        {"one over", Repeat("A", bound + 1), GameApi::kLoadNameTooLong},
        {"Chinese one over", Repeat("点", bound + 1), GameApi::kLoadNameTooLong},
        {"a megabyte", Repeat("A", 1 << 20), GameApi::kLoadNameTooLong},
    };
    for (const Row& row : rows) {
        const std::string bytes = WithName(row.name);
        EXPECT_EQ(Refusal(bytes), row.refusal) << row.what;
        if (row.refusal != GameApi::kLoadAccepted) continue;
        world->NewFigure();
        ASSERT_EQ(Document::Decode(bytes, *world), 1) << row.what;
        std::string again;
        ASSERT_EQ(Document::Encode(*world, again), 1);
        EXPECT_EQ(again, bytes) << row.what;
    }
}

TEST_F(DocumentBoundsTest, TheEditorGivesNoNameBeyondTheBound) {
    const std::string fits = Repeat("B", GameApi::kMaxNameCharacters);
    const std::string over = fits + "B";
    EXPECT_EQ(GameApi::NameFits(fits.c_str()), 1);
    EXPECT_EQ(GameApi::NameFits(over.c_str()), 0);
    world->CreatePN(0, 0, 1, over.c_str());
    EXPECT_TRUE(world->scene.points.empty()) << "no point with a name the reader would refuse";
    AddPoint(1, 0, 0, "A");
    world->scene.currentPoint = world->scene.points.back();
    world->RenameCurrentPoint(over.c_str());
    float x, y, z;
    std::string name;
    world->CurrentPoint(x, y, z, name);
    EXPECT_EQ(name, "A");
    world->RenameCurrentPoint(fits.c_str());
    world->CurrentPoint(x, y, z, name);
    EXPECT_EQ(name, fits);
}

// A file beyond the bound is refused by its size, before a byte is read:
// a 60 MB one as fast as a small one.
TEST_F(DocumentBoundsTest, AFileBeyondTheSizeBoundIsRefusedAtOnce) {
    const long long bound = static_cast<long long>(GameApi::kMaxDocumentMegabytes) << 20;
    const std::string path = ScratchFile("large.stn");
    std::string bytes = WithName(Repeat("A", 60 << 20));
    WriteBytes(path, bytes);
    ASSERT_GT(static_cast<long long>(bytes.size()), bound);
    int why = -1;
    EXPECT_EQ(Document::Read(path.c_str(), *world, &why), 0);
    EXPECT_EQ(why, GameApi::kLoadTooLarge);
    EXPECT_EQ(Refusal(bytes), GameApi::kLoadTooLarge);
    // Just within the bound the same file is read, and refused for its name.
    bytes = WithName(Repeat("A", int(bound) - 4096));
    bytes.resize(std::min<std::size_t>(bytes.size(), std::size_t(bound)));
    EXPECT_NE(Refusal(bytes), GameApi::kLoadTooLarge);
    ::unlink(path.c_str());
    EXPECT_EQ(Document::Read(path.c_str(), *world, &why), 0);
    EXPECT_EQ(why, GameApi::kLoadUnreadable);
}

}  // namespace
