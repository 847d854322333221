// The checked-in example figures are what the builders make today, and each
// loads back into the figure it was made from. With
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

    const auto built = Frame();
    TearDown();
    SetUp();
    State state{};
    ASSERT_EQ(1, world->LoadFile(path.c_str(), state));
    EXPECT_EQ(built, Frame());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFiguresTest, ::testing::ValuesIn(ExampleFigures()),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::string out;
                             for (char ch : name.substr(0, name.size() - 4))
                                 if (ch != '-') out += ch;
                             return out;
                         });
