// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The construction language behind the facade: statements and scripts run
// on the World, their errors turned into results with messages, and the
// names that `X = …` gave to sections kept from line to line.
#include <string>

#include "GameApi.h"
#include "script/ScriptScene.h"

class World;

class ScriptSession {
public:
    // The session of the World in force (one per engine).
    static ScriptSession& Get();
    // Puts `session` in force and returns the one in force before.
    static ScriptSession* Exchange(ScriptSession* session);

    int RunStatement(World& world, const std::string& line, ScriptResult& result, bool english);
    int RunScript(World& world, const std::string& script, std::string& answerKey, ScriptResult& error,
                  bool english);
    static int Evaluate(const std::string& text, double& value, ScriptResult& error, bool english);
    static std::string Completions(World& world, const std::string& prefix);

private:
    ScriptScene::NamedShapes named_;
};
