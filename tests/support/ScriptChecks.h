// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks shared by the tests that drive the construction language: the
// exact forms read back from an answer key, and statements that must be
// refused with a given code and message while the figure stays as it was.
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "script/ScriptSession.h"
#include "support/Fixtures.h"

// What a measure without an exact form gives in ExactAnswers.
enum class InexactMeasure { kSkipped, kEmpty };

// The exact forms of the answer key's measures, in order.
std::vector<std::string> ExactAnswers(const std::string& key,
                                      InexactMeasure inexact = InexactMeasure::kEmpty);

// One statement the language must refuse, with the code and message it gives.
struct BadStatement {
    const char* line;
    int code;
    const char* message;
};

// Runs each statement alone in the world, expecting its code and message
// and that the saved document keeps exactly the bytes `before`.
void ExpectRefusedLeavingBytes(ScriptSession& session, World& world, const std::vector<BadStatement>& cases,
                               const std::string& before);

// The saved document of the world, as the bytes a file would get.
std::string SavedBytes(World& world);

// A fresh engine with a construction-language session for figures built
// from scripts.
class ScriptWorldTest : public WorldTest {
protected:
    // Runs the script, expecting it to succeed; returns its answer key.
    std::string Run(const std::string& script);
    std::string Bytes() { return SavedBytes(*world); }
    // The point labelled `name`, or null.
    boost::shared_ptr<Point> Named(const char* name);

    ScriptSession session;
};

// A fresh engine with a construction-language session for figures built a
// statement at a time.
class StatementWorldTest : public WorldTest {
protected:
    // Runs one statement; returns what it says, success or not.
    ScriptResult Run(const std::string& line);
    std::string Bytes() { return SavedBytes(*world); }

    ScriptSession session;
};
