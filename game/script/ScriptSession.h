// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction language behind the facade: statements and scripts run
// on the World, their errors turned into results with messages, and the
// names that `X = …` gave to sections kept from line to line.
#include <string>
#include <vector>

#include "GameApi.h"
#include "script/ScriptScene.h"

class Container;
class Plot;
class World;

class ScriptSession {
public:
    // The session of the engine this thread works for (the process's own
    // while no engine is bound).
    static ScriptSession& Get();

    int RunStatement(World& world, const std::string& line, ScriptResult& result, bool english);
    int RunScript(World& world, const std::string& script, std::string& answerKey, ScriptResult& error,
                  bool english);
    // An expression of a dialog field; the figure's parameters stand for
    // their values.
    static int Evaluate(World& world, const std::string& text, double& value, ScriptResult& error, bool english);
    static std::string Completions(World& world, const std::string& prefix);

    // The figure's plots (what `plot(f, t)` made), in the order they were made.
    static std::vector<Plot*> Plots(Container& scene);
    // The plot's curve over its range (count samples), the parameter's
    // value and the function's there, and the least and greatest values;
    // 0 when there is no such plot or its function no longer reads on the
    // figure.
    int PlotCurve(World& world, int index, int count, PlotData& out);
    // The plot's function and parameter with their values now.
    int PlotNow(World& world, int index, std::string& function, std::string& parameter, double& t, double& value);

private:
    ScriptScene::NamedShapes named_;
};
