// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a point's name: a press on the name as the frame placed it
// holds it, a drag draws it moved without keeping anything, the drop keeps
// it there for later frames and the document, and a press beside every
// name holds none.
#include <string>

#include <gtest/gtest.h>

#include "draw/LabelLayout.h"
#include "shapes/Label.h"
#include "support/Fixtures.h"

namespace {

class LabelDragTest : public WorldTest {
protected:
    // The text call of the frame for `name`.
    PixraCall TextOf(const std::string& name) {
        for (const PixraCall& t : RecordingPixra::Only(Frame(), PixraCall::kText))
            if (t.text == name) return t;
        ADD_FAILURE() << "no text " << name;
        return PixraCall{PixraCall::kText, 0, 0, 0, 0, 0, 0, {}};
    }
};

TEST_F(LabelDragTest, DropKeepsTheNameWhereItWasPut) {
    const auto a = AddPoint(1, 1, 0, "A");
    AddPoint(-1, 1, 0, "B");
    world->scene.ClearSelected();
    const PixraCall before = TextOf("A");
    const LabelLayout::Box box = LabelLayout::TextBox("A");
    const int x = before.a + static_cast<int>(box.right) / 2, y = before.b + static_cast<int>(box.bottom) / 2;
    EXPECT_EQ(world->LabelAt(x - 60, y - 60), 0);
    ASSERT_EQ(world->LabelAt(x, y), 1);
    std::string plain;
    ASSERT_EQ(world->SaveToBuffer(plain), 1);
    world->DragLabel(30, -12);
    const PixraCall dragged = TextOf("A");
    EXPECT_EQ(dragged.a, before.a + 30);
    EXPECT_EQ(dragged.b, before.b - 12);
    std::string during;
    ASSERT_EQ(world->SaveToBuffer(during), 1);
    EXPECT_EQ(during, plain);  // nothing kept while dragging
    EXPECT_EQ(world->DropLabel(30, -12), 1);
    EXPECT_TRUE(a->label->placed);
    const PixraCall after = TextOf("A");
    EXPECT_EQ(after.a, before.a + 30);
    EXPECT_EQ(after.b, before.b - 12);
    std::string kept;
    ASSERT_EQ(world->SaveToBuffer(kept), 1);
    EXPECT_NE(kept, plain);
    // A drop without a hold, or of no distance, keeps nothing more.
    EXPECT_EQ(world->DropLabel(5, 5), 0);
    ASSERT_EQ(world->LabelAt(after.a + 2, after.b + 8), 1);
    EXPECT_EQ(world->DropLabel(0, 0), 0);
}

}  // namespace
