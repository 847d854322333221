// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptChecks.h"

#include <gtest/gtest.h>

#include "scene/Container.h"
#include "shapes/Label.h"

namespace {
// Each measure of the key is an object opening with its line; the measures
// list is the key's first array.
const char kMeasureOpen[] = "{\"line\"";
const char kExactField[] = "\"exact\": \"";
// sizeof counts the terminating zero, so 11 - 1 gives the 10 characters up to and including the
// quote that opens the value.
constexpr std::size_t kExactFieldLength = sizeof(kExactField) - 1;
}  // namespace

std::vector<std::string> ExactAnswers(const std::string& key, InexactMeasure inexact) {
    std::vector<std::string> out;
    // The first closing bracket ends the measures list, which holds as long as no measure contains
    // one itself. When a search finds nothing it gives npos, which is never below end, so the loop
    // stops.
    const std::size_t end = key.find(']');
    for (std::size_t at = key.find(kMeasureOpen); at < end; at = key.find(kMeasureOpen, at + 1)) {
        const std::size_t close = key.find('}', at);
        const std::size_t exact = key.find(kExactField, at);
        // The search for the field is not bounded by the measure and may land in a later one. It
        // counts only if it comes before this measure's closing brace.
        if (exact < close) {
            const std::size_t from = exact + kExactFieldLength;
            out.push_back(key.substr(from, key.find('"', from) - from));
        } else if (inexact == InexactMeasure::kEmpty) {
            out.push_back("");
        }
    }
    return out;
}

// The statements share one session and world, and each is compared with the same starting bytes,
// so a change left by one statement also shows up in those after it.
void ExpectRefusedLeavingBytes(ScriptSession& session, World& world, const std::vector<BadStatement>& cases,
                               const std::string& before) {
    for (const BadStatement& c : cases) {
        ScriptResult r;
        session.RunStatement(world, c.line, r, false);
        EXPECT_EQ(r.code, c.code) << c.line;
        EXPECT_EQ(r.message, c.message) << c.line << " says " << r.message;
        EXPECT_EQ(SavedBytes(world), before) << c.line;
    }
}

std::string SavedBytes(World& world) {
    std::string out;
    EXPECT_EQ(world.SaveToBuffer(out), 1);
    return out;
}

std::string ScriptWorldTest::Run(const std::string& script) {
    std::string key;
    ScriptResult error;
    // EXPECT is used because the ASSERT macros need a function returning void; after a failure the
    // test goes on with whatever key was left.
    EXPECT_EQ(session.RunScript(*world, script, key, error, false), 1)
        << error.line << ":" << error.column << " " << error.message;
    return key;
}

boost::shared_ptr<Point> ScriptWorldTest::Named(const char* name) {
    // The first match in the scene's order wins, and points without a label are passed over.
    for (const auto& p : world->scene.points)
        if (p->label && p->label->text == name) return p;
    return nullptr;
}

ScriptResult StatementWorldTest::Run(const std::string& line) {
    ScriptResult r;
    session.RunStatement(*world, line, r, false);
    return r;
}
