// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance record after the axes: a see-through solid and a dragged
// label come back and save to the same bytes, a figure without them has no
// such record, and a record that names no fitting shape is refused with
// the figure kept.
#include <string>

#include <gtest/gtest.h>

#include "scene/SolidBuilder.h"
#include "shapes/Label.h"
#include "shapes/RoundSolid.h"
#include "support/Fixtures.h"

namespace {

class AppearanceDocumentTest : public WorldTest {
protected:
    // A sphere and a point B.
    void Build() {
        ASSERT_TRUE(SolidBuilder(world->scene).Build(SolidParams{kSolidSphere, 0, 0, 1, 0, 0, 0, 0, 1},
                                                     Point3D(0, 0, 0, 1)));
        AddPoint(2, 0, 0, "B");
        world->scene.ClearSelected();
    }
    RoundSolid* Sphere() { return dynamic_cast<RoundSolid*>(world->scene.otherShapes.back().get()); }
    std::string Bytes() {
        std::string bytes;
        EXPECT_EQ(world->SaveToBuffer(bytes), 1);
        return bytes;
    }
};

TEST_F(AppearanceDocumentTest, SettingsComeBackAndSaveToTheSameBytes) {
    Build();
    const std::string plain = Bytes();
    Sphere()->seeThrough = 1;
    world->scene.points.back()->label->PlaceAt(-30, 4);
    const std::string bytes = Bytes();
    // The plain figure's bytes (but the closing line end), then the record.
    ASSERT_GT(bytes.size(), plain.size());
    EXPECT_EQ(bytes.compare(0, plain.size() - 1, plain, 0, plain.size() - 1), 0);
    world->NewFigure();
    State state{};
    ASSERT_EQ(world->LoadFromBuffer(bytes, state), 1);
    ASSERT_TRUE(Sphere());
    EXPECT_EQ(Sphere()->seeThrough, 1);
    const LabelPtr label = world->scene.points.back()->label;
    EXPECT_TRUE(label->placed);
    EXPECT_EQ(label->offsetX, -30.0f);
    EXPECT_EQ(label->offsetY, 4.0f);
    EXPECT_EQ(Bytes(), bytes);
    // Back to opaque and placed by the frame: the plain bytes again.
    Sphere()->seeThrough = 0;
    label->Unplace();
    EXPECT_EQ(Bytes(), plain);
}

TEST_F(AppearanceDocumentTest, RecordNamingNoFittingShapeIsRefused) {
    Build();
    const std::string plain = Bytes();
    // The places of the sphere and of the point B in the list of all shapes.
    int sphere = -1, point = -1, index = 0;
    for (const auto& shape : world->scene.allShapes) {
        if (shape.get() == Sphere()) sphere = index;
        if (shape == world->scene.points.back()) point = index;
        ++index;
    }
    ASSERT_GE(sphere, 0);
    ASSERT_GE(point, 0);
    const auto record = [](int count, int kind, int shape, int dx) {
        // class info (tracking, version), count, then kind, shape, dx, dy.
        return " 0 1 " + std::to_string(count) + " " + std::to_string(kind) + " " + std::to_string(shape) + " " +
               std::to_string(dx) + " 0";
    };
    struct Case {
        const char* name;
        std::string record;
    };
    const Case cases[] = {
        {"unknown kind", record(1, 9, sphere, 0)},
        {"shape out of range", record(1, 1, index, 0)},
        {"negative shape", record(1, 1, -1, 0)},
        {"see-through point", record(1, 1, point, 0)},
        {"offset of a solid", record(1, 2, sphere, 3)},
        {"offset too far", record(1, 2, point, 5000)},
        {"count beyond the file", record(99999999, 1, sphere, 0)},
        {"cut short", record(2, 1, sphere, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State state{};
        EXPECT_EQ(world->LoadFromBuffer(plain + c.record, state), 0);
        EXPECT_TRUE(Bytes() == plain);  // the figure is kept
    }
    State state{};
    EXPECT_EQ(world->LoadFromBuffer(plain + record(1, 1, sphere, 0), state), 1);
    EXPECT_EQ(Sphere()->seeThrough, 1);
}

}  // namespace
