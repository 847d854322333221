// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction language's interpreter: one statement a line, read in
// full and checked against the figure before anything is built, so a line
// that fails changes nothing. What it builds goes through the scene's own
// construction commands, as the menus would build it.
#include <string>

#include "measure/SelectionMeasures.h"
#include "script/ExactExpression.h"
#include "script/ScriptScene.h"

class Container;
class MeasureFunction;
class World;

// The answer of a measure statement.
struct ScriptAnswer {
    bool measured = false;
    Measurement measurement{};
    bool extremum = false;  // a min or max: the measurement at the place below
    double at = 0.0;
    std::string atExact;
};

class ScriptRunner {
public:
    ScriptRunner(World& world, ScriptScene::NamedShapes& named) : world_(world), named_(named) {}

    // Runs one line (a comment or a blank line does nothing); throws
    // ScriptFailure, with the figure untouched, when it cannot be run.
    ScriptAnswer Run(const std::string& line);
    // Reads a whole text as a measure function on the figure (what plot
    // keeps); false when it is none.
    bool Function(const std::string& text, MeasureFunction& out);
    // The lookup of the figure's parameters by name, for expressions.
    static ExactExpression::Lookup Parameters(Container& scene);

private:
    World& world_;
    ScriptScene::NamedShapes& named_;
};
