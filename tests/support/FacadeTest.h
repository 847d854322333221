// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test of the default engine through its facade: a new figure with a
// renderer that draws nothing and the origin at (400, 300), put back to
// the start afterwards; Bytes() is the document as SaveToBuffer has it.
#include <string>

#include <gtest/gtest.h>

#include "GameApi.h"
#include "support/LibraryState.h"
#include "support/NullPixra.h"

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLibraryState();
        game.NewFigure();
        game.SetPixra(&pixra);
        game.Origin(400, 300);
    }
    void TearDown() override {
        game.SetPixra(nullptr);
        game.NewFigure();
        ResetLibraryState();
    }
    std::string Bytes() {
        std::string bytes;
        EXPECT_EQ(game.SaveToBuffer(bytes), 1);
        return bytes;
    }
    // Triangle ABC with segments AB and BC, B and C selected as the second
    // segment left them.
    void Triangle() {
        game.CreatePN(1, 0, 0, "A");
        game.CreatePN(0, 1, 0, "B");
        game.ConstructLine();
        game.CreatePN(0, 0, 1, "C");
        game.ConstructLine();
    }

    GameApi& game = GetGame();
    NullPixra pixra;
};
