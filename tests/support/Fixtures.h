// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh engine for each test: the library-wide state (projection, angle
// tables, registry, button layout) is put back to its start values and a
// new World is initialised and given a recording renderer.
#include <memory>

#include <gtest/gtest.h>

#include "support/LibraryState.h"
#include "support/RecordingPixra.h"
#include "world/World.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Renders one frame and returns its calls.
    std::vector<PixraCall> Frame();
    // The view position of a model point under the current view.
    static Point3D View(float x, float y, float z);
    // Creates a named free point at model coordinates; returns it.
    boost::shared_ptr<Point> AddPoint(float x, float y, float z, const char* name = "");

    std::unique_ptr<World> world;
    RecordingPixra pixra;
};
