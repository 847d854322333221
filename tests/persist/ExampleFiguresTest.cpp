// SPDX-License-Identifier: GPL-3.0-or-later
// The checked-in example figures are what the builders make today, and each
// loads back into the figure it was made from, from a file or from memory. With
// STEREON_REGENERATE_EXAMPLES=1 (scripts/make-examples) the files are
// rewritten instead.
#include <cstdlib>

#include "persist/DocumentTestSupport.h"
#include "persist/ExampleFigures.h"
#include "support/Fixtures.h"

class ExampleFiguresTest : public WorldTest, public ::testing::WithParamInterface<ExampleFigure> {};

TEST_P(ExampleFiguresTest, FileMatchesBuilderAndLoadsBackToTheSameFrame) {
    const ExampleFigure& figure = GetParam();
    figure.build(*world);
    const std::string made = ScratchFile(figure.file);
    ASSERT_EQ(1, world->SaveFile(made.c_str(), 0));
    const std::string path = ExamplePath(figure.file);
    if (std::getenv("STEREON_REGENERATE_EXAMPLES")) WriteBytes(path, ReadBytes(made));
    EXPECT_EQ(ReadBytes(made), ReadBytes(path)) << "regenerate with scripts/make-examples";
    // The document in memory is the file's bytes.
    std::string buffer;
    ASSERT_EQ(1, world->SaveToBuffer(buffer));
    EXPECT_EQ(ReadBytes(path), buffer);

    const auto built = Frame();
    TearDown();
    SetUp();
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    EXPECT_EQ(built, Frame());

    // Read from memory, the same bytes give the same figure and view.
    TearDown();
    SetUp();
    State fromBuffer{};
    ASSERT_EQ(1, world->LoadFromBuffer(ReadBytes(path), fromBuffer));
    std::string again;  // before a frame moves what runs
    ASSERT_EQ(1, world->SaveToBuffer(again));
    EXPECT_EQ(ReadBytes(path), again);
    EXPECT_EQ(built, Frame());
    EXPECT_EQ(state.viewAzimuth, fromBuffer.viewAzimuth);
    EXPECT_EQ(state.viewElevation, fromBuffer.viewElevation);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFiguresTest, ::testing::ValuesIn(ExampleFigures()),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::string out;
                             for (char ch : name.substr(0, name.size() - 4))
                                 if (ch != '-') out += ch;
                             return out;
                         });
