// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction language's interpreter: one statement a line, read in
// full and checked against the figure before anything is built, so a line
// that fails changes nothing. What it builds goes through the scene's own
// construction commands, as the menus would build it.
#include <string>

#include "measure/SelectionMeasures.h"
#include "script/ScriptScene.h"

class World;

// The answer of a measure statement.
struct ScriptAnswer {
    bool measured = false;
    Measurement measurement{};
};

class ScriptRunner {
public:
    ScriptRunner(World& world, ScriptScene::NamedShapes& named) : world_(world), named_(named) {}

    // Runs one line (a comment or a blank line does nothing); throws
    // ScriptFailure, with the figure untouched, when it cannot be run.
    ScriptAnswer Run(const std::string& line);

private:
    World& world_;
    ScriptScene::NamedShapes& named_;
};
